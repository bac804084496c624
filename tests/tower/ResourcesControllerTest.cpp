/*
 * Checks that a tower's data tables are read, combined and looked up as the game expects, and that
 * broken data stops creation with a message naming the resource. For the fixture tests, SetUp
 * writes a complete small data set into a temporary resources root; a test then makes a
 * controller, calls Create to read the tables, and queries it. Random choices come from a scripted
 * generator shared by the fixture and the engine, so a test queues draws before the call that uses
 * them. Shader changes are recorded through a callback into the fixture. The last test reads a
 * real resources folder named by an environment variable instead.
 */
#include "tower/ResourcesController.h"

#include "core/LocalSettings.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "tower/ResourceFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

using Keldrin::BlockGroup;
using Keldrin::BlockModelType;
using Keldrin::NextFloorType;
using Keldrin::ResourcesController;

namespace {

// Ten lines of ten tab-separated cells. The -1 sits in row 0, column 1, while row 1, column 0
// holds 0, so a reader that swapped rows and columns would fail the grid test.
const char* CostTable =
    "10\t-1\t0\t0\t0\t0\t0\t0\t0\t0\n"
    "0\t20\t-2\t0\t0\t0\t0\t0\t0\t0\n"
    "0\t0\t30\t0\t0\t0\t0\t0\t0\t0\n"
    "0\t0\t0\t40\t0\t0\t0\t0\t0\t0\n"
    "0\t0\t0\t0\t50\t0\t0\t0\t0\t0\n"
    "0\t0\t0\t0\t0\t60\t0\t0\t0\t0\n"
    "0\t0\t0\t0\t0\t0\t70\t0\t0\t0\n"
    "0\t0\t0\t0\t0\t0\t0\t80\t0\t0\n"
    "0\t0\t0\t0\t0\t0\t0\t0\t90\t0\n"
    "0\t0\t0\t0\t0\t0\t0\t0\t0\t100\n";

// One triangle on atlas cell (0, 0).
const char* Triangle =
    "v 0 0 0\nv 1 0 0\nv 0 1 0\n"
    "vt 0 0\nvt 0.03125 0\nvt 0 0.03125\n"
    "vn 0 0 1\n"
    "f 1/1/1 2/2/1 3/3/1\n";

// The data written here must stay valid as a whole: the failure cases replace or remove one file
// at a time and expect the error to come from that file alone. Names, orders and counts below are
// repeated in the expectations, so a change here has to be followed through the tests.
class ResourcesControllerTest : public KeldrinTest::ResourceFolder {
protected:
    void SetUp() override {
        // The base must run first, because it creates the folder that Write fills and makes it the
        // resources root.
        ResourceFolder::SetUp();
        // Enum values are given both ways on purpose, "Cake" by name and 5 by number, the latter
        // being read as Pigeon. The position in ShaderVariants is the quality level: 0 is Unlit, 1
        // is LitTextured. "Sprites/red" gets no image, which the character test relies on.
        Write("Scenes/GameScene.json", R"({
            "DefaultMaterial": {"Name": "chest", "Shader": "Keldrin/Block"},
            "UnlitMaterial": {"Name": "chest_unlit", "Shader": "Keldrin/Unlit"},
            "MoonPlanetMaterial": {"Name": "moon", "Shader": "Keldrin/LitTextured"},
            "OddFloors": [{"Floor": "Cake", "Layout": "cake"}, {"Floor": 5, "Layout": "pigeon"}],
            "ShaderVariants": [{"Earth": "Keldrin/Unlit"}, {"Earth": "Keldrin/LitTextured"}],
            "ImposterBundles": [{"Name": "red", "Sprite": "Sprites/red", "Hat": "Models/Blocks/cage",
                                 "Color": "#FF0000", "GlowColor": "#FF000080"}]})");
        // "bonus" is required among the tiers although Order leaves it out. "never_loaded" has no
        // palette file, yet Create succeeds, which shows that the "Bonus" list of a tier is not
        // read as palettes.
        Write("palettes.json", R"({
            "Order": ["one", "two", "single"],
            "Tiers": {"one": {"Main": ["a", "b"]}, "two": {"Main": ["c", "d", "e"]},
                      "single": {"Main": ["f"], "Bonus": ["never_loaded"]}, "bonus": {"Main": ["a"]}}})");
        for (const char* p : {"a", "b", "c", "d", "e", "f"}) {
            Write(std::string("Floors/Palettes/") + p + ".json", R"({"Colors": ["stone", "wood_chair"]})");
        }
        // "hidden" is in Types but not in Order, so room4 is loaded and still belongs to no
        // numbered group.
        Write("layouts.json", R"({"Order": ["first", "second"],
            "Types": {"first": ["room1", "room2"], "second": ["room3"], "hidden": ["room4"]}})");
        Write("bonus_floors.json", R"({"Floors": [{"Layout": "bonus_chest", "Palette": "a"},
            {"Layout": "cafeteria", "Palette": "b"}, {"Layout": "cake", "Palette": "a"}]})");
        for (const char* l : {"hall", "room1", "room2", "room3", "room4", "bonus_chest", "cafeteria", "cake"}) {
            WriteLayout(l);
        }
        // Two prefabs times three materials give six generated blocks. The "stone" item sets its
        // own group, sound and texture so that the material's values can be seen to replace them,
        // and "Unknown" in "cage" shows that an unfamiliar key does not stop the reading.
        Write("blocks.json", R"({
            "Prefabs": {"chair": {"Group": "furniture", "Walkthrough": true, "Symmetry": 2},
                        "door": {"Group": "door", "Chest": false}},
            "Materials": {"wood": {"Sound": "knock", "Texture": {"U": 3, "V": 1}},
                          "stone": {"Sound": "thud", "Texture": {"U": 5, "V": 0}},
                          "gold": {"Sound": "ring", "Texture": {"U": 7, "V": 2}}},
            "Items": {"error": {"Group": "solid", "Texture": {"Top": {"U": 31, "V": 31}, "Side": {"U": 31, "V": 31}}},
                      "stone": {"Group": "door", "Sound": "own", "Material": "stone", "Texture": {"Top": {"U": 1}}},
                      "painting": {"Group": "door", "Sound": "paper"},
                      "cage": {"Group": "furniture", "Chest": true, "Unknown": 4},
                      "npc": {"Group": "npc", "Walkthrough": true},
                      "glass": {"Group": "translucent"}}})");
        Write("Models/Blocks/chair.obj", Triangle);
        Write("Models/Blocks/door.obj", Triangle);
        Write("Models/Blocks/cage.obj", Triangle);
        Write("tiers_preview.json", R"({"Previews": {"one": {"Main": ["stone"]}, "two": {"Main": ["wood_chair"]},
            "single": {"Main": ["glass", "stone"]}}, "Loading": ["stone", "glass"]})");
        // The names are not in alphabetical order, so a reader that sorted them would be noticed.
        // Only cat and amy have a Layout, and only zed and amy have Tap, which gives two different
        // sublists to check.
        Write("characters.json", R"({"Items": {
            "zed": {"Mesh": "human", "Floor": 2, "Bonus": "MoneyBoost", "Rank": 1, "Tap": true},
            "cat": {"Mesh": "cat", "Floor": -1, "Bonus": 4, "Layout": {"Layout": "cafeteria", "Palette": "b"}},
            "amy": {"Mesh": "human", "Bonus": "HardCurrency", "Tap": true, "Layout": {"Layout": "bonus_chest", "Palette": "a"}}}})");
        Write("skins.json", R"({"Types": [["a1"], ["b1", "b2"]], "Layouts": {"cafeteria": ["chef"]}, "Bonus": ["duckgirl"]})");
        Write("cost_and_profit.txt", CostTable);
        // Only "golden" has a chest texture; "plain" is later asked for without one.
        WritePng("Textures/Chests/golden.png");
    }

    // The random source is shared by the whole process, so it is detached before the folder goes
    // and no later test draws from this script.
    void TearDown() override {
        Engine::Random::SetSource(nullptr);
        ResourceFolder::TearDown();
    }

    // Draws come from the scripted generator.
    ResourcesController Make() {
        Engine::Random::SetSource(_random);
        ResourcesController r;
        ResourcesController::Links links;
        // The callback captures the fixture, so a controller from Make must not outlive the test.
        // It records just the Earth shader's name, enough to tell which variant was picked.
        links.SetQualityShaders = [this](const Keldrin::ShaderVariant& v) { _shaders.push_back(v.Earth->Name()); };
        r.Construct(std::move(links));
        return r;
    }

    // Values are used up in the order given, one for each draw, and add to those still queued.
    void Draws(std::initializer_list<double> values) { _random->Push(values); }
    // Needs at least one draw made beforehand, since back() on an empty list is undefined.
    std::pair<double, double> LastRange() const { return {_random->Draws().back().min, _random->Draws().back().max}; }

    // Any exception other than ResourceError passes through and fails the test. A missing error is
    // reported with ADD_FAILURE, which does not stop the caller, so a loop over cases goes on to
    // the next.
    void ExpectCreateFails(const std::string& expected) {
        ResourcesController r = Make();
        try {
            r.Create();
            ADD_FAILURE() << "no error, expected " << expected;
        } catch (const Engine::ResourceError& e) {
            // A part of the message is enough, so a case can give only the words that identify the
            // resource and field; the full text is printed on a mismatch.
            EXPECT_NE(std::string(e.what()).find(expected), std::string::npos) << e.what();
        }
    }

    std::shared_ptr<Engine::ScriptedRandom> _random = std::make_shared<Engine::ScriptedRandom>();
    std::vector<std::string> _shaders;
};

