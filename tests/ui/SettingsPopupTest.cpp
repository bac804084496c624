// The settings popup over the real game scene: switches stored at once, the quality's analytics, the
// credits page and the back key, the long press that copies the save, and the leaderboards' failure.
#include "core/PlayingFixture.h"

#include "core/LocalSettings.h"
#include "core/SaveFiles.h"
#include "engine/Clipboard.h"
#include "engine/Dispatcher.h"
#include "engine/OpenUrl.h"
#include "engine/ui/Image.h"
#include "engine/platform/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/Leaderboards.h"
#include "support/AnalyticsRecords.h"
#include "ui/LongPressEventTrigger.h"
#include "ui/MessagePopup.h"
#include "ui/SettingsPopup.h"
#include "ui/UIController.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace Keldrin {
namespace {

// Runs the whole game scene with the settings opened through the controller. A test calls Open()
// before using the helpers below, because they reach into the loaded scene.
class SettingsPopupTest : public PlayingFixture {
protected:
    // The settings as the device had them, then the scene with the popup opened through the queue.
    void Open(const ServicesConfig& config = {}, const std::function<void(LocalSettings&)>& device = {}) {
        Leaderboards::Reset();
        Install(config);
        // Dropped only after the new services are installed, so no values from an earlier test
        // remain. The device callback then sets the starting values before the scene that displays
        // them is loaded.
        LocalSettings::ResetForTests();
        if (device) device(LocalSettings::Get());
        Engine::SceneManager::RegisterScene(GameScenes::GameIndex, GameScenes::GameName, GameScenes::BuildGame);
        Engine::SceneManager::LoadScene(GameScenes::GameIndex);
        Frames(1);
        // The tests count Firebase events, so the library is reported as loaded before anything is
        // clicked.
        Analytics::FirebaseLoaded();
        // The clipboard is shared by the whole process; clearing it keeps text from an earlier
        // test out of the copy checks.
        Engine::Clipboard::SetText("");
        ui().OpenSettings();
        Frames(1);
    }
    void TearDown() override {
        // Leaderboards and local settings live outside the scene, so they are reset here and do
        // not leak into the next test.
        Leaderboards::Reset();
        PlayingFixture::TearDown();
        LocalSettings::ResetForTests();
    }
    // Builds the label a switch should show: its localized name, a line break, then the localized
    // word for on or off.
    std::string Switch(const char* key, bool on) {
        const Localization& l = Game<Localization>();
        return l[key] + "\n" + l[on ? "on" : "off"];
    }
    UIController& ui() { return Game<UIController>(); }
    SettingsPopup& Popup() { return Game<SettingsPopup>(); }
    Engine::GameObject& Part(const std::string& path) {
        Engine::Transform* t = Popup().GetGameObject().GetTransform().Find(path);
        // Throwing ends the test with the wrong path in the message, where a null pointer would
        // only crash it.
        if (!t) throw std::runtime_error("no " + path);
        return t->GetGameObject();
    }
    template <typename T>
    T& Get(const std::string& path) {
        T* c = Part(path).GetComponent<T>();
        if (!c) throw std::runtime_error("nothing of that kind at " + path);
        return *c;
    }
    Engine::UI::Button& Button(const std::string& path) { return Get<Engine::UI::Button>(path); }
    std::string Text(const std::string& path) { return Get<Engine::UI::Text>(path).GetText(); }
    // Lists the quality parameter of each recorded quality_set event, so one comparison checks
    // both the number of events and their values.
    std::vector<std::string> Qualities() {
        std::vector<std::string> out;
        for (const auto& e : TestSupport::FirebaseEvents("quality_set")) out.push_back(e["parameters"]["quality"]);
        return out;
    }
    size_t PolicyClicks() { return TestSupport::FirebaseEvents("policy_clicked").size(); }
};

TEST_F(SettingsPopupTest, TheSwitchesShowAndStoreEachSettingAtOnce) {
    // The starting values are mixed so that the clicks below cover both directions, on to off and
    // off to on.
    Open({}, [](LocalSettings& device) {
        device.SetSound(true);
        device.SetVibrations(true);
        device.SetMusic(false);
    });
    ASSERT_TRUE(Popup().GetGameObject().ActiveSelf());
    EXPECT_EQ(ui().LastHide(), Popup().CloseButton());
    EXPECT_EQ(Text("Panel/Body/Sound/Text"), Switch("sound", true));
    EXPECT_EQ(Text("Panel/Body/Music/Text"), Switch("music", false));
    EXPECT_EQ(Text("Panel/Body/Leaders/Label"), Game<Localization>()["leaderboard"]);
    const struct {
        const char* button;
        const char* key;
        const char* sprite;
        const char* text;
    } cases[] = {
        {"Panel/Body/Sound/Button", "sound", "sound_off", "Panel/Body/Sound/Text"},
        {"Panel/Body/Vibration/Button", "vibration", "vibration_off", "Panel/Body/Vibration/Text"},
        {"Panel/Body/Music/Button", "music", "music_on", "Panel/Body/Music/Text"},
    };
    for (const auto& c : cases) {
        Button(c.button).InvokeClick();
        // Sound and vibration were on, music off: each flips and is in the store at once.
        EXPECT_EQ(_services->Settings().GetInt(c.key, -1), std::string(c.key) == "music" ? 1 : 0) << c.key;
        auto sprite = Get<Engine::UI::Image>(c.button).GetSprite();
        ASSERT_TRUE(sprite);
        EXPECT_EQ(sprite->name, c.sprite);
    }
    EXPECT_EQ(Text("Panel/Body/Sound/Text"), Switch("sound", false));
    EXPECT_EQ(Text("Panel/Body/Vibration/Text"), Switch("vibration", false));
    EXPECT_EQ(Text("Panel/Body/Music/Text"), Switch("music", true));
}

TEST_F(SettingsPopupTest, QualityOneTurnsLowAndAnyOtherTurnsHigh) {
    Open({}, [](LocalSettings& device) { device.SetQuality(1); });
    EXPECT_EQ(Text("Panel/Body/Quality/Label"), Game<Localization>()["quality_high"]);
    Button("Panel/Body/Quality").InvokeClick();
    EXPECT_EQ(LocalSettings::Get().Quality(), 0);
    EXPECT_EQ(_services->Settings().GetInt("quality", -1), 0);
    EXPECT_EQ(Text("Panel/Body/Quality/Label"), Game<Localization>()["quality_low"]);
    Button("Panel/Body/Quality").InvokeClick();
    EXPECT_EQ(LocalSettings::Get().Quality(), 1);
    // 5 is a value the button never sets itself. Since it is not 1, the next click turns it to 1,
    // the same as from 0.
    LocalSettings::Get().SetQuality(5);
    Button("Panel/Body/Quality").InvokeClick();
    EXPECT_EQ(LocalSettings::Get().Quality(), 1);
    // One event per click: 1 to 0 is low, 0 to 1 is high and 5 to 1 is high. Calling SetQuality()
    // directly adds none.
    EXPECT_EQ(Qualities(), (std::vector<std::string>{"low", "high", "high"}));
}

TEST_F(SettingsPopupTest, CreditsRowsStandWhereTheirSectionsPutThemAndAreBuiltOnce) {
    Open();
    Button("Panel/Body/Credits").InvokeClick();
    ASSERT_TRUE(Popup().IsCreditsOpen());
    // Keeps the back key from pressing the popup's close button while the credits page lies over
    // it.
    EXPECT_TRUE(ui().BlockLastHide);
    // Sections of 5, 1, 4 and 1 entries: headings at 40, 40 + 70*5 + 120, ... and 70 between rows.
    std::vector<float> rows;
    Engine::Transform& content = Popup().CreditsContent()->GetGameObject().GetTransform();
    for (size_t i = 0; i < content.ChildCount(); ++i) {
        Engine::GameObject& row = content.GetChild(i).GetGameObject();
        auto* rect = row.GetComponent<Engine::UI::RectTransform>();
        // Inactive children and those without a rectangle are passed over, leaving the visible
        // headings and entries in child order.
        if (row.ActiveSelf() && rect) rows.push_back(rect->AnchoredPosition().y);
    }
    // The first heading is at 40 and its five entries run from 110 to 390. The next heading comes
    // 120 further down, at 510, with its entry at 580, and so on: four headings and eleven entries
    // make fifteen rows.
    const std::vector<float> expected = {-40, -110, -180, -250, -320, -390, -510, -580, -700, -770, -840, -910, -980, -1100, -1170};
    EXPECT_EQ(rows, expected);
    ASSERT_NE(Popup().CreditsContent(), nullptr);
    // The last row stands at 1170, with another 150 down to the end of the content.
    EXPECT_FLOAT_EQ(Popup().CreditsContent()->Size().y, 1320.0f);
    auto* heading = content.GetChild(1).GetGameObject().GetComponent<Engine::UI::Text>();
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->GetText(), Game<Localization>()["music_credits"]);
    Button("Panel/CreditsPage/Close").InvokeClick();
    EXPECT_FALSE(Popup().IsCreditsOpen());
    EXPECT_FALSE(ui().BlockLastHide);
    const size_t children = content.ChildCount();
    Button("Panel/Body/Credits").InvokeClick();
    // Reopening must reuse the rows of the first visit; building them again would add to the
    // children.
    EXPECT_EQ(content.ChildCount(), children);
}

