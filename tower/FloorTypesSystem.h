#pragma once
// The eight floor types: unlocking, upgrading and their prices.

#include "core/SaveData.h"
#include "core/TowerState.h"
#include "tower/TypeFloor.h"

#include <memory>
#include <vector>

namespace Keldrin {

class Economy;
class TowerState;

class FloorTypesSystem {
public:
    FloorTypesSystem(TowerState& state, Economy& economy) : _state(&state), _economy(&economy) {}

    void Initialize() { _initialized = true; }      // Once, after the game scope is built
    bool IsInitialized() const { return _initialized; }

    static constexpr int32_t TypesCount = 8;
    // The eight types into the tower state, only the first one open.
    void CreateTypes() {
        _state->Types.clear();
        for (int32_t i = 0; i < TypesCount; ++i) {
            _state->Types.push_back(std::make_shared<TypeFloor>(i, false, false, i == 0));
        }
    }
    // Tiers, pump levels and openness from a saved location; missing entries keep their state.
    void Load(const std::vector<FloorTypeSettings>& saved) {
        for (size_t i = 0; i < saved.size() && i < _state->Types.size(); ++i) {
            _state->Types[i]->Tier = saved[i].Tier.Value;
            _state->Types[i]->PumpLevel = saved[i].Pump.Value;
            _state->Types[i]->IsOpen = saved[i].IsOpen;
        }
    }
    void AllowFreeFastUpgrade() { _freeFastUpgrade = true; }
    bool IsFreeFastUpgradeAllowed() const { return _freeFastUpgrade; }

private:
    TowerState* _state;
    Economy* _economy;
    bool _initialized = false;
    bool _freeFastUpgrade = false;
};

} // namespace Keldrin
