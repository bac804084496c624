/*
 * Drives SaveStorage against real files in a temporary folder, with injected file faults, a
 * recording games service in place of the cloud, and a clock that the tests move by hand. A
 * typical case puts files in place, calls Load, saves a snapshot, and then checks the files,
 * uploads, crash log and popups that result. Hard is the marker that tells one snapshot from
 * another, and the number of floors sets its progress. Asynchronous saves hand their outcome to
 * the dispatcher, so a case has to pump it with Wait before it looks at uploads or popups.
 */
#include "core/SaveStorage.h"

#include "core/SaveFiles.h"
#include "core/SaveFormat.h"
#include "engine/Container.h"
#include "engine/Dispatcher.h"
#include "engine/FaultyFileSystem.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "services/Analytics.h"
#include "services/Leaderboards.h"
#include "services/PlatformsFeatures.h"
#include "support/SaveSamples.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <future>
#include <thread>

namespace {

using namespace Keldrin;
using Engine::FileErrorKind;
using Engine::FileOp;

// Answers at once. Signed in with an empty cloud read, so uploads are let through; later reads fail
// so the storage's own download never replaces the files a case put in place.
class RecordingGamesService final : public IGamesPlatform {
public:
    void Authenticate(std::function<void(bool)> done) override { done(true); }
    std::string UserName() const override { return "Player"; }
    void ReportScore(const std::string&, int64_t, std::function<void(bool)>) override {}
    void ShowLeaderboard(const std::string&) override {}
    void OpenSavedGame(const std::string& name, std::function<void(SavedGameStatus)> done) override {
        // Kept so that LoadTable can check under which name the storage asks for its cloud copy.
        requests.push_back(name);
        done(SavedGameStatus::Success);
    }
    void ReadSavedGame(const std::string&, std::function<void(SavedGameStatus, std::vector<uint8_t>)> done) override {
        done(readsSucceed ? SavedGameStatus::Success : SavedGameStatus::InternalError, {});
    }
    void CommitSavedGame(const std::string& name, std::vector<uint8_t> data, int64_t minutes,
                         std::function<void(SavedGameStatus)> done) override {
        // The number that arrives as minutes is the progress of the snapshot: a save with five
        // floors is recorded here with progress 5.
        uploads.push_back({std::move(data), name, static_cast<int32_t>(minutes)});
        done(SavedGameStatus::Success);
    }
    void RequestReviewFlow(std::function<void(std::optional<ReviewInfo>)> done) override { done(std::nullopt); }
    void LaunchReviewFlow(const ReviewInfo&, std::function<void()>) override {}

    struct Upload {
        std::vector<uint8_t> data;
        std::string key;
        int32_t progress;
    };
    bool readsSucceed = true;
    std::vector<std::string> requests;
    std::vector<Upload> uploads;
};

// Builds a snapshot with two independent settings: hard marks which snapshot a file holds, floors
// sets its progress. The floors share the same two strings, so the string dictionary of the format
// stays tiny however many floors are asked for.
SaveData SaveWith(int hard, int floors) {
    SaveData d;
    d.Hard = hard;
    LocationSettings l;
    for (int i = 0; i < floors; ++i) {
        l.FloorsHistory.emplace_back("hall", "tier1", 0, false, false, 0, 0, false);
    }
    d.Locations.push_back(std::move(l));
    return d;
}

// Gives the bytes a save file holds for d, so that a case can put a readable file in place without
// using the storage. The progress variable is a throwaway, as callers need just the bytes.
std::vector<uint8_t> FileOf(const SaveData& d) {
    int32_t progress = 0;
    return SaveFormat::Write(d, progress);
}

// Gives each test its own folder and storage. Tests touch the disk through _local while the
// storage works through _fs, so putting or checking a file neither uses up a planned failure nor
// adds to the call counts of _fs.
class SaveStorageTest : public ::testing::Test {
protected:
    void SetUp() override {
        SaveFiles::SetFolder(_dir.Path().string());
        // Read before the environment variable can replace it, so that TearDown restores the root
        // that was there before the test.
        _savedRoot = Engine::Resources::Root();
        if (const char* resources = std::getenv("KELDRIN_RESOURCES")) {
            Engine::Resources::SetRoot(resources);
        }
        _localization.Init(Engine::SystemLanguage::English);
        // The thread that runs the test becomes the main thread, so outcomes of asynchronous saves
        // stay queued until the test pumps the dispatcher.
        Engine::Dispatcher::SetMainThread();
        Engine::Time::Reset();
        // With this clock, time passes just when a test calls Advance, so the pause between
        // uploads doesn't depend on how fast the machine is.
        Engine::Time::SetClock(_clock);
        Analytics::ClearCrashLog();
        Leaderboards::Reset();
        PlatformsFeatures::SetFileSystem(&_local);
        // The platform has to be in place before Login, which signs in through it.
        Leaderboards::SetPlatform(_service);
        Leaderboards::Login();
        // Clears what the empty read at login may have left, so a case that puts no cloud file
        // really starts without one. This has to come after Login.
        _local.Delete(SaveFiles::Cloud());
        _service->readsSucceed = false;
        // Forgets the requests made by the login, so those recorded from here on come from
        // storages.
        _service->requests.clear();
        _storage = SaveStorage::Make(_localization, _messages, _fs);
    }
    // Destroys the storage first, while the file system, service and clock it was made with are
    // still installed. The rest puts back process-wide state that later tests would otherwise
    // inherit.
    void TearDown() override {
        _storage.reset();
        Leaderboards::SetPlatform(nullptr);
        Leaderboards::Reset();
        PlatformsFeatures::SetFileSystem(nullptr);
        Engine::Time::SetClock(std::make_shared<Engine::SteadyClock>());
        Engine::Time::Reset();
        Engine::Resources::SetRoot(_savedRoot);
        SaveFiles::SetFolder(".");
        Analytics::ClearCrashLog();
    }