TEST_F(SettingsPopupTest, TheBackKeyClosesTheCreditsOnItsDownEdgeThenThePopupOnItsRelease) {
    Open();
    Button("Panel/Body/Credits").InvokeClick();
    // One stroke of the key is split over two frames. The page answers the press and lifts
    // BlockLastHide, so by the time the release arrives the HUD is free to close the popup.
    Engine::Input::PressKey(Engine::KeyCode::Escape);
    Frames(1);
    EXPECT_FALSE(Popup().IsCreditsOpen());
    EXPECT_FALSE(ui().BlockLastHide);
    EXPECT_TRUE(Popup().GetGameObject().ActiveSelf());
    Engine::Input::ReleaseKey(Engine::KeyCode::Escape);
    Frames(1);
    // The release reaches the HUD as it would without the page: the popup's close button.
    EXPECT_FALSE(Popup().GetGameObject().ActiveSelf());
    EXPECT_FALSE(ui().IsDarkerOverUIShown());
}

TEST_F(SettingsPopupTest, HidingThePopupClosesItsCreditsPage) {
    Open();
    Button("Panel/Body/Credits").InvokeClick();
    // Pressed directly, the close button works in spite of BlockLastHide. The page has to clear
    // the flag on its way out, or the back key would stay dead after the popup is gone.
    Popup().CloseButton()->InvokeClick();
    EXPECT_FALSE(Popup().IsCreditsOpen());
    EXPECT_FALSE(ui().BlockLastHide);
}

