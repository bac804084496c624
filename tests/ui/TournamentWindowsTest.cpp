/*
 * Checks the tournament windows and the offline progress window on their shipped layouts. Each
 * fixture test points the resource root at the shipped folder, makes a canvas, loads a layout
 * under it and drives the component it finds there directly. Tables and countdown texts are made
 * up by the tests, so no tournament has to run. The prize and reward texts come from static
 * functions and are compared as whole strings without a canvas.
 */
#include "core/Localization.h"
#include "core/TowerState.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "ui/UIController.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFixture.h"
#include "features/TournamentButton.h"
#include "features/TournamentPopup.h"
#include "features/TournamentWinPopup.h"
#include "ui/InterfaceLayouts.h"
#include "ui/OfflineProgress.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Engine::GameObject;
using Engine::UI::Layout;
using Keldrin::TournamentFeature;
using Keldrin::TournamentPopup;

// The shipped windows, loaded from their layouts without their collaborators.
class TournamentWindowsTest : public TestSupport::UiFixture {
protected:
    // The old root is saved before SetRoot replaces it, and the canvas must exist before Load,
    // which hangs the layouts under it.
    void SetUp() override {
        UiFixture::SetUp();
        const char* shipped = std::getenv("KELDRIN_RESOURCES");
        ASSERT_NE(shipped, nullptr);
        _oldRoot = Engine::Resources::Root();
        Engine::Resources::SetRoot(shipped);
        Keldrin::RegisterInterfaceLayoutTypes();
        _canvas = &MakeCanvas("GameCanvas").GetGameObject();
    }
    // Puts the saved root back after the base fixture is done, so later tests don't read from the
    // shipped folder.
    void TearDown() override {
        UiFixture::TearDown();
        Engine::Resources::SetRoot(_oldRoot);
    }
    template <typename T>
    T& Load(const char* path) {
        GameObject& root = Layout::Load(path, _canvas);
        T* c = root.GetComponent<T>();
        // Throws because gtest's ASSERT macros need a void function and there is no component to
        // return a reference to. The last test's EXPECT_NO_THROW also depends on this.
        if (!c) throw std::runtime_error(std::string("no component on ") + path);
        return *c;
    }
    // A table of 20 with the player at place `at` (from 0).
    static std::vector<TournamentFeature::Player> Table(int at) {
        std::vector<TournamentFeature::Player> t;
        // i is the place and n numbers the rivals, moving on only when one is added. With at = 4,
        // places 0 to 3 get rivals 0 to 3, place 4 gets the player with 19 and a floor of 96, and
        // place 5 gets rival 3 + 1 = 4.
        for (int i = 0, n = 0; i < 20; ++i) {
            if (i == at) {
                t.emplace_back(19, 100 - i, "You", true);
            } else {
                t.emplace_back(n, 100 - i, "Rival " + std::to_string(n), false);
                ++n;
            }
        }
        return t;
    }
    GameObject* _canvas = nullptr;
    std::string _oldRoot;
};

TEST_F(TournamentWindowsTest, ThePlayersRowIsHighlightedAndTheBarFollowsItBelowTheFirstThree) {
    TournamentPopup& popup = Load<TournamentPopup>("TournamentPopup");
    popup.GetGameObject().SetActive(true);
    popup.UpdateRating(Table(0));
    EXPECT_EQ(popup.CheckedItem(), 0);
    EXPECT_TRUE(popup.Row(0)->IsChecked());
    EXPECT_FALSE(popup.IsOutsiderBarShown());
    EXPECT_EQ(popup.Row(0)->Name()->GetText(), "You");
    EXPECT_EQ(popup.Row(0)->Floor()->GetText(), "100");

    // Place 4 is the fifth row, outside the first three, so the bar appears at that row's height.
    // The same popup is reused, so the highlight on row 0 has to be cleared too.
    popup.UpdateRating(Table(4));
    EXPECT_EQ(popup.CheckedItem(), 4);
    EXPECT_FALSE(popup.Row(0)->IsChecked());
    EXPECT_TRUE(popup.Row(4)->IsChecked());
    EXPECT_TRUE(popup.IsOutsiderBarShown());
    auto* fifth = popup.Row(4)->GetGameObject().GetComponent<Engine::UI::RectTransform>();
    EXPECT_FLOAT_EQ(popup.OutsiderBarY(), fifth->AnchoredPosition().y);

    // Back among the first three: the bar goes.
    popup.UpdateRating(Table(1));
    EXPECT_EQ(popup.CheckedItem(), 1);
    EXPECT_FALSE(popup.Row(4)->IsChecked());
    EXPECT_FALSE(popup.IsOutsiderBarShown());
}

