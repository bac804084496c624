/*
 * Runs the real game scene over a temporary data folder and follows the levels controller through
 * loading, saving, the end of a floor, a change of location and the return from the background. A
 * test writes a save, starts a run with or without the loopback time server, advances frames by
 * hand, then reads the services or the file on disk. The save must be written before StartGame,
 * which loads it. EndRun allows several runs in one test, which is how restored state and tables
 * of cases are checked. The later fixtures build on the first one and add blocks, notifications,
 * analytics and tournaments.
 */
#include "core/LevelsController.h"

#include "core/AmbientMusic.h"
#include "core/Economy.h"
#include "core/Extensions.h"
#include "core/GameController.h"
#include "core/LocalSettings.h"
#include "core/SaveFiles.h"
#include "core/SaveFormat.h"
#include "core/SoundController.h"
#include "core/StartupFixture.h"
#include "core/Vibration.h"
#include "engine/Dispatcher.h"
#include "engine/Files.h"
#include "engine/Random.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/RenderSettings.h"
#include "features/BoosterFeatures.h"
#include "features/DoubleMoneyFeature.h"
#include "features/DoubleSpeedFeature.h"
#include "features/DroneFeature.h"
#include "features/HoldManagerFeature.h"
#include "features/Map.h"
#include "features/MilestonesSystem.h"
#include "features/OfflineProgressSystem.h"
#include "features/ServerTimeClient.h"
#include "features/SpeedFeature.h"
#include "features/TournamentFeature.h"
#include "services/Ads.h"
#include "services/FileNotificationsService.h"
#include "services/IAdsService.h"
#include "services/InterstitialPolicy.h"
#include "support/AnalyticsRecords.h"
#include "services/Leaderboards.h"
#include "tower/EarthLocationFlow.h"
#include "tower/TowerEnvironment.h"
#include "ui/UIController.h"
#include "services/PlatformsFeatures.h"
#include "support/SaveSamples.h"
#include "support/TempFolder.h"
#include "tools/timeserver/TimeServer.h"
#include "tower/ILocationFlow.h"
#include "tower/LightController.h"
#include "tower/MeshController.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string_view>

namespace Keldrin {
namespace {

// Time stamps are whole ticks, so fractions of a second are written as a product first: 49 *
// Second / 10 is 4.9 s without any floating point.
constexpr int64_t Second = GameClock::TicksPerSecond;

// The game scene on its own over a temporary data folder, with a loopback time server.
class GameRunTest : public StartupFixture {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        // Answers and finished saves come back through the dispatcher, which WaitFor runs on this
        // thread.
        Engine::Dispatcher::SetMainThread();
        _oldFolder = SaveFiles::Folder();
        SaveFiles::SetFolder(folder.Path().string());
        server.Start();
        // This and the next line must name the same moment: the game learns the time from the
        // server, while the tests place their save stamps relative to serverTicks.
        server.SetTime(Tools::TimeOfDay{2026, 12, 26, 10, 0, 0});
        serverTicks = *ServerTimeClient::ToTicks(2026, 12, 26, 10, 0, 0);
        // The last rated level is kept in the device's settings and not in the save folder, so a
        // value left by another test would suppress the review question.
        LocalSettings::Get().SetLastRatedLevel(0);
    }
    void TearDown() override {
        // The scene goes first, while the save folder is still the temporary one, so nothing it
        // may write on its way out can land in the old folder.
        Engine::SceneManager::Reset();
        // The hook is static and a test's lambda refers to its local variables, so it must be gone
        // before another scene runs.
        LevelsController::SetReachability(nullptr);
        ServerTimeClient::SetHost({});
        SaveFiles::SetFolder(_oldFolder);
        StartupFixture::TearDown();
    }

    // Starts a run; the server answers unless `online` is false (no host: offline).
    void StartGame(bool online = true) {
        ServicesConfig config;
        config.ServerTimeHost = online ? server.BaseUrl() : std::string();
        Install(config);
        LoadGameScene();
        // This frame lasts 0.1 s. Tests that count seconds have to include it.
        Frames(1);
    }
    void WriteSave(const SaveData& save) { TestSupport::WriteSaveFile(SaveFiles::Main(), save); }
    // A save with one location, 33 gems and the tutorial done. A lastTimestamp of 0 means that no
    // time of leaving is known, and nothing is paid for time away.
    static SaveData Earth(int floors, int64_t lastTimestamp = 0) {
        SaveData save;
        save.Hard = 33;
        save.TutorialSteps = 4;
        auto earth = TestSupport::SampleLocation(0, floors, 1);
        earth.Characters.clear();
        // The tower is redrawn at load: floors of the shipped tables, the last one well under way.
        const char* layouts[] = {"hall", "apartment_a", "office_a", "garden", "gym"};
        const char* palettes[] = {"cozy", "loft", "marble"};
        for (size_t f = 0; f < earth.FloorsHistory.size(); ++f) {
            // The names repeat along the tower: floor index 7 gets layout 7 % 5 = 2, office_a, and
            // palette 7 % 3 = 1, loft.
            earth.FloorsHistory[f].LayoutName = layouts[f % 5];
            earth.FloorsHistory[f].PaletteName = palettes[f % 3];
        }
        earth.LastFloorCount = 20;
        earth.LastTimestamp = lastTimestamp;
        save.Locations.push_back(earth);
        return save;
    }
    // A tower whose floor under construction was finished with nothing queued: nothing to build.
    static SaveData FinishedEarth(int floors) {
        SaveData save = Earth(floors);
        // Far more blocks than the floor has, so the load takes it as complete. With the queue
        // emptied as well, no next floor follows.
        save.Locations[0].LastFloorCount = 100000;
        save.Locations[0].NextFloors.clear();
        return save;
    }
    // Alternates between posted work and game frames until done holds. It gives up after 200
    // rounds, about 10 s of real waiting, and returns the last answer, so a failed wait fails the
    // test instead of hanging it. The frames also move game time on, by up to 20 s at 0.1 s each,
    // so save timers can run out during a wait.
    bool WaitFor(const std::function<bool()>& done) {
        for (int i = 0; i < 200 && !done(); ++i) {
            Engine::Dispatcher::RunUntil(done, 0.05);
            Frames(1);
        }
        return done();
    }
    bool MainFileExists() { return std::filesystem::exists(SaveFiles::Main()); }

    LevelsController& Levels() { return Game<LevelsController>(); }
    GameController& Root() { return Game<GameController>(); }
    TowerState& State() { return Game<TowerState>(); }