TEST_F(SettingsPopupTest, ALongPressCopiesTheSaveAndDoesNotOpenPrivacyAShortTapDoes) {
    Open();
    Engine::GameObject& privacy = Part("Panel/Body/Privacy");
    LongPressEventTrigger* trigger = privacy.GetComponent<LongPressEventTrigger>();
    ASSERT_NE(trigger, nullptr);
    Engine::UI::PointerEventData e;
    // No save yet: nothing is copied.
    trigger->OnPointerDown(e);
    // 25 × 0.05 s = 1.25 s, past the one second a long press needs.
    Frames(25, 0.05);
    trigger->OnPointerUp(e);
    // The click is sent after the long press too, and the popup has to ignore it, even when there
    // was no save to copy.
    Button("Panel/Body/Privacy").InvokeClick();
    EXPECT_EQ(Engine::Clipboard::GetText(), "");
    EXPECT_EQ(PolicyClicks(), 0u);
    {
        std::ofstream(SaveFiles::Main(), std::ios::binary) << "abc";
    }
    trigger->OnPointerDown(e);
    Frames(25, 0.05);
    // Checked before the pointer goes up: the copy is made while the press is still held. Three
    // bytes give exactly four characters, with no padding.
    EXPECT_EQ(Engine::Clipboard::GetText(), "YWJj");   // Base64 of "abc"
    trigger->OnPointerUp(e);
    Button("Panel/Body/Privacy").InvokeClick();
    EXPECT_EQ(PolicyClicks(), 0u);
    // A short tap opens the privacy dialog.
    trigger->OnPointerDown(e);
    // Only 0.1 s, far short of a long press, so this time the click counts.
    Frames(2, 0.05);
    trigger->OnPointerUp(e);
    Button("Panel/Body/Privacy").InvokeClick();
    EXPECT_EQ(PolicyClicks(), 1u);
}

TEST_F(SettingsPopupTest, WithoutTheConsentButtonThePrivacyButtonIsCentred) {
    Open();
    EXPECT_FALSE(Part("Panel/Body/Consent").ActiveSelf());
    // An x of 0 is the middle, which Privacy takes when Consent is not shown.
    EXPECT_FLOAT_EQ(Get<Engine::UI::RectTransform>("Panel/Body/Privacy").AnchoredPosition().x, 0.0f);
}

TEST_F(SettingsPopupTest, LeaderboardsThatCannotBeShownReportTheErrorInTheMessagePopup) {
    ServicesConfig config;
    // Both sign-in settings are turned off, so neither route can succeed.
    config.SignInSucceeds = false;
    config.Games.SignInSucceeds = false;
    Open(config);
    Button("Panel/Body/Leaders").InvokeClick();
    // The failure is reported some time after the click, so each round gives the game a frame and
    // the dispatcher a turn, ending early once the message shows. Forty rounds, or 2 s of game
    // time, are the limit.
    for (int i = 0; i < 40 && !Game<MessagePopup>().IsShown(); ++i) {
        Frames(1, 0.05);
        Engine::Dispatcher::RunUntil([&] { return Game<MessagePopup>().IsShown(); }, 0.02);
    }
    ASSERT_TRUE(Game<MessagePopup>().IsShown());
    EXPECT_EQ(Game<MessagePopup>().Title(), Game<Localization>()["error"]);
    EXPECT_EQ(Game<MessagePopup>().Message(), Game<Localization>()["leaderboards_failed"]);
}

TEST_F(SettingsPopupTest, TheCommunityButtonOpensTheLinkOfTheSettings) {
    Open();
    // Emptied first, so the single entry expected below can only come from this click.
    Engine::ClearOpenedUrls();
    Button("Panel/Body/Discord").InvokeClick();
    ASSERT_EQ(Engine::OpenedUrls().size(), 1u);
    EXPECT_EQ(Engine::OpenedUrls()[0], SettingsPopup::ReadDiscordLink());
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // the link begins with this scheme.
    EXPECT_EQ(Engine::OpenedUrls()[0].rfind("https://", 0), 0u);
    EXPECT_EQ(TestSupport::FirebaseEvents("discord_clicked").size(), 1u);
}

} // namespace
} // namespace Keldrin