    void Put(const std::string& path, const std::vector<uint8_t>& bytes) { _local.Write(path, bytes); }
    bool Has(const std::string& path) { return _local.Exists(path); }
    // Goes through the full parser, so a matching number also shows that the file is a readable
    // save.
    int HardIn(const std::string& path) { return SaveFormat::Read(path).Hard; }
    // Runs queued main-thread actions until the task completes, and fails when the time limit runs
    // out. ASSERT_TRUE returns from this helper alone, so after a failure the calling test still
    // goes on.
    void Wait(const Engine::Task<void>& task) {
        ASSERT_TRUE(Engine::Dispatcher::RunUntil([&] { return task.IsCompleted(); }, 10.0));
    }
    std::vector<std::string> CrashLog() { return Analytics::CrashLog(); }

    TestSupport::TempFolder _dir;
    Engine::LocalFileSystem _local;
    // Wraps _local, so it has to be declared after it: members are initialised in the order of
    // declaration.
    Engine::FaultyFileSystem _fs{_local};
    std::shared_ptr<Engine::ManualClock> _clock = std::make_shared<Engine::ManualClock>();
    std::string _savedRoot;
    Localization _localization;
    MessagePopup _messages;
    std::shared_ptr<RecordingGamesService> _service = std::make_shared<RecordingGamesService>();
    Engine::LogCapture _log;
    std::unique_ptr<SaveStorage> _storage;
};

// Has to hold some bytes, because an empty file is treated differently from an unreadable one.
const std::vector<uint8_t> Corrupt = {1, 2, 3, 4, 5, 6, 7, 8, 9};
// An empty main file is passed over with no crash line and no ".corrupted" copy, and an empty
// cloud file is deleted.
const std::vector<uint8_t> Empty = {};

// Covers which file Load picks. Local files are tried in the order main, temp, backup: with main
// corrupt, a temp file of Hard 8 wins over a backup of Hard 7. The cloud copy is taken if it has
// more progress or no local file can be read: 11 floors against 10 load the cloud's Hard 2, while
// 10 against 10 keep the local Hard 1.
TEST_F(SaveStorageTest, LoadTable) {
    struct Case {
        const char* name;
        // An absent value, written {} in the rows, means that the file isn't put in place at all;
        // Empty means that it exists with no bytes.
        std::optional<std::vector<uint8_t>> main, temp, backup, cloud;
        // No value means that Load has to return nothing, as for a new game.
        std::optional<int> loadedHard;
        std::vector<std::string> crashLines;  // Prefixes, in order
        bool cloudDeleted;
        bool mainCorruptedCopy;
    } cases[] = {
        {"nothing", {}, {}, {}, {}, std::nullopt, {}, false, false},
        {"corrupt main, good backup", Corrupt, {}, FileOf(SaveWith(7, 3)), {}, 7,
            {"Couldn't load saving saving: "}, false, true},
        {"empty main, good backup", Empty, {}, FileOf(SaveWith(7, 3)), {}, 7, {}, false, false},
        {"corrupt main, good temp", Corrupt, FileOf(SaveWith(8, 3)), FileOf(SaveWith(7, 3)), {}, 8,
            {"Couldn't load saving saving: "}, false, true},
        {"cloud richer", FileOf(SaveWith(1, 10)), {}, {}, FileOf(SaveWith(2, 11)), 2, {}, false, false},
        {"cloud equal", FileOf(SaveWith(1, 10)), {}, {}, FileOf(SaveWith(2, 10)), 1, {}, false, false},
        {"cloud empty", FileOf(SaveWith(1, 10)), {}, {}, Empty, 1, {}, true, false},
        {"cloud unreadable", FileOf(SaveWith(1, 10)), {}, {}, Corrupt, 1, {"Couldn't load cloud save: "}, false, false},
        {"cloud only", {}, {}, {}, FileOf(SaveWith(2, 1)), 2, {}, false, false},
        {"all corrupt", Corrupt, Corrupt, Corrupt, {}, std::nullopt,
            {"Couldn't load saving saving: ", "Couldn't load saving temp_saving: ",
                "Couldn't load saving saving_backup: ", "All local savings are corrupted, starting a new game"},
            false, true},
        {"all local corrupt, good cloud", Corrupt, {}, Corrupt, FileOf(SaveWith(2, 1)), 2,
            {"Couldn't load saving saving: ", "Couldn't load saving saving_backup: ",
                "All local savings are corrupted, loading the cloud one"},
            false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Wipes the folder so that files left by one row, such as a ".corrupted" copy, can't
        // change the result of the next.
        std::filesystem::remove_all(_dir.Path());
        std::filesystem::create_directories(_dir.Path());
        Analytics::ClearCrashLog();
        if (c.main) Put(SaveFiles::Main(), *c.main);
        if (c.temp) Put(SaveFiles::Temp(), *c.temp);
        if (c.backup) Put(SaveFiles::Backup(), *c.backup);
        if (c.cloud) Put(SaveFiles::Cloud(), *c.cloud);
        // A new storage for the row, made once its files are in place, so nothing remembered from
        // an earlier load plays a part.
        auto storage = SaveStorage::Make(_localization, _messages, _fs);
        std::optional<SaveData> loaded = storage->Load();
        // Ends the table on a mismatch, which is what makes reading loadedHard below valid
        // whenever something was loaded.
        ASSERT_EQ(loaded.has_value(), c.loadedHard.has_value());
        if (loaded) {
            EXPECT_EQ(loaded->Hard, *c.loadedHard);
        }
        auto lines = CrashLog();
        ASSERT_EQ(lines.size(), c.crashLines.size());
        for (size_t i = 0; i < lines.size(); ++i) {
            // Searching backwards from position 0 can match just at the start, so a result of 0
            // means that the line begins with the expected prefix. Details after the prefix are
            // left unchecked.
            EXPECT_EQ(lines[i].rfind(c.crashLines[i], 0), 0u) << lines[i];
        }
        // Load must not create a cloud file, and must not remove one except in the row where it is
        // empty. Even an unreadable cloud copy stays.
        EXPECT_EQ(Has(SaveFiles::Cloud()), c.cloud.has_value() && !c.cloudDeleted);
        EXPECT_EQ(Has(SaveFiles::Main() + ".corrupted"), c.mainCorruptedCopy);
        if (c.mainCorruptedCopy) {
            // The copy must hold the unreadable bytes unchanged.
            EXPECT_EQ(_local.ReadAll(SaveFiles::Main() + ".corrupted"), *c.main);
        }
        // Files that can't be read while loading leave lines in the crash log but raise no crash
        // report.
        EXPECT_TRUE(Analytics::CrashReports().empty());
    }
    EXPECT_FALSE(_service->requests.empty());
    EXPECT_EQ(_service->requests.back(), "saving");
}

// With nothing found by Load, uploads are held back until the cloud has been heard from. There is
// also no older main file to keep, so the temp file simply becomes the main one and no backup
// appears.
TEST_F(SaveStorageTest, FirstWriteMovesTheTempFileAndUploadsNothingWhileHeld) {
    EXPECT_FALSE(_storage->Load().has_value());
    _storage->Save(SaveWith(1, 2));
    EXPECT_EQ(HardIn(SaveFiles::Main()), 1);
    EXPECT_FALSE(Has(SaveFiles::Temp()));
    EXPECT_FALSE(Has(SaveFiles::Backup()));
    EXPECT_TRUE(_service->uploads.empty());
    // A rename changes the directory, not the file, so the directory needs its own sync for the
    // new name to survive a power cut.
    EXPECT_GE(_fs.Calls(FileOp::SyncDirectory), 1);
}

// Once a save has been loaded, uploads go out. The old main file with Hard 1 becomes the backup,
// Hard 2 takes its place, and the upload must match the new file byte for byte, with progress 5
// for its five floors.
TEST_F(SaveStorageTest, LaterWriteKeepsTheBackupAndUploadsTheVerifiedBytes) {
    Put(SaveFiles::Main(), FileOf(SaveWith(1, 1)));
    ASSERT_TRUE(_storage->Load().has_value());
    _storage->Save(SaveWith(2, 5));
    EXPECT_EQ(HardIn(SaveFiles::Main()), 2);
    EXPECT_EQ(HardIn(SaveFiles::Backup()), 1);
    EXPECT_FALSE(Has(SaveFiles::Temp()));
    ASSERT_EQ(_service->uploads.size(), 1u);
    EXPECT_EQ(_service->uploads[0].data, _local.ReadAll(SaveFiles::Main()));
    EXPECT_EQ(_service->uploads[0].key, "saving");
    EXPECT_EQ(_service->uploads[0].progress, 5);
}

// The storage compares what it wrote with the snapshot before replacing the main file. A mismatch
// therefore leaves Hard 1 in place, keeps the damaged temp file on disk and sends nothing to the
// cloud.
TEST_F(SaveStorageTest, VerificationFailureKeepsTheMainFile) {
    Put(SaveFiles::Main(), FileOf(SaveWith(1, 1)));
    _storage->Load();
    // Armed after Load, so the damage falls on the first write of the next save.
    _fs.CorruptNextWrites(1);
    _storage->Save(SaveWith(2, 1));
    EXPECT_EQ(HardIn(SaveFiles::Main()), 1);
    EXPECT_TRUE(Has(SaveFiles::Temp()));
    auto lines = CrashLog();
    ASSERT_FALSE(lines.empty());
    // The first line names the operation that failed; the reason is looked up in the crash report.
    EXPECT_EQ(lines[0], "persistent_manager.save");
    ASSERT_EQ(Analytics::CrashReports().size(), 1u);
    EXPECT_NE(Analytics::CrashReports()[0].find("Saving verification failed: written data differs from the snapshot"),
        std::string::npos);
    EXPECT_TRUE(_log.Contains("Saving verification failed"));
    EXPECT_TRUE(_service->uploads.empty());
    // The next write goes through.
    _storage->Save(SaveWith(3, 1));
    // The damaged temp file left by the failed save must not stand in the way of this one.
    EXPECT_EQ(HardIn(SaveFiles::Main()), 3);
}

// When the rename fails, the content is copied instead. A copy leaves its source behind, so the
// temp file is expected to be there, unlike after a normal save. The second pass also shows that
// such a leftover does no harm.
TEST_F(SaveStorageTest, FailedReplaceFallsBackToACopy) {
    Put(SaveFiles::Main(), FileOf(SaveWith(1, 1)));
    _storage->Load();
    for (FileErrorKind kind : {FileErrorKind::Io, FileErrorKind::CrossDevice}) {
        _fs.FailNext(FileOp::Rename, kind);
        // A different Hard in each pass proves that the pass wrote its own snapshot: 2 after the
        // Io failure, 3 after the CrossDevice one.
        _storage->Save(SaveWith(kind == FileErrorKind::Io ? 2 : 3, 1));
        EXPECT_EQ(HardIn(SaveFiles::Main()), kind == FileErrorKind::Io ? 2 : 3);
        EXPECT_TRUE(Has(SaveFiles::Temp()));
    }
    // One log line for each failed rename, and nothing in the crash log, because both saves still
    // succeeded.
    EXPECT_EQ(_log.Count("File.Replace failed, falling back to copy: "), 2u);
    EXPECT_TRUE(CrashLog().empty());
}

// A full disk is shown to the player and not treated as a crash. Both saves fail at their write,
// so the main file keeps Hard 1.
TEST_F(SaveStorageTest, DiskFullTwiceShowsOnePopupAndLogsNothing) {
    Put(SaveFiles::Main(), FileOf(SaveWith(1, 1)));
    _storage->Load();
    // Drops what the load logged, so the check for "[SaveStorage]" lines below concerns the two
    // saves alone.
    _log.Clear();
    _fs.FailNext(FileOp::Write, FileErrorKind::DiskFull, 2);
    _storage->Save(SaveWith(2, 1));
    _storage->Save(SaveWith(3, 1));
    EXPECT_TRUE(_messages.IsShown());
    EXPECT_EQ(_messages.Title(), _localization["disk_full"]);
    EXPECT_EQ(_messages.Message(), _localization["not_enough_space"]);
    // Nothing waiting behind the shown popup means that the second failure didn't queue another
    // one.
    EXPECT_EQ(_messages.Waiting(), 0u);
    EXPECT_TRUE(CrashLog().empty());
    EXPECT_TRUE(Analytics::CrashReports().empty());
    EXPECT_FALSE(_log.Contains("[SaveStorage]"));
    EXPECT_EQ(HardIn(SaveFiles::Main()), 1);
}

// The counterpart of the full disk: a failed sync with the kind Io gives two crash-log lines, the
// operation and then the error, along with one crash report and no popup.
TEST_F(SaveStorageTest, OtherWriteErrorsAreReported) {
    Put(SaveFiles::Main(), FileOf(SaveWith(1, 1)));
    _storage->Load();
    _fs.FailNext(FileOp::SyncFile, FileErrorKind::Io);
    _storage->Save(SaveWith(2, 1));
    auto lines = CrashLog();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "persistent_manager.save");
    EXPECT_NE(lines[1].find("Engine::FileError"), std::string::npos);
    EXPECT_EQ(Analytics::CrashReports().size(), 1u);
    EXPECT_FALSE(_messages.IsShown());
}

// A snapshot that the format refuses must fail before a file is touched, so neither refusal may
// change the main file, and a valid save must work afterwards.
TEST_F(SaveStorageTest, RefusedSerialisationWritesNothingAndKeepsTheGenerations) {
    Put(SaveFiles::Main(), FileOf(SaveWith(1, 1)));
    _storage->Load();
    SaveData bad = SaveWith(2, 1);
    bad.LastLocation = 300;
    _storage->Save(bad);
    EXPECT_EQ(HardIn(SaveFiles::Main()), 1);
    // The file put in place above went through _local, so it isn't counted here.
    EXPECT_EQ(_fs.Calls(FileOp::Write), 0);
    ASSERT_EQ(Analytics::CrashReports().size(), 1u);
    EXPECT_NE(Analytics::CrashReports()[0].find("LastLocation"), std::string::npos);
    SaveData tooManyNames = SaveWith(4, 0);
    // The names l0 to l255 are 256 different strings, one more than the dictionary takes even
    // before "p" is counted.
    for (int i = 0; i < 256; ++i) {
        tooManyNames.Locations[0].FloorsHistory.emplace_back("l" + std::to_string(i), "p", 0, false, false, 0, 0, false);
    }
    _storage->Save(tooManyNames);
    EXPECT_EQ(HardIn(SaveFiles::Main()), 1);
    EXPECT_NE(Analytics::CrashReports().back().find("Saving dictionary can't contain more than 255 strings"),
        std::string::npos);
    _storage->Save(SaveWith(3, 1));
    EXPECT_EQ(HardIn(SaveFiles::Main()), 3);
}

// The upload and the popup are checked right after Wait, so a task may complete only once its
// outcome has been handled on the main thread, not when the file is written.
TEST_F(SaveStorageTest, AsyncSaveWritesOnAPoolThreadAndReportsOnTheMainThread) {
    Put(SaveFiles::Main(), FileOf(SaveWith(1, 1)));
    _storage->Load();
    auto task = _storage->SaveAsync(SaveWith(2, 3));
    Wait(task);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(HardIn(SaveFiles::Main()), 2);
    EXPECT_EQ(_service->uploads.size(), 1u);
    _fs.FailNext(FileOp::Write, FileErrorKind::DiskFull);
    auto failing = _storage->SaveAsync(SaveWith(3, 3));
    Wait(failing);
    EXPECT_TRUE(_messages.IsShown());
}

// The older save gets generation 1 and is held in the hook while generation 2 writes Hard 20. When
// released, it must notice that it was overtaken and write nothing: main stays 20, the backup
// stays 1, and one write is counted in all.
TEST_F(SaveStorageTest, OvertakenWriteIsSkipped) {
    Put(SaveFiles::Main(), FileOf(SaveWith(1, 1)));
    _storage->Load();
    std::promise<void> newerDone;
    std::shared_future<void> newerDoneFuture = newerDone.get_future().share();
    // The older write reaches the lock only once the newer one is written and its outcome handled.
    _storage->SetBeforeFileLockHook([&](int64_t generation) {
        // Blocks the thread of the older save, so the newer one needs a second pool thread to get
        // through.
        if (generation == 1) {
            newerDoneFuture.wait();
        }
    });
    // Generations follow the order of the calls, not the order in which the threads run, so this
    // save is number 1 every time.
    auto older = _storage->SaveAsync(SaveWith(10, 1));
    auto newer = _storage->SaveAsync(SaveWith(20, 1));
    Wait(newer);
    ASSERT_EQ(_service->uploads.size(), 1u);
    // Past the upload period, so only the skip keeps the older snapshot from the cloud.
    _clock->Advance(SaveStorage::AndroidCloudSavePeriod + 1.0);
    newerDone.set_value();
    Wait(older);
    EXPECT_EQ(HardIn(SaveFiles::Main()), 20);
    EXPECT_EQ(HardIn(SaveFiles::Backup()), 1);
    EXPECT_EQ(_fs.Calls(FileOp::Write), 1);
    EXPECT_TRUE(CrashLog().empty());
    ASSERT_EQ(_service->uploads.size(), 1u);
    EXPECT_EQ(SaveFormat::ReadBytes(_service->uploads[0].data).Hard, 20);
}

// Waits without draining until that many actions are queued for the main thread.
bool WaitForPending(size_t count) {
    // Uses the real clock, because the fixture's own clock stands still until a test advances it.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (Engine::Dispatcher::Pending() < count) {
        if (std::chrono::steady_clock::now() > until) {
            return false;
        }
        std::this_thread::yield();
    }
    return true;
}

