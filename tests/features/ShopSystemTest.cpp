// The gem shop over the real game scene: its prices, the amounts it shows and pays, the window's top
// bar and its notices.
#include "core/PlayingFixture.h"

#include "core/Economy.h"
#include "core/GameController.h"
#include "core/TowerState.h"
#include "engine/Dispatcher.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "features/DoubleSpeedFeature.h"
#include "features/NotEnoughPopup.h"
#include "features/ShopSystem.h"
#include "services/Ads.h"
#include "support/AnalyticsRecords.h"
#include "tower/TypeFloor.h"
#include "ui/Shop.h"
#include "ui/ShopItem.h"
#include "ui/UIController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace Keldrin {
namespace {

// Rewarded videos that wait until the test says how they ended.
class WaitingAds : public IAdsService {
public:
    bool IsPlaying() const override { return false; }
    bool IsRewardedLoaded() const override { return true; }
    float LastAdTime() const override { return 0.0f; }
    void Initialize() override {}
    void Disable() override {}
    void SetUserConsent(bool) override {}
    // Keeps only the result callback; the other two are dropped, so tests learn of a video through
    // End alone. A second call before End replaces the first callback.
    void PlayReward(AdPlacement placement, std::function<void(bool)> callback, std::function<void()>, std::function<void()>) override {
        placements.push_back(placement);
        pending = std::move(callback);
    }
    void PlayInterstitial(AdPlacement) override {}
    // Forgets the waiting callback without calling it, so a later End does nothing.
    void Cancel() override {
        ++cancels;
        pending = nullptr;
    }
    // The callback is taken out and pending cleared before the call, so that a callback which
    // starts another video does not have its new pending one wiped. A moved-from std::function has
    // no specified content, hence the explicit null.
    void End(bool watched) {
        auto callback = std::move(pending);
        pending = nullptr;
        if (callback) callback(watched);
    }
    std::vector<AdPlacement> placements;
    std::function<void(bool)> pending;
    int cancels = 0;
};

class ShopSystemTest : public PlayingFixture {
protected:
    // Brings up the whole game scene before each test. Services are installed before the scene
    // loads, while the ads double, analytics and held coin flights come only once the levels are
    // ready.
    void SetUp() override {
        PlayingFixture::SetUp();
        Install(ServicesConfig{});
        Engine::SceneManager::RegisterScene(GameScenes::GameIndex, GameScenes::GameName, GameScenes::BuildGame);
        Engine::SceneManager::LoadScene(GameScenes::GameIndex);
        Frames(1);
        // Loading needs both game frames and work handed to the dispatcher, so each round runs one
        // frame and then pumps briefly. The loop is bounded at 50 rounds, so a load that never
        // ends fails the assertion below instead of hanging.
        for (int i = 0; i < 50 && Game<LevelsController>().IsLoading(); ++i) {
            Frames(1, 0.1);
            Engine::Dispatcher::RunUntil([&] { return !Game<LevelsController>().IsLoading(); }, 0.02);
        }
        // A fatal failure in SetUp makes gtest skip the test's body, so no test runs on a
        // half-loaded scene.
        ASSERT_FALSE(Game<LevelsController>().IsLoading());
        Ads::Register(ads);
        Analytics::FirebaseLoaded();
        // Held flights stay in the air until LandCoinFlights, which lets a test look at the state
        // between the purchase and the payment.
        ui().HoldCoinFlights(true);
    }
    // The ads double is a member of this fixture, so it is unregistered before the scene is torn
    // down and the member destroyed.
    void TearDown() override {
        Ads::Unregister(ads);
        PlayingFixture::TearDown();
    }
    // 20 floors and two open types paying 2 and 4 coins a block: a mean of 3.
    void Tower(bool open = true) {
        State().LevelsCount = 20;
        // Types from the third on are closed but still carry a price of 4, so a mean that wrongly
        // counted them would not be 3. With open false no type is open and the mean has nothing to
        // count.
        for (size_t i = 0; i < State().Types.size(); ++i) {
            State().Types[i]->IsOpen = open && i < 2;
            State().Types[i]->MoneyPerBlock = i == 0 ? 2.0 : 4.0;
        }
    }
    void Gems(int gems) { Game<GameController>().SetHard(gems); }
    int Gems() { return Game<GameController>().Hard(); }
    TowerState& State() { return Game<TowerState>(); }
    UIController& ui() { return Game<UIController>(); }
    ShopSystem& System() { return Game<ShopSystem>(); }
    Shop& Window() { return Game<Shop>(); }
    // Economy::AddReward pays in steps over the next frames.
    void Settle() { Frames(12, 0.05); }
    std::string AmountText(ShopItem* item) { return item->TopText()->GetText(); }
    WaitingAds ads;
};

TEST_F(ShopSystemTest, InstantCoinsGrowWithTheHeightAndTheOpenTypesAndAreShownWhenTheWindowOpens) {
    Tower();
    // Opening the window is what works out the amounts, so the tower must be set up before it.
    ui().OpenShop(Shop::ScrollToPlace::Gems);
    Frames(1);   // Its first frame writes the fixed texts
    // 2^(20/10) x 3 x 10000 for the first pack, four and nine times that for the others.
    const auto& coins = System().InstantCoins();
    EXPECT_DOUBLE_EQ(coins[0], 120000.0);
    EXPECT_DOUBLE_EQ(coins[1], 480000.0);
    EXPECT_DOUBLE_EQ(coins[2], 1080000.0);
    // The floors packs' value: 3 x 1220 x 2^((20 + k)/10) over the first 10, 50 and 100 k, a
    // geometric sum 14640 x (2^(n/10) - 1) / (2^0.1 - 1).
    const double ratio = std::pow(2.0, 0.1) - 1.0;
    const auto& floors = System().InstantFloorsCoins();
    // The factors are 2^(n/10) - 1 for n = 10, 50 and 100: 2 - 1 = 1, 32 - 1 = 31 and 1024 - 1 =
    // 1023. The tolerance is relative, as the sums are built up from many powers.
    EXPECT_NEAR(floors[0], 14640.0 * 1.0 / ratio, 1e-6 * floors[0]);
    EXPECT_NEAR(floors[1], 14640.0 * 31.0 / ratio, 1e-6 * floors[1]);
    EXPECT_NEAR(floors[2], 14640.0 * 1023.0 / ratio, 1e-6 * floors[2]);
    EXPECT_EQ(AmountText(Window().InstantCoinsItems()[0]), "<sprite=0>120K");
    EXPECT_EQ(AmountText(Window().InstantCoinsItems()[2]), "<sprite=0>1.08M");
    // The value is about 203975, which would round to 204K; the text cuts the digits off instead.
    EXPECT_EQ(AmountText(Window().InstantFloorsItems()[0]), "<sprite=0>203.9K");
    EXPECT_EQ(AmountText(Window().BoosterItems()[1]), "15 min");
    const auto opened = TestSupport::FirebaseEvents("shop_opened");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0]["parameters"]["place"], "GEMS");
}

