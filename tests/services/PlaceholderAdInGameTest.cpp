// A rewarded video in the running game scene over the desktop's placeholder SDK.

#include "core/StartupFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"
#include "services/Ads.h"
#include "services/LocalAdMediationSdk.h"
#include "services/PlaceholderAdView.h"
#include "support/AnalyticsRecords.h"

namespace Keldrin {
namespace {

// Uses the real start-up and game scene, so the video meets the HUD's own canvases and pointer
// input instead of scripted callbacks.
class PlaceholderAdInGameTest : public StartupFixture {
protected:
    void TearDown() override {
        // The run ends and the sound is released before the base clean-up; an ASSERT that fails
        // during the video would otherwise leave the pause set.
        EndRun();
        Engine::AudioListener::SetPause(false);
        StartupFixture::TearDown();
    }
};

TEST_F(PlaceholderAdInGameTest, ARewardedVideoFreezesTheGameOverTheHudAndRewardsOnceWhenClosedAfterItsCount) {
    Install();
    LoadGameScene();
    // Waits at most 40 frames of 0.125 s, which is 5 s, and stops as soon as the load is in.
    for (int i = 0; i < 40 && !Ads::IsRewardedLoaded(); ++i) {
        Frames(1, 0.125);
    }
    ASSERT_TRUE(Ads::IsRewardedLoaded());
    std::vector<bool> heard;
    Ads::PlayReward(AdPlacement::SpeedX4, [&](bool ok) { heard.push_back(ok); });
    // The cast is unchecked and relies on Install having set up the local SDK. Its view exists
    // once the video shows.
    auto& sdk = static_cast<LocalAdMediationSdk&>(*MaxAdsService::Sdk());
    ASSERT_NE(sdk.View(), nullptr);
    EXPECT_TRUE(Ads::IsPlaying());
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
    EXPECT_TRUE(Engine::AudioListener::Pause());
    for (const Engine::UI::Canvas* canvas : Engine::UI::Canvas::ActiveCanvases()) {
        // The ad's own canvas is left out; any other active canvas must sort strictly below it, or
        // it would cover the video.
        if (&canvas->GetGameObject() != &sdk.View()->GetGameObject()) {
            EXPECT_LT(canvas->SortingOrder(), PlaceholderAdView::SortingOrder) << canvas->GetGameObject().Name();
        }
    }
    double before = Engine::Time::TimeSinceStart();
    // Another 5 s of frames. Game time is frozen, so the close button can appear only if the video
    // counts unscaled time.
    Frames(40, 0.125);
    EXPECT_EQ(Engine::Time::TimeSinceStart(), before);   // the game stood still
    ASSERT_TRUE(sdk.View()->IsCloseShown());
    // A finger on the close button, as the layout places it: (400, 720) canvas units from the middle.
    auto* events = Engine::UI::EventSystem::Current();
    ASSERT_NE(events, nullptr);
    // The button's offset is in canvas units and the pointer is in screen pixels. With a scale of
    // 0.5 the button would lie (200, 360) pixels from the middle.
    const float scale = sdk.View()->GetGameObject().GetComponent<Engine::UI::Canvas>()->ScaleFactor();
    const glm::vec2 close = glm::vec2(Engine::UI::Screen::Width(), Engine::UI::Screen::Height()) * 0.5f + glm::vec2(400.0f, 720.0f) * scale;
    events->QueuePointer({0, close, Engine::UI::PointerPhase::Began});
    // Press and release are handled in separate frames, as a real tap would be.
    Frames(1, 0.125);
    events->QueuePointer({0, close, Engine::UI::PointerPhase::Ended});
    Frames(3, 0.125);
    EXPECT_EQ(heard, std::vector<bool>{true});
    EXPECT_FALSE(Ads::IsPlaying());
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(Engine::AudioListener::Pause());
    Analytics::AppMetricaLoaded();
    EXPECT_EQ(TestSupport::AppMetricaEvents("video_ads_watch"),
        std::vector<std::string>{R"({"ad_type":"rewarded","placement":"speed_x4","result":"watched","connection":true})"});
}

} // namespace
} // namespace Keldrin
