/*
 * Runs the hold, speed, drone, double money and double speed boosters against engine components
 * placed on one root object. Time moves only through Seconds, which runs a frame and then ticks
 * the five features. For speed and hold the path is ShowFirstTime, a wait, the button, OnClick,
 * and a tutorial offer whose answer starts the booster or not. Results are read back from the UI,
 * mesh, music, light, drone, recorded tasks and analytics events.
 */
#include "features/BoosterFeatures.h"

#include "core/AmbientMusic.h"
#include "core/Localization.h"
#include "core/TowerState.h"
#include "engine/Resources.h"
#include "features/DoubleMoneyFeature.h"
#include "features/DoubleSpeedFeature.h"
#include "features/Drone.h"
#include "features/DroneFeature.h"
#include "features/HoldManagerFeature.h"
#include "features/SpeedFeature.h"
#include "features/TasksSystem.h"
#include "services/Analytics.h"
#include "support/AnalyticsRecords.h"
#include "services/DesktopServices.h"
#include "support/EngineFixture.h"
#include "tower/LightController.h"
#include "tower/MeshController.h"
#include "ui/TutorialController.h"
#include "ui/UIController.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace Keldrin {
namespace {

// Stands in for the task system and keeps the reported types in call order, so a test can check
// both what was reported and how often.
class RecordingTasks : public TasksSystem {
public:
    void UpdateTask(TaskType type) override { updates.push_back(type); }
    std::vector<TaskType> updates;
};

class BoosterFeaturesTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The resource root changes only when the variable is set; otherwise the engine keeps the
        // root it has.
        if (const char* resources = std::getenv("KELDRIN_RESOURCES")) {
            Engine::Resources::SetRoot(resources);
        }
        services = std::make_unique<DesktopServices>(ServicesConfig{}, std::string());
        auto& root = Engine::GameObject::Create("root");
        ui = &root.AddComponent<UIController>();
        tutorial = &root.AddComponent<TutorialController>();
        mesh = &root.AddComponent<MeshController>();
        ambient = &root.AddComponent<AmbientMusic>();
        light = &root.AddComponent<LightController>();
        drone = &root.AddComponent<Drone>();
        // The component loads its table when it is created, in the system language.
        Engine::SetSystemLanguage(Engine::SystemLanguage::English);
        localization = &root.AddComponent<Localization>();
        // Removes the language override once the table is loaded, so that it does not carry over
        // into other tests.
        Engine::SetSystemLanguage(std::nullopt);
        localization->Init(Engine::SystemLanguage::English);
        // The features take references to the components, so they are built after all of those
        // have been added.
        speed = std::make_unique<SpeedFeature>(*ui, *tutorial, *mesh, *ambient, *light, tasks);
        hold = std::make_unique<HoldManagerFeature>(*ui, *tutorial);
        droneFeature = std::make_unique<DroneFeature>(state);
        money = std::make_unique<DoubleMoneyFeature>(*localization);
        doubleSpeed = std::make_unique<DoubleSpeedFeature>(*ui, *mesh);
        // The mesh needs both speed features and they need the mesh, so it gets lazy lookups. The
        // lambdas read the pointers when called, which means both features must exist by the time
        // the mesh first asks for one.
        mesh->ConstructSpeed(Engine::Lazy<SpeedFeature>([this]() -> SpeedFeature& { return *speed; }),
            Engine::Lazy<DoubleSpeedFeature>([this]() -> DoubleSpeedFeature& { return *doubleSpeed; }));
    }
    void TearDown() override {
        EngineFixture::TearDown();
        services.reset();
    }
    // Frames of 0.25 s (below the longest frame time counted) that tick every booster as the levels controller does.
    void Seconds(double seconds) {
        // The small margin keeps rounding from adding a step. Seconds(60.0) makes 240 steps, and a
        // length that is not a multiple of 0.25 is rounded up: 0.3 makes two steps, or 0.5 s.
        for (double t = 0; t < seconds - 1e-9; t += 0.25) {
            Frames(1, 0.25);
            hold->Tick();
            speed->Tick();
            droneFeature->Tick();
            money->Update();
            doubleSpeed->Update();
        }
    }
    // Marks Firebase as loaded before reading the records, so tests call it after the actions
    // whose events they count.
    std::vector<Engine::Json> GeneralEvents(const std::string& name) {
        Analytics::FirebaseLoaded();
        return TestSupport::FirebaseEvents(name);
    }

    std::unique_ptr<DesktopServices> services;
    UIController* ui = nullptr;
    TutorialController* tutorial = nullptr;
    MeshController* mesh = nullptr;
    AmbientMusic* ambient = nullptr;
    LightController* light = nullptr;
    Drone* drone = nullptr;
    Localization* localization = nullptr;
    // Declared before the features along with the state, so both are destroyed after the features
    // that were given them.
    RecordingTasks tasks;
    TowerState state;
    std::unique_ptr<SpeedFeature> speed;
    std::unique_ptr<HoldManagerFeature> hold;
    std::unique_ptr<DroneFeature> droneFeature;
    std::unique_ptr<DoubleMoneyFeature> money;
    std::unique_ptr<DoubleSpeedFeature> doubleSpeed;
};

