/*
 * Calls the analytics senders one by one against in-memory services and compares the records they
 * leave, character for character. An event can go to two services that write it differently: one
 * keeps a list of typed parameters, the other a JSON text held as a string. A large table covers
 * the names, parameters and types, with the services renewed before each row. The remaining tests
 * cover what the table leaves out: flush records, the connection flag and the keys attached to
 * crash reports.
 */
#include "services/Analytics.h"

#include "support/AnalyticsRecords.h"

#include <gtest/gtest.h>

#include <functional>

namespace Keldrin {
namespace {

class AnalyticsSendersTest : public ::testing::Test {
protected:
    void SetUp() override { Fresh(); }
    // The services are reached through static calls and outlive the test, so a new set is left
    // behind without this test's records.
    void TearDown() override { Analytics::SetServices(AnalyticsServices::InMemory()); }
    // Replacing the services drops all earlier records, which is why this also runs between the
    // rows of the table. The two load reports come after the swap, so they concern the new set,
    // and before the first send.
    static void Fresh() {
        Analytics::SetServices(AnalyticsServices::InMemory());
        Analytics::FirebaseLoaded();
        Analytics::AppMetricaLoaded();
    }
    // The general service's event records as written, each its whole line.
    static std::vector<std::string> FirebaseLines() {
        // Whole dumped lines are compared instead of single fields, so the order of keys and the
        // form of numbers count as well: 7 and 7.0 would not match.
        std::vector<std::string> out;
        for (const Engine::Json& r : Analytics::Services().Firebase->File().Records()) {
            out.push_back(r.dump());
        }
        return out;
    }
    // These records include flushes as well as events, in the order written, so one sender can
    // leave more than one line.
    static std::vector<std::string> AppMetricaLines() {
        std::vector<std::string> out;
        for (const Engine::Json& r : Analytics::Services().AppMetrica->File().Records()) {
            out.push_back(r.dump());
        }
        return out;
    }
};

// What each sender writes: the general service's parameters ("" for a name-only event, none when
// it is not sent there) and the mobile service's JSON text.
struct SenderCase {
    // One name serves both services and also labels the row when a check fails.
    const char* event;
    // Kept as a callable so that the event is sent inside the loop, after the services have been
    // renewed, and not while the table is being built.
    std::function<void()> send;
    // The second key of each parameter tells its type. A bool is written as long 1 or 0 and a
    // float as double; 0.1f must come out as 0.1, without the extra digits that plain widening
    // would bring, and 5.0f as 5.0, so that it still reads as a double.
    const char* firebase;
    // Never null in the table: a sender without parameters writes an empty object here. Booleans
    // stay true and false in this text, unlike the 1 and 0 of the other service.
    const char* appMetrica;
};

// Some senders have several rows because their arguments choose the event itself. SpeedShown(true,
// true) sends free_speed_button without parameters, while SpeedShown(false, false) sends
// user_accepted_speed_button with is_accepted 0. BonusShown and DroneShown split in the same way
// between a free event and one with details.
TEST_F(AnalyticsSendersTest, EverySenderWritesItsNameParametersAndTypesToEachService) {
    using A = Analytics;
    // BonusShown writes skipped and first_time only in the row that passes its two last arguments.
    // For SendVideoAdsWatch the first flag decides before the second: true and true give
    // "clicked", true and false give "watched", but false and true give "canceled". The task
    // senders take the type first and yet write the level first, and that order matters to the
    // text comparison.
    const SenderCase cases[] = {
        {"floor_was_built", [] { A::EndOfTheLevel(7, "earth"); }, R"([{"name":"level","long":7},{"name":"location","string":"earth"}])",
            R"({"level":7,"location":"earth"})"},
        {"floor_was_upgraded", [] { A::UpgradeFloorType(2, UpgradeSource::UpgradesMenu); },
            R"([{"name":"floor_type","long":2},{"name":"source","string":"UPGRADES_MENU"}])", R"({"floor_type":2,"source":"UPGRADES_MENU"})"},
        {"new_type_of_floor", [] { A::FirstOpen(5); }, R"([{"name":"floor_type","long":5}])", R"({"floor_type":5})"},
        {"user_clicks_speed_button", [] { A::PressSpeedButton(); }, "", "{}"},
        {"free_speed_button", [] { A::SpeedShown(true, true); }, "", "{}"},
        {"user_accepted_speed_button", [] { A::SpeedShown(false, false); }, R"([{"name":"is_accepted","long":0}])", R"({"is_accepted":false})"},
        {"free_chest", [] { A::BonusShown("chest", true, true, false, 10, 30); }, "", "{}"},
        {"bonus_floor", [] { A::BonusShown("chest", true, false, true, 12, 40); },
            R"([{"name":"floor","string":"chest"},{"name":"is_accepted","long":1},{"name":"is_speed","long":1},{"name":"level","long":12},{"name":"floors_count","long":40}])",
            R"({"floor":"chest","is_accepted":true,"is_speed":true,"level":12,"floors_count":40})"},
        {"bonus_floor", [] { A::BonusShown("imposters", false, false, false, 20, 41, true, false); },
            R"([{"name":"floor","string":"imposters"},{"name":"is_accepted","long":0},{"name":"is_speed","long":0},{"name":"level","long":20},{"name":"floors_count","long":41},{"name":"skipped","long":1},{"name":"first_time","long":0}])",
            R"({"floor":"imposters","is_accepted":false,"is_speed":false,"level":20,"floors_count":41,"skipped":true,"first_time":false})"},
        {"tutorial_step_started", [] { A::TutorialStart(2); }, R"([{"name":"tutorial_step","long":2}])", R"({"tutorial_step":2})"},
        {"tutorial_step_completed", [] { A::TutorialStep(3); }, R"([{"name":"tutorial_step","long":3}])", R"({"tutorial_step":3})"},
        {"add_to_queue", [] { A::AddToQueue(1, AddToQueueSource::Fast); }, R"([{"name":"floor_type","long":1},{"name":"source","string":"FAST"}])",
            R"({"floor_type":1,"source":"FAST"})"},
        {"add_to_queue", [] { A::AddToQueue(1, static_cast<AddToQueueSource>(7)); },
            R"([{"name":"floor_type","long":1},{"name":"source","string":"7"}])", R"({"floor_type":1,"source":"7"})"},
        {"open_build_menu", [] { A::OpenBuildMenu(9); }, R"([{"name":"level","long":9}])", R"({"level":9})"},
        {"open_upgrade_menu", [] { A::OpenUpgradesMenu(9); }, R"([{"name":"level","long":9}])", R"({"level":9})"},
        {"initialize", [] { A::Initialization(); }, "", "{}"},
        {"bonus_chest_falled", [] { A::BonusChestFalled(); }, "", "{}"},
        {"bonus_chest_clicked", [] { A::BonusChestClicked(); }, "", "{}"},
        {"opened_from_notification", [] { A::OpenedFromNotification("end_of_the_queue"); },
            R"([{"name":"notification_id","string":"end_of_the_queue"}])", R"({"notification_id":"end_of_the_queue"})"},
        {"free_drone", [] { A::DroneShown(true, true, false); }, "", "{}"},
        {"user_accepted_drone", [] { A::DroneShown(true, false, true); }, R"([{"name":"is_accepted","long":1},{"name":"is_speed","long":1}])",
            R"({"is_accepted":true,"is_speed":true})"},
        {"policy_clicked", [] { A::PolicyClicked(); }, R"([{"name":"is_long_click","long":0}])", R"({"is_long_click":false})"},
        {"discord_clicked", [] { A::SendClickDiscord(); }, "", "{}"},
        {"odd_shown", [] { A::OddBonusFloorShown(true, NextFloorType::Pizza); },
            R"([{"name":"is_accepted","long":1},{"name":"layout","string":"PIZZA"}])", R"({"is_accepted":true,"layout":"PIZZA"})"},
        {"start_tap_challenge", [] { A::SendStartTapChallenge(); }, "", "{}"},
        {"end_tap_challenge", [] { A::SendEndTapChallenge(true, 0.1f, false, 7.5f, "cat"); },
            R"([{"name":"win","long":1},{"name":"time","double":0.1},{"name":"is_accepted","long":0},{"name":"taps_per_second","double":7.5},{"name":"character","string":"cat"}])",
            R"({"win":true,"time":0.1,"is_accepted":false,"taps_per_second":7.5,"character":"cat"})"},
        {"offline_click_watch_ad", [] { A::SendClickOfflineX3(); }, "", "{}"},
        {"offline_ad_watch", [] { A::SendOfflineAdResult(OfflineProgress::ClickAction::Gems); }, R"([{"name":"action","string":"GEMS"}])",
            R"({"action":"GEMS"})"},
        {"hold_manager", [] { A::SendHoldManager(false); }, R"([{"name":"is_accepted","long":0}])", R"({"is_accepted":false})"},
        {"app_lifetime", [] { A::SendAppLifetimePause(); }, R"([{"name":"event","string":"pause"}])", R"({"event":"pause"})"},
        {"app_lifetime", [] { A::SendAppLifetimeResume(); }, R"([{"name":"event","string":"resume"}])", R"({"event":"resume"})"},
        {"app_lifetime", [] { A::SendAppLifetimeQuit(); }, R"([{"name":"event","string":"quit"}])", R"({"event":"quit"})"},
        {"double_money", [] { A::SendDoubleMoneyAppended(true); }, R"([{"name":"is_appended","long":1}])", R"({"is_appended":true})"},
        {"language", [] { A::SendLang("Russian", "RUSSIAN"); },
            R"([{"name":"system_language","string":"Russian"},{"name":"choosen_language","string":"RUSSIAN"}])",
            R"({"system_language":"Russian","choosen_language":"RUSSIAN"})"},
        {"quality_set", [] { A::SendTurnQuality("low"); }, R"([{"name":"quality","string":"low"}])", R"({"quality":"low"})"},
        {"map_button_click", [] { A::SendMapButtonClick(); }, "", "{}"},
        {"character_button_click", [] { A::SendCharacterButtonClick(); }, "", "{}"},
        {"hard_currency", [] { A::SendHardCurrency(150); }, R"([{"name":"number","long":150}])", R"({"number":150})"},
        {"low_fps", [] { A::SendLowFPS(24, 5.5f, 132, 60); },
            R"([{"name":"fps","long":24},{"name":"fps_time","double":5.5},{"name":"frames","long":132},{"name":"low_frames","long":60}])",
            R"({"fps":24,"fps_time":5.5,"frames":132,"low_frames":60})"},
        {"good_fps", [] { A::SendGoodFPS(60, 5.0f, 300, 2); },
            R"([{"name":"fps","long":60},{"name":"fps_time","double":5.0},{"name":"frames","long":300},{"name":"low_frames","long":2}])",
            R"({"fps":60,"fps_time":5.0,"frames":300,"low_frames":2})"},
        {"shop_opened", [] { A::SendOpenedShop(Shop::ScrollToPlace::Coins); }, R"([{"name":"place","string":"COINS"}])", R"({"place":"COINS"})"},
        {"bought_instant_coins", [] { A::SendUserBoughtCoins(1); }, R"([{"name":"pack_index","long":1}])", R"({"pack_index":1})"},
        {"bought_instant_floors", [] { A::SendUserBoughtInstantFloors(2); }, R"([{"name":"pack_index","long":2}])", R"({"pack_index":2})"},
        {"bought_booster", [] { A::SendUserBoughtBooster(0); }, R"([{"name":"pack_index","long":0}])", R"({"pack_index":0})"},
        {"task_new", [] { A::SendNewTask(TaskType::SpeedX4, 30); }, R"([{"name":"level","long":30},{"name":"task_type","string":"SPEED_X4"}])",
            R"({"level":30,"task_type":"SPEED_X4"})"},
        {"task_completed", [] { A::SendTaskCompleted(TaskType::Tap, 31); }, R"([{"name":"level","long":31},{"name":"task_type","string":"TAP"}])",
            R"({"level":31,"task_type":"TAP"})"},
        {"task_claimed", [] { A::SendTaskClaimed(TaskType::LandmarkOrMilestone, 32); },
            R"([{"name":"level","long":32},{"name":"task_type","string":"LANDMARK_OR_MILESTONE"}])", R"({"level":32,"task_type":"LANDMARK_OR_MILESTONE"})"},
        {"task_popup_show", [] { A::SendShowTasksPopup(); }, "", "{}"},
        {"task_popup_hide", [] { A::SendHideTasksPopup(); }, "", "{}"},
        {"ad_load_failed", [] { A::SendOnAdLoadFailed("rewarded", "unknown", 204); },
            R"([{"name":"ad_type","string":"rewarded"},{"name":"network_name","string":"unknown"},{"name":"error_code","long":204}])",
            R"({"ad_type":"rewarded","network_name":"unknown","error_code":204})"},
        {"create_tournament", [] { A::SendCreateTournament(55); }, R"([{"name":"floors_count","long":55}])", R"({"floors_count":55})"},
        {"end_tournament", [] { A::SendEndTournament(1, 70); }, R"([{"name":"place","long":1},{"name":"floors_built","long":70}])",
            R"({"place":1,"floors_built":70})"},
        {"tournament_clicked", [] { A::SendTournamentClicked(true); }, R"([{"name":"is_ended","long":1}])", R"({"is_ended":true})"},
        // To the mobile service only; the placement in lower case.
        {"video_ads_available", [] { A::SendVideoAdsAvailable("rewarded", AdPlacement::SpeedX4, false); }, nullptr,
            R"({"ad_type":"rewarded","placement":"speed_x4","result":"not_available","connection":true})"},
        {"video_ads_available", [] { A::SendVideoAdsAvailable("rewarded", AdPlacement::FastUpgrade, true); }, nullptr,
            R"({"ad_type":"rewarded","placement":"fast_upgrade","result":"success","connection":true})"},
        {"video_ads_started", [] { A::SendVideoAdsStarted("interstitial", AdPlacement::Before10Floor, true); }, nullptr,
            R"({"ad_type":"interstitial","placement":"before_10_floor","result":"start","connection":true})"},
        {"video_ads_started", [] { A::SendVideoAdsStarted("rewarded", AdPlacement::OfflineProgress, false); }, nullptr,
            R"({"ad_type":"rewarded","placement":"offline_progress","result":"cancel","connection":true})"},
        {"video_ads_watch", [] { A::SendVideoAdsWatch("rewarded", AdPlacement::DoubleMoney, true, true); }, nullptr,
            R"({"ad_type":"rewarded","placement":"double_money","result":"clicked","connection":true})"},
        {"video_ads_watch", [] { A::SendVideoAdsWatch("rewarded", AdPlacement::Drone, true, false); }, nullptr,
            R"({"ad_type":"rewarded","placement":"drone","result":"watched","connection":true})"},
        {"video_ads_watch", [] { A::SendVideoAdsWatch("rewarded", AdPlacement::HoldManager, false, true); }, nullptr,
            R"({"ad_type":"rewarded","placement":"hold_manager","result":"canceled","connection":true})"},
        {"level_start", [] { A::SendLevelStart(8, "moon"); }, nullptr, R"({"level":8,"location":"moon"})"},
        {"level_finish", [] { A::SendLevelFinish(8, 42, "moon"); }, nullptr, R"({"level":8,"time":42,"location":"moon"})"},
    };
    for (const SenderCase& c : cases) {
        // Without this the lines of earlier rows would still be there, and both the whole-list
        // comparison and the look at record 0 would read the wrong data.
        Fresh();
        c.send();
        // Stays empty when the row has a null parameter text, so the comparison then proves that
        // nothing went to the general service.
        std::vector<std::string> firebase;
        // This null check has to come first, since the expression below reads the first character
        // of the text.
        if (c.firebase) {
            // Puts the expected line together by hand. With parameters, open_build_menu becomes
            // {"type":"event","event":"open_build_menu","parameters":[...]}; with an empty text,
            // initialize becomes {"type":"event","event":"initialize"}, without the parameters
            // key.
            firebase.push_back(std::string(R"({"type":"event","event":")") + c.event + "\"" +
                               (*c.firebase ? std::string(R"(,"parameters":)") + c.firebase : std::string()) + "}");
        }
        // Compares the full list, so a sender that wrote its event twice would fail here too.
        EXPECT_EQ(FirebaseLines(), firebase) << c.event;
        // A fatal check, because the next line reads element 0. When it fails the test ends and
        // the remaining rows are not run.
        ASSERT_FALSE(AppMetricaLines().empty()) << c.event;
        // Looks at the first record alone, since a level event can be followed by a flush. The
        // parameters are a string inside the record, so dump escapes their quotes: {"level":9} is
        // stored as "{\"level\":9}".
        EXPECT_EQ(AppMetricaLines()[0], Engine::Json({{"type", "event"}, {"event", c.event}, {"json", c.appMetrica}}).dump()) << c.event;
    }
}

// The table reads only the first record and sees only connection true, so the flush and the false
// value are checked here.
TEST_F(AnalyticsSendersTest, LevelEventsFlushTheMobileServiceAndAnOfflineDeviceSendsNoConnection) {
    // The function is asked for the connection state; in the table test, which sets none, the
    // video events carry connection true.
    Analytics::SetConnection([] { return false; });
    Analytics::SendLevelStart(3, "earth");
    Analytics::SendVideoAdsAvailable("interstitial", AdPlacement::TapChallenge, true);
    // Takes the function away again, as it is static state that would reach later tests. The
    // events are already written by now, so the comparison below still sees false.
    Analytics::SetConnection(nullptr);
    // The order matters: the flush directly follows level_start, and the ad event after it brings
    // none. The level event carries no connection field, while the ad event has it as its last
    // one.
    EXPECT_EQ(AppMetricaLines(), (std::vector<std::string>{
        R"({"type":"event","event":"level_start","json":"{\"level\":3,\"location\":\"earth\"}"})",
        R"({"type":"flush"})",
        R"({"type":"event","event":"video_ads_available","json":"{\"ad_type\":\"interstitial\",\"placement\":\"tap_challenge\",\"result\":\"success\",\"connection\":false}"})",
    }));
}

// These values go to the crash reporter as custom keys, kept as the text that was passed in; even
// the floor number is a string.
TEST_F(AnalyticsSendersTest, CrashKeysOfTheFloorTheBonusFloorAndTheLanguage) {
    Analytics::SendCurrentFloor("room p 90");
    Analytics::SendCurrentFloorNumber("14");
    Analytics::SendCurrentBonusFloorInfo("cat 20");
    // The two arguments differ on purpose: the crash key must hold the first, the system language,
    // and not the chosen one.
    Analytics::SendLang("German", "ENGLISH");
    // Refers to the reporter of the services now in place, so it must not be used after another
    // SetServices or Fresh call.
    const CrashReporter& crashes = *Analytics::Services().Crashes;
    EXPECT_EQ(crashes.CustomKey("current_floor"), "room p 90");
    EXPECT_EQ(crashes.CustomKey("current_floor_number"), "14");
    EXPECT_EQ(crashes.CustomKey("current_bonus_floor_info"), "cat 20");
    EXPECT_EQ(crashes.CustomKey("language"), "German");
    // The floor text can also be read back from Analytics itself, apart from the crash key.
    EXPECT_EQ(Analytics::CurrentFloor(), "room p 90");
}

} // namespace
} // namespace Keldrin