// Here the older snapshot does reach the disk, unlike in the case above, but is out of date by the
// time its outcome runs. Only the newer one may be uploaded.
TEST_F(SaveStorageTest, SnapshotOvertakenAfterItsWriteIsNotUploaded) {
    Put(SaveFiles::Main(), FileOf(SaveWith(1, 1)));
    _storage->Load();
    // Both writes finish before either outcome runs, the older's first; no upload happened yet, so
    // the period does not hide an upload of the older one.
    auto older = _storage->SaveAsync(SaveWith(10, 1));
    // A queued action means that the older write is over and its outcome is waiting. Starting the
    // newer save only now fixes the order of the two writes.
    ASSERT_TRUE(WaitForPending(1));
    auto newer = _storage->SaveAsync(SaveWith(20, 2));
    ASSERT_TRUE(WaitForPending(2));
    Wait(older);
    Wait(newer);
    EXPECT_EQ(HardIn(SaveFiles::Main()), 20);
    // The older save replaced Hard 1 with 10, then the newer one moved 10 to the backup.
    EXPECT_EQ(HardIn(SaveFiles::Backup()), 10);
    ASSERT_EQ(_service->uploads.size(), 1u);
    EXPECT_EQ(SaveFormat::ReadBytes(_service->uploads[0].data).Hard, 20);
    EXPECT_EQ(_service->uploads[0].progress, 2);
}

