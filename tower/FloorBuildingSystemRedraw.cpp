// Floors that enter the tower at once: counted floors below a redraw, the state after drawn floors,
// and packs of bought floors.

#include "tower/FloorBuildingSystem.h"

#include "core/Economy.h"
#include "core/LevelsQueue.h"
#include "core/TowerState.h"
#include "tower/FloorType.h"
#include "tower/FloorTypesSystem.h"
#include "tower/MapGenerator.h"
#include "tower/MeshController.h"
#include "tower/ResourcesController.h"
#include "tower/Sequence.h"
#include "tower/TypeFloor.h"
#include "ui/UIController.h"

namespace Keldrin {

namespace {
constexpr float FloorHeight = 3.65f;   // Scenery drop per floor that is counted but not drawn
}

void FloorBuildingSystem::PlusLevels(int32_t skippedFloorsCount) {
    if (!Linked()) {
        return;
    }
    _state->LevelsCount = _state->LevelsCount + skippedFloorsCount;
    // Computed once from the final count, which is enough because the multiplier depends on the
    // total and not on the steps to it.
    UpdateLevelsMutliplier();
    // Twenty skipped floors move the scenery by 73 units.
    _mesh->TranslatePlanes(static_cast<float>(skippedFloorsCount) * FloorHeight, true);
}

void FloorBuildingSystem::DrawnFloors(int32_t length, int32_t index, int32_t floorIndex) {
    if (!Linked()) {
        return;
    }
    // Here every negative index except BonusFloor selects the odd type, the reverse of the
    // fallback in SetCurrentType.
    if (floorIndex < 0) {
        _state->BonusFloorType->MoneyPerBlock = _state->GetBonusBlockMoney();
        _state->Current = floorIndex == TypeFloor::BonusFloor ? _state->BonusFloorType : _state->OddFloorType();
    } else {
        _state->Current = _state->Types[static_cast<size_t>(floorIndex)];
    }
    _ui->SetLevelsCounter(_state->LevelsCount);
    _floorTypes->UpdateFastUpgrade();
    _ui->UpdateTypes(_state->Types, _state->ResourceAmounts, _state->LevelsMultiplier);
    _count = length;
    _falledBlocks = index;
    _ui->UpdateCurrentFloorProgress(Current().Index);
    _ui->FillCurrentFloorProgress(_falledBlocks, _count);
}

void FloorBuildingSystem::AddFloors(int32_t count) {
    if (!Linked() || count < 1) {
        return;
    }
    Sequence& sequence = *_sequence;
    // No new blocks may be emitted while the history, heights and chunks are rebuilt below.
    _mesh->Pause();
    int32_t v = 3;
    // v is how many floors of the pack get drawn: enough to fill the visible window, but at least
    // 3. With a window of 10, a count of 2 gives 8, and a count of 8 gives 3.
    if (_state->LevelsCount + 3 < sequence.VisibilityCount) {
        v = sequence.VisibilityCount - _state->LevelsCount;
    }
    // The floor under construction is completed by this pack, whether or not all of it is drawn.
    const bool hadCurrent = sequence.HasNext();
    if (count > v) {
        if (hadCurrent) {
            // Runs before any PlusLevel, so the interrupted floor is reported under its own
            // number.
            FinishedFloorOffline();
        }
        _mesh->TranslatePlanes(static_cast<float>(count - v) * FloorHeight, true);
        for (int32_t i = 0; i < count - v; ++i) {
            // The count goes up first, so the floor's coins use its own multiplier and
            // FloorFinished gets its own number. Floors that are not drawn still pay and enter the
            // history.
            PlusLevel();
            sequence.AddToHistory(GetRandomNextFloorAndAddMoneyAndResources());
            FloorFinished(_state->LevelsCount);
        }
    } else {
        v = count;
        if (hadCurrent) {
            FinishedFloorOffline();
        }
    }
    _mesh->DisableFallingBlocks();
    sequence.DrawCurrentFloorToEnd();
    if (_map->Cur) {
        // A floor of 5 layers adds 4. The height list and Offset have to grow by the same amount,
        // or later floors would be drawn at the wrong height.
        const int32_t h = _map->Cur->Size.y - 1;
        sequence.LevelsHeights.push_back(h);
        sequence.Offset += h;
    }
    // Uses the count before the drawn floors are added: a count of 20 with 6 heights passes 13.
    sequence.TrimFloors(_state->LevelsCount - (static_cast<int32_t>(sequence.LevelsHeights.size()) + 1));
    std::string lastLayout;
    for (int32_t i = 0; i < v; ++i) {
        PlusLevel();
        sequence.AddToHistory(GetRandomNextFloorAndAddMoneyAndResources());
        FloorSettings& settings = sequence.GetFloorsHistory().back();
        lastLayout = settings.LayoutName;
        sequence.Draw(settings, i == v - 1, false, 9999, false);
        FloorFinished(_state->LevelsCount);
    }
    // The chunks are rebuilt once, after all floors are in.
    for (int32_t chunk = 0; chunk < 8; ++chunk) {
        _mesh->RedrawChunk(chunk);
    }
    // The type is recovered from the last layout's name. Passing 1000 of 1000 makes the progress
    // read as complete.
    DrawnFloors(1000, 1000, _resources->GetIndexByLayoutName(lastLayout));
    for (size_t i = 0; i < _state->Types.size(); ++i) {
        _state->Types[i]->UpdateCanBuild();
        _ui->UpdateCanBuy(static_cast<int32_t>(i), _state->ResourceAmounts, _state->Types);
    }
    _economy->NotifyPointsChanged(true);
    _ui->UpdateResources(_state->ResourceAmounts);
    _ui->UpdateCurrentFloorProgress(Current().Index);
    // While IsCantPause is set the builder stays paused.
    if (!_state->IsCantPause) {
        _mesh->Resume();
    }
}

FloorSettings FloorBuildingSystem::GetRandomNextFloorAndAddMoneyAndResources() {
    TypeFloor* type = nullptr;
    LevelsQueue& queue = _state->Queue();
    // Takes the first ordinary floor and discards what stands before it: a marker, 3, 5 yields
    // type 3 and leaves 5. The display drops one entry per dequeue to stay in step.
    while (!queue.Empty()) {
        const int32_t head = queue.Dequeue();
        _ui->RemoveFirstFromTheQueue(false);
        // Bonus markers and odd floors are not sold in packs; their resources were never paid.
        if (head >= 0 && static_cast<size_t>(head) < _state->Types.size()) {
            type = _state->Types[static_cast<size_t>(head)].get();
            break;
        }
    }
    if (!type) {
        // Searches from the last type to the first, so the highest affordable one wins.
        for (auto it = _state->Types.rbegin(); it != _state->Types.rend(); ++it) {
            TypeFloor& candidate = **it;
            if (!candidate.IsOpen) {
                continue;
            }
            candidate.UpdateCostAndCanBuild();
            if (!candidate.CanBuild) {
                continue;
            }
            bool affordable = true;
            // Costs are negative amounts: 50 with a cost of -40 leaves 10 and passes, while -60
            // fails. All are checked before the loop below deducts any, so a floor is never half
            // paid.
            for (const auto& [resource, cost] : candidate.Costs) {
                if (static_cast<size_t>(resource) >= _state->ResourceAmounts.size() ||
                    _state->ResourceAmounts[static_cast<size_t>(resource)] + cost < 0.0) {
                    affordable = false;
                    break;
                }
            }
            if (!affordable) {
                continue;
            }
            for (const auto& [resource, cost] : candidate.Costs) {
                auto& amount = _state->ResourceAmounts[static_cast<size_t>(resource)];
                amount = amount + cost;
            }
            type = &candidate;
            break;
        }
    }
    if (!type) {
        // Nothing affordable: the cheapest floor, free.
        type = _state->Types[0].get();
    }
    // Credits the whole floor at once, as no blocks will land for it. A queued floor is not
    // charged here.
    _state->Points = _state->Points + type->MoneyPerFloor() * _state->LevelsMultiplier;
    auto& profit = _state->ResourceAmounts[static_cast<size_t>(type->Index)];
    profit = profit + type->Profit;
    const std::string& layout = _resources->GetRandomLayoutForType(type->Index);
    const std::string& palette = _resources->GetRandomPaletteForTier(type->Tier);
    const int32_t deg = 90 * Rand(0, 4);
    const bool flipX = Rand(0, 2) == 0;
    const bool flipZ = Rand(0, 2) == 0;
    return FloorSettings(layout, palette, deg, flipX, flipZ, 0, 0, true);
}

} // namespace Keldrin
