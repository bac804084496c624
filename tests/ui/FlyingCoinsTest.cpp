// Coin flights on the shipped main canvas: ten icons, one a frame, the callback riding the first coin.
#include "ui/FlyingCoins.h"

#include "engine/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiFixture.h"
#include "ui/InterfaceLayouts.h"
#include "core/Localization.h"
#include "features/BonusesSystem.h"
#include "tower/BuildQueueSystem.h"
#include "tower/FloorTypesSystem.h"
#include "ui/UIController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace Keldrin {
namespace {

// Runs flights on the FlyingCoins found inside the shipped GameCanvas layout, so sprites and
// counter positions are the real ones. Time moves only through Frames, whose second argument is
// the step in seconds; the tests reckon a flight's age as frames times step.
class FlyingCoinsTest : public TestSupport::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        const char* shipped = std::getenv("KELDRIN_RESOURCES");
        ASSERT_NE(shipped, nullptr);
        // The resource root is shared by the whole process, so the old one is kept here for
        // TearDown to put back.
        _oldRoot = Engine::Resources::Root();
        Engine::Resources::SetRoot(shipped);
        RegisterInterfaceLayoutTypes();
        _root = &Engine::UI::Layout::Load("GameCanvas");
        _coins = _root->GetComponentInChildren<FlyingCoins>(true);
        ASSERT_NE(_coins, nullptr);
        // A fixed seed makes the random part of a flight repeat from run to run.
        _coins->SetSeed(11);
        Frames(1);
        _root->GetComponent<Engine::UI::Canvas>()->UpdateLayout();
    }
    void TearDown() override {
        // The base fixture shuts down while the shipped root is still set; only then does the old
        // root return.
        UiFixture::TearDown();
        Engine::Resources::SetRoot(_oldRoot);
    }
    // Skips children already marked destroyed, since a landed icon can still be listed under its
    // parent. The order is that of the children, and the gem test takes the front one as the first
    // made.
    std::vector<Engine::GameObject*> Icons() const {
        std::vector<Engine::GameObject*> icons;
        for (Engine::GameObject* child : _coins->GetGameObject().Children()) {
            if (!child->IsDestroyed()) icons.push_back(child);
        }
        return icons;
    }
    int Active() const {
        const auto icons = Icons();
        return static_cast<int>(std::count_if(icons.begin(), icons.end(), [](auto* o) { return o->ActiveSelf(); }));
    }
    // Gives an empty string when the image or its sprite is missing, so a comparison with a sprite
    // name fails instead of reading through null.
    static std::string SpriteOf(const Engine::GameObject& o) {
        const auto* image = o.GetComponent<Engine::UI::Image>();
        return image && image->GetSprite() ? image->GetSprite()->name : std::string();
    }

    Engine::GameObject* _root = nullptr;
    FlyingCoins* _coins = nullptr;
    std::string _oldRoot;
};

