/*
 * Builds the tower code over files written for each test and lets it run without drawing anything.
 * TowerContent writes the floors, palettes, block list and cost grid, and can load them into a
 * ResourcesController; TowerFixture adds a fixed random seed, the map generator, the sequence and
 * the fakes. The generator and the sequence need each other, so the link back to the sequence is a
 * lazy callback that reads the fixture's member when it is invoked. A test queues floors in the
 * building fake, drives the sequence and then reads the calls that the fakes have stored.
 */
#pragma once
// A small complete content set in a temporary resources folder, the generator and the build sequence
// over it, and recording stand-ins for the services the sequence calls.

#include "core/TowerState.h"
#include "engine/Random.h"
#include "features/BonusesSystem.h"
#include "tower/BlockOrderMask.h"
#include "tower/CameraForwardSmooth.h"
#include "tower/FloorBuildingSystem.h"
#include "tower/LayoutWriter.h"
#include "tower/MapGenerator.h"
#include "tower/MeshController.h"
#include "tower/ResourceFixture.h"
#include "tower/ResourcesController.h"
#include "tower/Sequence.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace KeldrinTest {

using Keldrin::BlockInfo;
using Keldrin::BlockOrderMask;
using Keldrin::BlockType;
using Keldrin::Floor;

// Palette indices of the test palette.
enum : int { Stone = 0, Chair = 1, Npc = 2, Cage = 3, Glass = 4, Unknown = 5 };

inline BlockType Entry(int id, int x, int y, int z, int d = 0) {
    BlockType b;
    b.Id = id;
    b.X = x;
    b.Y = y;
    b.Z = z;
    b.D = d;
    return b;
}

// A plate of sx x sz cells and nothing else.
inline Floor Plate(int sx, int sz, int sy = 6) {
    Floor f;
    // The height is the last parameter because it has a default, but Size takes it in the middle:
    // Plate(4, 3) gives the size {4, 6, 3} and 12 floor entries.
    f.Size = {sx, sy, sz};
    for (int x = 0; x < sx; ++x) {
        for (int z = 0; z < sz; ++z) {
            f.Layout.Floor.push_back(Entry(Stone, x, 0, z));
        }
    }
    return f;
}

// A room of sx x sz cells and sy layers: plate, ring of outer walls on layers 1-2, full ceiling
// (Y = rows under it), a chair and a character; stairs of 2 x 1 cells at (1, 1) when asked.
inline Floor Room(int sx, int sy, int sz, bool stairs) {
    Floor f;
    f.Size = {sx, sy, sz};
    for (int x = 0; x < sx; ++x) {
        for (int z = 0; z < sz; ++z) {
            f.Layout.Floor.push_back(Entry(Stone, x, 0, z));
            f.Layout.Ceiling.push_back(Entry(Stone, x, sy - 1, z));
            // Each cell is visited once, so a corner adds its wall column once although two
            // conditions hold there. A 10 x 10 room has 36 ring cells and thus 72 wall entries.
            if (x == 0 || z == 0 || x == sx - 1 || z == sz - 1) {
                for (int y = 1; y <= 2; ++y) {
                    f.Layout.OuterWalls.push_back(Entry(Glass, x, y, z));
                }
            }
        }
    }
    // Integer division puts the chair at (5, 1, 5) in a 10 x 10 room and the character one cell
    // further along X. The character stays inside the wall ring only from sx = 5 up; at sx = 4 it
    // would stand in the wall cell X = 3.
    f.Layout.Furniture.push_back(Entry(Chair, sx / 2, 1, sz / 2));
    f.Layout.Furniture.push_back(Entry(Npc, sx / 2 + 1, 1, sz / 2));
    if (stairs) {
        for (int x = 1; x <= 2; ++x) {
            // Stairs reach down from the plate at Y = 0 into negative rows, sy - 1 rows in all: a
            // height of 6 gives Y = -4 to 0, which makes 10 entries over the two columns.
            for (int y = 2 - sy; y <= 0; ++y) {
                f.Layout.Stairs.push_back(Entry(Stone, x, y, 1));
            }
        }
    }
    return f;
}

