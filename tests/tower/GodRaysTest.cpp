/*
 * Steps a fading light effect and a short-lived smoke puff frame by frame and checks their values
 * after each stretch. Frames last 0.25 s, which keeps the expected numbers exact. Both objects
 * hide themselves when they finish, so ActiveSelf is part of the result.
 */
#include "tower/GodRays.h"
#include "tower/Smoke.h"

#include "engine/ui/Image.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using Keldrin::GodRays;
using Keldrin::Smoke;

class GodRaysTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto& object = Engine::GameObject::Create("Rays");
        image = &object.AddComponent<Engine::UI::Image>();
        rays = &object.AddComponent<GodRays>();
        // Runs a frame while the object is active, so the components have started and the last
        // frame's time is 0.25 s, which FadeIn's immediate first step uses.
        Frames(1, 0.25);
        object.SetActive(false);
    }
    Engine::GameObject& Object() { return rays->GetGameObject(); }

    Engine::UI::Image* image = nullptr;
    GodRays* rays = nullptr;
};

TEST_F(GodRaysTest, FadeOutWhenHiddenDoesNothing) {
    rays->FadeOut();
    EXPECT_FALSE(Object().ActiveSelf());
    // The range is still the default one, 0.2 to 0.5.
    EXPECT_FLOAT_EQ(rays->FromAlpha(), 0.2f);
    EXPECT_FLOAT_EQ(rays->ToAlpha(), 0.5f);
}

TEST_F(GodRaysTest, FadeInGrowsFromNothingAndSetKeepsItShown) {
    rays->FadeIn(0.5f, 0.5f);
    EXPECT_TRUE(Object().ActiveSelf());
    // The first step ran at once with the last frame's 0.25 s: t = 0.25, 0 + 0.5 × 0.25.
    EXPECT_FLOAT_EQ(rays->FromAlpha(), 0.125f);
    Frames(1, 0.25); // t = 0.5: 0.125 + 0.375 × 0.5
    EXPECT_FLOAT_EQ(rays->FromAlpha(), 0.3125f);
    // Each step moves from the present value, not from the start: 0.3125 + 0.1875 × 0.75 =
    // 0.453125, then t = 1 gives 0.5.
    Frames(3, 0.25); // t reaches 1: the range lands on its end
    EXPECT_FLOAT_EQ(rays->FromAlpha(), 0.5f);
    EXPECT_FLOAT_EQ(rays->ToAlpha(), 0.5f);
    // The pulse after the frame: alpha within the range, red to orange.
    EXPECT_FLOAT_EQ(image->Color().a, 0.5f);
    EXPECT_FLOAT_EQ(image->Color().r, 1.0f);

    rays->Set(0.5f, 1.0f);
    Frames(6, 0.25);
    EXPECT_TRUE(Object().ActiveSelf());
    EXPECT_FLOAT_EQ(rays->FromAlpha(), 0.5f);
    EXPECT_FLOAT_EQ(rays->ToAlpha(), 1.0f);

    rays->FadeOut();
    Frames(6, 0.25);
    EXPECT_FALSE(Object().ActiveSelf());
    EXPECT_FLOAT_EQ(rays->ToAlpha(), 0.0f);
}

TEST_F(GodRaysTest, SmokePuffShownTwiceRestartsItsHalfSecond) {
    auto& puff = Engine::GameObject::Create("Smoke");
    auto& smoke = puff.AddComponent<Smoke>();
    Frames(1, 0.25);
    EXPECT_TRUE(puff.ActiveSelf());
    EXPECT_FLOAT_EQ(smoke.TimeLeft(), 0.25f);
    puff.SetActive(false);
    puff.SetActive(true);
    // Reactivating restores the full time at once, before any frame runs. Without that, the next
    // frame would use up the remaining 0.25 s and hide the puff.
    EXPECT_FLOAT_EQ(smoke.TimeLeft(), 0.5f);
    Frames(1, 0.25);
    EXPECT_TRUE(puff.ActiveSelf());
    Frames(1, 0.25);
    EXPECT_FALSE(puff.ActiveSelf());
}

} // namespace
