/*
 * Averages income over the open floor types, skipping null entries and giving 0 when none is open.
 */
#include "core/TowerState.h"

namespace Keldrin {

TowerState::TowerState()
    : _oddFloorType(std::make_shared<TypeFloor>(TypeFloor::OddFloor, true, false, true)) {}

double TowerState::GetBonusReward() const {
    int open = 0;
    double sum = 0.0;
    for (const auto& type : Types) {
        if (type && type->IsOpen) {
            ++open;
            sum += type->MoneyPerBlock * 1200.0;
        }
    }
    // With a multiplier of 2 and open types paying 1 and 3 per block, the sum is 4800 and the
    // reward 2 * 4800 / 2 = 4800.
    return open == 0 ? 0.0 : LevelsMultiplier * sum / open;
}

double TowerState::GetBonusBlockMoney() const {
    int open = 0;
    double sum = 0.0;
    for (const auto& type : Types) {
        if (type && type->IsOpen) {
            ++open;
            sum += type->MoneyPerBlock;
        }
    }
    return open == 0 ? 0.0 : sum / open;
}

} // namespace Keldrin