// Destruction has to wait for a write under way, since that write uses the storage, and then drop
// the outcome. The armed failure makes this visible: a delivered outcome would show the disk-full
// popup.
TEST_F(SaveStorageTest, DestroyingTheStorageWaitsForTheWriteAndDropsItsOutcome) {
    Put(SaveFiles::Main(), FileOf(SaveWith(1, 1)));
    _storage->Load();
    std::promise<void> entered;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    _storage->SetBeforeFileLockHook([&](int64_t) {
        // A promise can be fulfilled just once, so this hook suits a single save.
        entered.set_value();
        released.wait();
    });
    _fs.FailNext(FileOp::Write, FileErrorKind::DiskFull);
    auto task = _storage->SaveAsync(SaveWith(2, 1));
    // Makes sure that the save is really running before the storage is destroyed.
    entered.get_future().wait();
    // Has to come before the reset: the reset waits for the write, and the write waits for this.
    release.set_value();
    _storage.reset();
    // The task must still complete after its storage is gone, or code waiting for it would hang.
    Wait(task);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_FALSE(_messages.IsShown());
    EXPECT_EQ(_fs.Calls(FileOp::Write), 1);
}

// The first save uploads, the second comes 10 seconds later and is held back, and the third comes
// 30.5 seconds after the upload and goes out with Hard 4. The time scale of zero would freeze
// scaled time, so the pause has to be measured by the unscaled clock.
TEST_F(SaveStorageTest, UploadsAreThrottledByRealTimeEvenAtTimeScaleZero) {
    Put(SaveFiles::Main(), FileOf(SaveWith(1, 1)));
    _storage->Load();
    Engine::Time::SetTimeScale(0.0f);
    _clock->Advance(100.0);
    _storage->Save(SaveWith(2, 1));
    EXPECT_EQ(_service->uploads.size(), 1u);
    _clock->Advance(10.0);
    _storage->Save(SaveWith(3, 1));
    EXPECT_EQ(_service->uploads.size(), 1u);
    _clock->Advance(20.5);
    _storage->Save(SaveWith(4, 1));
    ASSERT_EQ(_service->uploads.size(), 2u);
    EXPECT_EQ(SaveFormat::ReadBytes(_service->uploads[1].data).Hard, 4);
}

