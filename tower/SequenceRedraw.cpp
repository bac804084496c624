// Putting many blocks into the tower at once: the redraw of a loaded tower, the fast-forward of
// offline earnings and the completion of the floor under construction before bought floors.

#include "tower/Sequence.h"

#include "core/TowerState.h"
#include "engine/Log.h"
#include "services/Analytics.h"
#include "tower/BlockOrderMask.h"
#include "tower/FloorBuildingSystem.h"
#include "tower/MapGenerator.h"
#include "tower/MeshController.h"
#include "tower/ResourcesController.h"

#include <algorithm>
#include <exception>
#include <string>

namespace Keldrin {

// Counts the floors too far down to show and passes the rest to Draw from the bottom up. Draw gets
// references into _floorsHistory, not into the caller's list.
void Sequence::DrawHistory(const std::vector<FloorSettings>& history, int32_t lastFloorCount) {
    _floorsHistory = history;
    const auto n = static_cast<int32_t>(_floorsHistory.size());
    if (n == 1) {
        _map.Height = 5;
    }
    // With 20 floors and a VisibilityCount of 5, s is 13: floors 0 to 12 are only counted and 13
    // to 19 are drawn.
    int32_t s = n - VisibilityCount - 2;
    if (s >= 1) {
        _building->PlusLevels(s);
    } else {
        s = 0;
    }
    bool lastDrawn = false;
    for (int32_t i = s; i < n; ++i) {
        const bool isLast = i == n - 1;
        // The floor under construction counts once one of its blocks was handed out.
        if (!(isLast && lastFloorCount == 0)) {
            _building->PlusLevel();
        }
        _drawingIndex = i;
        lastDrawn = Draw(_floorsHistory[static_cast<size_t>(i)], isLast, i == n - 2, lastFloorCount, i == 0);
    }
    _drawingIndex = -1;
    if (n == 1 && _map.Cur) {
        _map.Height = _map.Cur->Size.y;
    }
    if (n >= 1 && !lastDrawn) {
        // The floor under construction can't be shown: the one below stands finished and the next
        // floor comes from the queue.
        if (!LevelsHeights.empty()) {
            // Undoes the step up that Draw made after the floor below, so Offset is that floor's
            // own base row again.
            Offset -= LevelsHeights.back();
            LevelsHeights.pop_back();
        } else {
            // The floor below left the grid as a mesh (or none was drawn): start on the base row.
            _map.Cur = nullptr;
        }
        CheckForNext();
    }
    if (n >= 1) {
        _building->DrawnFloors(GetSequenceLength(false), _index,
                               _resources.GetIndexByLayoutName(_floorsHistory.back().LayoutName));
    }
}

// Turns a std::exception from the build into a null result, so one floor that fails doesn't end
// the redraw; exceptions of other types pass through.
FloorType* Sequence::BuildRedrawnFloor(FloorSettings& settings, bool fast) {
    try {
        return fast ? &_map.PrepareNextLevelSyncFast(settings) : &_map.PrepareNextLevelSync(settings);
    } catch (const std::exception& e) {
        // A save can outlive the tables: the floor stays counted and in the history, only unseen.
        std::string which = _drawingIndex >= 0 ? "Saved floor " + std::to_string(_drawingIndex) : std::string("Floor");
        Engine::Log::Error("[Sequence] " + which + " (layout \"" + settings.LayoutName + "\", palette \"" + settings.PaletteName +
                           "\") can't be drawn, left out: " + e.what());
        return nullptr;
    }
}

// Floors below the top two get only grid cells: their floor, their outer walls and the ceiling
// under them. The top two replay their block sequence with objects. A false result leaves Offset
// and LevelsHeights as they were, so the next floor takes the missing one's place.
bool Sequence::Draw(FloorSettings& settings, bool isLast, bool nextIsLast, int32_t count, bool isFirst) {
    FloorType* prev = _map.Cur;
    _last = prev;
    std::string text;
    settings.WriteText(text);
    Analytics::SendCurrentFloor(text);
    const bool old = !isLast && !nextIsLast;
    FloorType* floor = BuildRedrawnFloor(settings, old);
    if (!floor) {
        return false;
    }
    _last = floor;
    if (old) {
        _map.Height = _last->Size.y;
        if (prev) {
            // Every old floor stands on row 1: the grid is trimmed back after each one.
            prev->Ceiling.ForEach([this](int32_t, const BlockInfo& b) {
                const BlockType& p = b.Parameters;
                if (BlockGrid::Contains(p.X, 1, p.Z)) {
                    Cubes(p.X, 1, p.Z) = b;
                }
            });
        }
        _last->Floor.ForEach([this](int32_t, const BlockInfo& b) { DrawInfo(b, false, true); });
        _last->OuterWalls.ForEach([this](int32_t, const BlockInfo& b) { DrawInfo(b, false, true); });
    } else {
        FillInnerCurrent();
        _building->UpdateProfit(_map.Cur->NpcCount, _last->Index);
        _sequence = &MapGenerator::RegenerateSequence(*_last, prev);
        _index = 0;
        const auto length = static_cast<int32_t>(_sequence->size());
        // The floor below the top one is finished, so all its blocks go in. The top one stops at
        // the saved count: with 300 blocks and a count of 120, _index ends at 120, the next block
        // to hand out. A count above 300 stops at 300.
        if (nextIsLast) {
            count = length;
        }
        bool placedLast = false;
        for (int32_t k = 0; k < length && _index < count; ++k) {
            BlockInfo b = (*_sequence)[static_cast<size_t>(k)];
            ++_index;
            if (BlockOrderMask::Has(b.Mask, BlockOrderMask::FirstOfTheFloor)) {
                b.Level = _state.LevelsCount;
            }
            placedLast = placedLast || BlockOrderMask::Has(b.Mask, BlockOrderMask::Last);
            DrawInfo(b, true, true);
        }
        // Once its Last block is placed, the top floor has a successor to prepare, unless that is
        // already under way.
        if (isLast && placedLast && !_isPreparing) {
            Prepare();
        }
    }
    if (isLast) {
        return true;
    }
    // Neighbouring floors overlap by one row: with Size.y 7 and Offset 0, the next floor starts at
    // row 6. The top floor returned above without this step, because Offset must stay on the base
    // row of the floor being built.
    const int32_t h = _last->Size.y - 1;
    LevelsHeights.push_back(h);
    Offset += h;
    if (!nextIsLast) {
        Trim(false, prev != nullptr || isFirst, _state.LevelsCount);
    }
    return true;
}

// isLast here means that the block gets an object and joins the ready blocks, which Draw asks for
// on both top floors. A negative row drops the block: Y 2 with Offset -3 gives row -1. A position
// outside the grid otherwise skips only the cell.
void Sequence::DrawInfo(BlockInfo info, bool isLast, bool allowTrim) {
    const int32_t row = info.Parameters.Y + Offset;
    if (!info.Block || row < 0) {
        return;
    }
    if (isLast) {
        info.Offset = Offset;
        // The controller fills in the block's object and its YUp; the grid keeps what it filled.
        _mesh->CreateBlockWithoutFall(info, true);
    }
    if (BlockGrid::Contains(info.Parameters.X, row, info.Parameters.Z)) {
        Cubes(info.Parameters.X, row, info.Parameters.Z) = info;
    }
    if (isLast) {
        AddToReady(info, nullptr, allowTrim);
    }
}

// Hands out the rest of the current floor from _index on without creating objects here. It leaves
// _index at the sequence's length and doesn't move on to another floor.
void Sequence::DrawCurrentFloorToEnd() {
    if (!_sequence) {
        return;
    }
    const auto length = static_cast<int32_t>(_sequence->size());
    for (; _index < length; ++_index) {
        BlockInfo b = (*_sequence)[static_cast<size_t>(_index)];
        b.Offset = Offset;
        if (BlockOrderMask::Has(b.Mask, BlockOrderMask::FirstOfTheFloor)) {
            b.Level = _state.LevelsCount;
        }
        AddToReadySilent(b);
    }
}

// Places up to count blocks over as many floors as getNext supplies, and ends early when it
// returns nothing. The portions given to blocksCount add up to the blocks placed: 500 blocks over
// floors of 120, 300 and 200 are reported as 120, 300 and 80.
void Sequence::DrawCount(int32_t count, int32_t nextLevelsCount, const std::function<std::optional<FloorSettings>()>& getNext,
                         const std::function<void(int32_t)>& blocksCount, const std::function<void()>& npc) {
    if (!_sequence || !_map.Cur) {
        return;
    }
    FloorType* cur = _map.Cur;
    const int32_t remaining = static_cast<int32_t>(_sequence->size()) - _index;
    // Estimates how many blocks go into later floors. Were BlocksPerFloorEstimate 100, then count
    // 1000, remaining 150 and nextLevelsCount 2 give min(2, 8) * 100 = 200. With CeilCount 50, 200
    // < 300 turns objects on, while 200 < 200 keeps withNpcs off. A count below remaining gives
    // zero or less, which turns both on.
    int32_t later = std::min(std::min(nextLevelsCount, (count - remaining) / BlocksPerFloorEstimate) * BlocksPerFloorEstimate, count);
    bool withObjects = later < cur->CeilCount + remaining + BlocksPerFloorEstimate;
    bool withNpcs = later < cur->CeilCount + remaining;
    if (count > 0 && _index == 0) {
        _building->FirstBlockOfTheFloor();
    }
    if (count <= 0) {
        return;
    }
    int32_t placed = 0;
    int32_t sinceReport = 0;
    while (true) {
        bool dry = false;
        // This is a loop because a regenerated sequence may be empty too. The open portion is
        // reported before getNext is asked, so nothing placed goes unreported when no floor
        // follows.
        while (_index >= static_cast<int32_t>(_sequence->size())) {
            if (sinceReport > 0) {
                blocksCount(sinceReport);
                sinceReport = 0;
            }
            std::optional<FloorSettings> next = getNext();
            if (!next) {
                dry = true;
                break;
            }
            FloorType& floor = GetFloorBySettings(*next);
            _floorsHistory.push_back(*next);
            _sequence = &MapGenerator::RegenerateSequence(floor, cur);
            _isPreparing = false;
            _building->UpdateProfit(floor.NpcCount, floor.Index);
            nextLevelsCount -= 1;
            const auto length = static_cast<int32_t>(_sequence->size());
            later = std::min(std::min(nextLevelsCount, (count - placed - length) / BlocksPerFloorEstimate) * BlocksPerFloorEstimate,
                             count - placed);
            const int32_t g = length + floor.CeilCount;
            if (later < g) {
                _mesh->SetupNpcController();
            }
            _index = 0;
            // cur is still the finished floor here: its height must raise Offset before the new
            // floor's first block takes it, so cur moves on only at the end.
            LevelsHeights.push_back(cur->Size.y - 1);
            Offset += cur->Size.y - 1;
            FillInnerCurrent();
            withNpcs = later < g;
            withObjects = later < g + BlocksPerFloorEstimate;
            cur = &floor;
        }
        if (dry) {
            break;
        }
        BlockInfo b = (*_sequence)[static_cast<size_t>(_index)];
        b.Offset = Offset;
        if (b.Block && b.Block->Type == BlockModelType::Npc) {
            npc();
        }
        if (BlockOrderMask::Has(b.Mask, BlockOrderMask::FirstOfTheFloor)) {
            b.Level = _state.LevelsCount;
        }
        if (withObjects) {
            _mesh->CreateBlockWithoutFall(b, withNpcs);
        }
        AddToReady(b, nullptr, true);
        ++_index;
        if (BlockOrderMask::Has(b.Mask, BlockOrderMask::First)) {
            _building->StartedLevelOffline();
        }
        if (BlockOrderMask::Has(b.Mask, BlockOrderMask::Last)) {
            _building->FinishedFloorOffline();
        }
        ++placed;
        ++sinceReport;
        if (placed == count) {
            blocksCount(sinceReport);
            break;
        }
    }
    // The floor is reported before CheckForNext can change the sequence; when nothing was placed,
    // neither call runs.
    if (placed > 0) {
        _building->DrawnFloors(static_cast<int32_t>(_sequence->size()), _index,
                               _resources.GetIndexByLayoutName(cur->Settings.LayoutName));
        CheckForNext();
    }
}

} // namespace Keldrin
