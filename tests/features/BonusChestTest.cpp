#include "features/BonusChest.h"

#include "engine/render/Animator.h"
#include "support/EngineFixture.h"
#include "tower/BlockGrid.h"
#include "tower/MeshBlock.h"

#include <memory>

namespace Keldrin {
namespace {

class BonusChestTest : public TestSupport::EngineFixture {
protected:
    // A chest with its glow and coin marker; the marker at a world point.
    BonusChest& Chest(glm::vec3 coinAt, int ceilY) {
        auto& object = Engine::GameObject::Create("chest");
        object.AddComponent<Engine::Animator>("Chest");
        auto& glow = Engine::GameObject::Create("glow", &object);
        auto& coin = Engine::GameObject::Create("coin", &object);
        coin.GetTransform().SetPosition(coinAt);
        auto& chest = object.AddComponent<BonusChest>();
        chest.Glow = &glow;
        chest.Coin = &coin;
        chest.CeilY = ceilY;
        chest.Cubes = grid.get();
        return chest;
    }
    void Block(int x, int row, int z) { grid->At(x, row, z).Block = &block; }

    std::unique_ptr<BlockGrid> grid = std::make_unique<BlockGrid>();
    MeshBlock block{};
};

TEST_F(BonusChestTest, TheCeilingCoversTheChestAtTheCellItsMarkerRoundsToHalvesToEven) {
    struct Case {
        glm::vec3 coin;
        bool covered;
    };
    // The ceiling block stands at (2, 6, 4).
    const Case cases[] = {
        {{2.5f, 8.0f, 4.0f}, true},    // 2.5 rounds to 2
        {{1.5f, 8.0f, 4.0f}, true},    // 1.5 rounds to 2
        {{3.5f, 8.0f, 4.0f}, false},   // 3.5 rounds to 4
        {{2.0f, 8.0f, 4.5f}, true},    // 4.5 rounds to 4
        {{2.0f, 8.0f, 5.5f}, false},   // 5.5 rounds to 6
        {{-0.5f, 8.0f, 4.0f}, false},  // -0.5 rounds to 0 (inside, empty)
        {{40.0f, 8.0f, 4.0f}, false},  // outside the grid: not tested
    };
    Block(2, 6, 4);
    for (const Case& c : cases) {
        BonusChest& chest = Chest(c.coin, 6);
        Frames(1);
        EXPECT_EQ(!chest.IsGlowAndCoinShow(), c.covered) << c.coin.x << "," << c.coin.z;
        EXPECT_FALSE(chest.IsOpened());
    }
}

TEST_F(BonusChestTest, ACeilingAbove49IsNotTestedAndACoveredChestShrinksItsMarkersAway) {
    Block(2, 49, 4);
    BonusChest& high = Chest({2, 0, 4}, 50);
    BonusChest& top = Chest({2, 0, 4}, 49);
    Frames(1);
    EXPECT_TRUE(high.IsGlowAndCoinShow());
    EXPECT_FALSE(top.IsGlowAndCoinShow());
    Frames(4);
    // Gone after 0.3 s; the tap then reads the chest's own position.
    EXPECT_EQ(top.Coin, nullptr);
    EXPECT_EQ(top.Glow, nullptr);
    EXPECT_TRUE(top.GetGameObject().Children().empty());
}

TEST_F(BonusChestTest, OpeningSetsFastOpenAndHidesTheMarkersOnce) {
    BonusChest& chest = Chest({2, 0, 4}, 6);
    chest.OpenChest();
    EXPECT_TRUE(chest.IsOpened());
    EXPECT_FALSE(chest.IsGlowAndCoinShow());
    auto* animator = chest.GetGameObject().GetComponent<Engine::Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_TRUE(animator->IsTriggerSet("FastOpen"));
    // Disabled while shrinking: the tweens stop, nothing is destroyed under a hidden chest.
    chest.GetGameObject().SetActive(false);
    Frames(4);
    EXPECT_EQ(chest.GetGameObject().Children().size(), 2u);
}

} // namespace
} // namespace Keldrin
