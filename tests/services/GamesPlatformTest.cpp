/*
 * Tests sign-in, leaderboards, cloud saves and review requests as they pass from Leaderboards and
 * PlatformsFeatures to a games platform. ManualPlatform holds sign-ins and reads back so a test
 * can stop between the steps, while DesktopGamesService is run for its files, delays and conflict
 * handling. A successful sign-in starts a download of the saved game by itself, and uploads stay
 * blocked until a read has succeeded. The state is static, so the fixture resets it, and it routes
 * file access through a layer that can be told to fail.
 */
#include "core/SaveFiles.h"
#include "engine/FaultyFileSystem.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "services/DesktopGamesService.h"
#include "services/LeaderboardScreen.h"
#include "services/Leaderboards.h"
#include "services/PlatformsFeatures.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

#include <cstdlib>
#include <fstream>

namespace Keldrin {
namespace {

using Engine::FileErrorKind;
using Engine::FileOp;

// A platform whose sign-in and reads wait until the test answers them; opens and commits answer at once.
class ManualPlatform final : public IGamesPlatform {
public:
    // Kept unanswered, which leaves Leaderboards in InProcess until the test calls SignIn.
    void Authenticate(std::function<void(bool)> done) override { signIns.push_back(std::move(done)); }
    std::string UserName() const override { return "Wren"; }
    // The callback is ignored, so nothing tested with this platform may depend on a score being
    // confirmed.
    void ReportScore(const std::string& id, int64_t score, std::function<void(bool)>) override {
        scores.push_back(id + " " + std::to_string(score));
    }
    void ShowLeaderboard(const std::string& id) override { shown.push_back(id); }
    void OpenSavedGame(const std::string& name, std::function<void(SavedGameStatus)> done) override {
        calls.push_back("open " + name);
        // Answers inside the call, so when a sign-in succeeds the read is already waiting by the
        // time SignIn returns.
        done(open);
    }
    void ReadSavedGame(const std::string& name, std::function<void(SavedGameStatus, std::vector<uint8_t>)> done) override {
        calls.push_back("read " + name);
        reads.push_back(std::move(done));
    }
    void CommitSavedGame(const std::string& name, std::vector<uint8_t> data, int64_t minutes,
                         std::function<void(SavedGameStatus)> done) override {
        calls.push_back("commit " + name + " " + std::to_string(data.size()) + " bytes " + std::to_string(minutes) + " min");
        done(SavedGameStatus::Success);
    }
    // Unlike sign-ins and reads, review requests stay in the list after being answered, so a test
    // reaches the second one at index 1.
    void RequestReviewFlow(std::function<void(std::optional<ReviewInfo>)> done) override { reviews.push_back(std::move(done)); }
    void LaunchReviewFlow(const ReviewInfo& info, std::function<void()>) override { launched.push_back(info.Id); }

    // Answers the oldest waiting sign-in. The callback is moved out and its slot erased before it
    // runs, because it may call back into the platform and add to the same list. With none
    // waiting, at(0) throws and the test fails.
    void SignIn(bool success) {
        auto done = std::move(signIns.at(0));
        signIns.erase(signIns.begin());
        done(success);
    }
    // Answers the oldest waiting read in the same way as SignIn. Leaving out the data stands for a
    // saved game that is empty.
    void Read(SavedGameStatus status, std::vector<uint8_t> data = {}) {
        auto done = std::move(reads.at(0));
        reads.erase(reads.begin());
        done(status, std::move(data));
    }