// Compares addresses, so a bundle that copied a feature or swapped two getters would fail.
TEST_F(BoosterFeaturesTest, BundleHandsOutTheFiveInOrder) {
    BoosterFeatures bundle(*hold, *speed, *droneFeature, *money, *doubleSpeed);
    EXPECT_EQ(&bundle.HoldManager(), hold.get());
    EXPECT_EQ(&bundle.Speed(), speed.get());
    EXPECT_EQ(&bundle.Drone(), droneFeature.get());
    EXPECT_EQ(&bundle.DoubleMoney(), money.get());
    EXPECT_EQ(&bundle.DoubleSpeed(), doubleSpeed.get());
}

TEST_F(BoosterFeaturesTest, SpeedButtonOfferedAfterTenSecondsRunsSixtyThenWaitsTwenty) {
    speed->ShowFirstTime();
    // 39 steps of 0.25 s leave the button hidden, and the 40th, which completes ten seconds, shows
    // it.
    Seconds(9.75);
    EXPECT_FALSE(ui->IsSpeedButtonShown());
    Seconds(0.25);
    EXPECT_TRUE(ui->IsSpeedButtonShown());
    EXPECT_FALSE(ui->IsSpeedButtonRunning());

    // The click only opens the offer. The booster starts when the offer is finished with true, and
    // everything checked below follows from that.
    speed->OnClick();
    ASSERT_TRUE(tutorial->IsOfferShown());
    tutorial->FinishOffer(true);
    EXPECT_TRUE(speed->IsEnabled);
    EXPECT_TRUE(ui->IsSpeedButtonRunning());
    EXPECT_TRUE(ambient->IsSpeedOn());
    EXPECT_TRUE(light->IsSpeedOn());
    EXPECT_TRUE(ui->IsSpeedEffectOn());
    EXPECT_EQ(mesh->BlocksPerClick(), 4);
    EXPECT_EQ(tasks.updates, (std::vector<TaskType>{TaskType::SpeedX4}));

    Seconds(60.0);
    EXPECT_FALSE(speed->IsEnabled);
    EXPECT_FALSE(ambient->IsSpeedOn());
    EXPECT_EQ(mesh->BlocksPerClick(), 1);
    // Time now holds the wait before the next offer rather than what is left of the run, so the
    // same counter serves both phases.
    EXPECT_FLOAT_EQ(speed->Time(), SpeedFeature::NextTimeShow);
}

TEST_F(BoosterFeaturesTest, DecliningTheSpeedOfferStillSendsTheClickAndKeepsTheButton) {
    speed->ShowFirstTime();
    Seconds(10.0);
    speed->OnClick();
    tutorial->FinishOffer(false);
    EXPECT_FALSE(speed->IsEnabled);
    EXPECT_TRUE(ui->IsSpeedButtonShown());
    // One event although the offer was refused, since it counts the click and not the start.
    EXPECT_EQ(GeneralEvents("user_clicks_speed_button").size(), 1u);
}

TEST_F(BoosterFeaturesTest, SpeedAndDoubleSpeedTogetherHandOutEightBlocks) {
    // Starts the booster directly, without the wait and the offer. Its 4 blocks per click are
    // doubled by the second booster: 4 * 2 = 8.
    speed->Enable();
    doubleSpeed->AppendTime(120);
    EXPECT_EQ(mesh->BlocksPerClick(), 8);
}

// IsEnabled says that the booster still has running time, while IsOn also requires that it is not
// paused. Code that acts on the hold must ask IsOn.
TEST_F(BoosterFeaturesTest, HoldManagerIsOnOnlyWhileRunningAndNotPaused) {
    hold->ShowFirstTime();
    Seconds(10.0);
    EXPECT_TRUE(ui->IsHoldManagerButtonShown());
    hold->OnClick();
    tutorial->FinishOffer(true);
    EXPECT_TRUE(hold->IsOn());
    hold->Pause();
    EXPECT_FALSE(hold->IsOn());
    // Longer than the 60 s run, so the booster would have ended if the pause did not hold the
    // countdown. The 60 s after UnPause then use up the whole run.
    Seconds(100.0);
    EXPECT_TRUE(hold->IsEnabled);   // paused countdown stands still
    hold->UnPause();
    Seconds(60.0);
    EXPECT_FALSE(hold->IsEnabled);
}

TEST_F(BoosterFeaturesTest, PausingStopsARunningSpeedBoosterButNotItsWaitForTheOffer) {
    speed->ShowFirstTime();
    speed->Pause();                 // not running: the offer wait goes on
    Seconds(10.0);
    EXPECT_TRUE(ui->IsSpeedButtonShown());
    speed->UnPause();
    speed->Enable();
    // Ten of the 60 seconds pass before the pause, leaving 50. The 30 s spent paused take nothing
    // off, so another 50 s end the run.
    Seconds(10.0);
    speed->Pause();
    float left = speed->Time();
    Seconds(30.0);
    EXPECT_FLOAT_EQ(speed->Time(), left);
    speed->UnPause();
    Seconds(50.0);
    EXPECT_FALSE(speed->IsEnabled);
}

