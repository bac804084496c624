/*
 * Drives SkinsController with in-memory sources instead of real assets and checks which materials
 * it hands out. The fixture gives it two locations, one imposter material, one colour pair and a
 * small skin table, while a counting loader records the path of each texture request. Tests then
 * compare material pointers to tell a cached skin from a new one, material names to see which
 * source was copied, and load counts to see whether a cache was used or dropped.
 */
#include "tower/SkinsController.h"

#include "tower/ResourcesController.h"

#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using Keldrin::NpcType;
using Keldrin::SkinsController;

// A texture per path, counting the loads; paths named in `missing` have no texture.
struct CountingLoader {
    std::map<std::string, int> loads;
    std::vector<std::string> order;
    std::vector<std::string> missing;

    std::shared_ptr<Engine::Texture> Load(std::string_view path) {
        // Counted before the missing check, so a failed load shows up too. The missing-texture
        // test needs this to tell one failed load from two.
        ++loads[std::string(path)];
        order.emplace_back(path);
        for (const auto& m : missing) {
            if (m == path) return nullptr;
        }
        return std::make_shared<Engine::Texture>(1, 1);
    }
};

class SkinsControllerTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The name is how tests recognise the source of a skin, since a copy keeps it: index 0
        // gives "earth_npc", index 1 "moon_npc".
        for (const char* name : {"earth_npc", "moon_npc"}) {
            Keldrin::LocationMaterials location;
            location.Npc = std::make_shared<Engine::Material>();
            location.Npc->SetName(name);
            locations.push_back(location);
        }
        imposter = std::make_shared<Engine::Material>();
        imposter->SetName("imposter");
        colors.Set("red", {{1, 0, 0, 1}, {1, 0.5f, 0.5f, 1}});
        // "clerk" is both in a layout and in a type list, to exercise the removal of duplicates.
        // The empty third type list serves the index 2 case of the layout test.
        table.Layouts.Set("hall", {"teacher", "clerk"});
        table.Layouts.Set("gym", {"coach"});
        table.Types = {{"worker"}, {"clerk", "cook"}, {}, {"farmer", "vet"}};
        table.Bonus = {"chef"};
        auto& object = Engine::GameObject::Create("Skins");
        skins = &object.AddComponent<SkinsController>();
        SkinsController::Sources sources;
        // The return type is spelled out because a plain lambda would return a copy of the vector,
        // not a reference to the fixture's member.
        sources.Locations = [this]() -> const std::vector<Keldrin::LocationMaterials>& { return locations; };
        sources.ImposterMaterial = [this] { return imposter; };
        sources.ImposterColorsByName = [this]() -> const Keldrin::OrderedMap<Keldrin::ImposterColors>& { return colors; };
        sources.LoadSkins = [this] { return table; };
        // Goes through the member at call time, so a test can still fill the missing list after
        // SetUp.
        sources.LoadTexture = [this](std::string_view path) { return loader.Load(path); };
        skins->SetSources(std::move(sources));
    }

    std::vector<Keldrin::LocationMaterials> locations;
    Keldrin::MaterialPtr imposter;
    Keldrin::OrderedMap<Keldrin::ImposterColors> colors;
    Keldrin::Skins table;
    CountingLoader loader;
    SkinsController* skins = nullptr;
};

TEST_F(SkinsControllerTest, LocationLoadPreloadsTheTablesHumansInOrderOnceEach) {
    skins->LoadLocationSkins(0);
    // Layouts in table order, then types by index, then the bonus list, then "tv"; "clerk" only once.
    const std::vector<std::string> expected = {"Textures/Skins/teacher", "Textures/Skins/clerk", "Textures/Skins/coach",
        "Textures/Skins/worker", "Textures/Skins/cook", "Textures/Skins/farmer", "Textures/Skins/vet",
        "Textures/Skins/chef", "Textures/Skins/tv"};
    // Comparing whole vectors checks order and count together: nine loads, with "cook" straight
    // after "worker" because "clerk" was already loaded for "hall".
    EXPECT_EQ(loader.order, expected);
    // A preloaded skin loads nothing more; it copies the location's character material.
    auto teacher = skins->GetSkin("teacher", NpcType::Human);
    EXPECT_EQ(loader.order.size(), expected.size());
    EXPECT_EQ(teacher->Name(), "earth_npc");
    // The skin must be a separate material, or its texture would show on the location's own one.
    EXPECT_NE(teacher.get(), locations[0].Npc.get());
    EXPECT_NE(teacher->GetMainTexture(), nullptr);
}

TEST_F(SkinsControllerTest, SameNameAndKindGivesTheSameMaterialAndCatsHaveTheirOwn) {
    skins->LoadLocationSkins(0);
    // "ginger" is not in the table, so this first request does the loading and the second must add
    // none.
    auto first = skins->GetSkin("ginger", NpcType::Human);
    auto again = skins->GetSkin("ginger", NpcType::Human);
    EXPECT_EQ(first.get(), again.get());
    // Kind is part of the cache key: the same name as a cat is another material, with its texture
    // under the cat folder.
    auto cat = skins->GetSkin("ginger", NpcType::Cat);
    EXPECT_NE(cat.get(), first.get());
    EXPECT_EQ(loader.loads["Textures/Skins/cat/ginger"], 1);
    EXPECT_EQ(loader.loads["Textures/Skins/ginger"], 1);
    skins->GetSkin("spots", NpcType::Cow);
    EXPECT_EQ(loader.loads["Textures/Skins/cow/spots"], 1);
}