    // The answer given to each open. Changing it affects later opens only, since it is read at the
    // time of the call.
    SavedGameStatus open = SavedGameStatus::Success;
    std::vector<std::function<void(bool)>> signIns;
    std::vector<std::function<void(SavedGameStatus, std::vector<uint8_t>)>> reads;
    std::vector<std::function<void(std::optional<ReviewInfo>)>> reviews;
    std::vector<std::string> scores, shown, calls, launched;
};

class GamesPlatformTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        SaveFiles::SetFolder(_dir.Path().string());
        Leaderboards::Reset();
        // Cloud save writes go through the faulty layer, so a test can make a chosen write or
        // delete fail.
        PlatformsFeatures::SetFileSystem(&_files);
        // The event is static and the handler captures this fixture, so the subscription must be
        // removed before the fixture is destroyed.
        _downloads = PlatformsFeatures::CloudSaveDownloaded.Add([this] { ++_downloaded; });
    }
    void TearDown() override {
        PlatformsFeatures::CloudSaveDownloaded.Remove(_downloads);
        // The platform and the file system pointer are let go while _files still exists; both
        // would otherwise outlast the members they were given.
        Leaderboards::SetPlatform(nullptr);
        Leaderboards::Reset();
        PlatformsFeatures::SetFileSystem(nullptr);
        SaveFiles::SetFolder(".");
        EngineFixture::TearDown();
    }
    // Installs a new platform in place of the last one and returns it for the test to control. The
    // reference is good only while that platform stays installed, because the fixture keeps a
    // plain pointer and no ownership.
    ManualPlatform& Manual() {
        auto platform = std::make_shared<ManualPlatform>();
        _manual = platform.get();
        Leaderboards::SetPlatform(platform);
        return *_manual;
    }
    // Installs a desktop platform that keeps its files in the "cloud" folder and, like the
    // downloads, works through the faulty file system.
    DesktopGamesService& Desktop(DesktopGamesSettings settings = {}) {
        auto platform = std::make_shared<DesktopGamesService>(_files, Cloud(""), settings);
        _desktop = platform.get();
        Leaderboards::SetPlatform(platform);
        return *_desktop;
    }
    // An empty name gives the cloud folder itself, without a trailing slash; "saving.cloud" gives
    // the path of that file inside it.
    std::string Cloud(const std::string& name) const { return _dir.File("cloud") + (name.empty() ? "" : "/" + name); }
    // Writes straight to disk, past the faulty layer, so preparing a file neither uses up a
    // planned failure nor adds to the call counts.
    void Put(const std::string& path, const std::string& text) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    // Reads through the plain file system, so a planned failure cannot disturb the check itself.
    std::string Text(const std::string& path) {
        std::vector<uint8_t> bytes = _local.ReadAll(path);
        return std::string(bytes.begin(), bytes.end());
    }
    std::vector<std::string> Lines(const std::string& path) {
        std::ifstream in(path);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }

    TestSupport::TempFolder _dir;
    // Must stay declared above _files, which is built on it: members are created in this order and
    // destroyed in reverse.
    Engine::LocalFileSystem _local;
    Engine::FaultyFileSystem _files{_local};
    Engine::LogCapture _log;
    ManualPlatform* _manual = nullptr;
    DesktopGamesService* _desktop = nullptr;
    // Counts announcements of a finished download. Tests compare it with exact numbers, so an
    // extra announcement fails as surely as a missing one.
    int _downloaded = 0;
    Engine::EventHandle _downloads{};
};

const std::vector<uint8_t> Bytes = {7, 8, 9};