// With three tiers the last index is 2, so 3 and 100 both give "single". Previews follow the same
// rule: index 7 gives the preview of "single".
TEST_F(ResourcesControllerTest, TierNamesAndPreviewsClampToTheLastTier) {
    ResourcesController r = Make();
    r.Create();
    EXPECT_EQ(r.GetAllTiers(), (std::vector<std::string>{"one", "two", "single"}));
    EXPECT_EQ(r.GetNameOfTier(0), "one");
    EXPECT_EQ(r.GetNameOfTier(2), "single");
    EXPECT_EQ(r.GetNameOfTier(3), "single");
    EXPECT_EQ(r.GetNameOfTier(100), "single");
    EXPECT_EQ(r.GetTierPreview(1), (std::vector<std::string>{"wood_chair"}));
    EXPECT_EQ(r.GetTierPreview(7), (std::vector<std::string>{"glass", "stone"}));
    EXPECT_EQ(r.GetLoadingBlocks(), (std::vector<std::string>{"stone", "glass"}));
}

TEST_F(ResourcesControllerTest, TwoPalettesAlternate) {
    ResourcesController r = Make();
    r.Create();
    // The second 0 would repeat "a", so the index steps to 1 and gives "b". The third 0 differs
    // from the remembered 1 and stands, as does the final 1 after it. The range 0 to 2 is the
    // palette count with an exclusive end.
    Draws({0, 0, 0, 1});
    EXPECT_EQ(r.GetRandomPaletteForTier(0), "a");
    EXPECT_EQ(r.GetRandomPaletteForTier(0), "b");  // The repeat moves on
    EXPECT_EQ(r.GetRandomPaletteForTier(0), "a");
    EXPECT_EQ(r.GetRandomPaletteForTier(0), "b");
    EXPECT_EQ(_random->Draws()[0].min, 0);
    EXPECT_EQ(_random->Draws()[0].max, 2);
}