TEST_F(BoosterFeaturesTest, DroneComesAfterFortySecondsAndWaitsOutATapChallenge) {
    droneFeature->StartFirstTime(*drone);
    Seconds(39.75);
    EXPECT_EQ(drone->Shows(), 0);
    // The challenge starts a step before the drone is due. At 40 s it is put off by 60 s, at 100 s
    // it is put off again, and by 160 s, with the mode back to Auto, it has come once.
    state.Mode = GameMode::Tap;
    Seconds(0.25);
    EXPECT_EQ(drone->Shows(), 0);
    Seconds(60.0);
    EXPECT_EQ(drone->Shows(), 0);   // still in the challenge: another 60 s
    state.Mode = GameMode::Auto;
    Seconds(60.0);
    EXPECT_EQ(drone->Shows(), 1);
}

TEST_F(BoosterFeaturesTest, DoubleMoneyAddsThreeHundredSecondsCappedAtThirtyMinutes) {
    int changes = 0;
    money->Changed.Add([&] { ++changes; });
    money->AppendTime(false);
    EXPECT_FALSE(money->IsEnabled);
    money->AppendTime(true);
    EXPECT_TRUE(money->IsEnabled);
    EXPECT_FLOAT_EQ(money->Time(), 300.0f);
    // Leaves 200 of the 300 seconds. The six additions then give 500, 800, 1100, 1400, 1700 and
    // 2000, and the last is cut to 1800.
    Seconds(100.0);
    for (int i = 0; i < 6; ++i) {
        money->AppendTime(true);
    }
    EXPECT_FLOAT_EQ(money->Time(), 1800.0f);
    EXPECT_EQ(changes, 7);
    auto events = GeneralEvents("double_money");
    ASSERT_EQ(events.size(), 7u);
    EXPECT_EQ(events[0]["parameters"]["is_appended"], 0);   // a bool reaches the general service as 1 or 0
    EXPECT_EQ(events[1]["parameters"]["is_appended"], 1);
    Seconds(1800.0);
    EXPECT_FALSE(money->IsEnabled);
    // Running out raises Changed once more, so listeners also learn of the end.
    EXPECT_EQ(changes, 8);
}

TEST_F(BoosterFeaturesTest, DoubleMoneyTextShowsMinutesAndSeconds) {
    // The unit letters come from the localization, so the expected texts do not depend on its
    // wording.
    const std::string m = localization->MSmall();
    const std::string s = localization->SSmall();
    EXPECT_EQ(money->GetTimeString(), "0" + s);
    struct Case {
        float left;
        std::string text;
    } cases[] = {{60.0f, "1" + m}, {61.0f, "1" + m + "1" + s}, {59.5f, "59" + s}, {300.0f, "5" + m}};
    for (const Case& c : cases) {
        DoubleMoneyFeature feature(*localization);
        std::string seen;
        feature.OnTime.Add([&](float, const std::string& text) { seen = text; });
        feature.AppendTime(true);
        // Replaces the 300 s set by AppendTime with the case's own time. Update then passes the
        // text to the OnTime listener.
        feature.RunAfterDelay(c.left, [] {});
        feature.Update();
        EXPECT_EQ(seen, c.text) << c.left;
    }
}

TEST_F(BoosterFeaturesTest, DoubleSpeedTextAndItsTimerShownOnce) {
    struct Case {
        int seconds;
        const char* text;
    } cases[] = {{65, "01:05"}, {3725, "1:02:05"}, {5, "00:05"}, {600, "10:00"}};
    for (const Case& c : cases) {
        DoubleSpeedFeature feature(*ui, *mesh);
        EXPECT_EQ(feature.GetTimeString(), "00:00");
        feature.AppendTime(c.seconds);
        feature.Update();
        EXPECT_EQ(feature.GetTimeString(), c.text) << c.seconds;
    }
    // The features in the loop above share this UI, so the count is taken here and only the
    // increase is checked.
    int shows = ui->DoubleSpeedTimerShows();
    doubleSpeed->AppendTime(100);
    // Adding to a running booster extends its time to 200 s without showing the timer a second
    // time.
    doubleSpeed->AppendTime(100);
    EXPECT_FLOAT_EQ(doubleSpeed->Time(), 200.0f);
    EXPECT_EQ(ui->DoubleSpeedTimerShows(), shows + 1);
    Seconds(200.0);
    EXPECT_FALSE(doubleSpeed->IsEnabled);
    EXPECT_FALSE(ui->IsDoubleSpeedTimerShown());
}

TEST_F(BoosterFeaturesTest, DoubleSpeedRestoredWithNoTimeStartsNothing) {
    // Zero seconds must not switch the booster on, or the mesh would double its blocks with no
    // time left to run.
    doubleSpeed->AppendTime(0);
    EXPECT_FALSE(doubleSpeed->IsEnabled);
    EXPECT_FALSE(ui->IsDoubleSpeedTimerShown());
    EXPECT_EQ(mesh->BlocksPerClick(), 1);
}

} // namespace
} // namespace Keldrin