TEST_F(GamesPlatformTest, SignInStatusesAndTheLeaderboards) {
    ManualPlatform& p = Manual();
    // The numbers themselves are fixed here, so reordering the enum fails this test even though
    // code using the names would still compile.
    EXPECT_EQ(static_cast<int>(Leaderboards::AuthStatus::Authenticated), 0);
    EXPECT_EQ(static_cast<int>(Leaderboards::AuthStatus::NotAuthenticated), 1);
    EXPECT_EQ(static_cast<int>(Leaderboards::AuthStatus::InProcess), 2);
    EXPECT_EQ(Leaderboards::GetStatus(), Leaderboards::AuthStatus::NotAuthenticated);
    // Without a sign-in the name passed in comes back; the platform's own name is used once signed
    // in.
    EXPECT_EQ(Leaderboards::GetUserName("Guest"), "Guest");

    int failures = 0;
    Leaderboards::Login([&] { ++failures; });
    EXPECT_EQ(Leaderboards::GetStatus(), Leaderboards::AuthStatus::InProcess);
    // While signing in: a report is dropped, not queued; Show and Login start nothing.
    Leaderboards::Report(12);
    Leaderboards::Show([&] { ++failures; });
    Leaderboards::Login([&] { ++failures; });
    EXPECT_EQ(p.signIns.size(), 1u);
    p.SignIn(false);
    // Three callbacks were passed but one ran: only the Login that started the attempt is told
    // about its failure.
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(Leaderboards::GetStatus(), Leaderboards::AuthStatus::NotAuthenticated);
    // Dropped for want of a sign-in, like the 12 above, which is why 14 is the only score recorded
    // at the end.
    Leaderboards::Report(13);
    EXPECT_TRUE(p.calls.empty());  // No download without a sign-in

    // The leaders button retries the sign-in and shows nothing after it; that sign-in downloads at once.
    Leaderboards::Show([&] { ++failures; });
    ASSERT_EQ(p.signIns.size(), 1u);
    p.SignIn(true);
    // Still 1, because the callback given to Show is for failure and this sign-in succeeded.
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(p.shown.empty());
    EXPECT_EQ(p.calls, (std::vector<std::string>{"open saving", "read saving"}));
    EXPECT_EQ(Leaderboards::GetUserName("Guest"), "Wren");

    // Switching affects the calls after it: both the report and the board shown use the new id.
    Leaderboards::SwitchLeaderboard(1);
    Leaderboards::Report(14);
    Leaderboards::Show();
    EXPECT_EQ(p.scores, std::vector<std::string>{"leaderboard_moon 14"});
    EXPECT_EQ(p.shown, std::vector<std::string>{"leaderboard_moon"});
}

TEST_F(GamesPlatformTest, UploadsWaitForASuccessfulRead) {
    // Each case stops the sign-in, open and read sequence at a different point. Only the last
    // completes it, and an empty saved game is enough, since what matters is that the read
    // succeeded.
    struct Case {
        const char* name;
        bool signIn;
        SavedGameStatus open;
        std::optional<SavedGameStatus> read;  // None: the read has not answered yet
        bool uploads;
    } cases[] = {
        {"before sign-in", false, SavedGameStatus::Success, std::nullopt, false},
        {"read not answered", true, SavedGameStatus::Success, std::nullopt, false},
        {"open failed", true, SavedGameStatus::TimeoutError, std::nullopt, false},
        {"read failed", true, SavedGameStatus::Success, SavedGameStatus::InternalError, false},
        {"read an empty saved game", true, SavedGameStatus::Success, SavedGameStatus::Success, true},
    };
    for (const Case& c : cases) {
        // Forgets the sign-in of the case before, so each case begins signed out with a platform
        // of its own.
        Leaderboards::Reset();
        ManualPlatform& p = Manual();
        p.open = c.open;
        Leaderboards::Login();
        if (c.signIn) {
            p.SignIn(true);
        }
        if (c.read) {
            p.Read(*c.read);
        }
        // Drops the open and read made by the sign-in, so that what is compared below comes from
        // the upload alone.
        p.calls.clear();
        // Opening works again from here on. In the "open failed" case the upload can then be held
        // back only by the missing read, not by a second failed open.
        p.open = SavedGameStatus::Success;
        PlatformsFeatures::SendCloudSave(Bytes, "saving", 42);
        std::vector<std::string> expected;
        if (c.uploads) {
            expected = {"open saving", "commit saving 3 bytes 42 min"};
        }
        EXPECT_EQ(p.calls, expected) << c.name;
        EXPECT_EQ(PlatformsFeatures::IsLoadChecked(), c.uploads) << c.name;
    }
}

TEST_F(GamesPlatformTest, ADownloadReplacesTheFileAndIsAnnounced) {
    ManualPlatform& p = Manual();
    Put(SaveFiles::Cloud(), "old copy");
    EXPECT_FALSE(PlatformsFeatures::GetCloudSave(SaveFiles::Cloud(), "saving"));  // Signed out: nothing asked
    EXPECT_TRUE(p.calls.empty());
    Leaderboards::Login();
    // Signing in already asks for the saved game, so the read answered next was started by the
    // sign-in and not by GetCloudSave.
    p.SignIn(true);
    p.Read(SavedGameStatus::InternalError);
    EXPECT_TRUE(_log.Contains("Cloud Save Read: InternalError"));
    // A failed read must leave the local copy as it was, since there is nothing to replace it
    // with.
    EXPECT_EQ(Text(SaveFiles::Cloud()), "old copy");
    EXPECT_EQ(_downloaded, 0);

    // Returns false although signed in, because the answer has not arrived yet. The result comes
    // later, through the file and the event.
    EXPECT_FALSE(PlatformsFeatures::GetCloudSave(SaveFiles::Cloud(), "saving"));
    p.Read(SavedGameStatus::Success, {'n', 'e', 'w'});
    EXPECT_TRUE(_log.Contains("Cloud Save Read: Success"));
    EXPECT_EQ(Text(SaveFiles::Cloud()), "new");
    EXPECT_EQ(_downloaded, 1);
}