TEST_F(ResourcesControllerTest, RepeatAtTheEndWrapsToTheFirst) {
    ResourcesController r = Make();
    r.Create();
    // Tier 1 holds c, d, e. The first 2 gives "e"; the second repeats it, so the index becomes 3,
    // which wraps to 0 and gives "c".
    Draws({2, 2});
    EXPECT_EQ(r.GetRandomPaletteForTier(1), "e");
    EXPECT_EQ(r.GetRandomPaletteForTier(1), "c");
}

// With one palette the step from index 0 wraps straight back to 0. The rule against repeats must
// therefore move on once and not search until it finds a different palette.
TEST_F(ResourcesControllerTest, SinglePaletteAlwaysRepeats) {
    ResourcesController r = Make();
    r.Create();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(r.GetRandomPaletteForTier(2), "f");
    }
}

TEST_F(ResourcesControllerTest, DrawForAnotherTierResetsTheMemory) {
    ResourcesController r = Make();
    r.Create();
    // Only the latest draw is remembered, together with its tier. Index 0 in tier 1 is no repeat
    // of index 0 in tier 0, and on returning to tier 0 its earlier "a" is forgotten; memory kept
    // per tier would give "b" here.
    Draws({0, 0, 0});
    EXPECT_EQ(r.GetRandomPaletteForTier(0), "a");
    EXPECT_EQ(r.GetRandomPaletteForTier(1), "c");
    EXPECT_EQ(r.GetRandomPaletteForTier(0), "a");
}

TEST_F(ResourcesControllerTest, MemoryComparesTheIndexAsPassed) {
    ResourcesController r = Make();
    r.Create();
    Draws({0, 0});
    // Tiers 5 and 2 both clamp to "single", but count as different tiers.
    EXPECT_EQ(r.GetRandomPaletteForTier(5), "f");
    EXPECT_EQ(r.GetRandomPaletteForTier(2), "f");
}

