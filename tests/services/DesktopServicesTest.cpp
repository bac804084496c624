/*
 * Runs DesktopServices and the desktop games service against temporary folders and checks both
 * what they install and what they leave on disk. Building the services puts backends behind static
 * interfaces such as Analytics, MaxAdsService and Leaderboards, and letting them go out of scope
 * stands for the end of a run. Tests about lasting data therefore use inner scopes: they read
 * files after a scope closes, or build new services over the same folder. Answers arrive on later
 * frames, which Frames supplies.
 */
#include "services/DesktopServices.h"

#include "features/NotificationController.h"
#include "services/Analytics.h"
#include "services/DesktopGamesService.h"
#include "services/Leaderboards.h"
#include "services/LocalAdMediationSdk.h"
#include "services/LocalRemoteConfig.h"
#include "services/MaxAdsService.h"
#include "services/RemoteConfigLoader.h"
#include "services/identity/ApplicationIdentity.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace Keldrin {
namespace {

class DesktopServicesTest : public TestSupport::EngineFixture {};

// A file that cannot be opened gives an empty list, just as an empty file does, so a check for no
// lines holds in both cases.
std::vector<std::string> Lines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

TEST_F(DesktopServicesTest, TheIdentityStaysTheSameAcrossRuns) {
    TestSupport::TempFolder folder;
    std::string first;
    // Each pass builds and destroys a whole set of services over the same folder, so the second
    // can match the first only through what was saved there.
    for (int run = 0; run < 2; ++run) {
        DesktopServices services({}, folder.Path().string());
        auto task = Identity::ApplicationIdentity::RequestAsync();
        Frames(2, 0.01);
        ASSERT_TRUE(task.IsCompletedSuccessfully());
        ASSERT_TRUE(task.Result().IsSuccess);
        if (run == 0) {
            first = task.Result().Result;
            // Also keeps two empty identities from passing as the same one.
            EXPECT_EQ(first.size(), 36u);
        } else {
            EXPECT_EQ(task.Result().Result, first);
        }
    }
}

TEST_F(DesktopServicesTest, AnalyticsServicesWriteOneFileEach) {
    TestSupport::TempFolder folder;
    {
        DesktopServices services({}, folder.Path().string());
        Analytics::SendEvent("before_ready");
        Analytics::FirebaseLoaded();
        Analytics::SendEvent("after_ready", {"level", 3, "accepted", true});
        Analytics::SendCurrentFloorNumber("12");
        Analytics::Init();
        // The answer to Init comes on a frame. Without it the social SDK's file would end at
        // "init".
        Frames(1);
    }
    // Queued until ready, then in order; a bool reaches the general service as 1.
    EXPECT_EQ(Lines(folder.File("analytics-firebase.jsonl")), (std::vector<std::string>{
        R"({"type":"event","event":"before_ready"})",
        R"({"type":"event","event":"after_ready","parameters":[{"name":"level","long":3},{"name":"accepted","long":1}]})",
    }));
    // The key goes out with the end of the run.
    EXPECT_EQ(Lines(folder.File("crash-reports.jsonl")), (std::vector<std::string>{
        R"({"type":"key","key":"current_floor_number","value":"12"})",
    }));
    EXPECT_EQ(Lines(folder.File("analytics-facebook.jsonl")), (std::vector<std::string>{
        R"({"type":"init"})", R"({"type":"initialized"})", R"({"type":"activate_app"})",
    }));
    // The mobile backend is not ready before its activation: nothing of its events is written.
    EXPECT_TRUE(Lines(folder.File("analytics-appmetrica.jsonl")).empty());
}

TEST_F(DesktopServicesTest, TheAdSdkAndRemoteValuesFollowTheServicesFile) {
    TestSupport::TempFolder folder;
    {
        ServicesConfig config;
        config.Ads.Interstitial = LocalAdAnswer::NoFill;
        DesktopServices services(config, folder.Path().string());
        // The services are installed behind interfaces, so the cast both proves which
        // implementation is in place and gives access to its configuration.
        auto* sdk = dynamic_cast<LocalAdMediationSdk*>(MaxAdsService::Sdk().get());
        ASSERT_NE(sdk, nullptr);
        EXPECT_EQ(sdk->Config().Interstitial, LocalAdAnswer::NoFill);
        auto* remote = dynamic_cast<LocalRemoteConfig*>(RemoteConfigLoader::Config().get());
        ASSERT_NE(remote, nullptr);
        EXPECT_EQ(remote->Path(), folder.File("remote_config.json"));   // in the data folder unless named
    }
    // Leaving the scope uninstalls the ad SDK, so no later code reaches one belonging to a
    // finished run.
    EXPECT_EQ(MaxAdsService::Sdk(), nullptr);
    ServicesConfig config;
    // A file named in the configuration is used as written and is not placed under the data
    // folder.
    config.RemoteConfig.File = "elsewhere/values.json";
    DesktopServices services(config, folder.Path().string());
    EXPECT_EQ(dynamic_cast<LocalRemoteConfig&>(*RemoteConfigLoader::Config()).Path(), "elsewhere/values.json");
}

TEST_F(DesktopServicesTest, CloudSaveIsAFolderAndNeedsSignIn) {
    TestSupport::TempFolder folder;
    DesktopGamesService games(Engine::LocalFileSystem::Shared(), folder.File("cloud"));
    std::vector<uint8_t> data = {1, 2, 3};
    std::vector<SavedGameStatus> commits;
    // This commit is asked for ahead of the sign-in. It gets AuthenticationError even though the
    // sign-in succeeds in the same frame.
    games.CommitSavedGame("saving", data, 5, [&](SavedGameStatus s) { commits.push_back(s); });
    std::optional<bool> signedIn;
    games.Authenticate([&](bool ok) { signedIn = ok; });
    EXPECT_FALSE(signedIn);  // Answers come on a later frame
    Frames(1);
    EXPECT_EQ(commits, std::vector<SavedGameStatus>{SavedGameStatus::AuthenticationError});
    ASSERT_EQ(signedIn, true);
    std::vector<std::pair<SavedGameStatus, std::vector<uint8_t>>> reads;
    auto read = [&] { games.ReadSavedGame("saving", [&](SavedGameStatus s, std::vector<uint8_t> d) { reads.emplace_back(s, d); }); };
    // The read, the commit and the second read are all asked for before one frame and take effect
    // in that order. The first finds no saved game, which counts as Success with no bytes; the
    // second gets the three bytes just committed.
    read();
    games.CommitSavedGame("saving", data, 5, [&](SavedGameStatus s) { commits.push_back(s); });
    read();
    Frames(1);
    ASSERT_EQ(reads.size(), 2u);
    EXPECT_EQ(reads[0], std::make_pair(SavedGameStatus::Success, std::vector<uint8_t>{}));
    EXPECT_EQ(reads[1], std::make_pair(SavedGameStatus::Success, data));
    EXPECT_EQ(commits.back(), SavedGameStatus::Success);
    EXPECT_TRUE(std::filesystem::exists(folder.File("cloud/saving.cloud")));
    EXPECT_EQ(Lines(folder.File("cloud/saving.cloud.json")), std::vector<std::string>{R"({"played_minutes":5})"});
    // A leftover .tmp file would mean the write did not finish by moving its data into place.
    EXPECT_FALSE(std::filesystem::exists(folder.File("cloud/saving.cloud.tmp")));
}

TEST_F(DesktopServicesTest, SignInRunsOnceAndAFailureIsReported) {
    ServicesConfig config;
    config.SignInSucceeds = false;
    DesktopServices services(config, std::string());
    int failures = 0;
    Leaderboards::Login([&] { ++failures; });
    EXPECT_EQ(Leaderboards::GetStatus(), Leaderboards::AuthStatus::InProcess);
    // The first sign-in is still in process, so this one starts nothing and its callback is
    // dropped: failures ends at 1, not 2.
    Leaderboards::Login([&] { ++failures; });
    Frames(1);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(Leaderboards::GetStatus(), Leaderboards::AuthStatus::NotAuthenticated);
    // There are two boards, 0 and 1, so 2 is the first index out of range. The throw must leave
    // the choice of board usable, as the next switch shows.
    EXPECT_THROW(Leaderboards::SwitchLeaderboard(2), std::out_of_range);
    Leaderboards::SwitchLeaderboard(1);
    EXPECT_EQ(Leaderboards::CurrentId(), Leaderboards::Ids()[1]);
}

TEST_F(DesktopServicesTest, NotificationsAreAFileCancelledAtStart) {
    TestSupport::TempFolder folder;
    {
        DesktopServices services({}, folder.Path().string());
        NotificationController controller;
        controller.ScheduleNotification("end_of_the_queue", "done", "come", {}, 90.0f);
        for (const char* id : {"reminder_1", "reminder_2", "reminder_3"}) {
            controller.ScheduleNotification(id, "close", "12 left", {}, 86400.0f);
        }
        // The count is taken before the scope closes, so a shortfall in the second run points to
        // saving or loading and not to scheduling.
        ASSERT_EQ(NotificationController::Service()->Scheduled().size(), 4u);
    }
    {
        DesktopServices services({}, folder.Path().string());
        ASSERT_EQ(NotificationController::Service()->Scheduled().size(), 4u);   // read back from the file
        // Reading back keeps the order of scheduling.
        EXPECT_EQ(NotificationController::Service()->Scheduled()[0].Id, "end_of_the_queue");
        NotificationController::CancelOnAppStart();
        EXPECT_TRUE(NotificationController::Service()->Scheduled().empty());
    }
    // The temporary stream closes at the end of this statement, so the broken text is on disk
    // before the next services read it. A file that does not parse must count as no notifications,
    // not stop the start.
    std::ofstream(folder.File("notifications.json")) << "{ broken";
    DesktopServices services({}, folder.Path().string());
    EXPECT_TRUE(NotificationController::Service()->Scheduled().empty());
}

} // namespace
} // namespace Keldrin