// Writes the content before each test but does not load it. A derived fixture can still add or
// replace files after this SetUp, and has to call Load before it relies on _resources.
class TowerContent : public ResourceFolder {
protected:
    void SetUp() override {
        ResourceFolder::SetUp();
        Write("Scenes/GameScene.json", R"({
            "DefaultMaterial": {"Name": "chest", "Shader": "Keldrin/Block"},
            "UnlitMaterial": {"Name": "chest_unlit", "Shader": "Keldrin/Unlit"},
            "MoonPlanetMaterial": {"Name": "moon", "Shader": "Keldrin/LitTextured"},
            "OddFloors": [{"Floor": "Cake", "Layout": "cake"}],
            "ShaderVariants": [{"Earth": "Keldrin/Unlit"}]})");
        Write("palettes.json", R"({"Order": ["one"], "Tiers": {"one": {"Main": ["p", "q"]}, "bonus": {"Main": ["p"]}}})");
        // Both palettes list their colors in the order of the palette index enum, so the two must
        // change together. Index 1, wood_chair, is no item of blocks.json but joins a material
        // name and a prefab name from it; index 5, missing, has no entry there at all.
        for (const char* p : {"p", "q"}) {
            Write(std::string("Floors/Palettes/") + p + ".json",
                  R"({"Colors": ["stone", "wood_chair", "npc", "cage", "glass", "missing"]})");
        }
        // The layout names must match the floors written at the end of this method. The floor hall
        // is written but belongs to no type, so a test has to ask for it by name.
        Write("layouts.json", R"({"Order": ["rooms", "towers"], "Types": {"rooms": ["room", "wide"], "towers": ["tall", "cake", "imposter"]}})");
        Write("bonus_floors.json", R"({"Floors": [{"Layout": "bonus_chest", "Palette": "p"}]})");
        Write("blocks.json", R"({
            "Prefabs": {"chair": {"Group": "furniture", "Walkthrough": true}},
            "Materials": {"wood": {"Sound": "knock", "Texture": {"U": 3, "V": 1}}},
            "Items": {"error": {"Group": "solid", "Texture": {"Top": {"U": 31, "V": 31}, "Side": {"U": 31, "V": 31}}},
                      "stone": {"Group": "solid", "Sound": "thud", "Texture": {"Top": {"U": 1}}},
                      "cage": {"Group": "furniture", "Chest": true},
                      "npc": {"Group": "npc", "Walkthrough": true},
                      "glass": {"Group": "translucent"}}})");
        Write("Models/Blocks/chair.obj", "v 0 0 0\n");
        Write("Models/Blocks/cage.obj", "v 0 0 0\n");
        Write("tiers_preview.json", R"({"Previews": {"one": {"Main": ["stone"]}}, "Loading": ["stone"]})");
        Write("characters.json", R"({"Items": {}})");
        Write("skins.json", R"({"Types": [], "Layouts": {}, "Bonus": []})");
        std::string costs;
        for (int r = 0; r < 10; ++r) {
            for (int c = 0; c < 10; ++c) {
                // The tab goes before each column except the first, so no row ends in a separator.
                // The grid has 10 on the diagonal and 0 elsewhere, with no negative entry.
                costs += (c ? "\t" : "") + std::string(r == c ? "10" : "0");
            }
            costs += "\n";
        }
        Write("cost_and_profit.txt", costs);

        WriteFloor("hall", Room(10, 6, 10, false));
        WriteFloor("room", Room(10, 6, 10, true));
        WriteFloor("wide", Room(16, 5, 12, true));
        WriteFloor("tall", Room(8, 9, 8, true));
        WriteFloor("cake", Room(6, 6, 6, false));
        WriteFloor("imposter", Room(6, 6, 8, true));
        Floor bonus = Room(6, 6, 6, false);
        bonus.Layout.Bonus.push_back(Entry(Cage, 2, 1, 2));
        bonus.Layout.Bonus.push_back(Entry(Cage, 3, 1, 3));
        WriteFloor("bonus_chest", bonus);
    }

    void WriteFloor(const std::string& name, const Floor& floor) {
        auto bytes = Keldrin::LayoutWriter::ToBytes(floor, name);
        // The string is built from an iterator range, which keeps zero bytes; building it from a
        // character pointer would stop at the first one.
        Write("Floors/Layouts/Binary/" + name + ".bytes", std::string(bytes.begin(), bytes.end()));
    }

    // Call it after the files are written. TowerFixture does so before it creates the generator,
    // which is given _resources.Blocks().
    void Load() {
        _resources.Construct({});
        _resources.Create();
    }

    Keldrin::ResourcesController _resources;
};

// Floors the test queues, in order.
class FakeBuilding : public Keldrin::FloorBuildingSystem {
public:
    std::optional<Keldrin::NextLevelSettings> GetNextFloor() override {
        if (Queue.empty()) {
            return std::nullopt;
        }
        // Copied before the pop, because pop_front destroys the element that front refers to. An
        // empty queue gives nullopt instead.
        Keldrin::NextLevelSettings next = Queue.front();
        Queue.pop_front();
        return next;
    }
    void LastBlockOfTheFloor() override { ++LastBlocks; }
    void SetBlocksCount(int32_t count) override { BlocksCount = count; }