// Numbered groups return their position in Order, and hall counts as 0 without being listed. Being
// in bonus_floors.json does not decide between -1 and -2: cafeteria and cake are both there but
// differ. The special names such as duck occur in no table of this folder, so the controller knows
// them itself.
TEST_F(ResourcesControllerTest, IndexByLayoutName) {
    ResourcesController r = Make();
    r.Create();
    struct Case {
        const char* layout;
        int index;
    } cases[] = {
        {"hall", 0}, {"room1", 0}, {"room2", 0}, {"room3", 1}, {"room4", -1}, {"cafeteria", -1},
        {"bonus_chest", -1}, {"viewpoint", -1}, {"duck", -1}, {"end_portal", -1}, {"hell_jailed_cat", -1},
        {"cake", -2}, {"nowhere", -2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(r.GetIndexByLayoutName(c.layout), c.index) << c.layout;
    }
}

TEST_F(ResourcesControllerTest, LayoutNamesOfFloorKinds) {
    ResourcesController r = Make();
    r.Create();
    EXPECT_EQ(r.GetLayoutName(NextFloorType::RandomBonus), "bonus_chest");
    EXPECT_EQ(r.GetLayoutName(NextFloorType::Viewpoint), "viewpoint");
    EXPECT_EQ(r.GetLayoutName(NextFloorType::Cake), "cake");
    EXPECT_EQ(r.GetLayoutName(NextFloorType::Pigeon), "pigeon");
    // Pizza has no entry in OddFloors and falls back to "bonus_chest", for the name as well as for
    // the bonus level.
    EXPECT_EQ(r.GetLayoutName(NextFloorType::Pizza), "bonus_chest");
    EXPECT_EQ(r.GetRandomBonusLevel(NextFloorType::Cake).Palette, "a");
    EXPECT_EQ(r.GetRandomBonusLevel(NextFloorType::Pizza).Layout, "bonus_chest");
    // Having a layout name is not enough for a bonus level: neither viewpoint nor pigeon is listed
    // in bonus_floors.json, so both throw.
    EXPECT_THROW(r.GetRandomBonusLevel(NextFloorType::Viewpoint), Engine::ResourceError);
    EXPECT_THROW(r.GetRandomBonusLevel(NextFloorType::Pigeon), Engine::ResourceError);
}

TEST_F(ResourcesControllerTest, RandomLayoutDrawsFromTheGroup) {
    ResourcesController r = Make();
    r.Create();
    Draws({1});
    EXPECT_EQ(r.GetRandomLayoutForType(0), "room2");
    EXPECT_EQ(LastRange(), std::make_pair(0.0, 2.0));
    EXPECT_EQ(r.GetRandomLayoutForType(1), "room3");
    // Unlike tiers, groups are not clamped. Order has two entries, so 2 is out of range even
    // though Types has a third group, "hidden".
    EXPECT_THROW(r.GetRandomLayoutForType(2), Engine::ResourceError);
    EXPECT_THROW(r.GetRandomLayoutForType(-1), Engine::ResourceError);
}

TEST_F(ResourcesControllerTest, LoadsEveryNamedLayoutAndPalette) {
    ResourcesController r = Make();
    r.Create();
    for (const char* l : {"hall", "room1", "room2", "room3", "room4", "bonus_chest", "cafeteria", "cake"}) {
        // The fixture writes one floor block into each layout, so a size of 1 shows that the
        // file's content was parsed.
        EXPECT_EQ(r.LoadFloor(l).Layout.Floor.size(), 1u) << l;
    }
    // The order of the floors is part of what is checked: hall first, then the bonus layouts,
    // ahead of the rooms.
    EXPECT_EQ(r.AllFloors()[0].first, "hall");
    EXPECT_EQ(r.AllFloors()[1].first, "bonus_chest");
    EXPECT_THROW(r.LoadFloor("viewpoint"), Engine::ResourceError);
    EXPECT_EQ(r.GetPalette("c").Colors[1], "wood_chair");
    EXPECT_THROW(r.GetPalette("never_loaded"), Engine::ResourceError);
}

TEST_F(ResourcesControllerTest, EveryModelOncePerMaterial) {
    ResourcesController r = Make();
    r.Create();
    // All materials of one prefab come before the next prefab, both in the order of the table, and
    // all of these precede the separate items.
    const char* names[] = {"wood_chair", "stone_chair", "gold_chair", "wood_door", "stone_door", "gold_door"};
    std::vector<std::string> first;
    for (const auto& [name, kind] : r.Blocks()) {
        first.push_back(name);
    }
    ASSERT_GE(first.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(first[i], names[i]);
    }
    const Keldrin::MeshBlock& chair = r.Blocks().At("gold_chair");
    EXPECT_EQ(chair.Type, BlockModelType::Custom);
    ASSERT_TRUE(chair.HasMesh());
    // The model is moved from cell (0, 0) to the material's cell (7, 2).
    ASSERT_EQ(chair.Mesh->UVs().size(), 3u);
    // A cell is 1/32 wide, so the corner at u = 0.03125 moves by 7/32 to 0.25, and v = 0 moves by
    // 2/32 to 0.0625.
    EXPECT_FLOAT_EQ(chair.Mesh->UVs()[1].x, 7.0f / 32.0f + 0.03125f);
    EXPECT_FLOAT_EQ(chair.Mesh->UVs()[1].y, 2.0f / 32.0f);
    EXPECT_EQ(chair.Mesh->Vertices().size(), 3u);
    // Each material has a mesh of its own; the shared model is not changed.
    EXPECT_NE(r.Blocks().At("wood_chair").Mesh, chair.Mesh);
    EXPECT_FLOAT_EQ(r.Blocks().At("wood_chair").Mesh->UVs()[1].x, 3.0f / 32.0f + 0.03125f);
    // The sound comes from the material; group, walkthrough and symmetry come from the prefab.
    EXPECT_EQ(chair.Sound, "ring");
    EXPECT_EQ(chair.Group, BlockGroup::Furniture);
    EXPECT_TRUE(chair.Walkthrough);
    EXPECT_EQ(chair.Symmetry, 2);
    EXPECT_EQ(r.Blocks().At("wood_door").Type, BlockModelType::Door);
    EXPECT_EQ(r.Blocks().At("wood_door").Group, BlockGroup::Door);
}

// The item asks for group "door", sound "own" and a top texture at U 1, but naming a material
// makes it solid and gives it the material's sound and its cell on both top and side.
TEST_F(ResourcesControllerTest, ItemWithMaterialTakesTheMaterial) {
    ResourcesController r = Make();
    r.Create();
    const Keldrin::MeshBlock& stone = r.Blocks().At("stone");
    EXPECT_EQ(stone.Group, BlockGroup::Solid);
    EXPECT_EQ(stone.Texture.Top, (Keldrin::TextureCoordinates{5, 0}));
    EXPECT_EQ(stone.Texture.Side, (Keldrin::TextureCoordinates{5, 0}));
    EXPECT_EQ(stone.Sound, "thud");
    // Its type still follows its own group.
    EXPECT_EQ(stone.Type, BlockModelType::Door);
    EXPECT_FALSE(stone.HasMesh());
}

TEST_F(ResourcesControllerTest, ItemTypes) {
    ResourcesController r = Make();
    r.Create();
    // "painting" shares the door group with "stone" but gets a type of its own, so the group alone
    // does not settle the type.
    EXPECT_EQ(r.Blocks().At("painting").Type, BlockModelType::Painting);
    EXPECT_EQ(r.Blocks().At("painting").Group, BlockGroup::Door);
    EXPECT_EQ(r.Blocks().At("npc").Type, BlockModelType::Npc);
    EXPECT_EQ(r.Blocks().At("glass").Type, BlockModelType::Translucent);
    EXPECT_EQ(r.Blocks().At("glass").Group, BlockGroup::Translucent);
    EXPECT_EQ(r.Blocks().At("cage").Type, BlockModelType::Custom);
    EXPECT_TRUE(r.Blocks().At("cage").Chest);
    ASSERT_TRUE(r.Blocks().At("cage").HasMesh());
    EXPECT_FLOAT_EQ(r.Blocks().At("cage").Mesh->UVs()[1].x, 0.03125f);  // Items keep their own coordinates
    EXPECT_EQ(r.Blocks().At("error").Type, BlockModelType::Block);
    EXPECT_EQ(r.Blocks().At("error").Texture.Top, (Keldrin::TextureCoordinates{31, 31}));
    EXPECT_THROW(r.Blocks().At("missing"), Engine::ResourceError);
}

TEST_F(ResourcesControllerTest, BlockGroupsByName) {
    EXPECT_EQ(ResourcesController::GetBlockGroup(std::string("solid")), BlockGroup::Solid);
    EXPECT_EQ(ResourcesController::GetBlockGroup(std::string("door")), BlockGroup::Door);
    EXPECT_EQ(ResourcesController::GetBlockGroup(std::string("translucent")), BlockGroup::Translucent);
    EXPECT_EQ(ResourcesController::GetBlockGroup(std::string("npc")), BlockGroup::Npc);
    // Matching is case-sensitive, and an unknown name quietly becomes Furniture, just like an
    // absent one. This differs from enum fields, where an unknown name is a fatal error.
    EXPECT_EQ(ResourcesController::GetBlockGroup(std::string("Solid")), BlockGroup::Furniture);
    EXPECT_EQ(ResourcesController::GetBlockGroup(std::nullopt), BlockGroup::Furniture);
}

TEST_F(ResourcesControllerTest, Characters) {
    ResourcesController r = Make();
    r.Create();
    const auto& all = r.GetAllCharacters();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0]->Name, "zed");
    EXPECT_EQ(all[0]->Floor, 2);
    EXPECT_EQ(all[0]->Bonus, Keldrin::CharacterBoost::MoneyBoost);
    EXPECT_EQ(all[0]->Rank, 1);
    EXPECT_EQ(all[0]->DisplayedName, "");  // No localisation linked
    EXPECT_EQ(all[1]->Bonus, Keldrin::CharacterBoost::SoftCurrency);
    EXPECT_EQ(all[1]->Mesh, "cat");
    EXPECT_EQ(all[2]->Floor, 0);  // Absent keys keep defaults
    ASSERT_EQ(r.BonusFloorCharacters().size(), 2u);
    // The sublists hold the same objects as the full list, compared here by pointer, and keep its
    // order.
    EXPECT_EQ(r.BonusFloorCharacters()[0].Info, all[1]);
    EXPECT_EQ(r.BonusFloorCharacters()[0].Layout.Layout, "cafeteria");
    EXPECT_EQ(r.BonusFloorCharacters()[1].Info, all[2]);
    ASSERT_EQ(r.TapCharacters().size(), 2u);
    EXPECT_EQ(r.TapCharacters()[0], all[0]);
    EXPECT_EQ(r.TapCharacters()[1], all[2]);
    ASSERT_NE(r.ImposterHats().At("red"), nullptr);
    // A missing sprite is noted and left null, whereas a missing hat mesh makes Create fail.
    EXPECT_EQ(r.ImposterSprites().At("red"), nullptr);  // No image in this folder
    EXPECT_EQ(r.MissingSprites(), (std::vector<std::string>{"Sprites/red"}));
    EXPECT_FLOAT_EQ(r.ImposterColorsByName().At("red").Glow.a, 128.0f / 255.0f);
    EXPECT_FLOAT_EQ(r.ImposterColorsByName().At("red").Color.r, 1.0f);
}

