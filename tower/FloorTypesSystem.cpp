/*
 * Runs the buying side of the floor types: a click spends points or, when offered, plays a
 * rewarded ad, and then either opens a closed type or pumps an open one. A balance change
 * refreshes what each type can afford, then the cheapest candidate in _min, then the fast-upgrade
 * button, in that order. Initialize has to run for those refreshes to arrive, and CreateTypes has
 * to fill the shared state before Load, which only writes into existing types.
 */
#include "tower/FloorTypesSystem.h"

#include "core/Economy.h"
#include "core/GameController.h"
#include "core/SoundController.h"
#include "core/Vibration.h"
#include "engine/Log.h"
#include "features/TasksSystem.h"
#include "services/AdPlacement.h"
#include "services/Ads.h"
#include "services/Analytics.h"
#include "tower/LightController.h"
#include "ui/UIController.h"

#include <string>

namespace Keldrin {

FloorTypesSystem::FloorTypesSystem(TowerState& state, Economy& economy, UIController& ui, SoundController& sound,
    LightController& light, GameController& game, TasksSystem& tasks)
    : _state(&state), _economy(&economy), _ui(&ui), _sound(&sound), _light(&light), _game(&game), _tasks(&tasks) {}

FloorTypesSystem::~FloorTypesSystem() {
    *_alive = false;
    if (_initialized) {
        // The handler captures this, so it has to leave the economy's event before the system is
        // gone; the economy must therefore outlive the system.
        _economy->BalanceChanged.Remove(_balanceChanged);
    }
}

void FloorTypesSystem::Initialize() {
    if (_initialized) {
        return;
    }
    _balanceChanged = _economy->BalanceChanged.Add([this] { RefreshAfterBalanceChange(); });
    _initialized = true;
}

void FloorTypesSystem::ReadCostTable() {
    // Tests and tools may hand the table in; the game reads its resource once.
    if (!_tableRead) {
        _costAndProfit = CostAndProfit::Load();
        _tableRead = true;
    }
}

void FloorTypesSystem::CreateTypes() {
    ReadCostTable();
    _state->Types.clear();
    for (int32_t i = 0; i < TypesCount; ++i) {
        _state->Types.push_back(std::make_shared<TypeFloor>(i, this, [this](int32_t index) { FirstOpen(index); }));
    }
    _state->Types[0]->Open();
    // Set afresh because Types was rebuilt: a leftover _min would be a type no longer in the list,
    // and CheckLastUpgrade replaces it only when it is empty or dearer than a candidate.
    _min = _state->Types[0];
    _nextForUnlock = _state->Types[1];
    _ui->UpdateTypes(_state->Types, _state->ResourceAmounts, _state->LevelsMultiplier);
    _ui->UpdateResources(_state->ResourceAmounts);
    CheckLastUpgrade();
}

void FloorTypesSystem::Load(const std::vector<FloorTypeSettings>& opened) {
    for (size_t i = 0; i < _state->Types.size(); ++i) {
        TypeFloor& type = *_state->Types[i];
        if (i < opened.size()) {
            int32_t tier = opened[i].Tier.Value;
            int32_t pump = opened[i].Pump.Value;
            // A pump of 10 or more would never evolve and hold faster than 60; level 0 has no price.
            int32_t lowest = tier == 0 ? 1 : 0;
            // Tier 0 with pump 0 becomes 1, tier 2 with pump 0 stays 0, and pump 12 becomes 9 on
            // either.
            int32_t clamped = pump < lowest ? lowest : (pump > MaxPump ? MaxPump : pump);
            if (clamped != pump) {
                Engine::Log::Warning("[FloorTypesSystem] Saved pump level " + std::to_string(pump) + " of floor type " +
                    std::to_string(i) + " (tier " + std::to_string(tier) + ") is out of range; " + std::to_string(clamped) +
                    " is used");
            }
            type.Tier = tier;
            type.PumpLevel = clamped;
            type.IsOpen = opened[i].IsOpen;
        } else {
            type.Tier = 0;
            type.PumpLevel = 1;
            type.IsOpen = i == 0;
        }
    }
    // The first closed type in index order is next; with all of them open this stays null. _min is
    // left alone until CheckLastUpgrade runs.
    _nextForUnlock = nullptr;
    for (const auto& type : _state->Types) {
        if (!type->IsOpen) {
            _nextForUnlock = type;
            break;
        }
    }
}

void FloorTypesSystem::UpdateAll() {
    _ui->UpdatePoints(_state->Points);
    for (const auto& type : _state->Types) {
        type->UpdateAll();
    }
}

void FloorTypesSystem::UpdateCanBuy() {
    for (const auto& type : _state->Types) {
        type->UpdateCanBuild();
    }
}

void FloorTypesSystem::ClickUpgrade(int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= _state->Types.size()) {
        return;
    }
    ClickUpgrade(*_state->Types[static_cast<size_t>(index)], UpgradeSource::UpgradesMenu);
}

