/*
 * Feeds window events to the translator and reads the outcome from the touch state behind it. The
 * translator flips and scales positions, and gives the mouse and the platform's fingers small ids.
 * The touch state publishes events only at BeginFrame, so each check comes after one.
 */
#include "engine/platform/PointerTranslator.h"

#include <gtest/gtest.h>

namespace {

using Engine::PointerTranslator;
using Engine::TouchInput;
using Engine::TouchPhase;

TEST(PointerTranslatorTest, WindowTopLeftBecomesScreenBottomLeftInDrawablePixels) {
    TouchInput touches;
    PointerTranslator p(touches);
    // The drawable is twice the window's size, so window point (100, 85) becomes x = 200 and y =
    // (585 - 85) * 2 = 1000.
    p.SetWindowSize(270, 585, 540, 1170);
    const struct { glm::vec2 window, screen; } cases[] = {
        {{0, 0}, {0, 1170}}, {{0, 585}, {0, 0}}, {{270, 585}, {540, 0}}, {{100, 85}, {200, 1000}}};
    for (const auto& c : cases) {
        glm::vec2 s = p.ToScreen(c.window.x, c.window.y);
        EXPECT_FLOAT_EQ(s.x, c.screen.x);
        EXPECT_FLOAT_EQ(s.y, c.screen.y);
    }
}

TEST(PointerTranslatorTest, LeftMouseButtonIsFingerZeroAndMovesOnlyWhileHeld) {
    TouchInput touches;
    PointerTranslator p(touches);
    p.SetWindowSize(540, 1170, 540, 1170);
    // No button is down yet, so this move must not create a touch.
    p.MouseMove(10, 10);
    touches.BeginFrame();
    EXPECT_EQ(touches.TouchCount(), 0);
    p.MouseDown(100, 170);
    touches.BeginFrame();
    ASSERT_EQ(touches.TouchCount(), 1);
    EXPECT_EQ(touches.GetTouch(0).fingerId, 0);
    EXPECT_EQ(touches.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_FLOAT_EQ(touches.GetTouch(0).position.y, 1000.0f);
    p.MouseMove(120, 170);
    touches.BeginFrame();
    EXPECT_EQ(touches.GetTouch(0).phase, TouchPhase::Moved);
    p.MouseUp(120, 170);
    touches.BeginFrame();
    EXPECT_EQ(touches.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_FLOAT_EQ(touches.GetTouch(0).position.x, 120.0f);
}

TEST(PointerTranslatorTest, PlatformFingersGetTheLowestFreeIds) {
    TouchInput touches;
    PointerTranslator p(touches);
    p.SetWindowSize(100, 200, 100, 200);
    p.FingerDown(9001, 0.5f, 0.5f);
    // Platform fingers arrive as fractions of the window with y downwards: 0.1 of 100 is 10, and
    // (1 - 0.9) * 200 is 20.
    p.FingerDown(42, 0.1f, 0.9f);
    touches.BeginFrame();
    ASSERT_EQ(touches.TouchCount(), 2);
    EXPECT_EQ(touches.GetTouch(0).fingerId, 0);
    EXPECT_EQ(touches.GetTouch(1).fingerId, 1);
    EXPECT_FLOAT_EQ(touches.GetTouch(1).position.x, 10.0f);
    EXPECT_FLOAT_EQ(touches.GetTouch(1).position.y, 20.0f);
    p.FingerUp(9001, 0.5f, 0.5f);
    touches.BeginFrame();
    // The first BeginFrame reports the lifted finger as ended and the second drops it, so the
    // finger 0 found below is the new one.
    touches.BeginFrame();
    p.FingerDown(7, 0.2f, 0.2f);
    touches.BeginFrame();
    EXPECT_NE(touches.FindFinger(0), nullptr) << "the freed id 0 is reused";
    EXPECT_EQ(touches.FindFinger(0)->phase, TouchPhase::Began);
}

TEST(PointerTranslatorTest, CancelAllCancelsFingersAndTheMouse) {
    TouchInput touches;
    PointerTranslator p(touches);
    p.FingerDown(5, 0.5f, 0.5f);
    touches.BeginFrame();
    p.CancelAll();
    touches.BeginFrame();
    EXPECT_EQ(touches.GetTouch(0).phase, TouchPhase::Cancelled);
    // After the cancel a mouse press starts a new touch with id 0, so no stale finger or button
    // holds the id.
    p.MouseDown(1, 1);
    touches.BeginFrame();
    EXPECT_EQ(touches.FindFinger(0)->phase, TouchPhase::Began);
}

} // namespace