TEST_F(GamesPlatformTest, AFailedDownloadWriteRemovesTheFileAndRaisesNothing) {
    ManualPlatform& p = Manual();
    Put(SaveFiles::Cloud(), "old copy");
    Leaderboards::Login();
    p.SignIn(true);
    // Both failures are set before the read is answered: the write fails first, then the attempt
    // to remove what it left.
    _files.FailNext(FileOp::Write, FileErrorKind::Io);
    _files.FailNext(FileOp::Delete, FileErrorKind::Io);  // Ignored too
    p.Read(SavedGameStatus::Success, Bytes);
    EXPECT_TRUE(_log.Contains("Couldn't write the cloud save: "));
    EXPECT_EQ(_downloaded, 0);
    // The delete failed, so the file cannot show that removal was tried; the call count does.
    EXPECT_EQ(_files.Calls(FileOp::Delete), 1);

    PlatformsFeatures::GetCloudSave(SaveFiles::Cloud(), "saving");
    // Only the write fails this time, so the delete goes through. Even the old copy is gone
    // afterwards, and still nothing is announced.
    _files.FailNext(FileOp::Write, FileErrorKind::Io);
    p.Read(SavedGameStatus::Success, Bytes);
    EXPECT_FALSE(std::filesystem::exists(SaveFiles::Cloud()));
    EXPECT_EQ(_downloaded, 0);
}

TEST_F(GamesPlatformTest, TheReviewFlowIsLaunchedOnceItsInfoArrives) {
    ManualPlatform& p = Manual();
    // The counter is static and may already have been raised by other tests, so only the
    // difference is checked.
    int requests = PlatformsFeatures::ReviewRequests();
    PlatformsFeatures::ShowRequestReview(p);
    EXPECT_EQ(PlatformsFeatures::ReviewRequests(), requests + 1);
    ASSERT_EQ(p.reviews.size(), 1u);
    // Frames pass without an answer to show that the routine goes on waiting and does not launch
    // early.
    Frames(2);
    EXPECT_TRUE(p.launched.empty());
    p.reviews[0](ReviewInfo{"flow-1"});
    EXPECT_TRUE(p.launched.empty());  // Picked up by the routine on the next frame
    Frames(1);
    EXPECT_EQ(p.launched, std::vector<std::string>{"flow-1"});

    // A request ending in an error launches nothing.
    PlatformsFeatures::ShowRequestReview(p);
    p.reviews[1](std::nullopt);
    // Enough frames for the routine to see the answer, so the unchanged list means it ended
    // without launching.
    Frames(2);
    EXPECT_EQ(p.launched, std::vector<std::string>{"flow-1"});
}

