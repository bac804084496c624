/*
 * Checks that the game schedules its local notifications with the right texts and times, reports a
 * return through one and asks for permission once, and that the file-backed service keeps them
 * across instances. The controller tests run the loaded game scene with a fixed wall clock: the
 * controller fills in the notifications, and the tests read them back from the service behind it.
 * The file test leaves the scene out and opens several service objects on one path, so they share
 * their state through the file. The fixed clock is global, so whoever sets it has to drop it
 * again.
 */
#include "features/NotificationController.h"

#include "core/Localization.h"
#include "core/StartupFixture.h"
#include "engine/Files.h"
#include "engine/FrameLoop.h"
#include "engine/Time.h"
#include "engine/WallClock.h"
#include "services/Analytics.h"
#include "support/AnalyticsRecords.h"
#include "services/FileNotificationsService.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace Keldrin {
namespace {

constexpr int64_t Noon = 1798545600;   // 2026-12-29 12:00:00 UTC
// One hour, and not zero, so that a mix-up of UTC and local time shifts the fire times and fails
// the comparison.
constexpr int LocalAhead = 3600;

// The game scene offline with the desktop notifications in memory and the wall clock set.
class NotificationControllerTest : public StartupFixture {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        // The clock is fixed before the services and the scene exist, so that their start-up
        // already runs on the fixed time.
        Engine::WallClock::Set(Noon, LocalAhead);
        Install();
        LoadGameScene();
        Frames(1);
        Analytics::FirebaseLoaded();
    }
    void TearDown() override {
        // One test stops the scaled time, which would otherwise stay stopped for the tests after
        // it.
        Engine::Time::SetTimeScale(1.0f);
        Engine::SceneManager::Reset();
        Engine::WallClock::Set(std::nullopt);
        StartupFixture::TearDown();
    }
    // The reference cast throws std::bad_cast when another kind of service is installed, so a
    // wrong set-up fails at once.
    FileNotificationsService& Service() { return dynamic_cast<FileNotificationsService&>(*NotificationController::Service()); }
    NotificationController& Controller() { return Game<NotificationController>(); }
    const std::string& Text(std::string_view key) { return Game<Localization>()[key]; }
    std::vector<Engine::Json> Opened() {
        std::vector<Engine::Json> found;
        for (const auto& e : TestSupport::FirebaseEvents("opened_from_notification")) {
            found.push_back(e["parameters"]);
        }
        return found;
    }
};

TEST_F(NotificationControllerTest, ChannelIsRegisteredAtStart) {
    ASSERT_TRUE(Service().Channel().has_value());
    EXPECT_EQ(Service().Channel()->Id, "keldrin_channel");
    EXPECT_EQ(Service().Channel()->Name, "Keldrin");
    EXPECT_EQ(Service().Channel()->Description, "Generic notifications");
    EXPECT_EQ(Service().Channel()->Importance, NotificationChannel::DefaultImportance);
}

TEST_F(NotificationControllerTest, QueueEndAndRemindersCarryTheirIdsTextsAndLocalFireTimes) {
    Controller().ScheduleQueueEndNotification(90.5f);
    Controller().ScheduleGlobalNotifications(12, 2);
    const std::string body = Game<Localization>().GetLeftUntilMilestonePhrase(12, 2);
    const int64_t local = Noon + LocalAhead;
    // Fire times are local seconds, and the delay's fraction is dropped from them: 90.5 seconds
    // stay 90.5 in DelaySeconds but add 90 to the fire time. The reminders come after 1, 3 and 7
    // days, which are 86400, 259200 and 604800 seconds.
    struct Expected { const char* id; std::string title; std::string text; double delay; int64_t fire; } expected[] = {
        {"end_of_the_queue", Text("construction_completed"), Text("grab_your_reward"), 90.5, local + 90},
        {"reminder_1", Text("so_close"), body, 86400.0, local + 86400},
        {"reminder_2", Text("so_close"), body, 259200.0, local + 259200},
        {"reminder_3", Text("so_close"), body, 604800.0, local + 604800},
    };
    auto scheduled = Service().Scheduled();
    ASSERT_EQ(scheduled.size(), 4u);
    for (size_t i = 0; i < scheduled.size(); ++i) {
        const auto& n = scheduled[i];
        EXPECT_EQ(n.Id, expected[i].id);
        EXPECT_EQ(n.Title, expected[i].title) << n.Id;
        EXPECT_EQ(n.Text, expected[i].text) << n.Id;
        EXPECT_EQ(n.DelaySeconds, expected[i].delay) << n.Id;
        EXPECT_EQ(n.FireTime, expected[i].fire) << n.Id;
        EXPECT_EQ(n.IntentData, expected[i].id);
        EXPECT_EQ(n.SmallIcon, "notification_icon_small");
        EXPECT_EQ(n.AccentColor, (std::array<float, 4>{0.0f, 0.0f, 1.0f, 1.0f}));
    }
    EXPECT_NE(body.find("12"), std::string::npos);
}

TEST_F(NotificationControllerTest, AReturnFromTheSecondReminderIsReportedOnce) {
    Service().SetOpenedFromNotification("reminder_2");
    Engine::FrameLoop::SendApplicationPause(true);
    Frames(1);
    Engine::FrameLoop::SendApplicationPause(false);
    Frames(1);
    Engine::FrameLoop::SendApplicationPause(true);
    Engine::FrameLoop::SendApplicationPause(false);
    Frames(1);
    EXPECT_EQ(Opened(), (std::vector<Engine::Json>{{{"notification_id", "reminder_2"}}}));
}