// Announces three cloud files in turn. A readable one reaches the listeners, an empty one is
// deleted without a call, and a corrupt one stays on disk and raises a crash report, where Load
// would just add a crash-log line.
TEST_F(SaveStorageTest, LateCloudCopyReachesTheListeners) {
    std::vector<int> received;
    _storage->CloudSaveLoaded.Add([&](const SaveData& d) { received.push_back(d.Hard); });
    Put(SaveFiles::Cloud(), FileOf(SaveWith(5, 2)));
    PlatformsFeatures::CloudSaveDownloaded.Raise();
    EXPECT_EQ(received, (std::vector<int>{5}));

    Put(SaveFiles::Cloud(), Empty);
    PlatformsFeatures::CloudSaveDownloaded.Raise();
    EXPECT_FALSE(Has(SaveFiles::Cloud()));

    Put(SaveFiles::Cloud(), Corrupt);
    PlatformsFeatures::CloudSaveDownloaded.Raise();
    EXPECT_EQ(received.size(), 1u);
    EXPECT_EQ(Analytics::CrashReports().size(), 1u);
    EXPECT_TRUE(Has(SaveFiles::Cloud()));
}

// The announcement ends the hold even though no cloud file is there. The snapshot saved during the
// hold isn't sent afterwards: the single upload comes from the second save.
TEST_F(SaveStorageTest, CloudDownloadReleasesTheUploadHold) {
    EXPECT_FALSE(_storage->Load().has_value());
    _storage->Save(SaveWith(1, 1));
    EXPECT_TRUE(_service->uploads.empty());
    PlatformsFeatures::CloudSaveDownloaded.Raise();
    _storage->Save(SaveWith(2, 1));
    EXPECT_EQ(_service->uploads.size(), 1u);
}