TEST_F(ShopSystemTest, InstantCoinsPayTheAmountShownWhenTheFlightArrivesAndTheSameAmountTwice) {
    Tower();
    Gems(100);
    ui().OpenShop(Shop::ScrollToPlace::Coins);
    const double before = State().Points.Value;
    Window().InstantCoinsItems()[0]->GetButton()->InvokeClick();
    // The pack's 10 gems go at the click, while its coins wait for the flight to land.
    EXPECT_EQ(Gems(), 90);
    Settle();
    EXPECT_DOUBLE_EQ(State().Points.Value, before);   // Still in the air
    // The tower grows while the window stays open: the pack still pays what it showed.
    State().LevelsCount = 30;
    Window().InstantCoinsItems()[0]->GetButton()->InvokeClick();
    EXPECT_EQ(Gems(), 80);
    ui().LandCoinFlights();
    Settle();
    // Two packs at the 120000 shown on opening. Had the second been worked out anew at 30 floors,
    // it would have paid 2^3 x 3 x 10000 = 240000 and the gain would be 360000.
    EXPECT_NEAR(State().Points.Value, before + 240000.0, 1e-6);
    EXPECT_TRUE(Window().IsOpen());
    EXPECT_EQ(ui().CoinFlights().back().Type, PullCoinType::Coin);
    EXPECT_EQ(TestSupport::FirebaseEvents("bought_instant_coins").size(), 2u);
}

TEST_F(ShopSystemTest, CoinsWorthNothingAreRefusedAndTheirItemsCannotBePressed) {
    // With no open type every pack is worth 0 coins.
    Tower(false);
    Gems(100);
    ui().OpenShop(Shop::ScrollToPlace::Main);
    for (ShopItem* item : Window().InstantCoinsItems()) EXPECT_FALSE(item->GetButton()->Interactable());
    EXPECT_DOUBLE_EQ(System().InstantFloorsCoins()[2], 0.0);
    // The system is called directly because the items cannot be pressed. The refusal must come
    // before the gems are taken, which the unchanged 100 shows.
    EXPECT_FALSE(System().BuyInstantCoins(0));
    EXPECT_EQ(Gems(), 100);
    EXPECT_TRUE(ui().CoinFlights().empty());
    EXPECT_TRUE(TestSupport::FirebaseEvents("bought_instant_coins").empty());
}

