/*
 * Checks how LightController picks light and ambient targets from its hold, speed and dialog
 * states, blends towards them, and plays its one-second flashes. The fixture sets up a sun and a
 * controller with known colours; the tests then switch states or start flashes, step game time
 * with Frames, and read the outcome. CurrentLightColor and CurrentAmbientColor show a new target
 * at once, while a state change reaches the sun and RenderSettings::Active() only as frames pass.
 * Flashes write their peak values immediately, before any frame. RenderSettings is shared between
 * tests, so the fixture resets it on both sides.
 */
#include "tower/LightController.h"

#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using Engine::Color;
using Keldrin::LightController;

void ExpectColor(const Color& actual, const Color& expected, float eps = 1e-4f) {
    EXPECT_NEAR(actual.r, expected.r, eps);
    EXPECT_NEAR(actual.g, expected.g, eps);
    EXPECT_NEAR(actual.b, expected.b, eps);
    EXPECT_NEAR(actual.a, expected.a, eps);
}

class LightControllerTest : public TestSupport::EngineFixture {
protected:
    // The ambient colour and the sun must be in place before the controller is added, because it
    // takes its first targets from them. The starting intensity of 0.8 differs from the 1.0 a
    // flash ends on, so a finished flash can be told from a light that was never touched.
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::RenderSettings::Reset();
        Engine::RenderSettings::Active().ambientLight = kStartAmbient;
        auto& sun = Engine::GameObject::Create("sun");
        sun_ = &sun.AddComponent<Engine::Light>();
        sun_->SetColor(kSunColor);
        sun_->SetIntensity(0.8f);
        auto& root = Engine::GameObject::Create("lights");
        light = &root.AddComponent<LightController>();
    }
    // The reset comes after the base teardown, so a value written while the scene goes down cannot
    // reach the next test.
    void TearDown() override {
        EngineFixture::TearDown();
        Engine::RenderSettings::Reset();
    }
    static Color Ambient() { return Engine::RenderSettings::Active().ambientLight; }

    static constexpr Color kStartAmbient{0.1f, 0.2f, 0.3f, 1.0f};
    static constexpr Color kSunColor{0.9f, 0.8f, 0.7f, 1.0f};
    Engine::Light* sun_ = nullptr;
    LightController* light = nullptr;
};

TEST_F(LightControllerTest, TakesTheSceneLightAndAmbientAtCreation) {
    ExpectColor(light->CurrentAmbientColor(), kStartAmbient);
    ExpectColor(light->CurrentLightColor(), kSunColor);
    ExpectColor(light->DefaultLightColor, kSunColor);
}

TEST_F(LightControllerTest, TargetsFollowTheStates) {
    const Color idleAmbient{0.373f, 0.424f, 0.529f, 1};
    const Color holdAmbient{0.589f, 0.802f, 1.189f, 1};
    const Color speedAmbient{0.764f, 0.615f, 0.609f, 1};
    const Color speedHoldAmbient{0.575f, 0.361f, 0.363f, 1};
    const Color dialogAmbient{0.575f, 0.498f, 0.372f, 1};
    const Color speedLight{0.837f, 0.821f, 0.739f, 1};
    const Color speedHoldLight{0.755f, 0.691f, 0.452f, 1};
    struct Case {
        bool dialog, hold, speed;
        Color ambient, lightTarget;
    };
    // Each row starts from hold and speed without a dialog; a dialog comes on first and keeps that light target.
    const Case cases[] = {
        {false, true, true, speedHoldAmbient, speedHoldLight},
        {false, true, false, holdAmbient, kSunColor},
        {false, false, true, speedAmbient, speedLight},
        {false, false, false, idleAmbient, kSunColor},
        {true, true, true, dialogAmbient, speedHoldLight},
        {true, false, false, dialogAmbient, speedHoldLight},
        {true, true, false, dialogAmbient, speedHoldLight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dialog << c.hold << c.speed);
        light->DialogOff();
        light->HoldOn();
        light->SpeedOn();
        // The dialog has to switch before hold and speed. In the row {true, false, false} the
        // light target is still the hold-and-speed one, 0.755 red, when the dialog starts; turning
        // hold and speed off first would move it to the sun colour.
        c.dialog ? light->DialogOn() : light->DialogOff();
        c.hold ? light->HoldOn() : light->HoldOff();
        c.speed ? light->SpeedOn() : light->SpeedOff();
        ExpectColor(light->CurrentAmbientColor(), c.ambient);
        ExpectColor(light->CurrentLightColor(), c.lightTarget);
    }
    // Ending the dialog chooses again from hold and speed.
    light->HoldOn();
    light->SpeedOff();
    light->DialogOn();
    light->DialogOff();
    ExpectColor(light->CurrentAmbientColor(), holdAmbient);
    ExpectColor(light->CurrentLightColor(), kSunColor);
}

TEST_F(LightControllerTest, BlendMovesAFifthPerTenthOfASecondAndSnapsAtAFifth) {
    light->SpeedOn();
    // The blend factor is 5 × frame time, so 0.1 s goes half of the way: red moves from 0.9
    // towards 0.837 and reaches 0.8685. The 0.2 s frame below has factor 1 and lands on the target
    // from wherever the colour is.
    Frames(1, 0.1); // k = 0.5
    const Color speedLight{0.837f, 0.821f, 0.739f, 1};
    const Color speedAmbient{0.764f, 0.615f, 0.609f, 1};
    ExpectColor(sun_->GetColor(), {(0.9f + 0.837f) / 2, (0.8f + 0.821f) / 2, (0.7f + 0.739f) / 2, 1});
    ExpectColor(Ambient(), {(0.1f + 0.764f) / 2, (0.2f + 0.615f) / 2, (0.3f + 0.609f) / 2, 1});
    Frames(1, 0.2); // k = 1
    ExpectColor(sun_->GetColor(), speedLight);
    ExpectColor(Ambient(), speedAmbient);
}