TEST_F(NotificationControllerTest, AColdStartOnlyCancels) {
    Controller().ScheduleQueueEndNotification(60.0f);
    Service().SetOpenedFromNotification("reminder_1");
    // The opening id is set as well, to show that this path cancels without reporting it.
    NotificationController::CancelOnAppStart();
    EXPECT_TRUE(Service().Scheduled().empty());
    EXPECT_TRUE(Opened().empty());
}

TEST_F(NotificationControllerTest, PermissionOnceAfterARealSecondAlsoAtTimeScale0) {
    Engine::Time::SetTimeScale(0.0f);
    Controller().RequestPermissionAfterFloor();
    // Nine frames of 0.1 are 0.9 seconds, still short of the wait. The request repeated there
    // neither restarts it nor starts another: two more frames make 1.1 seconds and bring exactly
    // one prompt, and twenty further frames bring no second.
    Frames(9, 0.1);
    EXPECT_EQ(Service().PermissionRequests(), 0);
    Controller().RequestPermissionAfterFloor();
    Frames(2, 0.1);
    EXPECT_EQ(Service().PermissionRequests(), 1);
    Controller().RequestPermissionAfterFloor();
    Frames(20, 0.1);
    EXPECT_EQ(Service().PermissionRequests(), 1);
}

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(FileNotificationsServiceTest, FileHoldsChannelScheduledAndDisplayed) {
    Engine::WallClock::Set(Noon, LocalAhead);
    TestSupport::TempFolder folder;
    const std::string path = folder.File("notifications.json");
    {
        FileNotificationsService service(Engine::LocalFileSystem::Shared(), path);
        service.RegisterChannel({"keldrin_channel", "Keldrin", "Generic notifications", 3});
        ScheduledNotification n{"reminder_1", "So close", "12 floors", 86400.0, "notification_icon_small", "reminder_1",
            {0.0f, 0.0f, 1.0f, 1.0f}, Noon + LocalAhead + 86400};
        service.Schedule(n);
        // Title and text stay from the first notification, so both entries in the file carry the
        // same words.
        n.Id = "end_of_the_queue";
        n.IntentData = "end_of_the_queue";
        n.DelaySeconds = 30.0;
        n.FireTime = Noon + LocalAhead + 30;
        service.Schedule(n);
    }
    // The whole file is compared, key order and indentation included. Fire times are written as
    // local time without a zone: noon UTC plus one hour plus 30 seconds becomes 13:00:30.
    EXPECT_EQ(ReadText(path), R"({
  "channel": {
    "id": "keldrin_channel",
    "name": "Keldrin",
    "description": "Generic notifications",
    "importance": 3
  },
  "scheduled": [
    {
      "id": "reminder_1",
      "title": "So close",
      "text": "12 floors",
      "delay": 86400.0,
      "fire_time": "2026-12-30T13:00:00",
      "small_icon": "notification_icon_small",
      "intent_data": "reminder_1",
      "accent_color": [
        0.0,
        0.0,
        1.0,
        1.0
      ]
    },
    {
      "id": "end_of_the_queue",
      "title": "So close",
      "text": "12 floors",
      "delay": 30.0,
      "fire_time": "2026-12-29T13:00:30",
      "small_icon": "notification_icon_small",
      "intent_data": "end_of_the_queue",
      "accent_color": [
        0.0,
        0.0,
        1.0,
        1.0
      ]
    }
  ],
  "displayed": []
})");
    // A minute later the queue-end one has fired: read back, it counts as displayed.
    Engine::WallClock::Advance(60);
    FileNotificationsService later(Engine::LocalFileSystem::Shared(), path);
    ASSERT_EQ(later.Scheduled().size(), 1u);
    EXPECT_EQ(later.Scheduled()[0].Id, "reminder_1");
    EXPECT_EQ(later.Scheduled()[0].FireTime, Noon + LocalAhead + 86400);
    ASSERT_EQ(later.Displayed().size(), 1u);
    EXPECT_EQ(later.Displayed()[0].Id, "end_of_the_queue");
    ASSERT_TRUE(later.Channel().has_value());
    later.CancelAllDisplayed();
    later.CancelAllScheduled();
    // A third reader of the path shows that both cancels were written to the file and not only to
    // memory.
    FileNotificationsService emptied(Engine::LocalFileSystem::Shared(), path);
    EXPECT_TRUE(emptied.Scheduled().empty());
    EXPECT_TRUE(emptied.Displayed().empty());
    Engine::WallClock::Set(std::nullopt);
}

TEST(FileNotificationsServiceTest, IntentIdsOfTheSwitch) {
    // Up to 64 characters pass and 65 do not. Space and tilde are allowed, while a control
    // character such as tab and the bytes above 127 that encode an accented letter are refused.
    struct Case { std::string id; bool valid; } cases[] = {
        {"reminder_2", true}, {"", false}, {std::string(64, 'a'), true}, {std::string(65, 'a'), false},
        {"tab\there", false}, {"caf\xc3\xa9", false}, {"with space ~", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FileNotificationsService::IsValidIntent(c.id), c.valid) << c.id;
    }
}

} // namespace
} // namespace Keldrin
