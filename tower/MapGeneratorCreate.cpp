/*
 * Builds a placed floor from a layout and a palette: blocks are turned, mirrored and shifted onto
 * the grid, and the orders for visiting its cells are recorded. Offsets settles the placement
 * first, Apply then carries it to each block, and Spiral and WalkOuterWalls leave the cell lists
 * that RegenerateSequence reads later. Two floors trade roles through Cur and ForNext, and a new
 * floor is built in the ForNext one. Turn and Mirror work around _around, which Offsets sets, so
 * Offsets has to run before any block is made. Block kinds are looked up once per palette and
 * remembered until SetBlocks clears them.
 */
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "services/Analytics.h"
#include "tower/BlockCatalogue.h"
#include "tower/BlockOrderMask.h"
#include "tower/MapGenerator.h"
#include "tower/ResourcesController.h"
#include "tower/Sequence.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <stdexcept>

namespace Keldrin {
namespace {

// Zero counts as an unmirrored, positive sign, so it becomes -1 and not another zero: 0 and 1 both
// give -1, and -1 gives 1.
int32_t Toggle(int32_t sign) { return sign == 0 ? -1 : -sign; }

// Sine and cosine of whole degrees in single precision, rounded to the nearest integer (halves to even).
int32_t RoundedSin(int32_t deg) {
    // The rounding removes the float error at quarter turns, where the sine of 180 degrees is tiny
    // but not zero. Only multiples of 90 give a true rotation; at 45 degrees sine and cosine would
    // both round to 1.
    float rad = static_cast<float>(deg) * std::numbers::pi_v<float> / 180.0f;
    return static_cast<int32_t>(std::nearbyint(std::sin(rad)));
}
int32_t RoundedCos(int32_t deg) {
    float rad = static_cast<float>(deg) * std::numbers::pi_v<float> / 180.0f;
    return static_cast<int32_t>(std::nearbyint(std::cos(rad)));
}

// Adds one turn at most, which suits steps of -90 from a normal angle: -90 becomes 270. Anything
// below -360 would stay negative.
int32_t PositiveDeg(int32_t deg) { return deg < 0 ? deg + 360 : deg; }

bool IsSnakeOddFloor(const std::string& layout) {
    return layout == "pigeon" || layout == "helicopter" || layout == "nyancat" || layout == "imposter";
}

const Name& NpcName() {
    static const Name npc = Name::Intern("npc");
    return npc;
}

} // namespace

MapGenerator::MapGenerator(ResourcesController& resources, Engine::Lazy<Sequence> sequence)
    : _resources(resources), _sequence(std::move(sequence)) {
    // Room for the two floors that Cur and ForNext swap between; the BlocksBuffer call then
    // reserves the order's memory before the first floor is generated.
    _floors.reserve(2);
    BlocksBuffer();
}

MapGenerator::~MapGenerator() = default;

// One buffer is shared by all generators. RegenerateSequence clears and refills it, so an order
// obtained earlier is overwritten by the next one.
std::vector<BlockInfo>& MapGenerator::BlocksBuffer() {
    static std::vector<BlockInfo> buffer = [] {
        std::vector<BlockInfo> b;
        b.reserve(BufferCapacity);
        return b;
    }();
    return buffer;
}

void MapGenerator::SetBlocks(BlockCatalogue& blocks) {
    _error = &blocks.At("error");
    _blocks = &blocks;
    // The remembered palettes hold pointers to kinds from the previous catalogue, so they must go
    // whenever the catalogue changes.
    _palettes.clear();
    _floorsByName.clear();
    _palettesByName.clear();
    // Layouts are refused here, at scene start, rather than when their floor comes up.
    for (const auto& [name, floor] : _resources.AllFloors()) {
        CheckLayout(floor, name);
    }
}

MeshBlock* MapGenerator::GetBlock(const Palette& palette, int32_t id) {
    // In the game scene the catalogue is whatever the resources loaded when the scene woke.
    if (!_blocks && _resources.Blocks().Find("error")) {
        SetBlocks(_resources.Blocks());
    }
    if (!_blocks) {
        throw std::logic_error("MapGenerator: the block catalogue was not set");
    }
    if (id < 0 || static_cast<size_t>(id) >= palette.Colors.size() || palette.Colors[static_cast<size_t>(id)].empty()) {
        return _error;
    }
    MeshBlock* kind = _blocks->Find(palette.Colors[static_cast<size_t>(id)]);
    return kind ? kind : _error;
}

// The resources' own lookups make a key string; these remember the answers.
const Floor& MapGenerator::LoadFloor(const std::string& name) {
    auto it = _floorsByName.find(std::string_view(name));
    if (it != _floorsByName.end()) {
        return *it->second;
    }
    const Floor& floor = _resources.LoadFloor(name);
    // Only the address is kept, so the floor must stay where the resources hold it until SetBlocks
    // clears this map.
    _floorsByName.emplace(name, &floor);
    return floor;
}

const Palette& MapGenerator::GetPalette(const std::string& name) {
    auto it = _palettesByName.find(std::string_view(name));
    if (it != _palettesByName.end()) {
        return *it->second;
    }
    const Palette& palette = _resources.GetPalette(name);
    _palettesByName.emplace(name, &palette);
    return palette;
}

// Kinds and Names run parallel to the palette's Colors, so one block id indexes all three. The
// cache is keyed by the palette's address, not its contents.
const MapGenerator::ResolvedPalette& MapGenerator::Resolve(const Palette& palette) {
    auto it = _palettes.find(&palette);
    if (it != _palettes.end()) {
        return it->second;
    }
    ResolvedPalette resolved;
    for (size_t i = 0; i < palette.Colors.size(); ++i) {
        // The first call here may run SetBlocks, which clears _palettes, so the finished entry is
        // added afterwards and the earlier iterator isn't used again.
        resolved.Kinds.push_back(GetBlock(palette, static_cast<int32_t>(i)));
        resolved.Names.push_back(palette.Colors[i].empty() ? Name() : Name::Intern(palette.Colors[i]));
    }
    return _palettes.emplace(&palette, std::move(resolved)).first->second;
}

// Leaves the shift Ox, Oz untouched; SearchShift and Offsets fill it in once the centre is known.
MapGenerator::Transform MapGenerator::MakeTransform(int32_t deg, bool flipX, bool flipZ) {
    Transform t;
    t.Deg = PositiveDeg(deg);
    t.S = RoundedSin(t.Deg);
    t.C = RoundedCos(t.Deg);
    t.FlipX = flipX;
    t.FlipZ = flipZ;
    return t;
}

// Turns position and facing together around _around. With the pivot at (15, 15) and 90 degrees, S
// is 1 and C is 0, so a block at (17, 15) goes to (15, 13). Both coordinates are computed from e,
// since p.X has already changed when p.Z is worked out.
BlockType MapGenerator::Turn(const BlockType& e, const Transform& t) const {
    BlockType p = e;
    int32_t px = _around.x;
    int32_t pz = _around.z;
    p.X = px + t.C * (e.X - px) + t.S * (e.Z - pz);
    p.Z = pz + t.C * (e.Z - pz) - t.S * (e.X - px);
    p.D = (e.D + t.Deg) % 360;
    return p;
}

// Expects a block that Turn has already handled, because the facing tested here is the turned one.
// A position is reflected through the pivot: with a pivot Z of 15, a block at 13 moves to 17.
void MapGenerator::Mirror(BlockType& p, const Transform& t) const {
    // FlipX mirrors Z and FlipZ mirrors X; the sign that changes depends on the block's facing.
    if (t.FlipX) {
        p.Z = 2 * _around.z - p.Z;
        if (p.D % 180 == 0) {
            p.Zs = Toggle(p.Zs);
        } else {
            p.Xs = Toggle(p.Xs);
        }
    }
    if (t.FlipZ) {
        p.X = 2 * _around.x - p.X;
        if (p.D % 180 == 0) {
            p.Xs = Toggle(p.Xs);
        } else {
            p.Zs = Toggle(p.Zs);
        }
    }
}

BlockType MapGenerator::Apply(const BlockType& e, const Transform& t, bool isBonus) const {
    BlockType p = Turn(e, t);
    Mirror(p, t);
    if (isBonus) {
        // Bonus objects are turned, never mirrored.
        if (p.Xs < 0) {
            p.Xs = 1;
            p.D = (p.D + 180) % 360;
        }
        if (p.Zs < 0) {
            p.Zs = 1;
        }
    }
    // The shift comes last because Mirror reflects around the unshifted pivot; added earlier, it
    // would be reflected too.
    p.X += t.Ox;
    p.Z += t.Oz;
    return p;
}

// Finds the cell where the layout's middle lands before any shift. For a 10 x 8 layout, a pivot of
// (15, 15) and 90 degrees, the middle (5, 4) lands on (4, 25).
void MapGenerator::CentreOffsets(const Floor& floor, const Transform& t, int32_t& cx, int32_t& cz) const {
    BlockType centre;
    centre.X = floor.Size.x / 2;
    centre.Z = floor.Size.z / 2;
    BlockType p = Turn(centre, t);
    Mirror(p, t);
    cx = p.X;
    cz = p.Z;
}

// Draws random shifts until both stair corners lie in the inner area of the sequence below. Each
// orientation gets ten draws, then the layout is turned by -90 degrees, for four orientations at
// most; after that the last draw stands. The turn is written into settings.Deg, and t, cx and cz
// are kept in step with it.
void MapGenerator::SearchShift(const Floor& floor, FloorSettings& settings, Transform& t, int32_t& cx, int32_t& cz,
                               int32_t& dx, int32_t& dz) {
    // The stairs' corners in the layout's own frame.
    BlockType lo;
    lo.X = 30;
    lo.Z = 30;
    BlockType hi;
    for (const BlockType& e : floor.Layout.Stairs) {
        if (e.X <= lo.X && e.Z <= lo.Z) {
            lo = e;
        }
        if (e.X >= hi.X && e.Z >= hi.Z) {
            hi = e;
        }
    }
    bool hasStairs = !floor.Layout.Stairs.empty();
    // The sequence is only asked for when there are stairs to test and the rotation is free, so
    // other floors never touch it here.
    Sequence* below = hasStairs && !settings.IsFixedRotation ? &_sequence.Value() : nullptr;
    for (int turns = 0;; ++turns) {
        int32_t bx = _center.x - cx;
        int32_t bz = _center.z - cz;
        // The shift stays one cell short of the distance between the centres and within 5: a
        // distance of 9 gives 5, 3 gives 2, and 0 gives 0 instead of a negative range.
        int32_t rx = std::max(std::min(std::abs(bx) - 1, 5), 0);
        int32_t rz = std::max(std::min(std::abs(bz) - 1, 5), 0);
        for (int attempt = 0; attempt < 10; ++attempt) {
            dx = Engine::Random::Range(-rx, rx);
            dz = Engine::Random::Range(-rz, rz);
            // Without stairs there is nothing to test, so the first draw is final.
            if (!hasStairs) {
                return;
            }
            Transform shifted = t;
            shifted.Ox = bx + dx;
            shifted.Oz = bz + dz;
            BlockType a = Apply(lo, shifted);
            BlockType b = Apply(hi, shifted);
            if (settings.IsFixedRotation || (below->InnerContains(a) && below->InnerContains(b))) {
                return;
            }
        }
        if (turns == 3) {
            return;
        }
        settings.Deg = PositiveDeg(settings.Deg - 90);
        t = MakeTransform(settings.Deg, settings.FlipX, settings.FlipZ);
        // The middle lands on another cell after a turn, so the base shift must be worked out
        // again before the next draws.
        CentreOffsets(floor, t, cx, cz);
    }
}

// Works out the transform and the rectangle of cells the floor will cover. Settings is both input
// and output: a random placement is stored back in it, turn included. The fast path draws its
// shift without testing the stairs.
MapGenerator::Footprint MapGenerator::Offsets(const Floor& floor, FloorSettings& settings, bool fast) {
    _around = _center;
    Footprint fp;
    Transform t = MakeTransform(settings.Deg, settings.FlipX, settings.FlipZ);
    int32_t cx = 0;
    int32_t cz = 0;
    CentreOffsets(floor, t, cx, cz);
    int32_t dx = settings.DeltaX;
    int32_t dz = settings.DeltaZ;
    if (settings.IsRandDelta) {
        if (fast) {
            int32_t rx = std::max(std::min(std::abs(_center.x - cx) - 1, 5), 0);
            int32_t rz = std::max(std::min(std::abs(_center.z - cz) - 1, 5), 0);
            dx = Engine::Random::Range(-rx, rx);
            dz = Engine::Random::Range(-rz, rz);
        } else {
            SearchShift(floor, settings, t, cx, cz, dx, dz);
        }
    }
    int32_t ox = _center.x - cx + dx;
    int32_t oz = _center.z - cz + dz;

    int32_t deg = t.Deg;
    bool straight = deg % 180 == 0;
    // A quarter turn swaps width and length, so a 10 x 8 layout at 90 degrees covers 8 cells in X
    // and 10 in Z.
    int32_t w = straight ? floor.Size.x : floor.Size.z;
    int32_t l = straight ? floor.Size.z : floor.Size.x;
    // hx and hz count the cells between the low edge and the middle cell. With an even size the
    // two sides differ: a width of 10 has 5 cells below the middle at 0 degrees but 4 at 180. A
    // flip exchanges the sides in the same way.
    int32_t hx = (deg == 180 || deg == 270) ? w - w / 2 - 1 : w / 2;
    int32_t hz = (deg == 90 || deg == 180) ? l - l / 2 - 1 : l / 2;
    if (settings.FlipZ) {
        hx = w - hx - 1;
    }
    if (settings.FlipX) {
        hz = l - hz - 1;
    }
    int32_t x0 = cx + ox - hx;
    int32_t z0 = cz + oz - hz;
    // A floor whose corner falls one cell off the grid moves back onto it.
    int32_t ex = x0 < 0 ? 1 : 0;
    int32_t ez = z0 < 0 ? 1 : 0;
    ox += ex;
    x0 += ex;
    oz += ez;
    z0 += ez;
    if (settings.IsRandDelta) {
        // The draw happens once. With the flag cleared and the corrected deltas stored, using the
        // same settings again gives the same placement.
        settings.IsRandDelta = false;
        settings.DeltaX = dx + ex;
        settings.DeltaZ = dz + ez;
    }
    t.Ox = ox;
    t.Oz = oz;
    fp.T = t;
    fp.X0 = x0;
    fp.Z0 = z0;
    fp.W = w;
    fp.L = l;
    // This reference lies near the corner opposite X0, Z0. With X0 at 10, W 10 and hx 5 it is 20,
    // one past the last cell. Create starts the outer wall walk at the wall nearest to it.
    fp.RefX = cx + ox + hx;
    fp.RefZ = cz + oz + hz;
    fp.Center = glm::ivec3(cx + ox, 0, cz + oz);
    return fp;
}

// Reuses the floor in ForNext when there is one, which wipes its contents; anything still reading
// that floor must be done before the next build.
FloorType& MapGenerator::TakeForNext(glm::ivec3 size) {
    if (ForNext) {
        ForNext->Clear(size);
        return *ForNext;
    }
    _floors.push_back(std::make_unique<FloorType>(size));
    ForNext = _floors.back().get();
    return *ForNext;
}

// Places the layout's parts with one transform and records the cell orders for RegenerateSequence.
// The caller's settings may come back with a new turn and fixed deltas.
FloorType& MapGenerator::Create(const Floor& floor, FloorSettings& settings) {
    FloorType& f = TakeForNext(floor.Size);
    const ResolvedPalette& kinds = Resolve(GetPalette(settings.PaletteName));
    f.Settings = settings;
    f.Index = _resources.GetIndexByLayoutName(settings.LayoutName);
    Footprint fp = Offsets(floor, settings, false);
    // Copied after Offsets so that the floor holds the final turn and deltas.
    f.Settings = settings;
    _wallsMap = {};
    int offGrid = 0;

    auto make = [&](const BlockType& e, bool isBonus, int32_t mask) {
        // An id beyond the palette stops the build, whereas an empty entry within it has already
        // been resolved to the error block.
        if (e.Id < 0 || static_cast<size_t>(e.Id) >= kinds.Kinds.size()) {
            throw Engine::ResourceError("Palette \"" + settings.PaletteName + "\" has no entry " + std::to_string(e.Id) +
                                        " used by layout \"" + settings.LayoutName + "\"");
        }
        BlockInfo info(kinds.Kinds[static_cast<size_t>(e.Id)], Apply(e, fp.T, isBonus), kinds.Names[static_cast<size_t>(e.Id)], false);
        info.Mask = mask;
        return info;
    };
    // Keys hold each coordinate in five bits, and the floor maps are 30 x 30.
    auto fits = [&](const BlockInfo& b, int32_t keyY) {
        bool ok = OnGrid(b.Parameters.X, b.Parameters.Z) && keyY >= 0 && keyY < 32;
        offGrid += ok ? 0 : 1;
        return ok;
    };

    for (const BlockType& e : floor.Layout.Floor) {
        BlockInfo b = make(e, false, BlockOrderMask::FloorOrCeiling);
        if (fits(b, 0)) {
            f.Floor.Set(b.Parameters.X, b.Parameters.Z, b);
            f.FloorMap[static_cast<size_t>(b.Parameters.X)][static_cast<size_t>(b.Parameters.Z)] = 1;
        }
    }
    glm::ivec2 lo(30, 30);
    glm::ivec2 hi(0, 0);
    for (const BlockType& e : floor.Layout.Stairs) {
        BlockInfo b = make(e, false, BlockOrderMask::Stairs);
        // Stairs are keyed from the top layer: in a floor 5 high, a stair block with Y -2 gets key
        // 2. The block itself keeps its own Y.
        int32_t keyY = floor.Size.y - 1 + b.Parameters.Y;
        if (!fits(b, keyY)) {
            continue;
        }
        int32_t x = b.Parameters.X;
        int32_t z = b.Parameters.Z;
        f.Stairs.Set(x, keyY, z, b);
        // Cells are packed as x * 100 + z, so (12, 7) is 1207; dividing by 100 and taking the
        // remainder gives both back.
        f.StairsBlocks.insert(x * 100 + z);
        if (x <= lo.x && z <= lo.y) {
            lo = glm::ivec2(x, z);
        }
        if (x >= hi.x && z >= hi.y) {
            hi = glm::ivec2(x, z);
        }
    }
    f.StairsOrigin = lo;
    f.StairsX = hi.x - lo.x;
    f.StairsZ = hi.y - lo.y;
    int32_t npcs = 0;
    for (const BlockType& e : floor.Layout.Furniture) {
        BlockInfo b = make(e, false, 0);
        if (b.Block->Chest) {
            // The kind belongs to the catalogue and is shared, so the type changes for all blocks
            // of that kind.
            b.Block->Type = BlockModelType::Chest;
        }
        if (b.Name == NpcName()) {
            ++npcs;
        }
        if (fits(b, b.Parameters.Y)) {
            f.Furniture.Set(b.Parameters.X, b.Parameters.Y, b.Parameters.Z, b);
        }
    }
    for (const BlockType& e : floor.Layout.InnerWalls) {
        BlockInfo b = make(e, false, 0);
        if (fits(b, b.Parameters.Y)) {
            f.InnerWalls.Set(b.Parameters.X, b.Parameters.Y, b.Parameters.Z, b);
        }
    }
    for (const BlockType& e : floor.Layout.Doors) {
        BlockInfo b = make(e, false, 0);
        if (fits(b, b.Parameters.Y)) {
            f.Doors.Set(b.Parameters.X, b.Parameters.Y, b.Parameters.Z, b);
        }
    }
    int32_t startX = 0;
    int32_t startZ = 0;
    float nearest = 0.0f;
    bool hasStart = false;
    for (const BlockType& e : floor.Layout.OuterWalls) {
        BlockInfo b = make(e, false, 0);
        if (!fits(b, b.Parameters.Y)) {
            continue;
        }
        int32_t x = b.Parameters.X;
        int32_t z = b.Parameters.Z;
        f.OuterWalls.Set(x, b.Parameters.Y, z, b);
        _wallsMap[static_cast<size_t>(x)][static_cast<size_t>(z)] = 1;
        f.WallsCount += 1;
        float ddx = static_cast<float>(x - fp.RefX);
        float ddz = static_cast<float>(z - fp.RefZ);
        float d = ddx * ddx + ddz * ddz;
        // The first wall is taken whatever its distance, and on a tie the earlier one stays. The
        // distance is left squared, as only the comparison matters.
        if (!hasStart || d < nearest) {
            hasStart = true;
            nearest = d;
            startX = x;
            startZ = z;
        }
    }
    for (const BlockType& e : floor.Layout.Ceiling) {
        BlockInfo b = make(e, false, BlockOrderMask::FloorOrCeiling);
        if (fits(b, 0)) {
            f.Ceiling.Set(b.Parameters.X, b.Parameters.Z, b);
        }
    }
    for (const BlockType& e : floor.Layout.Bonus) {
        // Bonus objects go into a list and not a keyed map, so they skip the grid test and aren't
        // counted as off the grid.
        f.Bonus.push_back(make(e, true, BlockOrderMask::Bonus));
    }
    f.NpcCount = npcs;
    f.OffGrid = offGrid;
    f.CeilCount = static_cast<int32_t>(floor.Layout.Ceiling.size());
    for (int32_t wall : floor.Walls) {
        f.Walls.insert(wall);
    }
    f.Center = fp.Center;
    Spiral(f, fp);
    // Needs _wallsMap complete, so it can only follow the outer wall loop.
    WalkOuterWalls(f, startX, startZ);
    if (offGrid > 0) {
        Engine::Log::Warning("[MapGenerator] Layout \"" + settings.LayoutName + "\" placed " + std::to_string(offGrid) +
                             " blocks off the floor grid; they are left out");
    }
    return f;
}

// Builds a floor for drawing only, leaving out blocks that the inner grid already covers. Stairs,
// bonus objects and cell orders aren't filled in, and RegenerateSequence copes with the empty
// Spiral of such a floor.
FloorType& MapGenerator::CreateFast(InnerGrid& inner, FloorSettings& settings) {
    const Floor& floor = LoadFloor(settings.LayoutName);
    FloorType& f = TakeForNext(floor.Size);
    const ResolvedPalette& kinds = Resolve(GetPalette(settings.PaletteName));
    f.Settings = settings;
    Footprint fp = Offsets(floor, settings, true);
    f.Settings = settings;
    int32_t base = _sequence->Offset;

    auto make = [&](const BlockType& e, int32_t mask) {
        if (e.Id < 0 || static_cast<size_t>(e.Id) >= kinds.Kinds.size()) {
            throw Engine::ResourceError("Palette \"" + settings.PaletteName + "\" has no entry " + std::to_string(e.Id) +
                                        " used by layout \"" + settings.LayoutName + "\"");
        }
        BlockInfo info(kinds.Kinds[static_cast<size_t>(e.Id)], Apply(e, fp.T), kinds.Names[static_cast<size_t>(e.Id)], false);
        info.Mask = mask;
        return info;
    };
    // Each row of inner is a bit mask over X. Callers test OnGrid first, because p.Z is used as an
    // index and p.X as a shift count.
    auto hidden = [&](const BlockType& p) {
        return p.Y >= 0 && p.Y < BlockGrid::Height && (inner[static_cast<size_t>(p.Y)][static_cast<size_t>(p.Z)] >> p.X & 1) != 0;
    };

    for (const BlockType& e : floor.Layout.Ceiling) {
        BlockInfo b = make(e, BlockOrderMask::FloorOrCeiling);
        const BlockType& p = b.Parameters;
        if (!OnGrid(p.X, p.Z)) {
            continue;
        }
        f.Ceiling.Set(p.X, p.Z, b);
        // Marks the cells under this ceiling block as inner: with base 4 and Y 3, rows 4, 5 and 6.
        // Ceilings therefore come before the lists that are tested with hidden. The marks stay in
        // the caller's grid after this call.
        for (int32_t r = std::max(base, 0); r < base + p.Y && r < BlockGrid::Height; ++r) {
            inner[static_cast<size_t>(r)][static_cast<size_t>(p.Z)] |= 1 << p.X;
        }
    }
    for (const BlockType& e : floor.Layout.Floor) {
        BlockInfo b = make(e, BlockOrderMask::FloorOrCeiling);
        const BlockType& p = b.Parameters;
        if (OnGrid(p.X, p.Z) && !hidden(p)) {
            f.Floor.Set(p.X, p.Z, b);
            f.FloorMap[static_cast<size_t>(p.X)][static_cast<size_t>(p.Z)] = 1;
        }
    }
    for (const std::vector<BlockType>* list : {&floor.Layout.OuterWalls, &floor.Layout.InnerWalls, &floor.Layout.Doors, &floor.Layout.Furniture}) {
        Dict& target = list == &floor.Layout.OuterWalls ? f.OuterWalls
                       : list == &floor.Layout.InnerWalls ? f.InnerWalls
                       : list == &floor.Layout.Doors      ? f.Doors
                                                          : f.Furniture;
        for (const BlockType& e : *list) {
            BlockInfo b = make(e, 0);
            const BlockType& p = b.Parameters;
            if (OnGrid(p.X, p.Z) && p.Y >= 0 && p.Y < 32 && !hidden(p)) {
                target.Set(p.X, p.Y, p.Z, b);
            }
        }
    }
    f.NpcCount = 0;
    f.CeilCount = static_cast<int32_t>(floor.Layout.Ceiling.size());
    for (int32_t wall : floor.Walls) {
        f.Walls.insert(wall);
    }
    f.Center = fp.Center;
    return f;
}

void MapGenerator::Spiral(FloorType& f, const Footprint& fp) {
    const std::string& layout = f.Settings.LayoutName;
    if (layout == "cake" || layout == "pizza") {
        int32_t corner = Engine::Random::Range(0, 4);
        bool linesOfX = Engine::Random::Range(0, 2) == 0;
        Snake(f, fp, corner, linesOfX);
    } else if (IsSnakeOddFloor(layout)) {
        // Corners 1 and 3 start at the high X edge and run along lines of constant X; otherwise
        // the lines have constant Z.
        int32_t corner = Engine::Random::Range(1, 4);
        Snake(f, fp, corner, corner == 1 || corner == 3);
    } else {
        SpiralPrint(f, fp);
    }
}

// Walks the footprint from its rim inwards, with a, b and l, n as half-open bounds. A 3 x 3
// footprint at (0, 0) gives 0, 1, 2, 102, 202, 201, 200, 100, 101, ending in the middle.
void MapGenerator::SpiralPrint(FloorType& f, const Footprint& fp) {
    int32_t a = fp.X0;
    int32_t b = fp.X0 + fp.W;
    int32_t l = fp.Z0;
    int32_t n = fp.Z0 + fp.L;
    while (a < b && l < n) {
        for (int32_t z = l; z < n; ++z) {
            f.Spiral.push_back(a * 100 + z);
        }
        ++a;
        for (int32_t x = a; x < b; ++x) {
            f.Spiral.push_back(x * 100 + n - 1);
        }
        --n;
        // When one column or row remains, the first two passes have covered it; this test and the
        // one on l and n keep its cells from being listed twice.
        if (a < b) {
            for (int32_t z = n - 1; z >= l; --z) {
                f.Spiral.push_back((b - 1) * 100 + z);
            }
            --b;
        }
        if (l < n) {
            for (int32_t x = b - 1; x >= a; --x) {
                f.Spiral.push_back(x * 100 + l);
            }
            ++l;
        }
    }
}

// Odd corners start at high X, and corners 2 and 3 at high Z. Every second line runs backwards, so
// neighbouring entries are always adjacent cells: 2 x 3 cells from (0, 0) with lines of X give 0,
// 1, 2, 102, 101, 100.
void MapGenerator::Snake(FloorType& f, const Footprint& fp, int32_t corner, bool linesOfX) {
    int32_t firstX = (corner == 0 || corner == 2) ? fp.X0 : fp.X0 + fp.W - 1;
    int32_t firstZ = (corner == 0 || corner == 1) ? fp.Z0 : fp.Z0 + fp.L - 1;
    int32_t stepX = firstX == fp.X0 ? 1 : -1;
    int32_t stepZ = firstZ == fp.Z0 ? 1 : -1;
    if (linesOfX) {
        for (int32_t i = 0; i < fp.W; ++i) {
            int32_t x = firstX + i * stepX;
            for (int32_t j = 0; j < fp.L; ++j) {
                int32_t z = i % 2 == 0 ? firstZ + j * stepZ : firstZ + (fp.L - 1 - j) * stepZ;
                f.Spiral.push_back(x * 100 + z);
            }
        }
    } else {
        for (int32_t i = 0; i < fp.L; ++i) {
            int32_t z = firstZ + i * stepZ;
            for (int32_t j = 0; j < fp.W; ++j) {
                int32_t x = i % 2 == 0 ? firstX + j * stepX : firstX + (fp.W - 1 - j) * stepX;
                f.Spiral.push_back(x * 100 + z);
            }
        }
    }
}

// Follows the walls greedily to the next unvisited neighbour and stops when there is none. A wall
// cell the walk doesn't reach is missing from OuterWallsSpiral, the only list from which
// RegenerateSequence takes outer walls.
void MapGenerator::WalkOuterWalls(FloorType& f, int32_t startX, int32_t startZ) {
    // Straight steps come before diagonals so that corners aren't cut: from (0, 0), with walls at
    // (0, 1) and (1, 1), the walk goes to (0, 1) first.
    static constexpr int32_t Steps[8][2] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}, {1, 1}, {1, -1}, {-1, -1}, {-1, 1}};
    _tempLast = {};
    f.OuterWallsSpiral.push_back(startX * 100 + startZ);
    if (OnGrid(startX, startZ)) {
        _tempLast[static_cast<size_t>(startX)][static_cast<size_t>(startZ)] = true;
    }
    int32_t x = startX;
    int32_t z = startZ;
    for (bool moved = true; moved;) {
        moved = false;
        for (const auto& step : Steps) {
            int32_t nx = x + step[0];
            int32_t nz = z + step[1];
            if (!OnGrid(nx, nz) || _wallsMap[static_cast<size_t>(nx)][static_cast<size_t>(nz)] == 0 ||
                _tempLast[static_cast<size_t>(nx)][static_cast<size_t>(nz)]) {
                continue;
            }
            _tempLast[static_cast<size_t>(nx)][static_cast<size_t>(nz)] = true;
            f.OuterWallsSpiral.push_back(nx * 100 + nz);
            x = nx;
            z = nz;
            moved = true;
            break;
        }
    }
}