TEST_F(LightControllerTest, AmbientPulsesOnlyWhileHoldingUnderTheSpeedBooster) {
    // Frames of 0.2 s snap the ambient to target × m; at game time T, m = 1 + 2 × (sin(20 T) / 2 + 1/2).
    light->HoldOn();
    Frames(1, 0.2);
    ExpectColor(Ambient(), {0.589f, 0.802f, 1.189f, 1});
    light->HoldOff();
    light->SpeedOn();
    Frames(1, 0.2);
    ExpectColor(Ambient(), {0.764f, 0.615f, 0.609f, 1});
    light->HoldOn();
    Frames(1, 0.2); // T = 0.6: m = 2 + sin(12) = 1.463427
    const float m = 2.0f + std::sin(12.0f);
    // The factor m runs between 1 and 3 and scales alpha too, which is why alpha is expected to be
    // m and not 1. Red is 0.575 × 1.463427 = 0.8415.
    ExpectColor(Ambient(), {0.575f * m, 0.361f * m, 0.363f * m, m}, 1e-3f);
}

TEST_F(LightControllerTest, FloorFlashFadesFromTwiceTheTargetAndRestarts) {
    Frames(1, 0.2); // ambient snapped to the start target
    light->LightOn();
    EXPECT_FLOAT_EQ(sun_->Intensity(), 3.0f);
    ExpectColor(Ambient(), kStartAmbient * 2.0f);
    Frames(2, 0.25); // t = 0.5: intensity cos(π/2) + 2 = 2, factor sin(π/4) = 0.7071
    EXPECT_NEAR(sun_->Intensity(), 2.0f, 1e-5f);
    const float f = 0.70710678f;
    // The ambient falls from the doubled target to the target itself: red is 0.2 + (0.1 − 0.2) ×
    // 0.7071 = 0.1293.
    ExpectColor(Ambient(), Color::Lerp(kStartAmbient * 2.0f, kStartAmbient, f));
    // A second flash within the second stops the first and takes its peak from the target now.
    light->HoldOn();
    light->LightOn();
    EXPECT_FLOAT_EQ(sun_->Intensity(), 3.0f);
    const Color hold{0.589f, 0.802f, 1.189f, 1};
    ExpectColor(Ambient(), hold * 2.0f);
    Frames(3, 0.2); // The first flash would have ended here; the second goes on
    EXPECT_TRUE(light->IsLightOnRunning());
    // The second flash is at t = 0.6, where the intensity is cos(0.6π) + 2 = 1.69. Had the first
    // flash still been running, it would be past its end and could have written 1.0 here.
    EXPECT_LT(sun_->Intensity(), 3.0f);
    EXPECT_GT(sun_->Intensity(), 1.0f);
    Frames(2, 0.25);
    EXPECT_FALSE(light->IsLightOnRunning());
    EXPECT_FLOAT_EQ(sun_->Intensity(), 1.0f);
    ExpectColor(Ambient(), hold);
}

// Both flashes drive the intensity, but the floor flash leaves the light colour alone, so starting
// one in the middle of an evolve flash must not disturb the colour fade.
TEST_F(LightControllerTest, EvolveFlashRunsThroughAFloorFlashAndEndsOnTheIdleAmbient) {
    const Color speedLight{0.837f, 0.821f, 0.739f, 1};
    light->SpeedOn();
    light->EvolveLight();
    EXPECT_FLOAT_EQ(sun_->Intensity(), 3.0f);
    ExpectColor(sun_->GetColor(), light->EvolveLightColor);
    ExpectColor(Ambient(), light->EvolveAmbientColor);
    light->LightOn();
    Frames(2, 0.25); // t = 0.5: only the evolve flash sets the light colour
    ExpectColor(sun_->GetColor(), Color::Lerp(light->EvolveLightColor, speedLight, 0.70710678f));
    Frames(3, 0.2); // t = 1.1: both end
    EXPECT_FLOAT_EQ(sun_->Intensity(), 1.0f);
    ExpectColor(sun_->GetColor(), speedLight);
    // The count is still 1 after the flash has ended, so it is not the number of flashes now
    // running.
    EXPECT_EQ(light->EvolveFlashes(), 1);

    light->EvolveLight();
    Frames(4, 0.25); // t = 1: the end values, then one more frame
    // Speed is still on, yet the ambient ends on the idle colour and not on the speed target. The
    // light colour does end on the speed target.
    ExpectColor(Ambient(), light->DefaultAmbientColor);
    ExpectColor(sun_->GetColor(), speedLight);
    EXPECT_FLOAT_EQ(sun_->Intensity(), 1.0f);
}

// The challenge overrides the ambient target without clearing hold. That hold still counts shows
// at the end, where SpeedOn selects the hold-and-speed ambient.
TEST_F(LightControllerTest, TapChallengeWhileHoldingFlashesFromTheIdleAmbient) {
    light->HoldOn();
    light->StartTapChallenge();
    EXPECT_TRUE(light->IsHoldOn());
    ExpectColor(light->CurrentAmbientColor(), light->DefaultAmbientColor);
    ExpectColor(Ambient(), light->DefaultAmbientColor * 2.0f);
    EXPECT_FLOAT_EQ(sun_->Intensity(), 3.0f);
    light->SpeedOn(); // The next state change chooses again
    ExpectColor(light->CurrentAmbientColor(), {0.575f, 0.361f, 0.363f, 1});
}

} // namespace