TEST_F(SaveStorageTest, DisposeStopsListening) {
    int received = 0;
    _storage->CloudSaveLoaded.Add([&](const SaveData&) { ++received; });
    // Readable and in place, so a storage still listening would call the handler.
    Put(SaveFiles::Cloud(), FileOf(SaveWith(5, 2)));
    _storage->Dispose();
    PlatformsFeatures::CloudSaveDownloaded.Raise();
    EXPECT_EQ(received, 0);
}

// The tournament file follows simpler rules than the main save: it gets no backup and no
// ".corrupted" copy, and a missing file counts as no tournament, with nothing logged.
TEST_F(SaveStorageTest, TournamentFile) {
    EXPECT_FALSE(_storage->LoadTournament().has_value());
    EXPECT_TRUE(CrashLog().empty());
    EXPECT_FALSE(_log.Contains("tsaving"));

    TournamentFeature::Tournament t(12, 60.0f, 1.0f, 0.5f, {TournamentFeature::Player(1, 2, "You", true)}, false);
    _storage->SaveTournament(t);
    // Comparing an optional with a plain value also fails when nothing was loaded.
    EXPECT_EQ(_storage->LoadTournament(), t);
    TournamentFeature::Tournament later(13, 60.0f, 1.0f, 0.5f, {}, true);
    Wait(_storage->SaveTournamentAsync(later));
    EXPECT_EQ(_storage->LoadTournament(), later);
    EXPECT_FALSE(Has(SaveFiles::TempTournament()));
    EXPECT_FALSE(Has(SaveFiles::Tournament() + "_backup"));

    Put(SaveFiles::Tournament(), Corrupt);
    EXPECT_FALSE(_storage->LoadTournament().has_value());
    auto lines = CrashLog();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("Couldn't load tournament saving: ", 0), 0u);
    EXPECT_FALSE(Has(SaveFiles::Tournament() + ".corrupted"));

    _fs.FailNext(FileOp::SyncFile, FileErrorKind::Io);
    _storage->SaveTournament(t);
    // Entry 0 is still the line from the corrupt load above.
    EXPECT_EQ(CrashLog()[1], "persistent_manager.save_tournament");
}

