#pragma once
// The eight floor types of a location: created from the cost and profit table, loaded from the
// save, upgraded and unlocked for coins, and the cheapest upgrade kept for the fast-upgrade button.

#include "core/SaveData.h"
#include "core/TowerState.h"
#include "engine/Container.h"
#include "engine/Event.h"
#include "tower/AddToQueueSource.h"
#include "tower/UpgradeSource.h"
#include "tower/CostAndProfit.h"
#include "tower/TypeFloor.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Keldrin {

class Economy;
class GameController;
class LightController;
class SoundController;
class TasksSystem;
class UIController;

class FloorTypesSystem {
public:
    static constexpr int32_t TypesCount = 8;
    static constexpr int32_t K = Keldrin::CostAndProfit::K;
    static constexpr int32_t MaxPump = 9;

    FloorTypesSystem(TowerState& state, Economy& economy, UIController& ui, SoundController& sound, LightController& light,
        GameController& game, TasksSystem& tasks);
    ~FloorTypesSystem();
    FloorTypesSystem(const FloorTypesSystem&) = delete;
    FloorTypesSystem& operator=(const FloorTypesSystem&) = delete;

    Engine::Event<int32_t> TypeOpened;    // A type other than 0 was opened for the first time
    Engine::Event<> TypeUpgraded;
    BalanceType Balance = BalanceType::OldBuy;

    void Initialize();                    // Once, after the game scope is built
    bool IsInitialized() const { return _initialized; }

    void ReadCostTable();
    void CreateTypes();
    // Tiers, pump levels and openness from a saved location; nothing is recomputed here.
    void Load(const std::vector<FloorTypeSettings>& opened);
    void UpdateAll();
    void UpdateCanBuy();
    void ClickUpgrade(int32_t index);
    void FastUpgradeClicked();
    void ClickUpgrade(TypeFloor& t, UpgradeSource source);
    void TryUnlock(TypeFloor& type, AddToQueueSource source);
    void Unlock(TypeFloor& type);
    void ApplyUpgrade(TypeFloor& t, UpgradeSource source);
    void FirstOpen(int32_t index);
    void CheckLastUpgrade();
    void UpdateFastUpgrade();
    void RefreshAfterBalanceChange();
    void AllowFreeFastUpgrade() { _isFastUpgradeAdUsed = true; }
    bool IsFreeFastUpgradeAllowed() const { return _isFastUpgradeAdUsed; }
    bool IsFastUpgradeEnabled() const { return _min && _min->CanUpgrade; }
    bool IsFarmOpened() const { return _state->Types.size() > 1 && _state->Types[1]->IsOpen; }
    TypeFloor& GetFirstShowFloorType() const { return _min && _min->IsOpen ? *_min : *_state->Types[0]; }
    void OpenedBuildMenu();
    bool IsFastUpgradeAdOffered() const { return _isAdInFastUpgrade; }

    TypeFloor* Cheapest() const { return _min.get(); }
    TypeFloor* NextForUnlock() const { return _nextForUnlock.get(); }
    const Keldrin::CostAndProfit::Grid& CostAndProfit() const { return _costAndProfit; }
    void SetCostAndProfit(const Keldrin::CostAndProfit::Grid& table) { _costAndProfit = table; _tableRead = true; }
    std::vector<ManagedDouble>& ResourceAmounts() const { return _state->ResourceAmounts; }
    double Points() const { return _state->Points.Value; }

    static float TierRatios(int32_t tier, int32_t index) { return TypeFloor::TierRatios(tier, index); }

private:
    void PlayUnlockAd(TypeFloor& type);

    TowerState* _state;
    Economy* _economy;
    UIController* _ui;
    SoundController* _sound;
    LightController* _light;
    GameController* _game;
    TasksSystem* _tasks;
    std::shared_ptr<TypeFloor> _min;
    std::shared_ptr<TypeFloor> _nextForUnlock;
    bool _isAdInFastUpgrade = false;
    bool _isFastUpgradeAdUsed = false;
    Keldrin::CostAndProfit::Grid _costAndProfit{};
    bool _tableRead = false;
    bool _initialized = false;
    Engine::EventHandle _balanceChanged{};
    // Cleared when the system goes, so a late ad answer changes nothing.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Keldrin