TEST_F(GamesPlatformTest, DesktopConflictKeepsTheLongerPlayedCopy) {
    struct Case {
        const char* name;
        std::optional<int> baseMinutes;      // None: no base copy
        std::optional<int> conflictMinutes;  // None: no conflict copy
        const char* kept;                    // The bytes read afterwards
    } cases[] = {
        {"base only", 30, std::nullopt, "base"},
        {"longer conflict", 30, 31, "conflict"},
        {"tie", 30, 30, "base"},
        {"shorter conflict", 30, 29, "base"},
        {"conflict only", std::nullopt, 5, "conflict"},
    };
    for (const Case& c : cases) {
        // Copies left by the case before would otherwise turn "base only" or "conflict only" into
        // a conflict.
        std::filesystem::remove_all(Cloud(""));
        if (c.baseMinutes) {
            Put(Cloud("saving.cloud"), "base");
            Put(Cloud("saving.cloud.json"), "{\"played_minutes\": " + std::to_string(*c.baseMinutes) + "}");
        }
        if (c.conflictMinutes) {
            Put(Cloud("saving.conflict.cloud"), "conflict");
            Put(Cloud("saving.conflict.cloud.json"), "{\"played_minutes\": " + std::to_string(*c.conflictMinutes) + "}");
        }
        DesktopGamesService& games = Desktop();
        // Saved games need a sign-in first. The empty callback means the test does not wait for
        // the answer beyond the next frame.
        games.Authenticate({});
        Frames(1);
        std::vector<std::string> steps;
        games.OpenSavedGame("saving", [&](SavedGameStatus s) { steps.push_back(std::string("open ") + SavedGameStatusName(s)); });
        games.ReadSavedGame("saving", [&](SavedGameStatus s, std::vector<uint8_t> d) {
            steps.push_back(std::string("read ") + SavedGameStatusName(s) + " " + std::string(d.begin(), d.end()));
        });
        Frames(1);
        // Also checks that the open is answered ahead of the read, and that the read already sees
        // the copy that was kept.
        EXPECT_EQ(steps, (std::vector<std::string>{"open Success", std::string("read Success ") + c.kept})) << c.name;
        EXPECT_FALSE(std::filesystem::exists(Cloud("saving.conflict.cloud"))) << c.name;
        EXPECT_FALSE(std::filesystem::exists(Cloud("saving.conflict.cloud.json"))) << c.name;
        // The played minutes must go with the bytes. With 30 against 31 the conflict copy wins and
        // the file says 31; with 30 against 30 the base stays. The comparison includes the space
        // after the colon, so the kept file has to be carried over as it was written.
        int keptMinutes = std::string(c.kept) == "base" ? *c.baseMinutes : *c.conflictMinutes;
        EXPECT_EQ(Text(Cloud("saving.cloud.json")), "{\"played_minutes\": " + std::to_string(keptMinutes) + "}") << c.name;
    }
}

TEST_F(GamesPlatformTest, DesktopAnswersAsSetAndLater) {
    DesktopGamesSettings settings;
    settings.SignInDelay = 0.5;
    settings.SavedGamesDelay = 0.2;
    settings.Read = SavedGameStatus::InternalError;
    settings.Commit = SavedGameStatus::TimeoutError;
    DesktopGamesService& games = Desktop(settings);
    Leaderboards::Login();
    // A frame is 0.1 s here, so four leave the 0.5 s sign-in unanswered and the fifth completes
    // it.
    Frames(4);  // 0.4 s
    EXPECT_EQ(Leaderboards::GetStatus(), Leaderboards::AuthStatus::InProcess);
    Frames(1);
    EXPECT_EQ(Leaderboards::GetStatus(), Leaderboards::AuthStatus::Authenticated);
    // Gives 0.5 s to the download started by the sign-in, enough for an open and a read even at
    // 0.2 s each.
    Frames(5);
    EXPECT_TRUE(_log.Contains("Cloud Save Read: InternalError"));
    EXPECT_FALSE(PlatformsFeatures::IsLoadChecked());
    std::vector<std::string> answers;
    // Called on the platform directly, because PlatformsFeatures would hold the upload back after
    // the failed read.
    games.CommitSavedGame("saving", Bytes, 3, [&](SavedGameStatus s) { answers.push_back(SavedGameStatusName(s)); });
    Frames(1);
    EXPECT_TRUE(answers.empty());
    Frames(2);
    EXPECT_EQ(answers, std::vector<std::string>{"TimeoutError"});
    // A commit set to fail must not write the file either, or a later read would find data
    // reported as not saved.
    EXPECT_FALSE(std::filesystem::exists(Cloud("saving.cloud")));

    Leaderboards::Report(20);
    Leaderboards::Report(18);
    EXPECT_EQ(Lines(Cloud("scores.jsonl")), (std::vector<std::string>{R"({"leaderboard":"leaderboard_earth","score":20})",
                                                R"({"leaderboard":"leaderboard_earth","score":18})"}));
    // Both scores are on file in the order sent, but the best is the highest, 20, and not the
    // latest, 18. A board without scores gives no value, not 0.
    EXPECT_EQ(games.BestScore("leaderboard_earth"), 20);
    EXPECT_EQ(games.BestScore("leaderboard_moon"), std::nullopt);
    EXPECT_EQ(Leaderboards::GetUserName("Guest"), "Player");

    PlatformsFeatures::ShowRequestReview(games);
    // One frame is for the platform's answer and one for the routine to pick it up. The launch
    // must carry the same info id as the request.
    Frames(2);
    EXPECT_EQ(Lines(Cloud("review.jsonl")), (std::vector<std::string>{R"({"event":"request","info":"review-1"})",
                                                R"({"event":"launch","info":"review-1"})"}));
}