FloorType& MapGenerator::PrepareNextLevel(FloorSettings& settings) {
    FloorType& f = Create(LoadFloor(settings.LayoutName), settings);
    // Written after Create, which may have changed the turn and deltas in settings.
    settings.WriteText(_floorText);
    Analytics::SendCurrentFloor(_floorText);
    return f;
}

std::vector<BlockInfo>& MapGenerator::GenerateNextLevel() {
    if (!ForNext) {
        throw std::logic_error("MapGenerator: no next floor was prepared");
    }
    // The order must be built before the swap, while Cur is still the floor below. Cur is null for
    // the first floor, which RegenerateSequence accepts. Afterwards the old floor sits in ForNext,
    // ready for reuse.
    std::vector<BlockInfo>& order = RegenerateSequence(*ForNext, Cur);
    std::swap(Cur, ForNext);
    return order;
}

FloorType& MapGenerator::PrepareNextLevelSync(FloorSettings& settings) {
    FloorType& f = Create(LoadFloor(settings.LayoutName), settings);
    // Create built f in ForNext, so handing that slot the old Cur completes the exchange. The
    // floor becomes current at once, and no block order is produced.
    ForNext = Cur;
    Cur = &f;
    return f;
}

FloorType& MapGenerator::PrepareNextLevelSyncFast(FloorSettings& settings) {
    FloorType& f = CreateFast(_sequence->Inner, settings);
    ForNext = Cur;
    Cur = &f;
    return f;
}

void MapGenerator::CheckLayout(const Floor& floor, std::string_view name) {
    // A height of 0 would put the floor's top row at -1; above the key's five bits the ceiling
    // merge would read another cell's wall.
    if (floor.Size.y < 1 || floor.Size.y > MaxFloorHeight) {
        throw Engine::ResourceError("Layout \"" + std::string(name) + "\" is " + std::to_string(floor.Size.y) +
                                    " layers high; a floor has 1 to " + std::to_string(MaxFloorHeight));
    }
    // One floor block within the layout's own size is enough to pass; the bounds are those before
    // turning or shifting.
    for (const BlockType& e : floor.Layout.Floor) {
        if (e.X >= 0 && e.X < floor.Size.x && e.Z >= 0 && e.Z < floor.Size.z) {
            return;
        }
    }
    throw Engine::ResourceError("Layout \"" + std::string(name) + "\" has no floor-plate block inside its " +
                                std::to_string(floor.Size.x) + " x " + std::to_string(floor.Size.z) + " cells");
}

} // namespace Keldrin
