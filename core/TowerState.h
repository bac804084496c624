#pragma once
// The shared record of the current location's tower: coins, floors, types, characters and the queue.

#include "core/Character.h"
#include "core/GameMode.h"
#include "core/LevelsQueue.h"
#include "core/ManagedDouble.h"
#include "core/ManagedInt.h"
#include "tower/ILocationFlow.h"
#include "tower/TypeFloor.h"

#include <memory>
#include <string>
#include <vector>

namespace Keldrin {

class TowerState {
public:
    TowerState();

    ManagedInt LevelsCount;                              // Floors built at this location
    ManagedDouble Points;                                // The coin balance
    ManagedDouble LevelsMultiplier = 1.0;                // Income multiplier of floors and bonuses
    std::vector<ManagedDouble> ResourceAmounts;          // One amount per resource
    std::vector<std::shared_ptr<TypeFloor>> Types;       // The eight floor types of the location
    std::vector<std::shared_ptr<Character>> Characters;  // Owned characters with their levels
    std::shared_ptr<TypeFloor> Current;                  // Type of the floor being built
    std::shared_ptr<TypeFloor> BonusFloorType;           // Type used while a bonus floor is built
    GameMode Mode = GameMode::Auto;
    std::string LocationName;                            // "earth" or "moon"
    std::shared_ptr<ILocationFlow> LocationFlow;
    bool IsCantPause = false;                            // A scripted bonus scene must not be interrupted
    std::string LocationTiers = "tiers";                 // Key of the location's declined tier names
    bool IsOddFloorOffered = false;

    const std::shared_ptr<TypeFloor>& OddFloorType() const { return _oddFloorType; }
    LevelsQueue& Queue() { return _queue; }
    const LevelsQueue& Queue() const { return _queue; }

    double GetBonusReward() const;                       // Base reward of bonuses: multiplier x mean income of a floor
    double GetBonusBlockMoney() const;                   // Mean money per block over the open types

private:
    std::shared_ptr<TypeFloor> _oddFloorType;
    LevelsQueue _queue;
};

} // namespace Keldrin