TEST_F(ResourcesControllerTest, QualityShadersAndShadowKeyword) {
    ResourcesController r = Make();
    r.Create();
    r.SetShadersForQuality(1);
    EXPECT_TRUE(r.MoonPlanetMaterial()->IsKeywordEnabled("HAS_SHADOWS"));
    r.SetShadersForQuality(0);
    EXPECT_FALSE(r.MoonPlanetMaterial()->IsKeywordEnabled("HAS_SHADOWS"));
    EXPECT_EQ(_shaders, (std::vector<std::string>{"Keldrin/LitTextured", "Keldrin/Unlit"}));
    Engine::LogCapture log;
    // Only qualities 0 and 1 have variants. Quality 4 logs the problem and still applies a shader,
    // that of the last variant.
    r.SetShadersForQuality(4);
    EXPECT_TRUE(log.Contains("No shader variant for quality 4"));
    EXPECT_EQ(_shaders.back(), "Keldrin/LitTextured");
}

TEST_F(ResourcesControllerTest, ComponentReadsWhenItWakesAndFollowsQualityUntilDestroyed) {
    Engine::SceneManager::Reset();
    Engine::GameObject& object = Engine::GameObject::Create("resources");
    ResourcesController::Links links;
    links.SetQualityShaders = [this](const Keldrin::ShaderVariant& v) { _shaders.push_back(v.Earth->Name()); };
    auto& r = object.AddComponent<ResourcesController>(std::move(links));
    // Create is not called here: adding the component is enough to read the tables.
    EXPECT_EQ(r.GetAllTiers().size(), 3u);
    Keldrin::LocalSettings::QualityChanged.Raise(1);
    EXPECT_TRUE(r.MoonPlanetMaterial()->IsKeywordEnabled("HAS_SHADOWS"));
    EXPECT_EQ(_shaders, (std::vector<std::string>{"Keldrin/LitTextured"}));
    Engine::GameObject::Destroy(object);
    // The flush must come before the next Raise, so that the component is gone by then. After it,
    // r refers to a destroyed object and only the fixture's record may be examined.
    Engine::SceneManager::FlushDestroyed();
    Keldrin::LocalSettings::QualityChanged.Raise(0);
    EXPECT_EQ(_shaders.size(), 1u);
    Engine::SceneManager::Reset();
}