void FloorTypesSystem::FastUpgradeClicked() {
    if (_min) {
        ClickUpgrade(*_min, UpgradeSource::Fast);
    }
}

void FloorTypesSystem::ClickUpgrade(TypeFloor& t, UpgradeSource source) {
    if (!t.IsOpen) {
        TryUnlock(t, AddToQueueSource::FastUpgrade);
        return;
    }
    t.UpdatePrice();
    if (_economy->TrySpend(t.Price)) {
        _ui->UpdatePoints(_state->Points);
        ApplyUpgrade(t, source);
        return;
    }
    if (source == UpgradeSource::Fast && IsFastUpgradeAdOffered()) {
        std::weak_ptr<bool> alive = _alive;
        // The answer may come after the types were recreated, so the callback keeps the index, not
        // the reference, and looks the type up again. It tests alive before touching _state, since
        // the weak pointer expires together with the system.
        int32_t index = t.Index;
        Ads::PlayReward(AdPlacement::FastUpgrade, [this, alive, index, source](bool finished) {
            if (!finished || alive.expired() || static_cast<size_t>(index) >= _state->Types.size()) {
                return;
            }
            _isFastUpgradeAdUsed = true;
            ApplyUpgrade(*_state->Types[static_cast<size_t>(index)], source);
        });
        return;
    }
    _ui->ShowNotEnoughCoins();
}

void FloorTypesSystem::TryUnlock(TypeFloor& type, AddToQueueSource source) {
    type.UpdatePrice();
    // An exact balance is enough: 100 points at price 100 leave 0 and unlock. The points are taken
    // here, and Unlock sends the notice about it.
    if (_state->Points - type.Price >= 0.0) {
        _state->Points = _state->Points - type.Price;
        Unlock(type);
        return;
    }
    if (source == AddToQueueSource::FastUpgrade && IsFastUpgradeAdOffered()) {
        PlayUnlockAd(type);
        return;
    }
    _ui->ShowNotEnoughCoins();
}

void FloorTypesSystem::PlayUnlockAd(TypeFloor& type) {
    std::weak_ptr<bool> alive = _alive;
    int32_t index = type.Index;
    Ads::PlayReward(AdPlacement::FastUpgrade, [this, alive, index](bool finished) {
        if (!finished || alive.expired() || index < 0 || static_cast<size_t>(index) >= _state->Types.size()) {
            return;
        }
        _isFastUpgradeAdUsed = true;
        Unlock(*_state->Types[static_cast<size_t>(index)]);
    });
}

void FloorTypesSystem::Unlock(TypeFloor& type) {
    type.Open();
    type.UpdateCanBuild();
    // With eight types, opening index 6 makes 7 next, while opening 7 leaves nothing and the
    // interface is told so with null. This is settled before the points notice, so a refresh it
    // sets off reads the new target.
    if (type.Index + 1 < TypesCount) {
        _nextForUnlock = _state->Types[static_cast<size_t>(type.Index + 1)];
    } else {
        if (_nextForUnlock) {
            _ui->UpdateNextForUnlock(nullptr);
        }
        _nextForUnlock = nullptr;
    }
    _economy->NotifyPointsChanged(true);
    FirstOpen(type.Index);
}

