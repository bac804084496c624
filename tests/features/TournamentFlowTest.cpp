/*
 * Plays the end of a tournament through the whole game scene: a saved tournament is loaded with a
 * chosen floor count for the player, the present time is supplied, and the tournament button, win
 * window and popup are then worked as a player would. The outcome is read from the UI state, the
 * gem and point balances, the recorded analytics and the save file. Places count from zero in the
 * UI and from one in the analytics events. Coin payments and queued popups move on with frames, so
 * the number and length of the Frames calls matter.
 */
#include "features/TournamentFlow.h"

#include "core/Character.h"
#include "core/GameController.h"
#include "core/SaveStorage.h"
#include "core/TowerState.h"
#include "engine/Log.h"
#include "features/TournamentFixture.h"
#include "services/Analytics.h"
#include "support/AnalyticsRecords.h"
#include "tower/CharacterInfo.h"
#include "tower/ResourcesController.h"
#include "tower/TypeFloor.h"
#include "ui/TutorialController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace Keldrin {
namespace {

class TournamentFlowTest : public TournamentTest {
protected:
    void SetUp() override {
        TournamentTest::SetUp();
        Analytics::FirebaseLoaded();
        // Opens floor type 0, so a character tied to floor 0 can be won while one tied to floor 3
        // stays locked; the first place tests rely on this.
        State().Types[0]->IsOpen = true;
    }
    TowerState& State() { return Game<TowerState>(); }
    TournamentFlow& Flow() { return Game<TournamentFlow>(); }
    // A saved tournament over since an hour, the player's floors against 300, 229, 175, 134, 102 ...
    void EndedWithPlayerAt(int32_t floors) {
        // A start 49 hours before T and an end one hour before it give a run of 48 hours. A
        // failing assert leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(Feature().Continue(TestSupport::SampleTournament(T - 49 * Hour, floors)));
        // Supplies the present moment; after this call the tests find the tournament ended.
        Feature().SetOnline(T);
    }
    // Returns the parameters of the recorded events with that name, in record order. Events add up
    // through a test, so a loop over cases has to compare with an earlier count.
    std::vector<Engine::Json> Events(const std::string& name) {
        std::vector<Engine::Json> found;
        for (const auto& e : TestSupport::FirebaseEvents(name)) {
            found.push_back(e["parameters"]);
        }
        return found;
    }
    // A floor of -1 ties the character to no floor type, and the mesh is what marks imposters and
    // cats.
    static std::shared_ptr<const CharacterInfo> Info(std::string name, int32_t floor, std::string mesh) {
        auto info = std::make_shared<CharacterInfo>();
        info->Name = std::move(name);
        info->Floor = floor;
        info->Mesh = std::move(mesh);
        return info;
    }
    // Yields 0 for a character the player does not own.
    int Level(const std::string& name) {
        for (const auto& c : State().Characters) {
            if (c->Info->Name == name) {
                return c->Level;
            }
        }
        return 0;
    }
};

// Neither a running nor an offline tournament counts as ended, so both clicks report is_ended 0
// and the win place stays at -1.
TEST_F(TournamentFlowTest, ButtonWhileRunningOrOfflineOpensThePopup) {
    CreateWithLeft(1000.0f);
    Ui().TournamentButtonClicked.Raise();
    EXPECT_TRUE(Ui().IsTournamentPopupShow());
    Feature().SetOffline();
    Ui().TournamentButtonClicked.Raise();
    // The second click counts as a show although the popup was not hidden in between.
    EXPECT_EQ(Ui().TournamentShows(), 2);
    EXPECT_EQ(Events("tournament_clicked"), (std::vector<Engine::Json>{{{"is_ended", 0}}, {{"is_ended", 0}}}));
    EXPECT_EQ(Ui().TournamentWinPlace(), -1);
}

TEST_F(TournamentFlowTest, FirstPlaceWaitsForTheButtonThenPaysAndRevealsACharacter) {
    // The first entry and characters of closed types, imposters and cats never win.
    Game<ResourcesController>().SetAllCharacters({Info("first", -1, "hero"), Info("locked", 3, "hero"),
        Info("imp", -1, "imposter"), Info("kitty", -1, "cat"), Info("any", -1, "hero"), Info("typed", 0, "hero")});
    // Owned beforehand at level 2, so winning it again must raise its level to 3.
    auto owned = std::make_shared<Character>();
    owned->Info = Game<ResourcesController>().GetAllCharacters()[5];
    owned->Level = 2;
    State().Characters.push_back(owned);

    // 400 floors beat the best rival's 300: place 0 in the UI, place 1 in the event.
    EndedWithPlayerAt(400);
    EXPECT_FALSE(Feature().IsEnabled);
    EXPECT_EQ(Ui().TournamentWinPlace(), -1);   // The popup was closed: nothing until the button
    EXPECT_TRUE(Ui().IsTournamentButtonShown());
    Ui().TournamentButtonClicked.Raise();
    ASSERT_EQ(Ui().TournamentWinPlace(), 0);
    EXPECT_EQ(Events("end_tournament"), (std::vector<Engine::Json>{{{"place", 1}, {"floors_built", 400}}}));
    EXPECT_EQ(Events("tournament_clicked"), (std::vector<Engine::Json>{{{"is_ended", 1}}}));

    auto random = std::make_shared<Engine::ScriptedRandom>();
    random->Push(1);   // Of "any" and "typed"
    Engine::Random::SetSource(random);
    // Read before the claim, so the expected sums do not depend on anything the claim changes.
    const double points = State().Points;
    const double coins = State().GetBonusReward() * 200.0;
    const int gems = Game<GameController>().Hard();
    Ui().ClaimTournamentWin(120.0f, 340.0f);
    // A single draw from 0 up to but not including 2 proves that exactly two characters qualified;
    // the scripted 1 picks the second, "typed".
    EXPECT_EQ(random->Draws(), (std::vector<Engine::RandomDraw>{{Engine::RandomDrawKind::Int, 0, 2, 1}}));
    ASSERT_EQ(Ui().CoinFlights().size(), 2u);
    EXPECT_EQ(Ui().CoinFlights()[0].Type, PullCoinType::Coin);
    EXPECT_EQ(Ui().CoinFlights()[1].Type, PullCoinType::Hard);
    EXPECT_EQ(Ui().CoinFlights()[1].From.x, 120.0f);
    EXPECT_EQ(Ui().CoinFlights()[1].From.y, 340.0f);
    // Gems are credited within the claim itself, while the coins below need frames.
    EXPECT_EQ(Game<GameController>().Hard(), gems + 200);
    EXPECT_EQ(Level("typed"), 3);
    EXPECT_TRUE(Feature().Current->ViewedResults);
    EXPECT_TRUE(Feature().ShouldSave);
    EXPECT_FALSE(Ui().IsTournamentButtonShown());
    // Eleven frames of 0.04 s make 0.44 s, enough for all the coins yet short of the reveal; the
    // three frames of 0.1 s further down bring the total to 0.74 s and pass it.
    Frames(11, 0.04);   // The coins come in ten parts; the reveal waits 0.5 s
    EXPECT_DOUBLE_EQ(State().Points, points + coins);
    auto& tutor = Game<TutorialController>();
    EXPECT_EQ(tutor.NewCharacterShown(), nullptr);
    Frames(3, 0.1);
    ASSERT_NE(tutor.NewCharacterShown(), nullptr);
    EXPECT_EQ(tutor.NewCharacterShown()->Name, "typed");
    EXPECT_EQ(tutor.NewCharacterLevel(), 2);   // The level before the upgrade
    EXPECT_FALSE(Ui().IsTournamentPopupShow());
    // The table comes back only after the reveal has been finished.
    tutor.FinishNewCharacter();
    EXPECT_TRUE(Ui().IsTournamentPopupShow());

    // A second claim pays nothing.
    Ui().ClaimTournamentWin(0.0f, 0.0f);
    EXPECT_EQ(Game<GameController>().Hard(), gems + 200);
    EXPECT_EQ(Ui().CoinFlights().size(), 2u);
}

// Each entry is ruled out on its own ground: first in the list, closed type 3, or one of the two
// excluded meshes. The rest of the prize must still be paid.
TEST_F(TournamentFlowTest, FirstPlaceWithoutAQualifyingCharacterPaysCoinsAndGemsOnly) {
    Game<ResourcesController>().SetAllCharacters({Info("first", -1, "hero"), Info("locked", 3, "hero"),
        Info("imp", -1, "imposter"), Info("kitty", -1, "cat")});
    EndedWithPlayerAt(400);
    Ui().TournamentButtonClicked.Raise();
    const int gems = Game<GameController>().Hard();
    // Has to exist before the claim, whose message it is to catch.
    Engine::LogCapture log;
    Ui().ClaimTournamentWin(1.0f, 2.0f);
    EXPECT_TRUE(log.Contains("[TournamentFlow] No character qualifies"));
    EXPECT_EQ(Game<GameController>().Hard(), gems + 200);
    EXPECT_EQ(Ui().CoinFlights().size(), 2u);
    EXPECT_TRUE(State().Characters.empty());
    Frames(10, 0.1);   // The table opens once the win window has closed
    EXPECT_TRUE(Ui().IsTournamentPopupShow());
    EXPECT_EQ(Game<TutorialController>().NewCharacterShown(), nullptr);
    EXPECT_TRUE(Feature().Current->ViewedResults);
}

TEST_F(TournamentFlowTest, EndWhileOpenShowsTheResultAtOnce) {
    // Against 300, 229 and 175 floors, 250 ranks second and 200 third, which gives the zero-based
    // places 1 and 2.
    struct Case { int32_t floors; int place; } cases[] = {{250, 1}, {200, 2}};
    for (const Case& c : cases) {
        Ui().ShowTournament();
        Frames(10, 0.1);   // Its turn in the popup queue
        EndedWithPlayerAt(c.floors);
        EXPECT_FALSE(Ui().IsTournamentPopupShow()) << c.floors;
        ASSERT_EQ(Ui().TournamentWinPlace(), c.place) << c.floors;
        const int gems = Game<GameController>().Hard();
        Ui().ClaimTournamentWin(0.0f, 0.0f);
        EXPECT_EQ(Game<GameController>().Hard(), gems + (c.place == 1 ? 100 : 50)) << c.floors;
        Frames(10, 0.1);   // The win window closes first
        EXPECT_TRUE(Ui().IsTournamentPopupShow()) << c.floors;   // Places 2 and 3 go back to the table
        Ui().HideTournament();
        Frames(2, 0.1);
        // Drops the finished tournament, so the next case loads its own.
        Feature().Current.reset();
    }
}

// 150 floors fall behind 300, 229 and 175. Fourth place has no win window, so the results count as
// viewed without a claim.
TEST_F(TournamentFlowTest, FourthPlacePaysNothingHidesTheButtonAndSavesOnce) {
    struct Case { const char* name; bool open; } cases[] = {{"ClosedThenButton", false}, {"Open", true}};
    for (const Case& c : cases) {
        // A file found later must come from this case's own save.
        std::filesystem::remove(SaveFiles::Tournament());
        const size_t endsBefore = Events("end_tournament").size();
        if (c.open) {
            Ui().ShowTournament();
        }
        EndedWithPlayerAt(150);
        const double points = State().Points;
        const int gems = Game<GameController>().Hard();
        // With the popup open the result is handled as the tournament ends; with it closed the
        // button has to bring it up.
        if (!c.open) {
            Ui().TournamentButtonClicked.Raise();
        }
        EXPECT_EQ(Ui().TournamentWinPlace(), -1) << c.name;
        EXPECT_TRUE(Ui().IsTournamentPopupShow()) << c.name;
        EXPECT_FALSE(Ui().IsTournamentButtonShown()) << c.name;
        EXPECT_TRUE(Feature().Current->ViewedResults) << c.name;
        auto ends = Events("end_tournament");
        ASSERT_EQ(ends.size(), endsBefore + 1) << c.name;
        EXPECT_EQ(ends.back(), (Engine::Json{{"place", 4}, {"floors_built", 150}})) << c.name;
        // These 1.2 s give a late payment time to land before the balances are compared.
        Frames(12, 0.1);
        EXPECT_EQ(State().Points, points) << c.name;
        EXPECT_EQ(Game<GameController>().Hard(), gems) << c.name;

        Game<LevelsController>().SaveAll(true);
        auto saved = Game<SaveStorage>().LoadTournament();
        ASSERT_TRUE(saved.has_value()) << c.name;
        EXPECT_TRUE(saved->ViewedResults) << c.name;
        // With the file deleted and nothing changed since the last save, a second SaveAll must not
        // write it again.
        std::filesystem::remove(SaveFiles::Tournament());
        Game<LevelsController>().SaveAll(true);
        EXPECT_FALSE(std::filesystem::exists(SaveFiles::Tournament())) << c.name;
        Ui().HideTournament();
        Feature().Current.reset();
    }
}

} // namespace
} // namespace Keldrin
