/*
 * Drives the bonus system through whole cycles and checks which character it offers for the next
 * bonus floor. The fixture supplies a tower state, a resources controller and a scripted random
 * source, so the outcome depends only on the table rows, the owned levels and the pushed draws.
 * Tests fill the table with Table, give levels with Own, and then ask the system for picks.
 * Showing a bonus object feeds back into later picks, so the order of ShowBonus and the pick calls
 * matters.
 */
#include "features/BonusesSystem.h"

#include "core/TowerState.h"
#include "engine/Random.h"
#include "support/EngineFixture.h"
#include "tower/ResourcesController.h"
#include "tower/TypeFloor.h"

#include <memory>
#include <string>
#include <vector>

namespace Keldrin {
namespace {

class BonusesSystemTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        resources = &Engine::GameObject::Create("Resources").AddComponent<ResourcesController>();
        for (int i = 0; i < 8; ++i) {
            // The last flag is true for types 0 and 1 only, so a row bound to floor type 1 can be
            // picked and one bound to type 5 cannot.
            state.Types.push_back(std::make_shared<TypeFloor>(i, true, true, i < 2));
        }
        random = std::make_shared<Engine::ScriptedRandom>();
        // The source is set globally. The fixture keeps its own pointer to push values and to read
        // back the draws made.
        Engine::Random::SetSource(random);
    }
    void TearDown() override {
        Engine::Random::SetSource(nullptr);
        EngineFixture::TearDown();
    }
    // Bonus-floor characters in table order: name, mesh, floor type (-1 any).
    void Table(std::vector<std::tuple<std::string, std::string, int>> rows) {
        // Row order is kept, because ties between equal levels are settled by position in this
        // list.
        std::vector<BonusFloorCharacter> list;
        for (auto& [name, mesh, floor] : rows) {
            auto info = std::make_shared<CharacterInfo>();
            info->Name = name;
            info->Mesh = mesh;
            info->Floor = floor;
            BonusLayout layout;
            layout.Layout = name + "_floor";
            layout.Palette = "p";
            list.emplace_back(info, layout);
        }
        resources->SetBonusFloorCharacters(std::move(list));
    }
    // Needs Table first: it looks the name up in the current rows and shares the entry's Info
    // pointer with the new character. An unknown name adds nothing, and a repeated name adds one
    // character per matching row.
    void Own(const std::string& name, int level) {
        for (const auto& entry : resources->BonusFloorCharacters()) {
            if (entry.Info->Name == name) {
                auto c = std::make_shared<Character>();
                c->Info = entry.Info;
                c->Level = level;
                state.Characters.push_back(c);
            }
        }
    }
    TowerState state;
    ResourcesController* resources = nullptr;
    std::shared_ptr<Engine::ScriptedRandom> random;
};

TEST_F(BonusesSystemTest, ACycleGoesLeastLevelledFirstTiesToTheLaterEntryThenTheChestThenAgain) {
    // b and d tie at 0; c (floor type 5) is closed; a is levelled.
    Table({{"a", "human", -1}, {"b", "human", -1}, {"c", "cat", 5}, {"d", "human", 1}});
    Own("a", 2);
    BonusesSystem system(state, *resources, {});
    std::vector<std::string> order;
    // Characters nobody owns count as level 0, so d and b precede a at level 2. The fourth pick
    // comes back empty, which is recorded as the chest.
    for (int i = 0; i < 4; ++i) {
        auto c = system.PickBonusFloorCharacter();
        order.push_back(c ? c->Info->Name : "chest");
    }
    EXPECT_EQ(order, (std::vector<std::string>{"d", "b", "a", "chest"}));
    ASSERT_NE(system.LastBonusFloorCharacter(), nullptr);
    EXPECT_EQ(system.LastBonusFloorCharacter()->Name, "a");  // Kept by the chest floor
    Engine::GameObject& chest = Engine::GameObject::Create("chest");
    system.ShowBonus(chest, "golden_chest");
    EXPECT_TRUE(system.PreviousBonusCharacters().empty());
    auto again = system.PickBonusFloorCharacter();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->Info->Name, "d");
}

TEST_F(BonusesSystemTest, ImpostersTiedAtTheLowestLevelAreDrawnUnlessALaterNonImposterTies) {
    Table({{"red", "imposter", -1}, {"cyan", "imposter", -1}, {"chef", "human", -1}});
    BonusesSystem system(state, *resources, {});
    // The non-imposter later in the list wins the tie; no draw.
    auto c = system.GetNextCharacter();
    ASSERT_TRUE(c);
    EXPECT_EQ(c->Info->Name, "chef");
    EXPECT_TRUE(random->Draws().empty());

    // The table is replaced under a living system, and the picks below follow the new rows: lime
    // exists only here.
    Table({{"red", "imposter", -1}, {"chef", "human", -1}, {"cyan", "imposter", -1}, {"lime", "imposter", -1}});
    // With chef at level 1, red, cyan and lime tie at 0. The pushed value is the index among those
    // three, so 0 gives red and 2 gives lime.
    Own("chef", 1);
    random->Push(0);
    c = system.GetNextCharacter();
    ASSERT_TRUE(c);
    EXPECT_EQ(c->Info->Name, "red");
    random->Push(2);
    c = system.GetNextCharacter();
    ASSERT_TRUE(c);
    EXPECT_EQ(c->Info->Name, "lime");
    EXPECT_EQ(random->Draws().size(), 2u);
}

TEST_F(BonusesSystemTest, AfterAnImpostersFloorNoImposterComesNextAndACatFloorAllowsThemAgain) {
    Table({{"red", "imposter", -1}, {"cat", "cat", -1}});
    // At level 1 the cat would lose to red at level 0, so picking it below proves that red was
    // held back.
    Own("cat", 1);
    BonusesSystem system(state, *resources, {});
    Engine::GameObject& plate = Engine::GameObject::Create("plate");
    system.ShowBonus(plate, "red_pressure_plate");
    auto c = system.GetNextCharacter();
    ASSERT_TRUE(c);
    EXPECT_EQ(c->Info->Name, "cat");
    system.ShowBonus(plate, "cat_cage");
    c = system.GetNextCharacter();
    ASSERT_TRUE(c);
    EXPECT_EQ(c->Info->Name, "red");
}

TEST_F(BonusesSystemTest, AnObjectWithoutASceneStillCountsAsAnEndedScene) {
    BonusesSystem system(state, *resources, {});
    Engine::GameObject& lamp = Engine::GameObject::Create("lamp");
    system.ShowBonus(lamp, "lamp");
    EXPECT_EQ(system.BonusesShown(), 1);
}

TEST_F(BonusesSystemTest, TheSpentCycleInspectionLeavesOnlyTheChest) {
    Table({{"a", "human", -1}, {"b", "human", -1}});
    BonusesSystem system(state, *resources, {});
    // Uses up the cycle without any pick, so the very next pick is already empty until Reset.
    system.SpendBonusCycle();
    EXPECT_FALSE(system.PickBonusFloorCharacter());
    system.Reset();
    EXPECT_TRUE(system.PickBonusFloorCharacter());
}

} // namespace
} // namespace Keldrin