// One sequence numbers both kinds of save, starting at 1; Load takes no number.
TEST_F(SaveStorageTest, MainAndTournamentShareTheGenerationCounter) {
    Put(SaveFiles::Main(), FileOf(SaveWith(1, 1)));
    _storage->Load();
    std::vector<int64_t> generations;
    _storage->SetBeforeFileLockHook([&](int64_t g) { generations.push_back(g); });
    _storage->Save(SaveWith(2, 1));
    _storage->SaveTournament(TournamentFeature::Tournament(1, 1.0f, 1.0f, 1.0f, {}, false));
    _storage->Save(SaveWith(3, 1));
    EXPECT_EQ(generations, (std::vector<int64_t>{1, 2, 3}));
}

// Leaving the inner block destroys the scope, which has to dispose the storage it made. The cloud
// file is still there at the second announcement, so the count would reach 2 if that storage were
// still listening.
TEST_F(SaveStorageTest, TheContainerMakesAndDisposesIt) {
    int received = 0;
    {
        Engine::Scope scope;
        scope.Build([&](Engine::ContainerBuilder& b) {
            b.RegisterInstance(_localization);
            b.RegisterInstance(_messages);
            b.Register<SaveStorage>();
        });
        scope.GetResolver().Resolve<SaveStorage>().CloudSaveLoaded.Add([&](const SaveData&) { ++received; });
        Put(SaveFiles::Cloud(), FileOf(SaveWith(5, 2)));
        PlatformsFeatures::CloudSaveDownloaded.Raise();
        EXPECT_EQ(received, 1);
    }
    PlatformsFeatures::CloudSaveDownloaded.Raise();
    EXPECT_EQ(received, 1);
}