TEST_F(ResourcesControllerTest, ChestMaterialsAreMadeOnceFromTheirTemplates) {
    ResourcesController r = Make();
    r.Create();
    const Keldrin::MaterialPtr& golden = r.GetChestMaterial("golden");
    ASSERT_NE(golden->GetMainTexture(), nullptr);
    EXPECT_EQ(golden->GetMainTexture()->Width(), 2);
    EXPECT_EQ(golden->GetShader().Name(), "Keldrin/Block");
    // The same pointer comes back on the second request. Lit and unlit materials of one chest are
    // separate objects, each with the shader of its own template.
    EXPECT_EQ(r.GetChestMaterial("golden"), golden);
    const Keldrin::MaterialPtr& unlit = r.GetUnlitChestMaterial("golden");
    EXPECT_NE(unlit, golden);
    EXPECT_EQ(unlit->GetShader().Name(), "Keldrin/Unlit");
    EXPECT_EQ(r.GetChestMaterial("plain")->GetMainTexture(), nullptr);  // No texture: a material without one
    EXPECT_EQ(r.GetChestMaterial("plain")->GetShader().Name(), "Keldrin/Block");
}

TEST_F(ResourcesControllerTest, SkinsAreReadAnewEachTime) {
    Keldrin::Skins skins = ResourcesController::LoadSkins();
    ASSERT_EQ(skins.Types.size(), 2u);
    EXPECT_EQ(skins.Types[1], (std::vector<std::string>{"b1", "b2"}));
    EXPECT_EQ(skins.Layouts.At("cafeteria"), (std::vector<std::string>{"chef"}));
    Write("skins.json", R"({"Bonus": ["other"]})");
    EXPECT_EQ(ResourcesController::LoadSkins().Bonus, (std::vector<std::string>{"other"}));
}