TEST_F(ShopSystemTest, TooFewGemsBuyNothingAndLeaveTheWindowAsItWas) {
    Tower();
    // One gem short of the first coins pack, which costs 10.
    Gems(9);
    ui().OpenShop(Shop::ScrollToPlace::Gems);
    // The height and the boost time are noted before the attempts, so that a purchase which fails
    // halfway, giving its goods without taking gems, would be noticed.
    const int floors = State().LevelsCount;
    const float speed = Game<DoubleSpeedFeature>().Time();
    EXPECT_FALSE(System().BuyInstantCoins(0));
    EXPECT_FALSE(System().BuyInstantFloors(0));
    EXPECT_FALSE(System().BuyBooster(0));
    EXPECT_EQ(Gems(), 9);
    EXPECT_TRUE(Window().IsOpen());
    EXPECT_EQ(State().LevelsCount.Value, floors);
    EXPECT_FLOAT_EQ(Game<DoubleSpeedFeature>().Time(), speed);
    EXPECT_TRUE(ui().CoinFlights().empty());
}

TEST_F(ShopSystemTest, BoostersCloseTheWindowShowTheNoticeAndAddTheirMinutes) {
    // These are seconds despite the name: 5, 15 and 30 minutes.
    const int minutes[] = {300, 900, 1800};
    for (int i = 0; i < 3; ++i) {
        // Exactly the price, so the purchase must leave 0.
        Gems(ShopSystem::BoosterPrice[static_cast<size_t>(i)]);
        ui().OpenShop(Shop::ScrollToPlace::Main);
        DoubleSpeedFeature& speed = Game<DoubleSpeedFeature>();
        // Time counts only while the feature is enabled, so the first round starts from 0. Later
        // rounds add to what is left: after 300 s the second booster brings it to about 1200 s.
        const float before = speed.IsEnabled ? speed.Time() : 0.0f;
        Window().BoosterItems()[static_cast<size_t>(i)]->GetButton()->InvokeClick();
        EXPECT_EQ(Gems(), 0);
        EXPECT_FALSE(Window().IsOpen());
        EXPECT_NEAR(Game<DoubleSpeedFeature>().Time() - before, static_cast<float>(minutes[i]), 0.5f) << i;
        EXPECT_EQ(Game<NotEnoughPopup>().Text(), "Boost activated!");
        EXPECT_TRUE(Game<NotEnoughPopup>().GetGameObject().ActiveSelf());
        // While the window is open this is its close button, so null shows that closing took it
        // back.
        EXPECT_EQ(ui().LastHide(), nullptr);
    }
    EXPECT_EQ(TestSupport::FirebaseEvents("bought_booster").size(), 3u);
}

TEST_F(ShopSystemTest, FloorsPacksAddTheirFloorsAtOnceAndCloseTheWindow) {
    const int counts[] = {10, 50, 100};
    for (int i = 0; i < 3; ++i) {
        // One gem more than the price, so the 1 left over shows that exactly the price was taken.
        Gems(ShopSystem::InstantFloorsPrice[static_cast<size_t>(i)] + 1);
        ui().OpenShop(Shop::ScrollToPlace::Main);
        const int before = State().LevelsCount;
        Window().InstantFloorsItems()[static_cast<size_t>(i)]->GetButton()->InvokeClick();
        EXPECT_EQ(Gems(), 1);
        // No frame has run since the click, so the floors must be added within the click itself.
        EXPECT_EQ(State().LevelsCount - before, counts[i]) << i;
        EXPECT_FALSE(Window().IsOpen());
        Frames(2, 0.05);
    }
    EXPECT_EQ(TestSupport::FirebaseEvents("bought_instant_floors").size(), 3u);
}

TEST_F(ShopSystemTest, AWatchedVideoPaysFiveGemsWhenTheFlightLandsAndAnUnwatchedOneNothing) {
    Gems(3);
    ui().OpenShop(Shop::ScrollToPlace::Gems);
    Window().FreeGemsButton()->InvokeClick();
    ASSERT_EQ(ads.placements, std::vector<AdPlacement>{AdPlacement::FreeGems});
    ads.End(true);
    // Watching to the end only launches the gems; the balance stays at 3 until they land, then
    // goes to 3 + 5 = 8.
    EXPECT_EQ(Gems(), 3);
    ASSERT_FALSE(ui().CoinFlights().empty());
    EXPECT_EQ(ui().CoinFlights().back().Type, PullCoinType::Hard);
    ui().LandCoinFlights();
    EXPECT_EQ(Gems(), 8);
    // The second round shows that the button works again once a video has ended.
    Window().FreeGemsButton()->InvokeClick();
    ads.End(true);
    ui().LandCoinFlights();
    EXPECT_EQ(Gems(), 13);
    Window().FreeGemsButton()->InvokeClick();
    ads.End(false);
    // Landing is asked for here too, so that a flight launched by mistake would pay out and be
    // seen in the balance.
    ui().LandCoinFlights();
    EXPECT_EQ(Gems(), 13);
}