TEST_F(GamesPlatformTest, DesktopSignInThatHangsNeverAnswers) {
    DesktopGamesSettings settings;
    settings.SignInHangs = true;
    DesktopGamesService& games = Desktop(settings);
    int failures = 0;
    Leaderboards::Login([&] { ++failures; });
    // Fifty frames are 5 s, and the state is still InProcess: there is no time-out that turns a
    // silent platform into a failure.
    Frames(50);
    EXPECT_EQ(Leaderboards::GetStatus(), Leaderboards::AuthStatus::InProcess);
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(games.SignInAttempts(), 1);
}

TEST_F(GamesPlatformTest, TheLeaderboardScreenShowsTheBestScoreAndClosesOnTheBackKey) {
    // The resource root is global, so it is remembered here and put back at the end of the test.
    std::string root = Engine::Resources::Root();
    if (const char* shipped = std::getenv("KELDRIN_RESOURCES")) {
        Engine::Resources::SetRoot(shipped);
    }
    auto* events = &Engine::GameObject::Create("EventSystem").AddComponent<Engine::UI::EventSystem>();
    DesktopGamesSettings settings;
    settings.UserName = "Wren";
    Desktop(settings);
    // The screen asks for its texts by key. An unknown key comes back in brackets, so a wrong one
    // would show up in BoardText.
    LeaderboardScreen::SetTexts([](const std::string& key) { return key == "earth" ? "EARTH" : key == "moon" ? "MOON" : "[" + key + "]"; });
    Leaderboards::Show();  // Signs in instead
    // This frame completes the sign-in. No screen may open then, since a Show made while signed
    // out is not remembered.
    Frames(1);
    EXPECT_EQ(LeaderboardScreen::Current(), nullptr);
    Leaderboards::Report(20);
    Leaderboards::Report(18);
    Leaderboards::Show();
    LeaderboardScreen* screen = LeaderboardScreen::Current();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->GetGameObject().GetComponent<Engine::UI::Canvas>()->SortingOrder(), LeaderboardScreen::SortingOrder);
    EXPECT_EQ(screen->BoardText(), "EARTH");
    EXPECT_EQ(screen->PlayerText(), "Wren");
    EXPECT_EQ(screen->BestText(), "20");
    // The key is queued before the frame because the event system handles its input during one.
    events->QueueBackKey();
    Frames(1);
    EXPECT_EQ(LeaderboardScreen::Current(), nullptr);
    EXPECT_FALSE(events->BackKeyReleased());  // Taken: nothing below sees it

    Leaderboards::SwitchLeaderboard(1);
    Leaderboards::Show();
    screen = LeaderboardScreen::Current();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->BoardText(), "MOON");
    // The scores 20 and 18 went to the first board. This one has none, which shows as "-" and not
    // as 0.
    EXPECT_EQ(screen->BestText(), "-");
    // The path depends on the names of the objects in the screen, so renaming one of them breaks
    // this lookup.
    Engine::Transform* close = screen->GetGameObject().GetTransform().Find("Leaderboard/Panel/Close");
    ASSERT_NE(close, nullptr);
    auto* button = close->GetGameObject().GetComponent<Engine::UI::Button>();
    ASSERT_NE(button, nullptr);
    button->InvokeClick();
    Frames(1);
    EXPECT_EQ(LeaderboardScreen::Current(), nullptr);
    // The text function is static and would otherwise stay in use after this test.
    LeaderboardScreen::SetTexts({});
    Engine::Resources::SetRoot(root);
}

} // namespace
} // namespace Keldrin
