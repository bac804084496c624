/*
 * Fills the row of quick-build slots and turns a tap or a hold into a queued floor.
 * UpdateFastBuildButtons sorts the tower's types into working lists and passes the row to the UI
 * when it changed; an opened type or a queued odd floor runs it again. Click sends the odd floor
 * to its popup and other types to AddOrUnlock, which checks, queues and pays, then gets the build
 * sequence going. HoldWithNothingToBuild works from the last row, either hinting at a slot or
 * clicking one itself.
 */
#include "tower/BuildQueueSystem.h"

#include "core/SoundController.h"
#include "core/TowerState.h"
#include "core/Vibration.h"
#include "engine/Random.h"
#include "features/BonusesSystem.h"
#include "features/HoldManagerFeature.h"
#include "features/TasksSystem.h"
#include "services/Analytics.h"
#include "tower/FloorTypesSystem.h"
#include "tower/MeshController.h"
#include "tower/Sequence.h"
#include "tower/TypeFloor.h"
#include "ui/UIController.h"

namespace Keldrin {

BuildQueueSystem::BuildQueueSystem(TowerState& state, FloorTypesSystem& floorTypes, BonusesSystem& bonuses, UIController& ui,
    SoundController& sound, Engine::Lazy<MeshController> mesh, TasksSystem& tasks, HoldManagerFeature& holdManager,
    Engine::Lazy<Sequence> sequence)
    : _state(&state), _floorTypes(&floorTypes), _bonuses(&bonuses), _ui(&ui), _sound(&sound), _mesh(std::move(mesh)),
      _tasks(&tasks), _holdManager(&holdManager), _sequence(std::move(sequence)) {}

// The handlers capture this, so they must be removed before the object goes; the floor types and
// bonuses therefore have to outlive it.
BuildQueueSystem::~BuildQueueSystem() {
    if (_initialized) {
        _floorTypes->TypeOpened.Remove(_typeOpened);
        _bonuses->OddFloorQueued.Remove(_oddQueued);
    }
}

void BuildQueueSystem::Initialize() {
    if (_initialized) {
        return;
    }
    _typeOpened = _floorTypes->TypeOpened.Add([this](int32_t) { UpdateFastBuildButtons(); });
    _oddQueued = _bonuses->OddFloorQueued.Add([this] { UpdateFastBuildButtons(); });
    _initialized = true;
}

// The working lists hold nine entries, so Types may have at most eight beside the odd floor.
void BuildQueueSystem::UpdateFastBuildButtons() {
    _enabledCount = 0;
    _disabledCount = 0;
    if (_bonuses->IsOddShow() && _state->OddFloorType()) {
        _enabled[static_cast<size_t>(_enabledCount++)] = _state->OddFloorType().get();
    }
    TypeFloor* locked = nullptr;
    for (int32_t i = static_cast<int32_t>(_state->Types.size()) - 1; i >= 0; --i) {
        TypeFloor* type = _state->Types[static_cast<size_t>(i)].get();
        if (!type->IsOpen) {
            // The walk runs downwards, so the one kept at the end is the locked type with the
            // lowest index.
            locked = type;
        } else if (type->CanBuild) {
            _enabled[static_cast<size_t>(_enabledCount++)] = type;
        } else {
            _disabled[static_cast<size_t>(_disabledCount++)] = type;
        }
    }
    // All keys are equal: the disabled types keep their walk order (highest index first).
    int32_t nextEnabled = 0;
    int32_t nextDisabled = 0;
    bool lockedPlaced = false;
    for (int32_t slot = 0; slot < Slots; ++slot) {
        TypeFloor*& target = _visible[static_cast<size_t>(slot)];
        if (nextEnabled < _enabledCount) {
            target = _enabled[static_cast<size_t>(nextEnabled++)];
            continue;
        }
        // The first slot after the buildable types gets one chance to show the locked type. With
        // two buildable types, a price of 100 and 60 points, it takes slot 2 and disabled types
        // follow; at 50 points the disabled ones start at slot 2.
        if (!lockedPlaced) {
            lockedPlaced = true;
            if (locked && _state->Points > locked->Price / 2.0) {
                target = locked;
                continue;
            }
        }
        target = nextDisabled < _disabledCount ? _disabled[static_cast<size_t>(nextDisabled++)] : nullptr;
    }
    // Pointers are compared, so the UI is called only when some slot holds a different type.
    if (_visible == _lastFastBuild) {
        return;
    }
    _lastFastBuild = _visible;
    _ui->ChangeFastBuildButtons(_visible);
}

void BuildQueueSystem::Click(TypeFloor& type, Engine::UI::Image* icon, AddToQueueSource source) {
    if (&type == _state->OddFloorType().get()) {
        _bonuses->ShowOddFloorPopup();
        return;
    }
    AddOrUnlock(type, icon, source);
}

void BuildQueueSystem::AddOrUnlock(TypeFloor& type, Engine::UI::Image* icon, AddToQueueSource source) {
    if (!type.IsOpen) {
        _floorTypes->TryUnlock(type, source);
        return;
    }
    type.UpdateCostsResources();
    type.UpdateCostAndCanBuild();
    auto& amounts = _state->ResourceAmounts;
    auto amount = [&amounts](int32_t r) {
        return r >= 0 && static_cast<size_t>(r) < amounts.size() ? amounts[static_cast<size_t>(r)].Value : 0.0;
    };
    for (int32_t r : type.CostResources) {
        double cost = type.Costs[r];
        // Costs are negative: with a cost of -30 and 20 in stock the sum is -10, and the popup
        // gets 20 and 30.
        if (cost + amount(r) < 0.0) {
            _ui->ShowNotEnoughResources(r, amount(r), -cost);
            return;
        }
    }
    // Comes after all the checks and before any payment, so a shortage or a full queue leaves the
    // resources untouched.
    if (!_state->Queue().Put(type.Index)) {
        _ui->ShowFullFloorsQueue();
        return;
    }
    for (int32_t r : type.CostResources) {
        if (r >= 0 && static_cast<size_t>(r) < amounts.size()) {
            amounts[static_cast<size_t>(r)] = amounts[static_cast<size_t>(r)] + type.Costs[r];
        }
    }
    _ui->UpdateResources(amounts);
    _floorTypes->UpdateCanBuy();
    _ui->UpdateCanBuy(amounts, _state->Types);
    _ui->AddToFloorsQueue(type.Index, icon, true);
    if (_state->LevelsCount != 0) {
        _sequence->CheckForNext();
    } else {
        _sequence->StartFirstFloor();
        _mesh->Resume();
    }
    _sound->PlayAddToQueue();
    Vibration::Build();
    Analytics::AddToQueue(type.Index, source);
    _tasks->UpdateTask(TaskType::Resources);
}

void BuildQueueSystem::HoldWithNothingToBuild() {
    if (!_holdManager->IsEnabled) {
        int32_t count = 0;
        for (int32_t slot = 0; slot < Slots; ++slot) {
            const TypeFloor* type = _lastFastBuild[static_cast<size_t>(slot)];
            // An open type must be buildable, a locked one upgradable, to earn a hint; with none,
            // only the sound and vibration play.
            if (type && (type->IsOpen ? type->CanBuild : type->CanUpgrade)) {
                _forIsHold[static_cast<size_t>(count++)] = slot;
            }
        }
        if (count > 0) {
            _ui->ShowHintToBuild(_forIsHold[static_cast<size_t>(Engine::Random::Range(0, count))]);
        }
        _sound->PlayEmpty();
        Vibration::QueueIsEmpty();
        return;
    }
    if (!_state->Queue().Empty()) {
        return;
    }
    UpdateFastBuildButtons();
    // Clicking the odd floor would open a popup instead of queueing, so slot 1 is used then. The
    // null test matters: with an empty slot 0 and no odd floor, both pointers are null and would
    // match.
    int32_t slot = _lastFastBuild[0] && _lastFastBuild[0] == _state->OddFloorType().get() ? 1 : 0;
    TypeFloor* type = _lastFastBuild[static_cast<size_t>(slot)];
    if (type) {
        Click(*type, _ui->GetFastFloorIcon(slot), AddToQueueSource::HoldManager);
    }
}

bool BuildQueueSystem::HasTwoOrMore() const { return _state->Queue().Count() > 1; }

} // namespace Keldrin