TEST_F(ShopSystemTest, TheWindowHoldsTheTopBarAndClosingReturnsItAndCancelsAWaitingVideo) {
    Engine::Transform* top = ui().GetTopContainer();
    ASSERT_NE(top, nullptr);
    // The bar's parent, its place among its siblings and its world position are noted first,
    // because opening the window moves it into the window's own hierarchy.
    Engine::Transform* parent = top->Parent();
    const int index = top->SiblingIndex();
    const glm::vec3 pose = top->Position();
    ui().OpenShop(Shop::ScrollToPlace::Gems);
    Frames(1);   // The window's rectangles laid out
    EXPECT_NE(top->Parent(), parent);
    EXPECT_NE(top->GetGameObject().GetComponentInParent<Shop>(), nullptr);
    // Changing the parent must not move the bar on the screen, so its world position is compared,
    // not its local one.
    EXPECT_NEAR(glm::distance(top->Position(), pose), 0.0f, 1e-3f);
    EXPECT_EQ(ui().LastHide(), Window().CloseButton());
    Window().FreeGemsButton()->InvokeClick();
    ASSERT_TRUE(ads.pending);
    EXPECT_TRUE(Window().LastClickedItem().has_value());
    Window().CloseButton()->InvokeClick();
    EXPECT_FALSE(Window().IsOpen());
    EXPECT_EQ(top->Parent(), parent);
    EXPECT_EQ(top->SiblingIndex(), index);
    // Closing cancels the video once and its callback is dropped, so a video that ends later can
    // no longer pay gems into a closed shop.
    EXPECT_EQ(ads.cancels, 1);
    EXPECT_FALSE(ads.pending);
    EXPECT_FALSE(Window().LastClickedItem().has_value());
}

TEST_F(ShopSystemTest, ALackOfGemsOpensTheShopAtItsGemsUnlessItIsOpen) {
    Gems(0);
    EXPECT_FALSE(Game<GameController>().MinusGems(5));
    EXPECT_TRUE(Window().IsOpen());
    EXPECT_EQ(TestSupport::FirebaseEvents("shop_opened").size(), 1u);
    // The second lack finds the window already open, so it must not open it again or record a
    // second event.
    EXPECT_FALSE(Game<GameController>().MinusGems(5));
    EXPECT_EQ(TestSupport::FirebaseEvents("shop_opened").size(), 1u);
}

TEST_F(ShopSystemTest, NoticesWriteTheirRichTextsAndRestartTheirAnimation) {
    NotEnoughPopup& notice = Game<NotEnoughPopup>();
    // The arguments are the resource's index, the amount held and the amount needed: 1500 is
    // written as 1.5K and 12000 as 12K.
    notice.ShowResources(2, 1500, 12000);
    EXPECT_EQ(notice.Text(),
        "Not enough <sprite=\"resources_icons\" index=2><color=#f55>1.5K</color>/12K\n" +
            Game<Localization>()["try_to_build"] + " <size=50><sprite=\"floors_icons\" index=2></size>");
    // Checked before any frame runs: a notice starts at 0.8 of its size and grows to full size.
    EXPECT_FLOAT_EQ(notice.GetGameObject().GetTransform().LocalScale().x, 0.8f);
    Frames(10, 0.05);   // Half a second: popped in, staying
    EXPECT_NEAR(notice.GetGameObject().GetTransform().LocalScale().x, 1.0f, 1e-3f);
    ui().ShowNotEnoughCoins();
    EXPECT_EQ(notice.Text(), Game<Localization>()["not_enough_coins"]);
    // The scale was already 1, so being back at 0.8 shows that a new notice restarts the animation
    // rather than only changing the text.
    EXPECT_FLOAT_EQ(notice.GetGameObject().GetTransform().LocalScale().x, 0.8f);
    ui().ShowFullFloorsQueue();
    EXPECT_EQ(notice.Text(), Game<Localization>()["queue_full"]);
    // 40 frames of 0.05 s make 2 s, beyond the 1.5 s that a notice lasts.
    Frames(40, 0.05);   // 0.3 + 1 + 0.2 s after the last one: gone
    EXPECT_FALSE(notice.GetGameObject().ActiveSelf());
}

} // namespace
} // namespace Keldrin