    TestSupport::TempFolder folder;
    Tools::TimeServer server;
    int64_t serverTicks = 0;

private:
    std::string _oldFolder;
};

TEST_F(GameRunTest, NewEarthGameSavesNothingUntilTheFirstHallStep) {
    StartGame();
    ASSERT_TRUE(WaitFor([&] { return !Levels().IsLoading(); }));
    EXPECT_EQ(State().LocationName, "earth");
    EXPECT_EQ(State().Queue().Count(), 0);
    EXPECT_TRUE(Game<MeshController>().IsPaused());
    EXPECT_FALSE(Game<UIController>().IsLoadingShown());
    // Six seconds are three save periods of 2 s, so a timer that was armed unnoticed would have
    // written the file by now.
    Frames(60, 0.1);
    EXPECT_FALSE(Levels().IsSavingScheduled());
    EXPECT_FALSE(MainFileExists());

    Levels().SetTutorialStep(1);
    EXPECT_TRUE(Levels().IsSavingScheduled());
    EXPECT_TRUE(WaitFor([&] { return MainFileExists(); }));
}

TEST_F(GameRunTest, SavedGameLoadsSavesAgainAndASecondRunRestoresIt) {
    WriteSave(Earth(12));
    StartGame(false);
    // With no host to ask there is no answer to wait for, and the load is over within StartGame.
    EXPECT_FALSE(Levels().IsLoading());
    EXPECT_EQ(Root().Hard(), 33);
    EXPECT_EQ(State().LevelsCount, 12);
    EXPECT_DOUBLE_EQ(State().Points.Value, 12346.5);
    EXPECT_EQ(Game<Sequence>().GetFloorsHistory().size(), 12u);
    EXPECT_EQ(State().Queue().ToArray(), (std::vector<int32_t>{3, 0, 7}));
    EXPECT_TRUE(Levels().IsSavingScheduled());

    // Both values change before the next frame runs, so the save that shows 40 gems on disk also
    // holds the 777 points.
    State().Points = 777.0;
    Root().SetHard(40);
    // The timer's save is written in the background; until it is through, the file still gives the
    // old 33 gems.
    ASSERT_TRUE(WaitFor([&] { return SaveFormat::Read(SaveFiles::Main()).Hard == 40; }));
    EndRun();

    StartGame(false);
    EXPECT_EQ(Root().Hard(), 40);
    EXPECT_DOUBLE_EQ(State().Points.Value, 777.0);
    EXPECT_EQ(Game<Sequence>().GetFloorsHistory().size(), 12u);
}

// The loading routine for each kind of record and each way the server answers.
struct LoadCase {
    const char* name;
    int record;      // 0 new Earth, 1 new Moon, 2 existing Earth
    int server;      // 0 at once, 1 late, 2 never (fails)
};

class LoadingRoutineTest : public GameRunTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(LoadingRoutineTest, LoadsAtOnceAndFinishesWhenTheServerAnswers) {
    const LoadCase& c = GetParam();
    if (c.record == 1) {
        SaveData save = Earth(5);
        save.Locations.push_back(GameController::CreateEmptyLocation(1));
        // An index into Locations: 0 is the Earth, 1 the empty Moon added above.
        save.LastLocation = 1;
        WriteSave(save);
    } else if (c.record == 2) {
        WriteSave(Earth(5));
        // Gives this record a tournament in progress, without which the offline flag checked below
        // couldn't be set.
        TestSupport::WriteTournamentFile(SaveFiles::Tournament(), TestSupport::SampleTournament(serverTicks));
    }
    if (c.server == 1) {
        // Long enough for StartGame to return while the answer is still out, so that the waiting
        // state can be seen.
        server.SetDelay(0.3);
    } else if (c.server == 2) {
        // An error status counts as no answer: the load still ends, but the clock stays off.
        server.SetStatus(500);
    }
    StartGame();
    // Everything up to the server wait is done before the first frame ends.
    EXPECT_EQ(State().LocationName, c.record == 1 ? "moon" : "earth");
    EXPECT_EQ(State().LevelsCount, c.record == 2 ? 5 : 0);
    if (c.server == 1) {
        EXPECT_TRUE(Levels().IsLoading());
        // The loading picture covers the wait for an existing tower alone; a new location is shown
        // straight away.
        EXPECT_EQ(Game<UIController>().IsLoadingShown(), c.record == 2);
        EXPECT_FALSE(Levels().IsSavingScheduled());
    }
    ASSERT_TRUE(WaitFor([&] { return !Levels().IsLoading(); }));
    EXPECT_FALSE(Game<UIController>().IsLoadingShown());
    EXPECT_EQ(Game<GameClock>().IsStarted(), c.server != 2);
    // Only a tournament in progress can be offline.
    EXPECT_EQ(Game<TournamentFeature>().IsOffline, c.record == 2 && c.server == 2);
    // A new Earth waits for its first tutorial step before anything is saved. The other two
    // records are saved from the end of the load on, even if the server failed.
    EXPECT_EQ(Levels().IsSavingScheduled(), c.record != 0);
}

INSTANTIATE_TEST_SUITE_P(Records, LoadingRoutineTest,
    ::testing::Values(LoadCase{"NewEarthAtOnce", 0, 0}, LoadCase{"NewEarthLate", 0, 1}, LoadCase{"NewEarthNever", 0, 2},
        LoadCase{"NewMoonAtOnce", 1, 0}, LoadCase{"NewMoonLate", 1, 1}, LoadCase{"NewMoonNever", 1, 2},
        LoadCase{"ExistingAtOnce", 2, 0}, LoadCase{"ExistingLate", 2, 1}, LoadCase{"ExistingNever", 2, 2}),
    [](const ::testing::TestParamInfo<LoadCase>& p) { return std::string(p.param.name); });

TEST_F(GameRunTest, AWaitingOfflineGrantHoldsTheSaveUntilItsCoinsLand) {
    // An hour away is worth 4 x 3600 = 14400 blocks, enough to finish the floor under way and the
    // three queued ones.
    SaveData save = Earth(5, serverTicks - 3600 * Second);
    save.Locations[0].NextFloors = {0, 0, 0};
    WriteSave(save);
    StartGame();
    ASSERT_TRUE(WaitFor([&] { return !Levels().IsLoading(); }));
    ASSERT_EQ(Game<OfflineProgressSystem>().AddFloorsCalls(), 1);
    ASSERT_EQ(Game<UIController>().OfflineOffers().size(), 1u);
    ASSERT_TRUE(Game<OfflineProgressSystem>().IsGrantWaiting());
    // In memory the floors are already built while their coins are still on offer. A save at this
    // point would record the floors without the coins, and a restart would lose them.
    EXPECT_TRUE(State().Queue().Empty());
    // Ten seconds, five save periods: the file still holds the floors before the time away.
    Frames(100, 0.1);
    EXPECT_EQ(SaveFormat::Read(SaveFiles::Main()).Locations[0].NextFloors.size(), 3u);
    EXPECT_FALSE(Levels().IsSavingScheduled());

    Game<UIController>().ChooseOffline(OfflineProgress::ClickAction::Nothing, {0.0f, 0.0f});
    // The grant is paid when its coins land in the counter.
    EXPECT_TRUE(WaitFor([&] { return !Game<OfflineProgressSystem>().IsGrantWaiting(); }));
    EXPECT_TRUE(Levels().IsSavingScheduled());
    // The save that was held back comes with the timer, and now has both the empty queue and the
    // paid coins.
    EXPECT_TRUE(WaitFor([&] { return SaveFormat::Read(SaveFiles::Main()).Locations[0].NextFloors.empty(); }));
    EndRun();
}

// Time away is paid at 4 blocks a second, cut to whole blocks, and not at all up to 5 s. So 4.9 s
// gives nothing, 5.1 s gives 20.4 and thus 20, and a save without a time stamp gives nothing
// either.
TEST_F(GameRunTest, TimeAwayAbove5SecondsOnlyPaysOfflineEarnings) {
    struct Case {
        int64_t lastTimestampBehind;   // Ticks before the server time; -1: LastTimestamp 0
        int calls;
        float budget;
    } cases[] = {{49 * Second / 10, 0, 0.0f}, {51 * Second / 10, 1, 20.0f}, {-1, 0, 0.0f}};
    for (const Case& c : cases) {
        WriteSave(Earth(5, c.lastTimestampBehind < 0 ? 0 : serverTicks - c.lastTimestampBehind));
        StartGame();
        ASSERT_TRUE(WaitFor([&] { return !Levels().IsLoading(); }));
        // Holds in all three cases, so a missing payment can't be put down to a clock that didn't
        // start.
        EXPECT_TRUE(Game<GameClock>().IsStarted());
        EXPECT_EQ(Game<OfflineProgressSystem>().AddFloorsCalls(), c.calls) << c.lastTimestampBehind;
        EXPECT_FLOAT_EQ(Game<OfflineProgressSystem>().LastBudget(), c.budget) << c.lastTimestampBehind;
        EndRun();
    }
}

TEST_F(GameRunTest, ReachabilityIsCheckedAfter20SecondsThenEvery5) {
    int checks = 0;
    bool reachable = true;
    // Stands in for the device's network check and counts how often it is asked.
    LevelsController::SetReachability([&] {
        ++checks;
        return reachable;
    });
    WriteSave(Earth(5));
    TestSupport::WriteTournamentFile(SaveFiles::Tournament(), TestSupport::SampleTournament(serverTicks));
    StartGame(false);   // 0.1 s
    Frames(79, 0.25);   // 19.85 s
    EXPECT_EQ(checks, 0);
    Frames(1, 0.25);    // 20.1 s
    EXPECT_EQ(checks, 1);
    // Lost for 3 s between two checks: not seen.
    reachable = false;
    Frames(12, 0.25);
    reachable = true;
    // The next wait starts at the frame that checked, 20.1 s, and not at the 20 s mark. Counted
    // from the mark, a second check would have been made at 25 s and the count would be 2 here.
    Frames(8, 0.25);    // 25.1 s
    EXPECT_EQ(checks, 1);
    Frames(1, 0.25);
    EXPECT_EQ(checks, 2);
    // Lost at a check: offline; back at the next one: the server is asked and the clock starts.
    reachable = false;
    // 21 frames are 5.25 s, just over one period, so exactly one check falls into each such
    // stretch.
    Frames(21, 0.25);
    EXPECT_EQ(checks, 3);
    EXPECT_TRUE(Game<TournamentFeature>().IsOffline);
    // The run was started without a host. It has to be set before the network comes back, since
    // the check that sees the return asks the server at once.
    ServerTimeClient::SetHost(server.BaseUrl());
    reachable = true;
    Frames(21, 0.25);
    EXPECT_EQ(checks, 4);
    EXPECT_TRUE(WaitFor([&] { return Game<GameClock>().IsStarted(); }));
    EXPECT_FALSE(Game<TournamentFeature>().IsOffline);
}

TEST_F(GameRunTest, ForcedSaveKeepsTheTimerAsItWas) {
    WriteSave(Earth(5));
    StartGame(false);
    ASSERT_TRUE(Levels().IsSavingScheduled());
    // Armed: the forced save writes now and re-arms for a full period.
    Root().SetHard(41);
    // With true the file is complete when the call returns, so it can be read on the next line.
    // With false the writing is left to the background and the timer stays off until that has
    // ended.
    Levels().SaveAll(true);
    EXPECT_EQ(SaveFormat::Read(SaveFiles::Main()).Hard, 41);
    EXPECT_TRUE(Levels().IsSavingScheduled());
    // Unarmed while a background save runs: stays unarmed until it ends.
    Levels().SaveAll(false);
    EXPECT_FALSE(Levels().IsSavingScheduled());
    Root().SetHard(42);
    Levels().SaveAll(true);
    EXPECT_FALSE(Levels().IsSavingScheduled());
    // The newer value is on disk although a background save was still under way when the forced
    // one was asked for.
    EXPECT_EQ(SaveFormat::Read(SaveFiles::Main()).Hard, 42);
    EXPECT_TRUE(WaitFor([&] { return Levels().IsSavingScheduled(); }));
}

TEST_F(GameRunTest, FailedBackgroundSaveReArmsTheTimer) {
    WriteSave(Earth(5));
    StartGame(false);
    // The data folder becomes a file: every write fails.
    std::filesystem::remove_all(folder.Path());
    // A plain file now has the folder's path, so no save file can be created below it.
    std::ofstream(folder.Path().string()) << "not a folder";
    Levels().SaveAll(false);
    EXPECT_FALSE(Levels().IsSavingScheduled());
    // A failure has to arm the timer just as a success does, or one failed write would end the
    // automatic saving for the rest of the run.
    EXPECT_TRUE(WaitFor([&] { return Levels().IsSavingScheduled(); }));
    // Puts the folder back before the teardown, while the run is still going.
    std::filesystem::remove(folder.Path());
    std::filesystem::create_directories(folder.Path());
}

TEST_F(GameRunTest, MoonCostsExactly1e48) {
    StartGame(false);
    // The largest double below the price. A comparison with any tolerance would let it through.
    State().Points = std::nextafter(1e48, 0.0);
    Root().MoonClicked();
    EXPECT_FALSE(Root().IsMoonUnlocked());
    State().Points = 1e48;
    Root().MoonClicked();
    EXPECT_TRUE(Root().IsMoonUnlocked());
    EXPECT_DOUBLE_EQ(State().Points.Value, 0.0);
    // The purchase unlocks the Moon but doesn't travel there.
    EXPECT_EQ(State().LocationName, "earth");
}

TEST_F(GameRunTest, CloudSaveWithMoreFloorsReplacesTheRunningGame) {
    WriteSave(Earth(50));
    StartGame(false);
    // The cloud save must have more floors than the running game: 50 against 50 changes nothing,
    // 51 against 50 replaces it. The gem count of 7 marks the cloud's data, as the local save has
    // 33.
    struct Case {
        int cloudFloors;
        bool adopted;
    } cases[] = {{50, false}, {51, true}};
    for (const Case& c : cases) {
        SaveData cloud = Earth(c.cloudFloors);
        cloud.Hard = 7;
        Root().LoadedCloudSaving(cloud);
        EXPECT_EQ(Root().Hard() == 7, c.adopted) << c.cloudFloors;
        EXPECT_EQ(State().LevelsCount, c.cloudFloors) << c.cloudFloors;
    }
    // The speed button and drone are not armed a second time in the run.
    EXPECT_EQ(Game<UIController>().TutorialStarts().size(), 0u);
}

TEST_F(GameRunTest, SavedLastLocationPastTheLocationsOpensTheEarth) {
    SaveData save = Earth(5);
    // The save has one location, so index 3 is out of range. The load falls back to the first one
    // and says so in the log.
    save.LastLocation = 3;
    WriteSave(save);
    StartGame(false);
    EXPECT_EQ(State().LocationName, "earth");
    EXPECT_GE(LineIndex("Saved location 3 is not among"), 0);
}

TEST_F(GameRunTest, UnknownSavedCharacterIsSkipped) {
    SaveData save = Earth(5);
    save.Locations[0].Characters = {{"NoSuchCharacter", 3}};
    WriteSave(save);
    StartGame(false);
    // The entry is dropped with a log line and the rest of the save still loads, so a renamed
    // character can't lock a player out of the tower.
    EXPECT_TRUE(State().Characters.empty());
    EXPECT_GE(LineIndex("\"NoSuchCharacter\" is not in the characters table"), 0);
}

TEST_F(GameRunTest, SecondLoadDuringTheServerWaitStopsTheFirst) {
    // The two locations are left at different times so that the payment shows who got it: the
    // Earth's 100 s would give at least 400 blocks, the Moon's 10 s give 40.
    SaveData save = Earth(5, serverTicks - 100 * Second);
    auto moon = TestSupport::SampleLocation(1, 3, 2);
    moon.Characters.clear();
    moon.LastTimestamp = serverTicks - 10 * Second;
    save.Locations.push_back(moon);
    WriteSave(save);
    server.SetDelay(0.3);
    StartGame();
    ASSERT_TRUE(Levels().IsLoading());
    // Starts the second load while the first still waits. The first must then neither pay the
    // Earth nor touch the loading picture.
    Root().ChangeLocation(1);
    ASSERT_TRUE(WaitFor([&] { return !Levels().IsLoading(); }));
    // Some more frames, in case the abandoned load carries on late.
    Frames(5);
    EXPECT_EQ(State().LocationName, "moon");
    EXPECT_EQ(Game<OfflineProgressSystem>().AddFloorsCalls(), 1);
    EXPECT_FLOAT_EQ(Game<OfflineProgressSystem>().LastBudget(), 40.0f);
    EXPECT_FALSE(Game<UIController>().IsLoadingShown());
}

TEST_F(GameRunTest, LocationLeftDuringTheServerWaitKeepsItsTimeAway) {
    const int64_t earthLeft = serverTicks - 100 * Second;
    struct Case {
        const char* name;
        bool serverAnswers;
        int64_t savedTimestamp;   // The Earth's on disk once the Moon is opened
    } cases[] = {{"LeftWhileWaiting", true, earthLeft}, {"LeftAfterNoAnswer", false, 0}};
    for (const Case& c : cases) {
        SaveData save = Earth(5, earthLeft);
        save.Locations.push_back(GameController::CreateEmptyLocation(1));
        WriteSave(save);
        // One server serves both cases, so delay and status are set anew in each.
        server.SetDelay(c.serverAnswers ? 0.3 : 0.0);
        server.SetStatus(c.serverAnswers ? 200 : 500);
        StartGame();
        if (c.serverAnswers) {
            ASSERT_TRUE(Levels().IsLoading());
        } else {
            ASSERT_TRUE(WaitFor([&] { return !Levels().IsLoading(); }));
            ASSERT_FALSE(Game<GameClock>().IsStarted());
        }
        Root().ChangeLocation(1);
        // Changing the location saves before it returns. While the answer is out, the old stamp is
        // kept, because the time away isn't paid yet. After a failed answer the Earth has been
        // played without a clock, so the stamp becomes 0, for unknown.
        EXPECT_EQ(SaveFormat::Read(SaveFiles::Main()).Locations[0].LastTimestamp, c.savedTimestamp) << c.name;
        if (c.serverAnswers) {
            // Back on the Earth once the clock runs: the 100 s away and the time since are paid.
            ASSERT_TRUE(WaitFor([&] { return !Levels().IsLoading(); }));
            ASSERT_TRUE(Game<GameClock>().IsStarted());
            EXPECT_EQ(Game<OfflineProgressSystem>().AddFloorsCalls(), 0);
            Root().ChangeLocation(0);
            double away = 100.0 + Game<GameClock>().ElapsedSeconds();
            EXPECT_EQ(Game<OfflineProgressSystem>().AddFloorsCalls(), 1);
            // Whole blocks: the budget is truncated.
            EXPECT_NEAR(Game<OfflineProgressSystem>().LastBudget(), std::floor(4.0 * away), 1.0);
        }
        EndRun();
    }
}

TEST_F(GameRunTest, RewardBeingPaidGoesToTheLocationThatEarnedIt) {
    SaveData save = Earth(5);
    save.Locations.push_back(GameController::CreateEmptyLocation(1));
    WriteSave(save);
    StartGame(false);
    double before = State().Points.Value;
    // Rewards are paid out over some frames, so this one is still under way when the location
    // changes below.
    Game<Economy>().AddReward(1000.0);
    Root().ChangeLocation(1);
    // Leaving settles the rest of the reward at once, so the Earth's record has all 1000 coins.
    EXPECT_DOUBLE_EQ(SaveFormat::Read(SaveFiles::Main()).Locations[0].Points.Value, before + 1000.0);
    // More than a second of frames: a payout still running would add its coins to the Moon here.
    Frames(12);
    EXPECT_DOUBLE_EQ(State().Points.Value, 0.0);
}

TEST_F(GameRunTest, ReviewIsAskedOnceFromFloor20WithNothingToBuild) {
    WriteSave(FinishedEarth(5));
    StartGame(false);
    int before = PlatformsFeatures::ReviewRequests();
    // Of the three conditions, floor 20 reached, nothing left to build and not asked before, the
    // steps below break one at a time.
    State().Queue().Clear();
    State().LevelsCount = 19;
    EXPECT_FALSE(Levels().CheckAppStoreReview());
    State().LevelsCount = 20;
    State().Queue().Put(2);
    EXPECT_FALSE(Levels().CheckAppStoreReview());
    State().Queue().Clear();
    EXPECT_TRUE(Levels().CheckAppStoreReview());
    // The noted level is what keeps floor 21 from asking again.
    EXPECT_EQ(LocalSettings::Get().LastRatedLevel(), 20);
    State().LevelsCount = 21;
    EXPECT_FALSE(Levels().CheckAppStoreReview());
    EXPECT_EQ(PlatformsFeatures::ReviewRequests(), before + 1);
}

TEST_F(GameRunTest, TutorialStep1StartsTheClockAndArmsTheSaveStep2DoesNot) {
    StartGame(false);
    // Set after the offline load, so a clock that starts from here on was started by a tutorial
    // step.
    ServerTimeClient::SetHost(server.BaseUrl());
    // Step 2 has to be tried first: once step 1 has started the clock and armed the save, it
    // couldn't be shown that step 2 does neither.
    Levels().SetTutorialStep(2);
    Frames(3);
    EXPECT_FALSE(Levels().IsSavingScheduled());
    EXPECT_FALSE(Game<GameClock>().IsStarted());
    Levels().SetTutorialStep(1);
    EXPECT_TRUE(Levels().IsSavingScheduled());
    EXPECT_TRUE(WaitFor([&] { return Game<GameClock>().IsStarted(); }));
    EXPECT_EQ(Root().TutorialSteps(), 1);
}

// An ad service that is on screen or not.
class ShowingAds : public IAdsService {
public:
    bool IsPlaying() const override { return playing; }
    bool IsRewardedLoaded() const override { return false; }
    float LastAdTime() const override { return 0.0f; }
    void Initialize() override {}
    void Disable() override {}
    void SetUserConsent(bool) override {}
    void PlayReward(AdPlacement, std::function<void(bool)>, std::function<void()>, std::function<void()>) override {}
    void PlayInterstitial(AdPlacement) override {}
    void Cancel() override {}
    bool playing = false;
};

class AppEventsTest : public GameRunTest {
protected:
    // A current floor with that many blocks left to hand out.
    // Leaves count blocks to hand out, whatever the sequence has handed out already (the hall's plate).
    void BlocksLeft(int count) {
        Sequence& sequence = Game<Sequence>();
        // The sequence keeps its position when it gets a new order. With 4 blocks handed out and a
        // count of 10, the order needs 14 entries to leave 10.
        _order.assign(static_cast<size_t>(count + sequence.GetIndex()), BlockInfo{});
        // The sequence gets a pointer, so the order is a member that stays alive after this call.
        // Null leaves it without a next block.
        sequence.Update(count > 0 ? &_order : nullptr);
    }
    // The scheduled notifications whose id starts with that text.
    static std::vector<ScheduledNotification> Scheduled(std::string_view id) {
        std::vector<ScheduledNotification> found;
        for (const auto& n : NotificationController::Service()->Scheduled()) {
            if (n.Id.starts_with(id)) {
                found.push_back(n);
            }
        }
        return found;
    }
    static std::vector<ScheduledNotification> QueueEnd() { return Scheduled("end_of_the_queue"); }
    std::vector<BlockInfo> _order;
};

// A block takes a quarter of a second and a queued floor counts 300 s. So 21 blocks last 5.25 s
// and are announced, 20 last exactly 5 s and are not, and one queued floor with 15 blocks gives
// 300 + 3.75 s.
TEST_F(AppEventsTest, QueueEndNotificationOnlyAbove5Seconds) {
    struct Case {
        int queued;
        int blocksLeft;
        double seconds;   // 0: none scheduled
    } cases[] = {{0, 15, 0.0}, {0, 20, 0.0}, {0, 21, 5.25}, {1, 15, 303.75}, {1, 0, 300.0}};
    StartGame(false);
    for (const Case& c : cases) {
        // Without this the notification of the case before would be counted again.
        NotificationController::Service()->CancelAllScheduled();
        State().Queue().Clear();
        for (int i = 0; i < c.queued; ++i) {
            State().Queue().Put(1);
        }
        BlocksLeft(c.blocksLeft);
        Levels().UpdateCurrentFloorNotification();
        auto scheduled = QueueEnd();
        if (c.seconds == 0.0) {
            EXPECT_TRUE(scheduled.empty()) << c.queued << " " << c.blocksLeft;
        } else {
            ASSERT_EQ(scheduled.size(), 1u) << c.queued << " " << c.blocksLeft;
            EXPECT_DOUBLE_EQ(scheduled[0].DelaySeconds, c.seconds);
        }
    }
    BlocksLeft(0);
}

TEST_F(AppEventsTest, ComingBackPaysTimeAwayOnlyWhenNothingStopsIt) {
    struct Case {
        const char* name;
        bool clockStarted;
        bool adPlaying;
        bool cantPause;
        bool hasNext;
        bool pays;
    } cases[] = {
        {"AllClear", true, false, false, true, true},
        {"ClockOff", false, false, false, true, false},
        {"AdPlaying", true, true, false, true, false},
        {"CantPause", true, false, true, true, false},
        {"NoNextBlock", true, false, false, false, false},
    };
    // The first case fulfils every condition; each of the others takes away a single one, so a
    // failure names the condition that is no longer respected.
    WriteSave(Earth(5));
    StartGame(false);
    ShowingAds ads;
    Ads::Register(ads);
    for (const Case& c : cases) {
        // A fresh clock replaces the one the case before may have started.
        Game<GameClock>() = GameClock();
        if (c.clockStarted) {
            Game<GameClock>().Start(serverTicks);
        }
        ads.playing = c.adPlaying;
        State().IsCantPause = c.cantPause;
        BlocksLeft(c.hasNext ? 10 : 0);
        // The counter runs on through all cases of this one run, so the difference is compared.
        int before = Game<OfflineProgressSystem>().ResumeCalls();
        Engine::FrameLoop::SendApplicationPause(true);
        Engine::FrameLoop::SendApplicationPause(false);
        EXPECT_EQ(Game<OfflineProgressSystem>().ResumeCalls() - before, c.pays ? 1 : 0) << c.name;
    }
    // The ad service is a local object and must leave the registry before it goes out of scope.
    Ads::Unregister(ads);
    State().IsCantPause = false;
    BlocksLeft(0);
}

TEST_F(AppEventsTest, FloorEndAsksForTheReviewInsteadOfTheNotificationPermission) {
    WriteSave(FinishedEarth(19));
    StartGame(false);
    int before = PlatformsFeatures::ReviewRequests();
    State().Queue().Clear();
    // Floor 19 is one short of the limit, so nothing is asked and no level is noted that could
    // block floor 20.
    Levels().EndOfTheLevel(19);
    EXPECT_EQ(PlatformsFeatures::ReviewRequests(), before);
    State().LevelsCount = 20;
    Levels().EndOfTheLevel(20);
    EXPECT_EQ(PlatformsFeatures::ReviewRequests(), before + 1);
    EXPECT_EQ(LocalSettings::Get().LastRatedLevel(), 20);
    // A cloud save does not bring the question back: the setting belongs to the device.
    SaveData cloud = Earth(30);
    Root().LoadedCloudSaving(cloud);
    Levels().EndOfTheLevel(30);
    EXPECT_EQ(PlatformsFeatures::ReviewRequests(), before + 1);
}

TEST_F(GameRunTest, FloorEndFlashesTheLightsWhenTheHistoryHoldsTheFloorBefore) {
    WriteSave(Earth(12)); // Twelve floors of history: indexes 0 to 11
    StartGame(false);
    ASSERT_EQ(Game<Sequence>().GetFloorsHistory().size(), 12u);
    // The flash needs the floor before the finished one, at history index level - 1. Level 12 uses
    // index 11, the last; 13 would need index 12, past the end, and 0 would need -1.
    struct Case {
        int32_t level;
        bool flash;
    };
    // The ones without a flash first: a running flash would hide them.
    const Case cases[] = {{13, false}, {0, false}, {12, true}, {1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        State().Queue().Clear();
        Levels().EndOfTheLevel(c.level);
        EXPECT_EQ(Game<LightController>().IsLightOnRunning(), c.flash);
    }
}

TEST_F(GameRunTest, EarthLoadSwitchesTheFogOnAndAFloorAboveItsBandSwitchesItOff) {
    WriteSave(Earth(12));
    StartGame(false);
    // A reference to the live settings, so the checks below see each change without asking again.
    const auto& fog = Engine::RenderSettings::Active();
    EXPECT_TRUE(fog.fog);
    EXPECT_FLOAT_EQ(fog.fogStartDistance, 300.0f);
    EXPECT_FLOAT_EQ(fog.fogEndDistance, 1500.0f);
    EXPECT_EQ(fog.fogColor, (Engine::Color{0.7122642f, 0.9124619f, 1.0f, 1.0f}));
    // Floor 290 at the current floor's progress p: t = 0.1 p, from 100 to 1000 towards 30 to 70.
    const double t = 0.1 * Levels().CurrentFloorProgress();
    // An ease that goes from 0 at t = 0 to 1 at t = 1 and is fastest at the start. Near the end of
    // the floor, t = 0.1 gives 0.3297 / 0.9817 = 0.336, which puts the fog between about 76.5 and
    // 688.
    const double k = (1.0 - std::exp(-4.0 * t)) / (1.0 - std::exp(-4.0));
    State().LocationFlow->AddBlock(290);
    EXPECT_NEAR(fog.fogStartDistance, 100.0 - 70.0 * k, 1e-3);
    EXPECT_NEAR(fog.fogEndDistance, 1000.0 - 930.0 * k, 1e-2);
    const float closed = fog.fogStartDistance;
    State().LocationFlow->FloorFinished(300);
    EXPECT_TRUE(fog.fog);
    State().LocationFlow->FloorFinished(700); // Past 310 in one jump
    EXPECT_FALSE(fog.fog);
    State().LocationFlow->AddBlock(295); // The fog is no longer touched
    EXPECT_FLOAT_EQ(fog.fogStartDistance, closed);
}

TEST_F(GameRunTest, MoonPriceFollowsTheBalanceUntilTheUnlockAndOutlivesReplacedFlows) {
    WriteSave(Earth(12));
    StartGame(false);
    auto& ui = Game<UIController>();
    auto& economy = Levels().Economy();
    // Other parts of the scene may listen too, so the handlers are counted from here.
    const size_t before = economy.PointsChanged.Count();
    const double price = Levels().MoonPrice();
    // Reached while locked, then two reloads at 1000: each new flow adds its handler and the
    // replaced flows are freed.
    State().Points = price / 2;
    State().LocationFlow->FloorFinished(1000);
    for (int reload = 0; reload < 2; ++reload) {
        // Assigning the new flow drops the old one, but the old one's handler stays in the event.
        // It therefore has to work without the flow that added it.
        State().LocationFlow = std::make_shared<EarthLocationFlow>(Levels(), Game<TowerEnvironment>(), nullptr, ui,
            Game<AmbientMusic>(), Root());
        State().LocationFlow->FloorFinished(1000);
    }
    EXPECT_EQ(economy.PointsChanged.Count(), before + 3);
    // Below the price: the coin price, not clickable (the disabled look), no alert.
    EXPECT_EQ(ui.GetMap().Moon()->Text(), "<sprite=0>" + Extensions::ToKMB(price, false));
    EXPECT_FALSE(ui.GetMap().Moon()->CanClick());
    EXPECT_EQ(ui.GetMap().Moon()->Sprite(), 2);
    EXPECT_FALSE(ui.IsMapAlertShown());
    // Exactly the price: clickable, blue, the alert on.
    State().Points = price;
    // Setting the points directly tells nobody; the handlers hear of the new balance through this
    // call.
    economy.NotifyPointsChanged(false);
    EXPECT_TRUE(ui.GetMap().Moon()->CanClick());
    EXPECT_EQ(ui.GetMap().Moon()->Sprite(), static_cast<int>(Map::ButtonSprite::Blue));
    EXPECT_TRUE(ui.IsMapAlertShown());
    // The unlock, then one balance change: every handler leaves, the Moon shows open.
    Root().MoonClicked();
    ASSERT_TRUE(Root().IsMoonUnlocked());
    // The unlock alone leaves the handlers in place. They see it at the next change of balance,
    // update the button and take themselves out of the event.
    economy.NotifyPointsChanged(false);
    EXPECT_EQ(economy.PointsChanged.Count(), before);
    EXPECT_EQ(ui.GetMap().Moon()->Text(), "Play");
    EXPECT_EQ(ui.GetMap().Moon()->Sprite(), static_cast<int>(Map::ButtonSprite::Green));
    EXPECT_FALSE(ui.IsMapAlertShown());
}

TEST_F(GameRunTest, GemsLocationsAndSnapshotRules) {
    WriteSave(Earth(30));
    StartGame(false);
    GameController& game = Root();
    int notEnough = 0;
    int asked = 0;
    // The flag passed to MinusGems decides whether a refusal is announced: -5 with true raises the
    // event, 34 with false doesn't, so the count ends at 1. A negative price is refused and not
    // turned into a gift.
    auto handle = game.NotEnoughGems.Add([&](int count) {
        ++notEnough;
        asked = count;
    });
    EXPECT_TRUE(game.MinusGems(0, true));
    EXPECT_EQ(game.Hard(), 33);
    EXPECT_FALSE(game.MinusGems(-5, true));
    EXPECT_EQ(asked, -5);
    EXPECT_FALSE(game.MinusGems(34, false));
    EXPECT_EQ(notEnough, 1);
    // Spending the exact balance is allowed and leaves 0.
    EXPECT_TRUE(game.MinusGems(33, true));
    EXPECT_EQ(game.Hard(), 0);
    EXPECT_EQ(Game<UIController>().Hard(), 0);
    // The handler refers to local variables, so it is removed before the rest of the test goes on.
    game.NotEnoughGems.Remove(handle);

    auto progress = game.GetGlobalProgress();
    EXPECT_EQ(progress.first, Milestones::Clouds.Id);
    // 30 floors of the 300 that the first milestone needs.
    EXPECT_FLOAT_EQ(progress.second, 0.1f);

    // Changing to the open location does nothing: no save.
    std::filesystem::remove(SaveFiles::Main());
    // A save would bring the removed file back, so its absence proves that nothing was done.
    game.ChangeLocation(0);
    EXPECT_FALSE(MainFileExists());
    game.UnlockMoon();
    // The second unlock finds the Moon there and must not add another location.
    game.UnlockMoon();
    EXPECT_EQ(game.Settings().Locations.size(), 2u);
    EXPECT_EQ(State().LocationName, "earth");

    auto& doubleSpeed = Game<DoubleSpeedFeature>();
    // A booster that isn't running is left out of the save instead of being written with 0 s.
    EXPECT_FALSE(game.GetSettings(Levels().CreateLocationSettings()).Boosters.has_value());
    doubleSpeed.AppendTime(13);
    Frames(3, 0.1);
    const SaveData& saved = game.GetSettings(Levels().CreateLocationSettings());
    ASSERT_TRUE(saved.Boosters.has_value());
    ASSERT_EQ(saved.Boosters->size(), 1u);
    // 13 s less three frames of 0.1 s are 12.7 s, stored as whole seconds, cut down.
    EXPECT_EQ((*saved.Boosters)[0].Value, 12);
}

// The end of a floor seen from outside, as the steps in the order they happened. Calls that can be
// watched as they are made (haptics, the leaderboard, the location's flow) are steps of their own;
// before each, at every log line and at the end, each watched value that changed adds its step.
class FloorEndProbe final : public ILocationFlow, public IHaptics, public IGamesPlatform {
public:
    // Reads the value once at registration, so that only later changes become steps.
    void Watch(const char* step, std::function<double()> value) {
        double now = value();
        _watched.push_back({step, std::move(value), now});
    }
    // Values that changed between the same two polls are listed in the order they were registered.
    // Their order in the result then says nothing about which came first.
    void Poll() {
        for (Watched& w : _watched) {
            double now = w.value();
            if (now != w.last) {
                w.last = now;
                steps.push_back(w.step);
            }
        }
    }
    void FloorFinished(int32_t level) override { Step("flow " + std::to_string(level)); }
    void Play(HapticKind kind) override { Step(kind == HapticKind::Handheld ? "haptic" : "other haptic"); }
    // Answers at once, so the login is complete before the first score is sent.
    void Authenticate(std::function<void(bool)> done) override { done(true); }
    std::string UserName() const override { return "Player"; }
    void ReportScore(const std::string& id, int64_t score, std::function<void(bool)>) override {
        Step("leaderboard " + id + " " + std::to_string(score));
    }
    void ShowLeaderboard(const std::string&) override {}
    // No cloud save can be opened here, so none can replace the game under test.
    void OpenSavedGame(const std::string&, std::function<void(SavedGameStatus)> done) override {
        done(SavedGameStatus::InternalError);
    }
    void ReadSavedGame(const std::string&, std::function<void(SavedGameStatus, std::vector<uint8_t>)>) override {}
    void CommitSavedGame(const std::string&, std::vector<uint8_t>, int64_t, std::function<void(SavedGameStatus)>) override {}
    void RequestReviewFlow(std::function<void(std::optional<ReviewInfo>)> done) override { done(std::nullopt); }
    void LaunchReviewFlow(const ReviewInfo&, std::function<void()>) override {}

    std::vector<std::string> steps;

private:
    struct Watched {
        const char* step;
        std::function<double()> value;
        double last;
    };
    void Step(std::string step) {
        Poll();
        steps.push_back(std::move(step));
    }
    std::vector<Watched> _watched;
};

class FloorEndTest : public AppEventsTest {
protected:
    void TearDown() override {
        // Haptics are held by a plain pointer to an object of the test, and both settings are
        // static, so they are put back here.
        Vibration::SetHaptics(nullptr);
        Vibration::Enabled = _vibrationWas;
        // A failed ASSERT leaves a test early, maybe with its scripted random source still in
        // place.
        Engine::Random::SetSource(nullptr);
        AppEventsTest::TearDown();
    }
    // An Earth with these queued floors and no milestone reached yet.
    static SaveData EarthQueueing(int floors, std::vector<int32_t> nextFloors) {
        SaveData save = Earth(floors);
        save.Locations[0].NextFloors = std::move(nextFloors);
        save.Locations[0].Milestones = {};
        return save;
    }
    bool PermissionRequested() {
        // The cast to a reference throws if another kind of service is running, where a pointer
        // could quietly give a wrong answer.
        return dynamic_cast<FileNotificationsService&>(*NotificationController::Service()).PermissionRequested();
    }
    std::vector<Engine::Json> GeneralEvents(const std::string& name) {
        return TestSupport::FirebaseEvents(name);
    }
    int FloorBuiltSounds() {
        int count = 0;
        for (const Engine::AudioSource* source : Game<SoundController>().SoundPool()) {
            // Counts the pool's sources that hold this clip; a source that has not played anything
            // yet has none.
            count += source->Clip() && source->Clip()->Name() == "Sounds/Effects/floor_built" ? 1 : 0;
        }
        return count;
    }
    static int PlayerFloors(const TournamentFeature& tournament) {
        if (tournament.Current) {
            for (const auto& p : tournament.Current->Players) {
                if (p.IsPlayer) {
                    return p.Floors;
                }
            }
        }
        // Different from 0, which is a valid count for a player who has just joined.
        return -1;
    }

private:
    bool _vibrationWas = Vibration::Enabled;
};

TEST_F(FloorEndTest, StepsRunInTheirOrder) {
    WriteSave(EarthQueueing(5, {}));
    StartGame(false);
    // Floor 300 with nothing left to build: the review is asked and the clouds milestone reached.
    State().LevelsCount = 300;
    BlocksLeft(0);
    // Set back so that the floor's end can flip it, which makes the change visible as a step.
    Game<InterstitialPolicy>().SetEarlyInterstitialPassed(false);
    auto& tournament = Game<TournamentFeature>();
    auto record = TestSupport::SampleTournament(serverTicks, 7);
    // The player starts at 7 and this opponent at 9. The checks at the end expect 8 and still 9:
    // the floor counts for the player alone.
    record.Players[0].Floors = 9;
    ASSERT_TRUE(tournament.Continue(record));
    tournament.IsEnabled = true;
    Analytics::FirebaseLoaded();

    auto probe = std::make_shared<FloorEndProbe>();
    // Takes the place of the Earth's flow, so the call is recorded and has no effect on the scene.
    State().LocationFlow = probe;
    Vibration::SetHaptics(probe.get());
    Vibration::Enabled = true;
    Leaderboards::Reset();
    Leaderboards::SetPlatform(probe);
    Leaderboards::Login();
    probe->Watch("sound", [&] { return FloorBuiltSounds(); });
    probe->Watch("review", [] { return PlatformsFeatures::ReviewRequests(); });
    probe->Watch("analytics", [&] { return static_cast<double>(GeneralEvents("floor_was_built").size()); });
    probe->Watch("milestones", [&] { return static_cast<double>(Game<MilestonesSystem>().Current()->Id); });
    probe->Watch("interstitial", [&] { return Game<InterstitialPolicy>().IsEarlyInterstitialPassed(); });
    probe->Watch("tournament", [&] { return PlayerFloors(tournament); });
    int sink = Engine::Log::AddSink([&](Engine::LogLevel, std::string_view) {
        // Other threads log as well, but the watched values may be read on the main thread only.
        if (Engine::Dispatcher::IsMainThread()) {
            probe->Poll();
        }
    });
    Levels().EndOfTheLevel(300);
    Engine::Log::RemoveSink(sink);
    // Picks up what changed after the last log line or recorded call.
    probe->Poll();

    // The last two change nothing that is watched in between; the tournament table tells them apart.
    EXPECT_EQ(probe->steps, (std::vector<std::string>{"sound", "review", "haptic", "analytics",
        "leaderboard leaderboard_earth 300", "milestones", "flow 300", "interstitial", "tournament"}));
    auto built = GeneralEvents("floor_was_built");
    ASSERT_EQ(built.size(), 1u);
    EXPECT_EQ(built[0]["parameters"], (Engine::Json{{"level", 300}, {"location", "earth"}}));
    // The clouds are paid when the claimed gems arrive.
    EXPECT_TRUE(Game<MilestonesSystem>().ReachedIds().empty());
    EXPECT_EQ(Game<MilestonesSystem>().Current(), &Milestones::Space);
    Game<UIController>().PressRewardPopup({0.0f, 0.0f});
    Frames(13, 0.1);   // the gems' flight pays 1.2 s after its first icon
    EXPECT_EQ(Game<MilestonesSystem>().ReachedIds(), (OrderedSet<int32_t>{Milestones::Clouds.Id}));
    EXPECT_EQ(PlayerFloors(tournament), 8);
    EXPECT_EQ(tournament.Current->Players[0].Floors, 9);
}

TEST_F(FloorEndTest, NotificationPermissionOnlyWhenNothingIsLeftAndNoReviewWasAsked) {
    struct Case {
        const char* name;
        int levelsCount;
        int lastRated;
        int tutorialSteps;
        int queued;
        int blocksLeft;
        bool review;
        bool permission;
    } cases[] = {
        {"NothingLeft", 5, 0, 4, 0, 0, false, true},
        {"ReviewAskedInstead", 20, 0, 4, 0, 0, true, false},
        {"ReviewAskedBefore", 25, 20, 4, 0, 0, false, true},
        {"TutorialNotDone", 5, 0, 3, 0, 0, false, false},
        {"FloorQueued", 5, 0, 4, 1, 0, false, false},
        {"BlocksLeftInTheFloor", 5, 0, 4, 0, 10, false, false},
    };
    for (const Case& c : cases) {
        // Written again for each case, since the run before has saved over the file.
        WriteSave(EarthQueueing(5, {}));
        StartGame(false);
        LocalSettings::Get().SetLastRatedLevel(c.lastRated);
        State().LevelsCount = c.levelsCount;
        Root().SetTutorialSteps(c.tutorialSteps);
        for (int i = 0; i < c.queued; ++i) {
            State().Queue().Put(2);
        }
        BlocksLeft(c.blocksLeft);
        int reviews = PlatformsFeatures::ReviewRequests();
        Levels().EndOfTheLevel(c.levelsCount);
        // The decision was made in EndOfTheLevel. The test blocks are taken away so that the
        // frames below don't build with them.
        BlocksLeft(0);
        // The permission is asked a second of real time later.
        Frames(12, 0.1);
        EXPECT_EQ(PlatformsFeatures::ReviewRequests() - reviews, c.review ? 1 : 0) << c.name;
        EXPECT_EQ(PermissionRequested(), c.permission) << c.name;
        EndRun();
    }
}

TEST_F(FloorEndTest, TournamentIsCreatedOnlyWhenEveryConditionHolds) {
    // Length of the tournaments below. A finished one blocks the next for 120 s, which the cases
    // approach from both sides with 119 and 121 s.
    constexpr int64_t Minute = 60 * Second;
    enum Last { None, Running, ViewedEnded121sAgo, ViewedEnded119sAgo, UnviewedEnded121sAgo };
    struct Case {
        const char* name;
        bool earlyPassed;   // Before the floor
        int level;
        int draw;           // The one-in-three draw's result
        bool clock;
        Last last;
        bool drawn;
        bool created;
    } cases[] = {
        {"EarlyStage", false, 9, 0, true, None, false, false},
        {"EarlyStageEndsWithThisFloor", false, 10, 0, true, None, true, true},
        {"FirstTime", true, 50, 0, true, None, true, true},
        {"DrawOne", true, 50, 1, true, None, true, false},
        {"DrawTwo", true, 50, 2, true, None, true, false},
        {"ClockNotStarted", true, 50, 0, false, None, true, false},
        {"OneRuns", true, 50, 0, true, Running, true, false},
        {"LastEnded121sAgo", true, 50, 0, true, ViewedEnded121sAgo, true, true},
        {"LastEnded119sAgo", true, 50, 0, true, ViewedEnded119sAgo, true, false},
        {"LastResultsNotViewed", true, 50, 0, true, UnviewedEnded121sAgo, true, false},
    };
    WriteSave(EarthQueueing(5, {}));
    StartGame(false);
    auto& tournament = Game<TournamentFeature>();
    // The checks have an order that can be seen in the random draws. During the early stage
    // nothing is drawn; after it the draw is made even if the clock or an earlier tournament then
    // forbids a new one. Moving the draw would shift all later random results.
    for (const Case& c : cases) {
        Game<InterstitialPolicy>().SetEarlyInterstitialPassed(false);
        if (c.earlyPassed) {
            // Ends the early stage through the policy's own rule instead of setting the flag by
            // hand.
            Game<InterstitialPolicy>().OnFloorFinished(InterstitialPolicy::CountdownFloorsEnd);
        }
        Game<GameClock>() = GameClock();
        if (c.clock) {
            Game<GameClock>().Start(serverTicks);
        }
        tournament.Current.reset();
        tournament.IsEnabled = false;
        if (c.last != None) {
            // A minute long; running: started 10 s ago.
            int64_t start = c.last == Running ? serverTicks - 10 * Second
                : serverTicks - Minute - (c.last == ViewedEnded119sAgo ? 119 : 121) * Second;
            // For an end 121 s ago the start lies 60 + 121 = 181 s back. The last argument says
            // whether the results have been viewed, and unviewed ones block a new tournament
            // however old they are.
            tournament.Current = TournamentFeature::Tournament(start, 60.0f, 1.0f, 0.0f,
                {TournamentFeature::Player(0, 4, "player", true)}, c.last != Running && c.last != UnviewedEnded121sAgo);
            tournament.IsEnabled = c.last == Running;
        }
        auto random = std::make_shared<Engine::ScriptedRandom>();
        random->Push(c.draw);
        Engine::Random::SetSource(random);
        Levels().EndOfTheLevel(c.level);
        Engine::Random::SetSource(nullptr);

        std::vector<Engine::RandomDraw> draws;
        if (c.drawn) {
            // An integer from 0 up to but not including 3; 0 is the result that creates a
            // tournament.
            draws.push_back({Engine::RandomDrawKind::Int, 0, 3, static_cast<double>(c.draw)});
        }
        // The earlier tournaments started at least 10 s before the server's time, so this start
        // can only belong to a new one.
        bool created = tournament.Current && tournament.Current->StartTimestamp == serverTicks;
        // A new tournament then draws its seed, its scale and the 19 opponents' names.
        std::vector<Engine::RandomDraw> made = random->Draws();
        if (created) {
            ASSERT_EQ(made.size(), 22u) << c.name;
            // The result is copied from the draw itself, so this compares the kind and the range
            // and leaves the value open.
            EXPECT_EQ(made[1], (Engine::RandomDraw{Engine::RandomDrawKind::Int, 1, 2001, made[1].result})) << c.name;
            EXPECT_EQ(made[2], (Engine::RandomDraw{Engine::RandomDrawKind::Int, 280, 350, made[2].result})) << c.name;
            // Leaves the one-in-three draw, which is compared in the same way for all cases.
            made.resize(1);
        }
        EXPECT_EQ(made, draws) << c.name;
        EXPECT_EQ(created, c.created) << c.name;
        if (created) {
            // Made after the floor was counted: the new one starts at 0 floors.
            EXPECT_TRUE(tournament.IsEnabled) << c.name;
            EXPECT_EQ(PlayerFloors(tournament), 0) << c.name;
        } else if (c.last != None) {
            // The finished floor counts for a running tournament, 4 + 1 = 5, and no longer for one
            // that has ended.
            EXPECT_EQ(PlayerFloors(tournament), c.last == Running ? 5 : 4) << c.name;
        }
    }
}

// Queued floors count as built. With 30 floors and 2 queued, 300 - 32 = 268 are left to the
// clouds; with 298 and 2 the clouds are reached in advance, so the next goal is at 600. Once the
// Moon is unlocked its own tower is used although the Earth is open: 3 built and 1 queued leave
// 296.
TEST_F(FloorEndTest, GoingAwaySchedulesTheNextMilestoneReminderWhileTheClockRuns) {
    struct Case {
        const char* name;
        int earthFloors;
        int moonFloors;     // -1: the Moon is locked
        bool clock;
        int floorsLeft;     // 0: no reminder
        int milestone;
    } cases[] = {
        {"Clouds", 30, -1, true, 300 - 32, 1},
        {"CloudsReachedSpaceNext", 298, -1, true, 600 - 300, 2},
        {"TheMoonOnceUnlocked", 30, 3, true, 300 - 4, 4},
        {"ClockNotRunning", 30, -1, false, 0, 0},
    };
    for (const Case& c : cases) {
        // Two queued floors on the Earth, one on the Moon; the Earth is open.
        SaveData save = EarthQueueing(c.earthFloors, {3, 0});
        if (c.moonFloors >= 0) {
            auto moon = TestSupport::SampleLocation(1, c.moonFloors, 2);
            moon.Characters.clear();
            moon.NextFloors = {1};
            save.Locations.push_back(moon);
        }
        WriteSave(save);
        StartGame(false);
        if (c.clock) {
            // The run is offline, so the clock is started by hand.
            Game<GameClock>().Start(serverTicks);
        }
        // Shows whether going away clears the schedule: it disappears when reminders are made and
        // stays when the clock is off.
        NotificationController::Service()->Schedule({"earlier", "t", "x", 10.0, {}, {}, {}, 0});
        Engine::FrameLoop::SendApplicationPause(true);
        auto scheduled = Scheduled("");
        auto reminders = Scheduled("reminder_");
        if (c.floorsLeft == 0) {
            // Nothing is touched: the earlier one stays and nothing is added.
            ASSERT_EQ(scheduled.size(), 1u) << c.name;
            EXPECT_EQ(scheduled[0].Id, "earlier") << c.name;
        } else {
            EXPECT_TRUE(Scheduled("earlier").empty()) << c.name;
            ASSERT_EQ(reminders.size(), 3u) << c.name;
            auto& texts = Game<Localization>();
            const std::string body = texts.GetLeftUntilMilestonePhrase(c.floorsLeft, c.milestone);
            for (size_t i = 0; i < reminders.size(); ++i) {
                EXPECT_EQ(reminders[i].Id, "reminder_" + std::to_string(i + 1)) << c.name;
                EXPECT_EQ(reminders[i].Title, texts["so_close"]) << c.name;
                EXPECT_EQ(reminders[i].Text, body) << c.name;
            }
            EXPECT_EQ(QueueEnd().size(), 1u) << c.name;
        }
        Engine::FrameLoop::SendApplicationPause(false);
        EndRun();
    }
}

TEST_F(FloorEndTest, SavedDoubleSpeedTimeIsRestoredAtLoad) {
    using Boosters = std::optional<std::vector<BoosterSettings>>;
    // Any kind other than DoubleSpeed will do; the load must pass over it without adding its 99 s.
    constexpr int32_t Other = 1;
    struct Case {
        const char* name;
        Boosters saved;
        float seconds;   // 0: off
    } cases[] = {
        {"None", std::nullopt, 0.0f},
        {"DoubleSpeed", std::vector<BoosterSettings>{{BoosterSettings::DoubleSpeed, 30}}, 30.0f},
        {"EveryEntryAdds", std::vector<BoosterSettings>{{Other, 99}, {BoosterSettings::DoubleSpeed, 30}, {BoosterSettings::DoubleSpeed, 15}}, 45.0f},
        {"OtherKindsIgnored", std::vector<BoosterSettings>{{Other, 99}}, 0.0f},
    };
    for (const Case& c : cases) {
        SaveData save = EarthQueueing(5, {});
        save.Boosters = c.saved;
        WriteSave(save);
        StartGame(false);
        auto& doubleSpeed = Game<DoubleSpeedFeature>();
        // The feature stays off without a list and also with a list that has no entry of its kind.
        EXPECT_EQ(doubleSpeed.IsEnabled, c.seconds > 0.0f) << c.name;
        if (c.seconds > 0.0f) {
            // At most the first frame has passed since.
            EXPECT_NEAR(doubleSpeed.Time(), c.seconds, 0.11f) << c.name;
        }
        EndRun();
    }
}

TEST_F(FloorEndTest, OverlayScenesHoldTheTimedBoostersButDoubleMoney) {
    struct Case {
        const char* name;
        bool meshPaused;
        bool meshPausedAtResume;
        bool holdManagerHeld;
    } cases[] = {{"MeshPaused", true, true, true}, {"MeshGoesOnBeforeTheEnd", true, false, true}, {"MeshRunning", false, false, false}};
    WriteSave(EarthQueueing(5, {}));
    StartGame(false);
    auto& boosters = Game<BoosterFeatures>();
    boosters.HoldManager().IsEnabled = true;
    boosters.Speed().IsEnabled = true;
    TimeFeature* timers[] = {&boosters.HoldManager(), &boosters.Speed(), &boosters.Drone(), &boosters.DoubleSpeed(), &boosters.DoubleMoney()};
    const char* names[] = {"hold manager", "speed", "drone", "double speed", "double money"};
    int fired[5] = {};
    for (const Case& c : cases) {
        for (int i = 0; i < 5; ++i) {
            fired[i] = 0;
            // Each timer runs for 1 s and each stretch of frames below for 1.5 s, so a timer that
            // isn't held has fired by the check.
            timers[i]->RunAfterDelay(1.0f, [&fired, i] { ++fired[i]; });
        }
        if (c.meshPaused) {
            Game<MeshController>().Pause();
        } else {
            Game<MeshController>().Resume();
        }
        Levels().PauseTimeDependentFeatures();
        Frames(15, 0.1);
        // The hold manager is held only if the mesh was paused when the hold began. Double money
        // runs on in every case.
        const bool held[] = {c.holdManagerHeld, true, true, true, false};
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(fired[i], held[i] ? 0 : 1) << c.name << " " << names[i];
        }
        // Back whatever the mesh's flag: every held one runs out.
        if (!c.meshPausedAtResume) {
            Game<MeshController>().Resume();
        }
        // The mesh may have gone on in the meantime, so the resume can't rely on its flag and has
        // to release whatever was held before.
        Levels().ResumeTimeDependentFeatures();
        Frames(15, 0.1);
        for (int i = 0; i < 5; ++i) {
            // Exactly 1 also for those that fired during the hold: the resume must not make them
            // fire again.
            EXPECT_EQ(fired[i], 1) << c.name << " resumed " << names[i];
        }
    }
    boosters.HoldManager().IsEnabled = false;
    boosters.Speed().IsEnabled = false;
}

TEST(GameControllerFpsTest, LowQualityOnlyAboveThirtyPercentSlowFrames) {
    struct Case {
        int slow;
        int quality;
    } cases[] = {{30, 1}, {31, 0}};
    for (const Case& c : cases) {
        // A low result is written to the settings, so each case starts from the high quality
        // again.
        LocalSettings::Get().SetQuality(1);
        // Works without a scene, as the sampling needs nothing but the frame times given to it.
        // With 30 slow frames the time is 2.22 + 2.8 = 5.02 s, and 30 of 100 is exactly the limit,
        // which keeps the quality.
        GameController game;
        int frames = 0;
        // The 100th frame reaches 5 s: slow ones of 0.074 s first, the rest of 0.04 s (not slow).
        while (!game.SampleFrame(frames < c.slow ? 0.074f : 0.04f)) {
            ++frames;
        }
        EXPECT_EQ(LocalSettings::Get().Quality(), c.quality) << c.slow;
    }
}

} // namespace
} // namespace Keldrin