// A missing file gives no value, while an empty one gives an empty string. The rows cover each
// padding length, from none for three bytes to two signs for one, and bytes above 127.
TEST_F(SaveStorageTest, SavingAsBase64) {
    EXPECT_FALSE(_storage->ReadSavingAsBase64().has_value());
    struct Case {
        std::string bytes, base64;
    } cases[] = {{"Man", "TWFu"}, {"Ma", "TWE="}, {"M", "TQ=="}, {"", ""}, {"\xFF\xFE\xFD\xFC", "//79/A=="}};
    for (const Case& c : cases) {
        Put(SaveFiles::Main(), std::vector<uint8_t>(c.bytes.begin(), c.bytes.end()));
        EXPECT_EQ(_storage->ReadSavingAsBase64(), c.base64);
    }
}

TEST_F(SaveStorageTest, SaveFilesHelpers) {
    EXPECT_FALSE(SaveFiles::HasMain(_fs));
    Put(SaveFiles::Main(), {1});
    Put(SaveFiles::Cloud(), {1});
    EXPECT_TRUE(SaveFiles::HasMain(_fs));
    std::string imported = SaveFiles::WriteImported(std::vector<uint8_t>{7, 8}, _fs);
    EXPECT_EQ(Engine::FileName(imported).rfind("saving_", 0), 0u);
    // The date and time vary, so only the length of the name is compared with the pattern.
    EXPECT_EQ(Engine::FileName(imported).size(), std::string("saving_dd_MM_yyyy_HH-mm-ss").size());
    EXPECT_EQ(_local.ReadAll(imported), (std::vector<uint8_t>{7, 8}));
    SaveFiles::DeleteAll(_fs);
    EXPECT_FALSE(Has(SaveFiles::Main()));
    EXPECT_TRUE(_log.Contains("[SaveFiles] Deleted: " + SaveFiles::Main()));
    // Just the main and cloud files exist here, so the temp file stands for those that are skipped
    // without an error.
    EXPECT_TRUE(_log.Contains("[SaveFiles] Skipped (not found): " + SaveFiles::Temp()));
    EXPECT_TRUE(_log.Contains("[SaveFiles] Deleted: " + SaveFiles::Cloud()));
}

} // namespace
