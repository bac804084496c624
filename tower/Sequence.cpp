/*
 * Runs the build order as a cursor over the map generator's block list. Blocks leave through
 * GetNextWith, which also turns the camera and clears old blocks out of the way, and return
 * through AddToReady when they land. Handing out the last block starts the next floor: Prepare and
 * CheckForNextPreparation swap in its list, raise Offset and queue the finished floor's height.
 * When the new floor's first block lands, Trim moves the grid down by that height and lowers
 * Offset again. A new tower instead goes through PrepareFirstLevel, which parks the hall's order
 * until StartFirstFloor.
 */
#include "tower/Sequence.h"

#include "core/TowerState.h"
#include "engine/Random.h"
#include "features/BonusesSystem.h"
#include "tower/BlockOrderMask.h"
#include "tower/CameraForwardSmooth.h"
#include "tower/FloorBuildingSystem.h"
#include "tower/MapGenerator.h"
#include "tower/MeshController.h"
#include "tower/ResourcesController.h"

#include <algorithm>
#include <stdexcept>

namespace Keldrin {
namespace {

const Name& NpcName() {
    static const Name npc = Name::Intern("npc");
    return npc;
}

// Clears a flag for as long as a preparation runs, also when it throws.
class PreparingScope {
public:
    // The flag is true while the scope lives. The destructor resets it even on an exception,
    // otherwise CheckForNext would refuse every later floor.
    explicit PreparingScope(bool& flag) : _flag(flag) { _flag = true; }
    ~PreparingScope() { _flag = false; }
    PreparingScope(const PreparingScope&) = delete;
    PreparingScope& operator=(const PreparingScope&) = delete;

private:
    bool& _flag;
};

} // namespace

Sequence::Sequence(MapGenerator& map, TowerState& state, ResourcesController& resources, Engine::Lazy<FloorBuildingSystem> building,
                   Engine::Lazy<BonusesSystem> bonuses, Engine::Lazy<MeshController> mesh)
    : _state(state), _resources(resources), _building(std::move(building)), _bonuses(std::move(bonuses)), _mesh(std::move(mesh)),
      _map(map) {
    LevelsHeights.reserve(7);
    _objects.reserve(16);
}

BlockInfo Sequence::GetNext() {
    if (!HasNext()) {
        throw std::runtime_error("Sequence is empty");
    }
    // Works on a copy, so the Offset stamped on it does not alter the shared list.
    BlockInfo b = (*_sequence)[static_cast<size_t>(_index)];
    b.Offset = Offset;
    ++_index;
    return b;
}

BlockInfo Sequence::GetNextWith() {
    BlockInfo b = GetNext();
    if (BlockOrderMask::Has(b.Mask, BlockOrderMask::Last)) {
        b.Level = _state.LevelsCount;
        // The next floor is prepared while this last block falls.
        CheckForNext();
    }

    if (BlockOrderMask::Has(b.Mask, BlockOrderMask::FirstOfTheOuterWalls)) {
        _startOuterWalls = 0;
    }
    if (_startOuterWalls >= 0) {
        // One full turn of the camera while the outer walls are handed out, from 45 degrees.
        int32_t k = _startOuterWalls;
        int32_t walls = _map.Cur ? _map.Cur->WallsCount : 0;
        CameraForwardSmooth* camera = Camera();
        if (camera && k == 0) {
            camera->IsRotation = true;
        }
        _startOuterWalls = k + 1;
        // The share counts every block handed out since the first outer wall: with 120 walls the
        // first gives 1/120, the 60th gives 0.5, and the 120th gives 1 and ends the turn. The
        // count runs on without a camera.
        if (camera && walls > 0) {
            camera->SetOuterWalls(static_cast<float>(k + 1) / static_cast<float>(walls));
        }
        if (k + 1 >= walls) {
            if (camera) {
                camera->IsRotation = false;
            }
            _startOuterWalls = -1;
        }
    }

    // Uses the block's own Offset, because CheckForNext above may already have raised the member
    // for the next floor.
    int32_t r = b.Parameters.Y + b.Offset;
    int32_t x = b.Parameters.X;
    int32_t z = b.Parameters.Z;
    if (BlockOrderMask::Has(b.Mask, BlockOrderMask::Stairs)) {
        // Stairs clear two cells of headroom.
        KnockOff(x, r + 1, z);
        KnockOff(x, r + 2, z);
    }
    KnockOff(x, r, z);
    return b;
}

void Sequence::KnockOff(int32_t x, int32_t row, int32_t z) {
    if (!BlockGrid::Contains(x, row, z)) {
        return;
    }
    BlockInfo& cell = Cubes(x, row, z);
    if (!cell.Block) {
        return;
    }
    // The copy keeps the block for the falling animation, since the cell is emptied before the
    // mesh controller is called.
    BlockInfo old = cell;
    cell.Block = nullptr;
    _mesh->DrawFallingBlock(old, row);
}

void Sequence::CheckForNext() {
    // The running flag turns away calls that arrive from inside Prepare, before _prepared is set.
    if (HasNext() || _prepared || _isPreparing) {
        return;
    }
    Prepare();
}

void Sequence::Prepare() {
    std::optional<NextLevelSettings> next = _building->GetNextFloor();
    if (!next) {
        return;
    }
    PreparingScope preparing(_isPreparing);
    int32_t k = Rand(0, 3);
    int32_t a = Rand(0, 2);
    int32_t c = Rand(0, 2);
    FloorSettings settings(std::move(next->Layout), std::move(next->Palette), 90 * k, a == 0, c == 0, 0, 0, true);
    if (settings.LayoutName == "imposter") {
        settings.IsFixedRotation = true;
        settings.FlipX = false;
        settings.FlipZ = false;
        // The factor starts at 1, so an imposter floor is always turned by at least 90 degrees,
        // and it is never mirrored.
        settings.Deg = 90 * Rand(1, 3);
    }
    _prepared = &_map.PrepareNextLevel(settings);
    // Copied from the floor the generator returned, not from the local recipe; this copy is what
    // enters the history at the swap.
    _preparedSettings = _prepared->Settings;  // MapGenerator.ForNextSettings
    _hasPreparedSettings = true;
    CheckForNextPreparation();
}

void Sequence::CheckForNextPreparation() {
    // The list is the generator's shared buffer, so the swap must wait until the current order is
    // used up.
    if (!_prepared || HasNext()) {
        return;
    }
    // With no floor below (a redraw that drew nothing) the prepared floor starts at the base row;
    // keeping it parked would stop every later preparation.
    if (_map.Cur) {
        // Read before GenerateNextLevel, while Cur is still the finished floor. The new base
        // shares that floor's top row: with Offset 1 and Size.y 7, h is 6 and Offset becomes 7.
        // Queueing the same h lets Trim undo the rise exactly.
        int32_t h = _map.Cur->Size.y - 1;
        LevelsHeights.push_back(h);
        Offset += h;
    }
    _index = 0;
    _sequence = &_map.GenerateNextLevel();
    FillInnerCurrent();
    if (_hasPreparedSettings) {
        _floorsHistory.push_back(_preparedSettings);
    }
    _prepared = nullptr;
    _hasPreparedSettings = false;
}

void Sequence::FillInnerCurrent() {
    if (!_map.Cur) {
        return;
    }
    _map.Cur->Ceiling.ForEach([this](int32_t, const BlockInfo& b) {
        const BlockType& p = b.Parameters;
        if (p.X < 0 || p.X >= BlockGrid::Width || p.Z < 0 || p.Z >= BlockGrid::Depth) {
            return;
        }
        // Marks the column from the floor's base up to just below the ceiling block's upper edge:
        // Offset 1 and Y 6 set bit X in rows 1 to 6. The shifted 1 is an int, so X must stay below
        // 31.
        for (int32_t row = std::max(Offset, 0); row < Offset + p.Y && row < CubesHeight; ++row) {
            Inner[static_cast<size_t>(row)][static_cast<size_t>(p.Z)] |= 1 << p.X;
        }
    });
}

bool Sequence::InnerContains(const BlockType& param) const {
    if (param.X < 0 || param.X >= BlockGrid::Width || param.Z < 0 || param.Z >= BlockGrid::Depth || Offset < 0 ||
        Offset >= CubesHeight) {
        return false;
    }
    // Tests only the base row and ignores param.Y; any ceiling block with Y above 0 has marked
    // that row. The shift binds tighter than the mask.
    return (Inner[static_cast<size_t>(Offset)][static_cast<size_t>(param.Z)] >> param.X & 1) != 0;
}

bool Sequence::AddToReady(const BlockInfo& info, Engine::GameObject* o, bool allowTrim) {
    // Handed out for rows above the grid's present window.
    if (Offset < info.Offset) {
        return false;
    }
    int32_t row = info.Offset + info.Parameters.Y;
    // Characters never occupy a grid cell, but their flags are still acted on below.
    if (info.Name != NpcName() && BlockGrid::Contains(info.Parameters.X, row, info.Parameters.Z)) {
        Cubes(info.Parameters.X, row, info.Parameters.Z) = info;
    }
    bool first = BlockOrderMask::Has(info.Mask, BlockOrderMask::FirstOfTheFloor);
    bool last = BlockOrderMask::Has(info.Mask, BlockOrderMask::Last);
    // Runs after the block is stored, so its cell moves down with the rest of the grid.
    if (first && allowTrim) {
        Trim(true, true, info.Level - 1);
    }
    if (last) {
        _building->LastBlockOfTheFloor();
    }
    if (first) {
        _mesh->SetupNpcController();
    }
    if (!o || !BlockOrderMask::Has(info.Mask, BlockOrderMask::Bonus)) {
        return false;
    }
    // Bonus objects gather until the floor's last block. If that block is the only one, it is
    // shown alone under its own name; otherwise the whole group is shown with it.
    if (!last) {
        _objects.push_back(o);
    } else if (_objects.empty()) {
        _bonuses->ShowBonus(*o, info.Name.View());
    } else {
        _objects.push_back(o);
        _bonuses->ShowBonus(_objects, info, *o);
    }
    return true;
}

void Sequence::AddToReadySilent(const BlockInfo& info) {
    if (Offset < info.Offset) {
        return;
    }
    int32_t row = info.Offset + info.Parameters.Y;
    if (info.Name != NpcName() && BlockGrid::Contains(info.Parameters.X, row, info.Parameters.Z)) {
        Cubes(info.Parameters.X, row, info.Parameters.Z) = info;
    }
}

void Sequence::Trim(bool withStairs, bool createMesh, int32_t level) {
    if (withStairs) {
        FillInnerStairs();
    }
    int32_t h = 0;
    // With no height queued h stays 0: the rows keep their places and Offset does not change, but
    // the mesh controller is still called.
    if (!LevelsHeights.empty()) {
        h = LevelsHeights.front();
        LevelsHeights.erase(LevelsHeights.begin());
    }
    if (createMesh) {
        _mesh->SwapChunksContentAndDrawPreviousFloor(h, level);
    }
    if (h > 0) {
        Cubes.KeepBelow(h - 1);
    }
    int32_t top = std::min(Offset, CubesHeight - 1);
    for (int32_t x = 0; x < BlockGrid::Width; ++x) {
        for (int32_t z = 0; z < BlockGrid::Depth; ++z) {
            // Rows go upwards so that each source row k + h is read before it is overwritten. With
            // h 6, row 1 takes row 7.
            for (int32_t k = 0; k <= top; ++k) {
                if (k + h < CubesHeight) {
                    Cubes(x, k, z) = Cubes(x, k + h, z);
                } else {
                    Cubes(x, k, z).Block = nullptr;
                }
            }
        }
    }
    for (int32_t r = 0; r < CubesHeight; ++r) {
        if (r + h < CubesHeight) {
            Inner[static_cast<size_t>(r)] = Inner[static_cast<size_t>(r + h)];
        } else {
            Inner[static_cast<size_t>(r)].fill(0);
        }
    }
    // At this call the rows have already moved, but Offset still has its old value.
    _mesh->EndOfTheLevel(h, level);
    if (_map.Cur) {
        _map.Height = _map.Cur->Size.y;
    }
    Offset -= h;
}

void Sequence::FillInnerStairs() {
    if (!_map.Cur) {
        return;
    }
    const FloorType& cur = *_map.Cur;
    // StairsOrigin is a plan position, so its y is the grid's z. An origin x of 27 with StairsX 3
    // gives 25 to 30 after clamping. Below Offset 3 nothing is made.
    int32_t minX = std::max(0, cur.StairsOrigin.x - 2);
    int32_t minZ = std::max(0, cur.StairsOrigin.y - 2);
    int32_t maxX = std::min(30, cur.StairsOrigin.x + cur.StairsX + 5);
    int32_t maxZ = std::min(30, cur.StairsOrigin.y + cur.StairsZ + 5);
    if (Offset - 1 >= 2) {
        _mesh->CreateMeshAroundStairs(minX, maxX, 1, Offset - 1, minZ, maxZ);
    }
}

void Sequence::TrimFloors(int32_t startLevel) {
    // Each Trim removes one queued height, which ends the loop; three heights from level 5 are
    // trimmed as levels 5, 6 and 7.
    while (!LevelsHeights.empty()) {
        Trim(false, true, startLevel);
        ++startLevel;
    }
}

void Sequence::PrepareFirstLevel() {
    _floorsHistory.clear();
    const std::string& palette = _resources.GetRandomPaletteForTier(0);
    PreparingScope preparing(_isPreparing);
    FloorSettings settings("hall", palette, 0, false, false, 0, 0, false);
    FloorType& hall = _map.PrepareNextLevel(settings);
    _map.Height = hall.Size.y;
    _sequence = &_map.GenerateNextLevel();
    FillInnerCurrent();
    DrawFloor();
    if (_index < static_cast<int32_t>(_sequence->size())) {
        // Its creation starts the floor.
        (*_sequence)[static_cast<size_t>(_index)].Mask |= BlockOrderMask::First;
    }
    // With _sequence null, HasNext is false and GetNext throws until StartFirstFloor restores the
    // list and the index.
    _preparedSequence = _sequence;
    _preparedSequenceIndex = _index;
    _sequence = nullptr;
    _mesh->SetupNpcController();
}

void Sequence::DrawFloor() {
    _index = 0;
    int32_t length = static_cast<int32_t>(_sequence->size());
    while (_index < length) {
        const BlockInfo& b = (*_sequence)[static_cast<size_t>(_index)];
        int32_t row = Offset + b.Parameters.Y;
        if (BlockGrid::Contains(b.Parameters.X, row, b.Parameters.Z)) {
            Cubes(b.Parameters.X, row, b.Parameters.Z) = b;
        }
        // Advanced before the break, so _index ends on the first block after the plate. If the
        // plate ends at index 299 of 900 blocks, 600 remain to be built.
        ++_index;
        if (BlockOrderMask::Has(b.Mask, BlockOrderMask::LastOfTheFloor)) {
            break;
        }
    }
    for (int32_t chunk = 0; chunk < 4; ++chunk) {
        _mesh->RedrawChunk(chunk);
    }
    _building->SetBlocksCount(length - _index);
}

void Sequence::StartFirstFloor() {
    // A second call in the same frame finds nothing parked and must leave the order and history alone.
    if (!_preparedSequence || !_map.Cur) {
        return;
    }
    _floorsHistory.push_back(_map.Cur->Settings);
    _sequence = _preparedSequence;
    _index = _preparedSequenceIndex;
    _prepared = nullptr;
    _preparedSequence = nullptr;
    _preparedSequenceIndex = 0;
}

void Sequence::Clear() {
    if (_map.Cur) {
        // Covers everything up to the current floor's top, cut at the grid's height: Offset 7 and
        // Size.y 8 clear rows 0 to 14.
        int32_t rows = std::min(Offset + _map.Cur->Size.y, CubesHeight);
        for (int32_t x = 0; x < BlockGrid::Width; ++x) {
            for (int32_t row = 0; row < rows; ++row) {
                for (int32_t z = 0; z < BlockGrid::Depth; ++z) {
                    Cubes(x, row, z).Block = nullptr;
                }
            }
        }
        for (int32_t row = 0; row < rows; ++row) {
            Inner[static_cast<size_t>(row)].fill(0);
        }
    }
    Cubes.KeepBelow(-1);
    _sequence = nullptr;
    _index = 0;
    Offset = 1;
    _last = nullptr;
    LevelsHeights.clear();
}

int32_t Sequence::GetSequenceLength(bool isTrim) const {
    if (!_sequence) {
        return 0;
    }
    int32_t length = static_cast<int32_t>(_sequence->size());
    return isTrim ? length - _index : length;
}

int32_t Sequence::GetCountToEnd() const { return _sequence ? static_cast<int32_t>(_sequence->size()) - _index : 0; }

const FloorSettings* Sequence::GetHistoryLevel(int32_t level) const {
    if (level < 0 || level >= static_cast<int32_t>(_floorsHistory.size())) {
        return nullptr;
    }
    // Points into the history vector, so adding a floor or replacing the history can invalidate
    // it.
    return &_floorsHistory[static_cast<size_t>(level)];
}

const FloorSettings* Sequence::GetLastHistoryLevel() const {
    // The newest entry is the floor under construction, so five entries give index 3; a single
    // entry gives -1 and thus null.
    return GetHistoryLevel(static_cast<int32_t>(_floorsHistory.size()) - 2);
}

const FloorSettings* Sequence::GetLastFloorSettings() const {
    // With five entries this is index 3 while _index is 0, and index 4 once it has moved on.
    return GetHistoryLevel(static_cast<int32_t>(_floorsHistory.size()) - 2 + (_index > 0 ? 1 : 0));
}

void Sequence::AddToHistory() {
    for (int i = 0; i < 10; ++i) {
        _floorsHistory.push_back(_building->GetRandomFloorSettings());
    }
}

FloorType& Sequence::GetFloorBySettings(FloorSettings& floorSettings) {
    // Changes the caller's settings too, as they are passed by reference.
    floorSettings.IsRandDelta = true;
    return _map.PrepareNextLevelSync(floorSettings);
}

CameraForwardSmooth* Sequence::Camera() const { return _mesh->GetCamera(); }

void Sequence::SetCameraToUp() {
    if (CameraForwardSmooth* camera = Camera()) {
        camera->SetY(0.0f);
    }
}

void Sequence::SetCameraToCenter() {
    if (CameraForwardSmooth* camera = Camera()) {
        camera->SetTarget(glm::vec3(14.0f, 0.0f, 14.0f));
    }
}

int32_t Sequence::Rand(int32_t min, int32_t max) { return Engine::Random::Range(min, max); }

bool Sequence::Rand() { return Engine::Random::Range(0, 2) == 0; }

} // namespace Keldrin