TEST_F(TournamentWindowsTest, EachPageSetsThePopupToItsHeightPlus350) {
    TournamentPopup& popup = Load<TournamentPopup>("TournamentPopup");
    popup.GetGameObject().SetActive(true);
    popup.ShowPrizes();
    EXPECT_FALSE(popup.IsRating());
    // 780 + 350 = 1130 for the prizes; the rating page below comes to 56 + 1360 + 350 = 1766.
    EXPECT_FLOAT_EQ(popup.Height(), 3 * 260.0f + 350.0f);
    popup.ShowRating();
    EXPECT_TRUE(popup.IsRating());
    EXPECT_FLOAT_EQ(popup.Height(), 56.0f + 20 * 68.0f + 350.0f);
}

TEST_F(TournamentWindowsTest, TheOfflineCoverShowsExactlyWhenOffline) {
    TournamentPopup& popup = Load<TournamentPopup>("TournamentPopup");
    popup.GetGameObject().SetActive(true);
    auto* cover = _canvas->GetTransform().Find("TournamentPopup/Panel/Offline");
    ASSERT_NE(cover, nullptr);
    EXPECT_FALSE(cover->GetGameObject().ActiveSelf());
    popup.SetOffline(true);
    EXPECT_TRUE(cover->GetGameObject().ActiveSelf());
    // The time text must still change while the cover is up.
    popup.UpdateTime("Ends in --");
    EXPECT_EQ(popup.TimeToEnd()->GetText(), "Ends in --");
    popup.SetOffline(false);
    EXPECT_FALSE(cover->GetGameObject().ActiveSelf());
}

TEST_F(TournamentWindowsTest, TheButtonFollowsTheShortCountdownOnlyWhileShown) {
    auto& services = GameObject::Create("services");
    auto& localization = services.AddComponent<Keldrin::Localization>();
    auto& ui = services.AddComponent<Keldrin::UIController>();
    Keldrin::TowerState state;
    TournamentFeature feature(localization, ui, state);
    auto& button = Load<Keldrin::TournamentButton>("TournamentButton");
    button.Construct(feature);
    int clicks = 0;
    button.Init([&] { ++clicks; });
    button.Show();
    EXPECT_TRUE(button.GetGameObject().ActiveSelf());
    // Raised by hand, so the button's text can be checked without a running countdown.
    feature.OnShortTime.Raise("12:00:07");
    EXPECT_EQ(button.Timer()->GetText(), "12:00:07");
    button.GetButton()->InvokeClick();
    EXPECT_EQ(clicks, 1);

    button.Hide();
    // Clicks are refused as soon as Hide is called, while the object stays active until the slide
    // out is over.
    EXPECT_FALSE(button.GetButton()->Interactable());
    Frames(10, 0.05);   // The slide out
    EXPECT_FALSE(button.GetGameObject().ActiveSelf());
    // Raised after hiding: the timer keeps 12:00:07, which shows that the button no longer follows
    // the event.
    feature.OnShortTime.Raise("11:59:59");
    EXPECT_EQ(button.Timer()->GetText(), "12:00:07");
}

TEST(TournamentTexts, FirstPlaceOnOneLineThenTheCharacterOthersGemsOnANewLine) {
    std::string out;
    TournamentPopup::FillPrize(out, 0, 12000.0, 200, "+ character");
    EXPECT_EQ(out, "<sprite=0>+12K <sprite=2>+200\n+ character");
    // The same string is passed in again, so the function must replace its content, not append.
    // Below first place the character text is left out.
    TournamentPopup::FillPrize(out, 1, 6000.0, 100, "+ character");
    EXPECT_EQ(out, "<sprite=0>+6K\n<sprite=2>+100");
    Keldrin::TournamentWinPopup::FillReward(out, 0, 12000.0, 200, "+ character");
    EXPECT_EQ(out, "<sprite=0>+12K <sprite=2>+200\n+ character");
    // Unlike FillPrize, the reward text keeps the gems on the first line for lower places too.
    Keldrin::TournamentWinPopup::FillReward(out, 2, 3000.0, 50, "+ character");
    EXPECT_EQ(out, "<sprite=0>+3K <sprite=2>+50");
}

TEST_F(TournamentWindowsTest, TheShippedLayoutsBindEveryField) {
    EXPECT_NO_THROW(Load<Keldrin::TournamentButton>("TournamentButton"));
    EXPECT_NO_THROW(Load<Keldrin::TournamentWinPopup>("TournamentWinPopup"));
    Keldrin::OfflineProgress& offline = Load<Keldrin::OfflineProgress>("OfflineProgress");
    offline.Show(1500.0, {0.0, 3.0}, 5.0, {}, {});
    // Both amounts are multiplied by the 5.0 passed in: 1500 * 5 is shown as 7.5K and 3 * 5 as 15.
    EXPECT_EQ(offline.EarnedMultText(), "<sprite=\"coin_icon\" index=0> 7.5K\n<size=70><sprite=1> 15</size>");
    ASSERT_NE(offline.Collect(), nullptr);
    ASSERT_NE(offline.CollectGems(), nullptr);
    ASSERT_NE(offline.CollectMult(), nullptr);
}

} // namespace