TEST_F(FlyingCoinsTest, SlotsShareHalfTheIconsAmongTheResourcesAndKeepACoin) {
    Engine::SeededRandom random(3);
    struct Case {
        std::vector<int32_t> set;
        int coins;
        int each;
    };
    // Five of the ten slots are shared among the indexes, rounded down but never below one each;
    // the rest stay coins, marked -1. For {4, 6}, 5 / 2 gives 2 each and leaves 6 coins; for eight
    // indexes 5 / 8 gives 0, raised to 1, and leaves 2.
    for (const Case& c : {Case{{}, 10, 0}, Case{{3}, 5, 5}, Case{{4, 6}, 6, 2}, Case{{0, 1, 2}, 7, 1},
                          Case{{0, 1, 2, 3, 4, 5, 6, 7}, 2, 1}}) {
        const auto slots = FlyingCoins::Slots(c.set, random);
        EXPECT_EQ(std::count(slots.begin(), slots.end(), -1), c.coins) << c.set.size();
        for (int32_t index : c.set) EXPECT_EQ(std::count(slots.begin(), slots.end(), index), c.each) << index;
    }
    // Ten indexes would leave no coin to carry the payment: one slot stays a coin.
    const auto slots = FlyingCoins::Slots({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, random);
    EXPECT_EQ(std::count(slots.begin(), slots.end(), -1), 1);
}

TEST_F(FlyingCoinsTest, TenCoinsOneAFrameAndTheCallbackOnceAboutOnePointTwoSecondsAfterTheFirst) {
    int arrived = 0;
    // The first coin is made inside Fly itself, before a frame has passed; the loop below then
    // sees one more for each of nine frames.
    _coins->Fly({500.0f, 900.0f}, {}, [&] { ++arrived; }, PullCoinType::Coin);
    EXPECT_EQ(Icons().size(), 1u);
    for (int i = 2; i <= 10; ++i) {
        Frames(1, 0.05);
        EXPECT_EQ(Icons().size(), static_cast<size_t>(i));
    }
    for (Engine::GameObject* icon : Icons()) EXPECT_EQ(SpriteOf(*icon), "coin");
    Frames(1, 0.05);
    EXPECT_EQ(Icons().size(), 10u);   // the flight made all it had
    Frames(13, 0.05);                 // 1.15 s after the first coin
    EXPECT_EQ(arrived, 0);
    // Now 26 frames, or 1.3 s, have passed, so the callback must have run between 1.15 and 1.3 s.
    Frames(3, 0.05);
    EXPECT_EQ(arrived, 1);
    // At 2.3 s the later coins have landed too, and none of them may run the callback again.
    Frames(20, 0.05);
    EXPECT_EQ(arrived, 1);
    EXPECT_TRUE(Icons().empty());
    EXPECT_EQ(_coins->IconsInAir(), 0);
}

TEST_F(FlyingCoinsTest, ResourceIconsWaitTheirDelayWhileCoinsBurstAtOnce) {
    struct Case {
        std::vector<int32_t> set;
        int resources;
    };
    // The resource counts follow from Slots: one index takes 5 of the ten icons, three indexes
    // take 1 each.
    for (const Case& c : {Case{{3}, 5}, Case{{0, 1, 2}, 3}}) {
        int arrived = 0;
        _coins->Fly({500.0f, 900.0f}, c.set, [&] { ++arrived; }, PullCoinType::Coin);
        Frames(9, 0.02);   // all ten made, 0.18 s in: no resource icon shows yet
        ASSERT_EQ(Icons().size(), 10u);
        EXPECT_EQ(Active(), 10 - c.resources) << c.resources;
        // The last icon is made at 0.18 s, so even a 0.5 s delay ends by 0.68 s. The first coin is
        // still flying at 0.78 s, which is why all ten can be counted.
        Frames(30, 0.02);  // 0.78 s: every delay (0.3 to 0.5 s) is over
        EXPECT_EQ(Active(), 10);
        // Three more seconds empty the air, so the next case starts with no icons left over.
        Frames(60, 0.05);
        EXPECT_EQ(arrived, 1);
        EXPECT_TRUE(Icons().empty());
    }
}

TEST_F(FlyingCoinsTest, GemFlightsShowTheGemAndEndAtTheGemCounter) {
    _coins->Fly({300.0f, 700.0f}, {}, nullptr, PullCoinType::Hard);
    Frames(9, 0.05);
    for (Engine::GameObject* icon : Icons()) EXPECT_EQ(SpriteOf(*icon), "gem");
    // Near its end (0.95 s) the first gem has come most of the way to the gem counter's icon.
    Frames(10, 0.05);
    const glm::vec2 target(_coins->HardTarget()->GetTransform().Position());
    ASSERT_FALSE(Icons().empty());
    const glm::vec2 at(Icons().front()->GetTransform().Position());
    // At most a quarter of the whole way may remain. The next check tells the two counters apart:
    // the icon must be nearer to the gem's than to the coin's.
    EXPECT_LT(glm::distance(at, target), 0.25f * glm::distance(glm::vec2(300.0f, 700.0f), target));
    EXPECT_LT(glm::distance(at, target), glm::distance(at, glm::vec2(_coins->CoinTarget()->GetTransform().Position())));
}

TEST_F(FlyingCoinsTest, TheHudControllerFliesOverTheCanvasAndLandsAtOnceWithoutIt) {
    auto& ui = Engine::GameObject::Create("UIController").AddComponent<UIController>();
    int arrived = 0;
    // With no FlyingCoins set there is nothing to wait for, so the callback runs inside the call.
    ui.PullCoins({100.0f, 100.0f}, [&] { ++arrived; }, PullCoinType::Coin);
    EXPECT_EQ(arrived, 1);
    ui.SetFlyingCoins(_coins);
    ui.PullCoins(100.0f, 100.0f, {2}, [&] { ++arrived; }, PullCoinType::Coin);
    EXPECT_EQ(arrived, 1);
    EXPECT_EQ(Icons().size(), 1u);
    // 1.5 s is past the 1.3 s by which a first coin lands.
    Frames(30, 0.05);
    EXPECT_EQ(arrived, 2);
    // Both calls are recorded, the one that made no icons included.
    EXPECT_EQ(ui.CoinFlights().size(), 2u);
}

} // namespace
} // namespace Keldrin
