/*
 * Tests the two-day tournament against 19 computed opponents. Their floors come from two pure
 * functions, a weight for each opponent and a curve over the elapsed percentage, which are checked
 * first on their own. The remaining tests run the feature through its fixture: a tournament is
 * created or continued from a record, the time left is set, and frames drive the countdown, the
 * periodic recomputing and the end. Going online gives the feature the current time, from which it
 * decides whether a saved tournament still runs.
 */
#include "features/TournamentFeature.h"

#include "core/TowerState.h"
#include "features/TournamentFixture.h"
#include "services/Analytics.h"
#include "support/AnalyticsRecords.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "features/GameClock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace Keldrin {
namespace {


TEST(TournamentFigureTest, WeightsOfTheOpponents) {
    // max(1.3^(n - 18) * 1.015 - 0.015, 0): 0 and 1 below zero, 18 exactly one.
    EXPECT_EQ(TournamentFeature::Results(0.0f, 19), 0.0f);
    // For 1 the formula gives about 0.0117 - 0.015, which is negative and is cut to 0. For 2 it is
    // just above zero.
    EXPECT_EQ(TournamentFeature::Results(1.0f, 19), 0.0f);
    EXPECT_NEAR(TournamentFeature::Results(2.0f, 19), 0.000257f, 1e-5f);
    EXPECT_NEAR(TournamentFeature::Results(17.0f, 19), 0.765769f, 1e-5f);
    EXPECT_FLOAT_EQ(TournamentFeature::Results(18.0f, 19), 1.0f);
}

TEST(TournamentFigureTest, CurvesStartAtZeroAndReachOneBy72Percent) {
    // The seeds lie within the range that Create draws from. The last percentage is beyond 100, so
    // the curve must also hold at 1 after the end. The matches are exact: no opponent may start
    // with floors or miss its full score by rounding.
    for (float seed : {1.0f, 7.0f, 555.0f, 2000.0f}) {
        for (int n = 0; n < 19; ++n) {
            EXPECT_EQ(TournamentFeature::Figure(static_cast<float>(n), seed, 0.0f), 0.0f) << n << " " << seed;
            EXPECT_EQ(TournamentFeature::Figure(static_cast<float>(n), seed, 72.0f), 1.0f) << n << " " << seed;
            EXPECT_EQ(TournamentFeature::Figure(static_cast<float>(n), seed, 100.5f), 1.0f) << n << " " << seed;
        }
    }
}

TEST(TournamentFigureTest, MidwayValuesWorkedByHand) {
    // n 3, seed 7: x = sin 10 = -0.544021, c = 5.440211, d = 0.292063, cycle f = 5.732375, h = 573.2275.
    // At 10 %: e = 15.420423, two whole cycles (m = 1146.455), inside the idle part: 1.4 m / 10000.
    // At 30 %: e = 35.420421, six cycles (m = 3439.365), again idle: 1.4 m / 10000.
    struct Case { float percent; float expected; } cases[] = {{10.0f, 0.1605037f}, {30.0f, 0.4815110f}};
    // The whole cycles are e / f cut down: 15.42 / 5.73 = 2.69 gives 2 and 35.42 / 5.73 = 6.18
    // gives 6. Each m is that count times h, so 1.4 x 1146.455 / 10000 = 0.1605.
    for (const Case& c : cases) {
        EXPECT_NEAR(TournamentFeature::Figure(3.0f, 7.0f, c.percent), c.expected, 2e-5f) << c.percent;
    }
}

TEST_F(TournamentTest, CreateDrawsTheTableAndShowsTheButton) {
    auto random = std::make_shared<Engine::ScriptedRandom>();
    // The first two numbers drawn become the seed and the scale, so their order here matters. The
    // 19 name draws are left unscripted.
    random->Push({7, 300});
    Engine::Random::SetSource(random);
    Analytics::FirebaseLoaded();
    Game<TowerState>().LevelsCount = 7;
    Feature().Create(T);
    const auto& t = *Feature().Current;
    EXPECT_EQ(t.StartTimestamp, T);
    EXPECT_EQ(t.Duration, 172800.0f);
    EXPECT_EQ(t.Seed, 7.0f);
    EXPECT_EQ(t.ResultScale, 300.0f);
    EXPECT_FALSE(t.ViewedResults);
    ASSERT_EQ(t.Players.size(), 20u);
    for (int i = 0; i < 19; ++i) {
        EXPECT_EQ(t.Players[static_cast<size_t>(i)].Number, i);
        EXPECT_FALSE(t.Players[static_cast<size_t>(i)].IsPlayer);
        EXPECT_FALSE(t.Players[static_cast<size_t>(i)].Name.empty());
    }
    // The player takes the last row and starts at 0 floors, although the tower already has 7.
    EXPECT_EQ(t.Players[19], TournamentFeature::Player(19, 0, Text("you"), true));
    // The seed, the scale, then one name per opponent.
    ASSERT_EQ(random->Draws().size(), 21u);
    // The recorded bounds pin the ranges of the seed and the scale, which the scripted values
    // alone would not show.
    EXPECT_EQ(random->Draws()[0].min, 1);
    EXPECT_EQ(random->Draws()[0].max, 2001);
    EXPECT_EQ(random->Draws()[1].min, 280);
    EXPECT_EQ(random->Draws()[1].max, 350);
    EXPECT_TRUE(Feature().IsEnabled);
    EXPECT_FLOAT_EQ(Feature().Time(), 172800.0f);
    EXPECT_TRUE(Ui().IsTournamentButtonShown());
    std::vector<Engine::Json> created;
    for (const auto& e : TestSupport::FirebaseEvents("create_tournament")) {
        created.push_back(e["parameters"]);
    }
    // The whole list is compared, so a second event or an extra parameter would fail too.
    EXPECT_EQ(created, (std::vector<Engine::Json>{{{"floors_count", 7}}}));
}

TEST_F(TournamentTest, OpponentsFollowTheirCurvesAndTheTableIsStable) {
    // The full duration is left, so 0 % has passed and each curve is at its start.
    CreateWithLeft(172800.0f);
    Feature().UpdatePlayers();
    for (const auto& p : Feature().Players()) {
        EXPECT_EQ(p.Floors, 0) << p.Number;
    }
    // Just before the end: floors = trunc(300 x weight); 0, 1 and 2 (0.077) stay at 0 with the player,
    // in table order.
    SetLeft(0.5f);
    Feature().UpdatePlayers();
    // A copy, so that the second recompute below can be compared with it.
    const auto first = Feature().Players();
    std::vector<int> numbers;
    for (const auto& p : first) {
        numbers.push_back(p.Number);
    }
    // Rows with equal floors keep their table order, which needs a stable sort; otherwise tied
    // rows could change places at a recompute.
    EXPECT_EQ(numbers, (std::vector<int>{18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 0, 1, 2, 19}));
    // Opponent 18 has weight 1 and its curve is complete, so it reaches the full scale of 300.
    EXPECT_EQ(first[0].Floors, 300);
    EXPECT_EQ(first[1].Floors, 229);   // 300 x 0.765769
    EXPECT_EQ(first[2].Floors, 175);   // 300 x (1.015 / 1.69 - 0.015) = 175.68
    EXPECT_EQ(first[15].Floors, 1);    // Opponent 3: 300 x 0.004833
    // The rank counts from 0, so 19 is the last of 20 rows.
    EXPECT_EQ(Feature().GetPlayerRank(), 19);
    Feature().UpdatePlayers();
    EXPECT_EQ(Feature().Players(), first);
}

TEST_F(TournamentTest, CountdownTexts) {
    struct Case { float left; const char* shortText; } cases[] = {
        {88215.5f, "24:30:15"}, {3607.5f, "1:00:07"}, {59.5f, "00:59"}, {600.5f, "10:00"}, {0.5f, "00:00"}};
    CreateWithLeft(1.0f);
    for (const Case& c : cases) {
        // The extra half second keeps the 0.1 s frame from crossing a whole second. Hours are not
        // turned into days (88215 s is 24:30:15) and are left out below one hour (59 s is 00:59).
        SetLeft(c.left);
        Frames(1, 0.1);
        EXPECT_EQ(Feature().GetShortTimeString(), c.shortText) << c.left;
    }
    // 1 day 0 h 5 min 0 s: no hours, and no seconds while there are minutes.
    SetLeft(86700.5f);
    Frames(1, 0.1);
    EXPECT_EQ(Feature().GetTimeString(), Text("ends_in") + " 1" + Text("days_small") + " 5" + Text("m_small"));
    SetLeft(3607.5f);
    Frames(1, 0.1);
    // 3607 s is 1 h 0 min 7 s: with no minutes to show, the seconds appear instead.
    EXPECT_EQ(Feature().GetTimeString(), Text("ends_in") + " 1" + Text("hours_small") + " 7" + Text("s_small"));
    SetLeft(59.5f);
    Frames(1, 0.1);
    EXPECT_EQ(Feature().GetTimeString(), Text("ends_in") + " 59" + Text("s_small"));
}

TEST_F(TournamentTest, TextsChangeOnlyWithTheWholeSecondAndRunAtTimeScale0) {
    CreateWithLeft(100.95f);
    std::vector<std::string> raised;
    Feature().OnShortTime.Add([&](std::string_view text) { raised.emplace_back(text); });
    // The countdown must ignore the time scale, while the game clock, read before and after, must
    // stand still.
    Engine::Time::SetTimeScale(0.0f);
    const int64_t clockBefore = Game<GameClock>().Now();
    Frames(10, 0.1);   // 100.85 ... 99.95
    // Ten frames cross only one whole second, so two texts are raised: one for the first frame and
    // one for the drop below 100.
    EXPECT_EQ(raised, (std::vector<std::string>{"01:40", "01:39"}));
    EXPECT_NEAR(Feature().Time(), 99.95f, 1e-3f);
    EXPECT_EQ(Game<GameClock>().Now(), clockBefore);
}

TEST_F(TournamentTest, CountdownOfTwoDaysKeepsFrameTimes) {
    CreateWithLeft(172800.0f);
    // 600 frames make 10 s. At this size a float moves in steps of 1/64 s, so taking 1/60 s from
    // it each frame would round to 0.015625 s and lose about 0.6 s in all, far beyond the
    // tolerance.
    Frames(600, 1.0 / 60.0);
    EXPECT_NEAR(Feature().Time(), 172790.0f, 0.02f);
}

TEST_F(TournamentTest, OpponentsAreRecomputedEvery20RealSeconds) {
    CreateWithLeft(1000.0f);
    int sorts = 0;
    Feature().OnPlayers.Add([&](const std::vector<TournamentFeature::Player>&) { ++sorts; });
    // 199 frames reach 19.9 s, just short of the interval. Two more pass it, so rounding in the
    // summed frame times does not matter.
    Frames(199, 0.1);
    EXPECT_EQ(sorts, 0);
    Frames(2, 0.1);
    EXPECT_EQ(sorts, 1);
}

TEST_F(TournamentTest, TheEndStopsCountingAndTellsOnce) {
    // The first frame leaves about 0.05 s and the second one ends it.
    CreateWithLeft(0.15f);
    int ended = 0;
    Feature().JustEnded.Add([&] { ++ended; });
    Frames(1, 0.1);
    EXPECT_TRUE(Feature().IsEnabled);
    Frames(1, 0.1);
    EXPECT_FALSE(Feature().IsEnabled);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(Feature().GetTimeString(), Text("ended"));
    EXPECT_EQ(Feature().GetShortTimeString(), "");
    Feature().AddLevel();
    // The rank also serves as the index of the player's row. A floor built after the end must not
    // count.
    EXPECT_EQ(Feature().Players()[static_cast<size_t>(Feature().GetPlayerRank())].Floors, 0);
    Frames(10, 0.1);
    EXPECT_EQ(ended, 1);
}

TEST_F(TournamentTest, IsItTimeForNextTournament) {
    // With no tournament at all, the next may start at once.
    EXPECT_TRUE(Feature().IsItTimeForNextTournament(T));
    // An unviewed result holds the next tournament back however late it is. A viewed one needs
    // more than 48 h and 120 s since its start; exactly that is still too early.
    struct Case { bool viewed; int64_t now; bool expected; } cases[] = {
        {false, T + 60 * Hour, false},
        {true, T + 48 * Hour + 120 * Second, false},
        {true, T + 48 * Hour + 121 * Second, true},
    };
    for (const Case& c : cases) {
        Feature().Current = TestSupport::SampleTournament(T, 0, c.viewed);
        EXPECT_EQ(Feature().IsItTimeForNextTournament(c.now), c.expected) << c.now;
    }
}

TEST_F(TournamentTest, SetOnlineArmsOrEndsTheSavedTournament) {
    // A tournament lasts 48 h, so one begun 24 h ago has 86400 s left and one begun 49 h ago is
    // over. If its result was not viewed, the button stays and the end is announced so that the
    // player can still see it.
    struct Case { const char* name; int64_t start; bool viewed; bool enabled; bool button; int ended; } cases[] = {
        {"Running", T - 24 * Hour, false, true, true, 0},
        {"OverUnviewed", T - 49 * Hour, false, false, true, 1},
        {"OverViewed", T - 49 * Hour, true, false, false, 0},
    };
    for (const Case& c : cases) {
        // The cases share one fixture, so the marks left by the case before are cleared first.
        Ui().HideTournamentButton();
        Feature().IsEnabled = false;
        int ended = 0;
        auto handle = Feature().JustEnded.Add([&] { ++ended; });
        ASSERT_TRUE(Feature().Continue(TestSupport::SampleTournament(c.start, 5, c.viewed))) << c.name;
        Feature().SetOnline(T);
        EXPECT_EQ(Feature().IsEnabled, c.enabled) << c.name;
        EXPECT_EQ(Ui().IsTournamentButtonShown(), c.button) << c.name;
        EXPECT_EQ(ended, c.ended) << c.name;
        if (c.enabled) {
            EXPECT_NEAR(Feature().Time(), 86400.0f, 0.01f) << c.name;
            // Recomputed at once: half way every opponent from 2 on has climbed.
            EXPECT_GT(Feature().Players()[0].Floors, 0) << c.name;
        } else {
            EXPECT_EQ(Feature().GetTimeString(), Text("ended")) << c.name;
        }
        // The handler refers to this round's counter, so it must be gone before the counter is.
        Feature().JustEnded.Remove(handle);
    }
}

TEST_F(TournamentTest, OfflineShowsNoCountdownAndRecomputesNothing) {
    ASSERT_TRUE(Feature().Continue(TestSupport::SampleTournament(T - 24 * Hour)));
    Feature().SetOnline(T);
    Feature().SetOffline();
    EXPECT_TRUE(Feature().IsOffline);
    EXPECT_TRUE(Ui().IsTournamentOffline());
    EXPECT_TRUE(Ui().IsTournamentButtonShown());
    EXPECT_EQ(Feature().GetTimeString(), Text("ends_in") + " --");
    EXPECT_EQ(Feature().GetShortTimeString(), "");
    int sorts = 0;
    Feature().OnPlayers.Add([&](const std::vector<TournamentFeature::Player>&) { ++sorts; });
    // 25 s, longer than the 20 s between recomputes, so the silence comes from being offline and
    // not from too short a wait.
    Frames(250, 0.1);
    EXPECT_EQ(Feature().GetTimeString(), Text("ends_in") + " --");
    EXPECT_EQ(sorts, 0);
    EXPECT_NEAR(Feature().Time(), 86400.0f - 25.0f, 0.05f);   // The countdown keeps running
    // The time given matches the 25 s that passed, so coming back online does not make the
    // countdown jump.
    Feature().SetOnline(T + 25 * Second);
    EXPECT_FALSE(Feature().IsOffline);
    EXPECT_FALSE(Ui().IsTournamentOffline());
    Frames(1, 0.1);
    EXPECT_NE(Feature().GetShortTimeString(), "");
}

TEST_F(TournamentTest, RecordsWithoutOnePlayerOr20EntriesAreRefused) {
    auto sample = TestSupport::SampleTournament(T);
    auto short19 = sample;
    // Taking off the last row removes the player, so the new last row is marked as the player.
    // That leaves the count of 19 as the only fault; the other records likewise break one rule
    // each.
    short19.Players.pop_back();
    short19.Players.back().IsPlayer = true;
    auto long21 = sample;
    long21.Players.emplace_back(20, 0, "extra", false);
    auto noPlayer = sample;
    noPlayer.Players.back().IsPlayer = false;
    auto twoPlayers = sample;
    twoPlayers.Players[0].IsPlayer = true;
    for (const auto* record : {&short19, &long21, &noPlayer, &twoPlayers}) {
        // A new capture for each record, so the message of one refusal cannot stand in for the
        // next.
        Engine::LogCapture log;
        EXPECT_FALSE(Feature().Continue(*record));
        EXPECT_FALSE(Feature().Current.has_value());
        EXPECT_TRUE(log.Contains("[TournamentFeature] Saved tournament refused"));
    }
    // Nothing else happens with it: no button, not running.
    Feature().SetOnline(T);
    EXPECT_FALSE(Feature().IsEnabled);
    EXPECT_FALSE(Ui().IsTournamentButtonShown());
}

} // namespace
} // namespace Keldrin