void FloorTypesSystem::FirstOpen(int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= _state->Types.size()) {
        return;
    }
    _ui->FirstOpen(index, *_state->Types[static_cast<size_t>(index)], _state->LevelsMultiplier);
    // Type 0 is open from the start, so it gets just the interface call: no event, task progress
    // or analytics.
    if (index == 0) {
        return;
    }
    TypeOpened.Raise(index);
    _ui->UpdateTypes(_state->Types, _state->ResourceAmounts, _state->LevelsMultiplier);
    _tasks->UpdateTask(TaskType::NewType);
    Analytics::FirstOpen(index);
}

void FloorTypesSystem::ApplyUpgrade(TypeFloor& t, UpgradeSource source) {
    // Asked before Pump, since pumping may change the answer; the sound, light and vibration then
    // match the step being taken.
    bool evolve = t.IsEvolve();
    t.Pump();
    _ui->UpdateTypes(_state->Types, _state->ResourceAmounts, _state->LevelsMultiplier);
    _economy->NotifyPointsChanged(true);
    TypeUpgraded.Raise();
    _sound->PlayUpgrade(evolve);
    if (evolve) {
        _light->EvolveLight();
        Vibration::Evolve();
    } else {
        Vibration::Upgrade();
    }
    _tasks->UpdateTask(TaskType::Tier);
    Analytics::UpgradeFloorType(t.Index, source);
}

void FloorTypesSystem::CheckLastUpgrade() {
    if (_state->Types.empty()) {
        return;
    }
    if (!_min) {
        _min = _state->Types[0];
    }
    for (int32_t j = TypesCount - 1; j >= 0; --j) {
        if (static_cast<size_t>(j) >= _state->Types.size()) {
            continue;
        }
        const auto& type = _state->Types[static_cast<size_t>(j)];
        // An open type can be upgraded and the one right after an open type can be unlocked, so
        // both compete. With types 0 to 2 open, 3 takes part too and 4 does not.
        bool candidate = type->IsOpen || (j >= 1 && _state->Types[static_cast<size_t>(j - 1)]->IsOpen);
        // Strictly cheaper, so on equal prices the present _min stays.
        if (candidate && type->Price < _min->Price) {
            _min = type;
        }
    }
    UpdateFastUpgrade();
}

void FloorTypesSystem::UpdateFastUpgrade() {
    _isAdInFastUpgrade = false;
    if (!_min) {
        return;
    }
    // While the flag is set no further ad is offered. It is cleared once the cheapest type has
    // become affordable and the tutorials are done, so the next shortage of coins can bring an
    // offer again.
    if (_min->CanUpgrade && _isFastUpgradeAdUsed && _game->IsAllTutorials()) {
        _isFastUpgradeAdUsed = false;
    }
    if (!_min->CanUpgrade && !_isFastUpgradeAdUsed && Ads::IsRewardedLoaded()) {
        _isAdInFastUpgrade = true;
    }
    _ui->UpdateFastUpgrade(*_min, _state->LevelsMultiplier, _isAdInFastUpgrade);
}

void FloorTypesSystem::RefreshAfterBalanceChange() {
    _ui->UpdatePoints(_state->Points);
    for (const auto& type : _state->Types) {
        // Comes first because UpdateFastUpgrade, reached through CheckLastUpgrade, reads
        // CanUpgrade of the chosen type.
        type->UpdateCanUpgrade();
    }
    CheckLastUpgrade();
    _ui->UpdateCanUpgrade();
    if (_nextForUnlock) {
        _ui->UpdateNextForUnlock(_nextForUnlock.get());
    }
}

void FloorTypesSystem::OpenedBuildMenu() {
    _ui->UpdateTypes(_state->Types, _state->ResourceAmounts, _state->LevelsMultiplier);
}

} // namespace Keldrin