TEST_F(ResourcesControllerTest, CostAndProfitGrid) {
    ResourcesController r = Make();
    r.Create();
    EXPECT_EQ(r.GetCostAndProfit()[0][0], 10);
    EXPECT_EQ(r.GetCostAndProfit()[0][1], -1);
    EXPECT_EQ(r.GetCostAndProfit()[9][9], 100);
}

struct FatalCase {
    const char* what;
    const char* path;
    const char* text;  // Null removes the file
    const char* message;
};

// Reduced block tables keep an "error" item where another fault is being tested, so that its
// absence is not what makes Create fail.
TEST_F(ResourcesControllerTest, FatalDataErrorsNameResourceAndField) {
    const FatalCase cases[] = {
        {"missing table", "layouts.json", nullptr, "Resource \"layouts\" not found"},
        {"not JSON", "blocks.json", "{\"Prefabs\": ", "Resource \"blocks\" is not valid JSON"},
        {"no bonus tier", "palettes.json", R"({"Order": ["one"], "Tiers": {"one": {"Main": ["a"]}}})",
         "Resource \"palettes\", field \"Tiers\": has no tier \"bonus\""},
        {"missing palette", "palettes.json", R"({"Tiers": {"bonus": {"Main": ["zz"]}}})", "Resource \"Floors/Palettes/zz\" not found"},
        {"missing layout", "layouts.json", R"({"Types": {"x": ["gone"]}})", "Floors/Layouts/Binary/gone"},
        {"short layout", "Floors/Layouts/Binary/room3.bytes", "\x03\x06", "Layout \"Floors/Layouts/Binary/room3\" ends early"},
        {"item material without entry", "blocks.json", R"({"Items": {"error": {}, "x": {"Material": "clay"}}})",
         "Resource \"blocks\", field \"Items.x.Material\": names the material \"clay\", which has no entry"},
        {"missing model", "blocks.json", R"({"Prefabs": {"sofa": {}}, "Items": {"error": {}}})",
         "Resource \"blocks\", field \"Prefabs.sofa\": model resource \"Models/Blocks/sofa\" not found"},
        {"no error block", "blocks.json", R"({"Items": {"stone": {}}})", "has no block \"error\""},
        {"wrong kind", "blocks.json", R"({"Items": {"error": {"Symmetry": "two"}}})",
         "Resource \"blocks\", field \"Items.error.Symmetry\": must be an integer"},
        {"unknown enum name", "characters.json", R"({"Items": {"x": {"Bonus": "Luck"}}})",
         "Resource \"characters\", field \"Items.x.Bonus\": \"Luck\" is not a member"},
        {"enum number out of range", "characters.json", R"({"Items": {"x": {"Bonus": 5}}})",
         "field \"Items.x.Bonus\": 5 is not a member"},
        {"missing scene assets", "Scenes/GameScene.json", nullptr, "Resource \"Scenes/GameScene\" not found"},
        {"bad colour", "Scenes/GameScene.json", R"({"ImposterBundles": [{"Color": "red"}]})",
         "field \"ImposterBundles[0].Color\": \"red\" is not a colour"},
        {"unknown shader", "Scenes/GameScene.json", R"({"Locations": [{"Npc": {"Shader": "Toon"}}]})",
         "field \"Locations[0].Npc.Shader\": names the shader \"Toon\", which the engine does not have"},
        {"missing hat", "Scenes/GameScene.json", R"({"ImposterBundles": [{"Hat": "Models/Hats/none"}]})",
         "field \"ImposterBundles[0].Hat\": mesh resource \"Models/Hats/none\" not found"},
        {"malformed model", "Models/Blocks/door.obj", "f 1/1/1 9/9/9 3/3/3\n", "Models/Blocks/door"},
        {"short cost line", "cost_and_profit.txt", "1\t2\n1\n1\n1\n1\n1\n1\n1\n1\n1\n",
         "Resource \"cost_and_profit\": line 1 has 2 cells, needs 10"},
    };
    for (const FatalCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The framework has already called SetUp, so each round first undoes the previous one.
        // Calling SetUp twice in a row would save the temporary root as the old root and leave a
        // folder behind. Every case thus starts from a fresh, valid folder.
        TearDown();
        SetUp();
        if (c.text) {
            Write(c.path, c.text);
        } else {
            Remove(c.path);
        }
        ExpectCreateFails(c.message);
    }
}

