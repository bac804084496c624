// Playing through the real game scene and files: the mouse (finger 0) queues floors on the quick-build
// row and holds on the tower to build; the first tutorial step ends on the first quick-build click; a
// second run on the same folder shows the same tower and goes on from the next block.
#include "core/PlayingFixture.h"

#include "core/LocalSettings.h"
#include "core/SaveFiles.h"
#include "core/SaveFormat.h"
#include "engine/Dispatcher.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "support/TempFolder.h"
#include "ui/FloorLoopHud.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

namespace Keldrin {
namespace {

class PlayAndResumeTest : public PlayingFixture {
protected:
    void StartGame() {
        Install(ServicesConfig{});
        Engine::SceneManager::RegisterScene(GameScenes::GameIndex, GameScenes::GameName, GameScenes::BuildGame);
        Engine::SceneManager::LoadScene(GameScenes::GameIndex);
        Frames(1);
        ASSERT_TRUE(RunUntil([&] { return !Game<LevelsController>().IsLoading(); }, 50));
    }
    void EndRun() {
        Engine::Input::Reset();
        Engine::SceneManager::Reset();
        _services.reset();
    }
    // The middle of the screen: the tower, well above the quick-build row.
    glm::vec2 TowerPoint() const {
        return {static_cast<float>(Engine::Screen::Width()) / 2.0f, static_cast<float>(Engine::Screen::Height()) * 0.6f};
    }
    // Frames of 0.1 s, letting background work (the save writer) report back in between.
    bool RunUntil(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit && !done(); ++i) {
            Frames(1, 0.1);
            Engine::Dispatcher::RunUntil(done, 0.02);
        }
        return done();
    }
    SaveData ForceSave() {
        const auto before = std::filesystem::exists(SaveFiles::Main()) ? std::filesystem::last_write_time(SaveFiles::Main())
                                                                        : std::filesystem::file_time_type::min();
        Game<LevelsController>().SaveAll(true);
        for (int i = 0; i < 200; ++i) {
            if (std::filesystem::exists(SaveFiles::Main()) && std::filesystem::last_write_time(SaveFiles::Main()) != before) {
                break;
            }
            Engine::Dispatcher::RunUntil([] { return false; }, 0.05);
        }
        return SaveFormat::Read(SaveFiles::Main());
    }
    TowerState& State() { return Game<TowerState>(); }
};

TEST_F(PlayAndResumeTest, NewGameKeepsTheScreenAwakeAndTheCameraStill) {
    Engine::Screen::SetNeverSleep(false);
    StartGame();
    EXPECT_TRUE(Engine::Screen::NeverSleep());
    auto* main = Engine::GameObject::Find("Main Camera");
    ASSERT_NE(main, nullptr);
    auto* rig = main->GetComponent<CameraForwardSmooth>();
    ASSERT_NE(rig, nullptr);
    EXPECT_FALSE(rig->AutoRotate);
    EXPECT_EQ(Game<TutorialController>().CurrentStep(), 0);
}

TEST_F(PlayAndResumeTest, FirstQuickBuildClickEndsTheFirstTutorialStepAndSavesTheNewGame) {
    StartGame();
    Frames(30, 0.1);
    EXPECT_FALSE(std::filesystem::exists(SaveFiles::Main()));
    Tap(SlotPoint(0));
    EXPECT_EQ(Game<TutorialController>().CurrentStep(), -1);
    EXPECT_EQ(Game<GameController>().TutorialSteps(), 1);
    EXPECT_TRUE(Game<LevelsController>().IsSavingScheduled());
    ASSERT_TRUE(RunUntil([] { return std::filesystem::exists(SaveFiles::Main()); }, 100));
    EXPECT_EQ(SaveFormat::Read(SaveFiles::Main()).TutorialSteps, 1);
    // A second click is an ordinary one.
    Tap(SlotPoint(0));
    EXPECT_EQ(Game<GameController>().TutorialSteps(), 1);
}

TEST_F(PlayAndResumeTest, HoldingOnTheTowerBuildsAtHoldSpeedAndSlotsNeverHold) {
    StartGame();
    Tap(SlotPoint(0));
    MeshController& mesh = Game<MeshController>();
    ASSERT_TRUE(Game<Sequence>().HasNext());
    // A press on a slot is not a hold.
    Engine::Input::Touches().FingerDown(0, SlotPoint(0));
    Frames(5, 0.1);
    EXPECT_FALSE(mesh.IsHold());
    Engine::Input::Touches().FingerUp(0, SlotPoint(0));
    Frames(1, 0.1);
    const int before = Game<Sequence>().GetIndex();
    Engine::Input::Touches().FingerDown(0, TowerPoint());
    Frames(20, 0.1);
    EXPECT_TRUE(mesh.IsHold());
    EXPECT_EQ(mesh.BlocksSpeed(), mesh.HoldSpeed());
    const int held = Game<Sequence>().GetIndex() - before;
    Engine::Input::Touches().FingerUp(0, TowerPoint());
    Frames(2, 0.1);
    EXPECT_FALSE(mesh.IsHold());
    EXPECT_EQ(mesh.BlocksSpeed(), 5);
    // Two seconds at the hold speed hand out more than idle emission would.
    EXPECT_GT(held, 2 * 5 + 2);
}

// A planted finished tutorial, played with a hold, saved, then a second scene on the same folder.
TEST_F(PlayAndResumeTest, SecondRunShowsTheSameTowerAndGoesOnFromTheNextBlock) {
    StartGame();
    Tap(SlotPoint(0));
    Engine::Input::Touches().FingerDown(0, TowerPoint());
    Frames(40, 0.1);
    Engine::Input::Touches().FingerUp(0, TowerPoint());
    Frames(1, 0.1);
    Tap(SlotPoint(0));
    Game<MeshController>().Pause();   // Nothing moves between the save and the end of the run
    const SaveData saved = ForceSave();
    ASSERT_EQ(saved.Locations.size(), 1u);
    const LocationSettings& location = saved.Locations[0];
    ASSERT_FALSE(location.FloorsHistory.empty());
    ASSERT_GT(location.LastFloorCount, 0);
    const int32_t levels = State().LevelsCount;
    EndRun();

    StartGame();
    Sequence& sequence = Game<Sequence>();
    EXPECT_EQ(sequence.GetFloorsHistory(), location.FloorsHistory);
    // The load's own frames emit at idle speed from the saved next block on.
    EXPECT_GE(sequence.GetIndex(), location.LastFloorCount);
    EXPECT_LE(sequence.GetIndex(), location.LastFloorCount + 6);
    EXPECT_EQ(State().LevelsCount.Value, levels);
    EXPECT_DOUBLE_EQ(State().Points.Value, location.Points.Value);
    for (size_t r = 0; r < location.ResourceAmounts.size(); ++r) {
        EXPECT_DOUBLE_EQ(State().ResourceAmounts[r].Value, location.ResourceAmounts[r].Value);
    }
    std::vector<int32_t> queued;
    for (int32_t e : location.NextFloors) {
        if (e >= 0) queued.push_back(e);
    }
    EXPECT_EQ(State().Queue().ToArray(), queued);
    for (size_t t = 0; t < location.FloorTypes.size(); ++t) {
        EXPECT_EQ(State().Types[t]->Tier.Value, location.FloorTypes[t].Tier.Value);
        EXPECT_EQ(State().Types[t]->IsOpen, location.FloorTypes[t].IsOpen);
    }
    // The next block handed out is the order's next one; the grid holds the blocks before it.
    ASSERT_TRUE(sequence.HasNext());
    Keldrin::BlockInfo next = sequence.GetNext();
    EXPECT_EQ(sequence.Cubes(next.Parameters.X, next.Parameters.Y + next.Offset, next.Parameters.Z).Block, nullptr);
}

// A save can name floors the tables no longer hold: the load still completes and keeps them.
TEST_F(PlayAndResumeTest, SavedFloorsTheTablesLackAreSkippedAndKeptByTheLoad) {
    SaveData save;
    save.TutorialSteps = 4;
    LocationSettings earth;
    for (int i = 0; i < 8; ++i) {
        earth.ResourceAmounts.emplace_back(0.0);
        earth.FloorTypes.push_back({ManagedInt(0), ManagedInt(1), i == 0});
    }
    earth.FloorsHistory = {FloorSettings("hall", "cozy", 0, false, false, 0, 0, false),
                           FloorSettings("demolished", "cozy", 0, false, false, 0, 0, false),
                           FloorSettings("apartment_a", "faded", 90, false, false, 0, 0, false)};
    earth.LastFloorCount = 25;
    earth.NextFloors = {0};
    save.Locations.push_back(earth);
    int32_t progress = 0;
    auto bytes = SaveFormat::Write(save, progress);
    {
        std::ofstream out(SaveFiles::Main(), std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    StartGame();
    EXPECT_GE(LoggedAt("Saved floor 1 (layout \"demolished\""), 0.0);
    EXPECT_GE(LoggedAt("Saved floor 2 (layout \"apartment_a\", palette \"faded\")"), 0.0);
    EXPECT_TRUE(Game<LevelsController>().IsSavingScheduled());
    // The three saved floors stay counted; the queued floor that follows has begun.
    EXPECT_EQ(State().LevelsCount.Value, 4);
    // Kept as saved, and saved back so.
    const auto& history = Game<Sequence>().GetFloorsHistory();
    ASSERT_EQ(history.size(), 4u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(history[i], earth.FloorsHistory[i]);
    }
    EXPECT_TRUE(Game<Sequence>().HasNext());
    const SaveData again = ForceSave();
    ASSERT_GE(again.Locations.at(0).FloorsHistory.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(again.Locations[0].FloorsHistory[i], earth.FloorsHistory[i]);
    }
}

} // namespace
} // namespace Keldrin