TEST_F(SkinsControllerTest, LocationSwitchRemakesEverySkinFromThatLocationsMaterial) {
    skins->LoadLocationSkins(0);
    auto earthTeacher = skins->GetSkin("teacher", NpcType::Human);
    auto earthCat = skins->GetSkin("ginger", NpcType::Cat);
    skins->LoadLocationSkins(1);
    auto moonTeacher = skins->GetSkin("teacher", NpcType::Human);
    auto moonCat = skins->GetSkin("ginger", NpcType::Cat);
    // The earth skins are still held here, so a new material cannot reuse their addresses and the
    // inequality proves a remake.
    EXPECT_NE(moonTeacher.get(), earthTeacher.get());
    EXPECT_NE(moonCat.get(), earthCat.get());
    EXPECT_EQ(moonTeacher->Name(), "moon_npc");
    EXPECT_EQ(moonCat->Name(), "moon_npc");
    // One preload per location load makes two; the GetSkin calls for "teacher" add nothing.
    EXPECT_EQ(loader.loads["Textures/Skins/teacher"], 2);
    EXPECT_EQ(loader.loads["Textures/Skins/tv"], 2);
    // What a character still wears stays whole.
    EXPECT_EQ(earthTeacher->Name(), "earth_npc");
    EXPECT_NE(earthTeacher->GetMainTexture(), nullptr);
}

TEST_F(SkinsControllerTest, MissingTextureIsCachedWithoutTexture) {
    loader.missing = {"Textures/Skins/ghost"};
    auto ghost = skins->GetSkin("ghost", NpcType::Human);
    auto again = skins->GetSkin("ghost", NpcType::Human);
    // The material is cached even though its texture is null, so a missing file is not asked for
    // again on each request.
    EXPECT_EQ(ghost.get(), again.get());
    EXPECT_EQ(ghost->GetMainTexture(), nullptr);
    EXPECT_EQ(loader.loads["Textures/Skins/ghost"], 1);
}

TEST_F(SkinsControllerTest, BeforeAnyLoadSkinsComeFromTheFirstLocation) {
    EXPECT_EQ(skins->GetSkin("worker", NpcType::Human)->Name(), "earth_npc");
}

TEST_F(SkinsControllerTest, ImpostersAreTintedAndShareOneMapWithGetSkin) {
    skins->LoadLocationSkins(0);
    auto red = skins->GetImposterSkin("red");
    EXPECT_EQ(red->Name(), "imposter");
    // The first colour of the pair ends up in _Color and the second in _GlowColor.
    EXPECT_EQ(red->GetColor("_Color").r, 1.0f);
    EXPECT_EQ(red->GetColor("_GlowColor").g, 0.5f);
    // Both ways of asking must reach one entry, or two characters of the same colour would get
    // different materials.
    EXPECT_EQ(skins->GetSkin("red", NpcType::Imposter).get(), red.get());
    EXPECT_EQ(skins->GetImposterSkin("red").get(), red.get());
    // A name without colours gets the plain copy.
    auto plain = skins->GetImposterSkin("mauve");
    EXPECT_NE(plain.get(), imposter.get());
    EXPECT_FALSE(plain->HasProperty("_GlowColor"));
}

TEST_F(SkinsControllerTest, GetForLayoutTable) {
    struct Case {
        int index;
        const char* layout;
        std::vector<std::string> expected;
    } cases[] = {
        {-1, "hall", {"teacher", "clerk"}},   // A listed layout wins whatever the index
        {3, "gym", {"coach"}},
        {-1, "barn", {}},                     // Unlisted, negative index: none
        {3, "barn", {"farmer", "vet"}},       // Unlisted: the floor type's
        {2, "barn", {}},
        {9, "barn", {}},                      // Past the table: none
    };
    for (const Case& c : cases) {
        // Runs without a location load: the lookup needs just the table. Index 3 with "barn" gives
        // the fourth type list, while index 9 is beyond the four entries and gives an empty list
        // instead of failing.
        EXPECT_EQ(skins->GetForLayout(c.index, c.layout), c.expected) << c.index << " " << c.layout;
    }
}

TEST_F(SkinsControllerTest, SharedNamesAndClearedKinds) {
    EXPECT_EQ(SkinsController::TV(), "tv");
    EXPECT_EQ(SkinsController::Fingerman(), "fingerman");
    skins->LoadLocationSkins(0);
    skins->GetSkin("ginger", NpcType::Cat);
    skins->ClearAllSkins();
    // The cat is not preloaded, so the count comes from these two requests alone: 1 before the
    // clear and 1 after. A cat cache that survived the clear would leave it at 1.
    skins->GetSkin("ginger", NpcType::Cat);
    EXPECT_EQ(loader.loads["Textures/Skins/cat/ginger"], 2);
}

} // namespace