TEST_F(ResourcesControllerTest, CreatingAgainReadsTheTablesAnew) {
    ResourcesController r = Make();
    r.Create();
    size_t blocks = r.Blocks().Count();
    Write("layouts.json", R"({"Order": ["first"], "Types": {"first": ["room1"]}})");
    r.Create();
    EXPECT_EQ(r.Blocks().Count(), blocks);
    EXPECT_EQ(r.GetAllCharacters().size(), 3u);
    EXPECT_EQ(r.ImposterHats().Count(), 1u);
    // The file of room3 is still in the folder, so the error shows that LoadFloor answers from
    // what the last Create read and that the earlier floors were dropped.
    EXPECT_THROW(r.LoadFloor("room3"), Engine::ResourceError);
    EXPECT_EQ(r.AllFloors().Count(), 5u);  // hall, three bonus layouts, room1
}

TEST_F(ResourcesControllerTest, TablesAfterAFatalErrorStayUnread) {
    // Without an "error" block creation stops at this table. Layouts are read before it and stay
    // usable; characters come after it and stay empty.
    Write("blocks.json", R"({"Items": {}})");
    ResourcesController r = Make();
    EXPECT_THROW(r.Create(), Engine::ResourceError);
    EXPECT_EQ(r.LoadFloor("room1").Layout.Floor.size(), 1u);  // Read before the error
    EXPECT_TRUE(r.GetAllCharacters().empty());
}

} // namespace

namespace {

// The shipped set, with the localisation linked: characters get their names at creation.
TEST(ResourcesControllerShipped, CharactersGetLocalisedNames) {
    const char* root = std::getenv("KELDRIN_RESOURCES");
    // Checked before the root is changed, so that leaving early has nothing to restore.
    ASSERT_NE(root, nullptr);
    std::string oldRoot = Engine::Resources::Root();
    Engine::Resources::SetRoot(root);
    // Declared before the controller, which is given only a pointer to it, so it is destroyed
    // after the controller. It is not initialised here; Create is expected to do that.
    Keldrin::Localization localization;
    ResourcesController r;
    ResourcesController::Links links;
    links.Localization = &localization;
    r.Construct(std::move(links));
    r.Create();
    EXPECT_TRUE(localization.IsInit());
    bool found = false;
    for (const auto& c : r.GetAllCharacters()) {
        EXPECT_FALSE(c->DisplayedName.empty()) << c->Name;
        found = found || (c->Name == "chef" && c->DisplayedName == "Chef");
    }
    EXPECT_TRUE(found);
    Engine::Resources::SetRoot(oldRoot);
}

} // namespace