    std::deque<Keldrin::NextLevelSettings> Queue;
    int LastBlocks = 0;
    // Stays at -1 until SetBlocksCount is called, so a reported count of 0 can be told from no
    // report.
    int32_t BlocksCount = -1;
};

// Stores the arguments of each call and does not pass the call on to the base class. Every kind of
// call has its own list, so the order within a kind is kept but the order between kinds is not. A
// row of StairsMeshes holds its six bounds in parameter order.
class FakeMesh : public Keldrin::MeshController {
public:
    struct Fall {
        BlockInfo info;
        int32_t y;
    };
    void DrawFallingBlock(const BlockInfo& info, int32_t y) override { Falls.push_back({info, y}); }
    void SwapChunksContentAndDrawPreviousFloor(int32_t offset, int32_t level) override { Swaps.push_back({offset, level}); }
    void EndOfTheLevel(int32_t offset, int32_t level) override { Ends.push_back({offset, level}); }
    void CreateMeshAroundStairs(int32_t sx, int32_t ex, int32_t sy, int32_t ey, int32_t sz, int32_t ez) override {
        StairsMeshes.push_back({sx, ex, sy, ey, sz, ez});
    }
    void RedrawChunk(int32_t index) override { Redraws.push_back(index); }
    void SetupNpcController() override { ++NpcSetups; }

    std::vector<Fall> Falls;
    std::vector<std::pair<int32_t, int32_t>> Swaps;
    std::vector<std::pair<int32_t, int32_t>> Ends;
    std::vector<std::vector<int32_t>> StairsMeshes;
    std::vector<int32_t> Redraws;
    int NpcSetups = 0;
};

class FakeBonuses : public Keldrin::BonusesSystem {
public:
    void ShowBonus(Engine::GameObject& object, std::string_view name) override {
        // The name is copied into a string because a view may not outlive the call; the object is
        // kept only as a pointer and must still exist when a test follows it.
        Single.push_back({&object, std::string(name)});
    }
    void ShowBonus(std::vector<Engine::GameObject*>& objects, const BlockInfo& info, Engine::GameObject& anchor) override {
        Multi.push_back({objects, &anchor});
        (void)info;
        // The list is the caller's own, passed by reference, so the caller finds it empty
        // afterwards. The copy into Multi has to come first or the record would be empty too.
        objects.clear();
    }
    std::vector<std::pair<Engine::GameObject*, std::string>> Single;
    std::vector<std::pair<std::vector<Engine::GameObject*>, Engine::GameObject*>> Multi;
};

// The generator and the sequence wired as the container would, over the content set.
class TowerFixture : public TowerContent {
protected:
    void SetUp() override {
        TowerContent::SetUp();
        // A fixed seed makes the random choices the same in every run.
        Engine::Random::InitState(7);
        Load();
        // _sequence is still null here. The callback dereferences it when invoked, so nothing may
        // resolve the lazy reference before the assignment below.
        _map = std::make_unique<Keldrin::MapGenerator>(_resources, Engine::Lazy<Keldrin::Sequence>([this]() -> Keldrin::Sequence& { return *_sequence; }));
        _map->SetBlocks(_resources.Blocks());
        _sequence = std::make_unique<Keldrin::Sequence>(
            *_map, _state, _resources, Engine::Lazy<Keldrin::FloorBuildingSystem>([this]() -> Keldrin::FloorBuildingSystem& { return _building; }),
            Engine::Lazy<Keldrin::BonusesSystem>([this]() -> Keldrin::BonusesSystem& { return _bonuses; }),
            Engine::Lazy<Keldrin::MeshController>([this]() -> Keldrin::MeshController& { return _mesh; }));
        _mesh.SetCamera(&_camera);
    }
    void TearDown() override {
        // The random source is static and outlives the fixture, so one installed by a test must
        // not stay set after that test.
        Engine::Random::SetSource(nullptr);
        TowerContent::TearDown();
    }

    // Hands out every block of the current order, landing each at once.
    int BuildAll() {
        int n = 0;
        while (_sequence->HasNext()) {
            BlockInfo b = _sequence->GetNextWith();
            // The block lands before the next one is requested, so there is never more than one
            // under way. The loop ends only when HasNext turns false.
            _sequence->AddToReady(b, nullptr, true);
            ++n;
        }
        return n;
    }

    // Members are destroyed from the last to the first: the sequence goes before the generator,
    // and both go before the fakes and the state they were given. _resources sits in the base
    // class and outlives them all.
    Keldrin::TowerState _state;
    FakeBuilding _building;
    FakeMesh _mesh;
    FakeBonuses _bonuses;
    Keldrin::CameraForwardSmooth _camera;
    std::unique_ptr<Keldrin::MapGenerator> _map;
    std::unique_ptr<Keldrin::Sequence> _sequence;
};

} // namespace KeldrinTest
