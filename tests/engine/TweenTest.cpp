/*
 * Tests tweens that move a value or a transform from a start to an end over time. The fixture's
 * Frames call steps the engine by 0.1 per frame, so five frames are half of a one-second tween.
 * The start value is read when the tween begins to play and not when it is made, which matters for
 * delays, pauses and restarts. Callbacks report completion and killing. Setters often capture
 * local variables by reference, so a tween must not run on after those are gone.
 */
#include "engine/Tween.h"

#include "support/EngineFixture.h"

#include <string>
#include <vector>

namespace {

class TweenTest : public TestSupport::EngineFixture {};

// Pairs an easing with the value expected halfway through, where the curves differ the most
// clearly from their common ends of 0 and 1.
struct EaseCase {
    Engine::Ease ease;
    float half;
};

TEST_F(TweenTest, EasingsStartAtZeroEndAtOneAndShapeTheMiddle) {
    // InQuad gives 0.5 * 0.5 = 0.25 and OutCubic 1 - 0.5 * 0.5 * 0.5 = 0.875. The Back pair leaves
    // the range on purpose, below 0 on the way in and above 1 on the way out, so callers cannot
    // rely on values between 0 and 1. The InOut curves listed cross 0.5 in the middle.
    const EaseCase cases[] = {
        {Engine::Ease::Linear, 0.5f},       {Engine::Ease::InSine, 0.29289f},  {Engine::Ease::OutSine, 0.70711f},
        {Engine::Ease::InOutSine, 0.5f},    {Engine::Ease::InQuad, 0.25f},     {Engine::Ease::OutQuad, 0.75f},
        {Engine::Ease::InCubic, 0.125f},    {Engine::Ease::OutCubic, 0.875f},  {Engine::Ease::InOutCubic, 0.5f},
        {Engine::Ease::InBack, -0.0876975f}, {Engine::Ease::OutBack, 1.0876975f}, {Engine::Ease::InCirc, 0.13397f},
        {Engine::Ease::OutCirc, 0.86603f},  {Engine::Ease::OutBounce, 0.765625f}, {Engine::Ease::InOutBounce, 0.5f},
        {Engine::Ease::InOutElastic, 0.5f}, {Engine::Ease::InOutQuad, 0.5f},   {Engine::Ease::InOutBack, 0.5f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Engine::EaseValue(c.ease, 0.0f), 0.0f, 1e-5f) << static_cast<int>(c.ease);
        EXPECT_NEAR(Engine::EaseValue(c.ease, 1.0f), 1.0f, 1e-5f) << static_cast<int>(c.ease);
        EXPECT_NEAR(Engine::EaseValue(c.ease, 0.5f), c.half, 1e-4f) << static_cast<int>(c.ease);
    }
}

TEST_F(TweenTest, ScaleTweenReachesItsEndAndCompletesOnce) {
    auto& o = Engine::GameObject::Create("logo");
    o.GetTransform().SetLocalScale(glm::vec3(0.47f));
    int completed = 0;
    auto t = Engine::TweenScale(o.GetTransform(), 0.5f, 1.0f).SetEase(Engine::Ease::Linear).OnComplete([&] { ++completed; });
    Frames(5);
    // Halfway from 0.47 to 0.5 is 0.485.
    EXPECT_NEAR(o.GetTransform().LocalScale().x, 0.485f, 1e-4f);
    EXPECT_NEAR(t.ElapsedPercentage(), 0.5f, 1e-4f);
    // Makes eleven frames, one more than the tween needs, so a second completion would show in the
    // count.
    Frames(6);
    EXPECT_FLOAT_EQ(o.GetTransform().LocalScale().x, 0.5f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, ScaledTweensFreezeAtTimeScaleZeroUnscaledOnesDoNot) {
    float a = 0.0f;
    float b = 0.0f;
    Engine::TweenValue(0.0f, 1.0f, 1.0f, [&](float v) { a = v; }).SetEase(Engine::Ease::Linear);
    Engine::TweenValue(0.0f, 1.0f, 1.0f, [&](float v) { b = v; }).SetEase(Engine::Ease::Linear).SetUnscaled();
    Engine::Time::SetTimeScale(0.0f);
    Frames(5);
    EXPECT_FLOAT_EQ(a, 0.0f);
    EXPECT_NEAR(b, 0.5f, 1e-4f);
}

TEST_F(TweenTest, LoopsRestartYoyoAndIncrement) {
    struct Case {
        Engine::LoopType type;
        float afterOneAndHalf;
    };
    // After 1.5 passes, Restart is halfway up again and Yoyo is halfway back down, both at 0.5.
    // Incremental starts its second pass from 1 and stands at 1.5.
    const Case cases[] = {{Engine::LoopType::Restart, 0.5f}, {Engine::LoopType::Yoyo, 0.5f}, {Engine::LoopType::Incremental, 1.5f}};
    for (const auto& c : cases) {
        float v = 0.0f;
        Engine::TweenValue(0.0f, 1.0f, 1.0f, [&](float x) { v = x; }).SetEase(Engine::Ease::Linear).SetLoops(3, c.type);
        Frames(15);
        EXPECT_NEAR(v, c.afterOneAndHalf, 1e-3f) << static_cast<int>(c.type);
        Frames(15);
        // The third Yoyo pass runs forward again, so it ends at 1 like Restart, while Incremental
        // has added up three passes.
        float end = c.type == Engine::LoopType::Incremental ? 3.0f : 1.0f;
        EXPECT_NEAR(v, end, 1e-3f) << static_cast<int>(c.type);
        // The setter refers to this round's v, so the tweens are cleared before v goes out of
        // scope.
        Engine::Tweens::Reset();
    }
}

TEST_F(TweenTest, KillByTargetWithAndWithoutCompleting) {
    auto& a = Engine::GameObject::Create("a");
    auto& b = Engine::GameObject::Create("b");
    bool aDone = false;
    Engine::TweenLocalMove(a.GetTransform(), {10, 0, 0}, 1.0f).OnComplete([&] { aDone = true; });
    Engine::TweenLocalMove(b.GetTransform(), {10, 0, 0}, 1.0f);
    Frames(1);
    // Completing first moves the target to its end of 10 and runs OnComplete. The kill of b below
    // leaves that out, so b stays where its first frame put it.
    EXPECT_EQ(Engine::Tweens::KillTarget(&a.GetTransform(), true), 1);
    EXPECT_TRUE(aDone);
    EXPECT_FLOAT_EQ(a.GetTransform().LocalPosition().x, 10.0f);
    float bx = b.GetTransform().LocalPosition().x;
    Engine::Tweens::KillTarget(&b.GetTransform());
    Frames(3);
    EXPECT_FLOAT_EQ(b.GetTransform().LocalPosition().x, bx);
    EXPECT_FALSE(Engine::Tweens::IsTweening(&b.GetTransform()));
}

TEST_F(TweenTest, SequenceRunsInOrderWithCallbacksAtTheirTime) {
    std::vector<std::string> log;
    float x = 0.0f;
    float y = 0.0f;
    // The timeline is x from 0 to 0.5, the "middle" callback at 0.5, then y from 0.5 to 1.0. The
    // inserted callback is added last but has a fixed time of 0.2, so it runs first.
    Engine::Sequence s;
    s.Append(Engine::TweenValue(0.0f, 1.0f, 0.5f, [&](float v) { x = v; }).SetEase(Engine::Ease::Linear))
        .AppendCallback([&] { log.push_back("middle"); })
        .Append(Engine::TweenValue(0.0f, 1.0f, 0.5f, [&](float v) { y = v; }).SetEase(Engine::Ease::Linear))
        .InsertCallback(0.2f, [&] { log.push_back("early"); });
    s.AsTween().OnComplete([&] { log.push_back("done"); });
    Frames(3);
    EXPECT_NEAR(x, 0.6f, 1e-4f);
    EXPECT_FLOAT_EQ(y, 0.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"early"}));
    Frames(4);
    EXPECT_FLOAT_EQ(x, 1.0f);
    // At 0.7 the second part has run for 0.2 of its 0.5, which gives 0.4.
    EXPECT_NEAR(y, 0.4f, 1e-4f);
    Frames(4);
    EXPECT_EQ(log, (std::vector<std::string>{"early", "middle", "done"}));
    EXPECT_FLOAT_EQ(y, 1.0f);
}

TEST_F(TweenTest, DelayWaitsBeforeReadingTheStartValue) {
    float value = 0.0f;
    Engine::TweenFloat([&] { return value; }, [&](float v) { value = v; }, 10.0f, 1.0f)
        .SetEase(Engine::Ease::Linear)
        .SetDelay(0.5f);
    Frames(3);
    // Changed at 0.3, while the delay of 0.5 is still running, so the tween must pick up 5 and not
    // the 0 it was made with.
    value = 5.0f;
    Frames(3);
    // Started from 5 (the value when the delay ended), 0.1 s in.
    EXPECT_NEAR(value, 5.0f + 5.0f * 0.1f, 1e-3f);
}

} // namespace

namespace {

TEST_F(TweenTest, DestroyingTheTargetKillsItsTweens) {
    auto& o = Engine::GameObject::Create("coin");
    bool killed = false;
    auto t = Engine::TweenMove(o.GetTransform(), {5, 0, 0}, 1.0f).OnKill([&] { killed = true; });
    Frames(1);
    Engine::GameObject::Destroy(o);
    // The kill is done by Destroy itself; no frame has run since.
    EXPECT_TRUE(killed);
    EXPECT_FALSE(t.IsActive());
    // The object is freed at the end of this frame; the tween must not run on it afterwards.
    Frames(3);
}

TEST_F(TweenTest, TheDefaultEaseIsOutQuad) {
    float v = 0.0f;
    Engine::TweenValue(0.0f, 1.0f, 1.0f, [&](float x) { v = x; });
    Frames(5);   // Half way: 1 − (1 − 0.5)² = 0.75
    EXPECT_NEAR(v, 0.75f, 1e-5f);
}

TEST_F(TweenTest, AKeptTweenRestsAtItsEndAndRestartsFromItsFirstStart) {
    auto& o = Engine::GameObject::Create("button");
    int completed = 0;
    auto t = Engine::TweenScale(o.GetTransform(), 2.0f, 0.5f)
                 .SetEase(Engine::Ease::Linear)
                 .SetAutoKill(false)
                 .OnComplete([&] { ++completed; });
    t.Pause();
    Frames(3);
    EXPECT_EQ(o.GetTransform().LocalScale().x, 1.0f);   // Paused from the start: nothing read yet
    t.Restart();
    Frames(5);
    EXPECT_NEAR(o.GetTransform().LocalScale().x, 2.0f, 1e-5f);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(t.IsActive());
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_TRUE(t.IsComplete());
    // Restarted half way through a second play: it starts over from 1, not from where it is.
    t.Restart();
    Frames(2);
    // Two frames are 0.2 of 0.5, so the scale has gone 0.4 of the way from 1 to 2.
    EXPECT_NEAR(o.GetTransform().LocalScale().x, 1.4f, 1e-5f);
    t.Restart();
    EXPECT_NEAR(o.GetTransform().LocalScale().x, 1.0f, 1e-5f);
    Frames(1);
    EXPECT_NEAR(o.GetTransform().LocalScale().x, 1.2f, 1e-5f);
    // Unlike Restart, this returns to the start and stays there; the three frames that follow
    // change nothing.
    t.Rewind();
    EXPECT_NEAR(o.GetTransform().LocalScale().x, 1.0f, 1e-5f);
    Frames(3);
    EXPECT_NEAR(o.GetTransform().LocalScale().x, 1.0f, 1e-5f);
    // The later plays were cut short before their end, so only the first one counted.
    EXPECT_EQ(completed, 1);
    t.Kill();
    EXPECT_FALSE(t.IsActive());
    t.Restart();   // A killed tween stays dead
    Frames(2);
    EXPECT_NEAR(o.GetTransform().LocalScale().x, 1.0f, 1e-5f);
}

TEST_F(TweenTest, ChangedValuesAndRelativeMoves) {
    float y = 10.0f;
    auto t = Engine::TweenFloat([&] { return y; }, [&](float v) { y = v; }, 100.0f, 1.0f)
                 .SetEase(Engine::Ease::Linear)
                 .SetAutoKill(false);
    Frames(10);
    EXPECT_NEAR(y, 100.0f, 1e-4f);
    // Replaces both ends. Halfway between 50 and 0 is 25; the current value of 100 is not used as
    // the start.
    t.ChangeValues(50.0f, 0.0f).Restart();
    Frames(5);
    EXPECT_NEAR(y, 25.0f, 1e-4f);

    auto& coin = Engine::GameObject::Create("coin");
    coin.GetTransform().SetPosition({100.0f, 200.0f, 0.0f});
    // The target is taken as an offset from where the coin stands: y goes from 200 to 200 + 100 =
    // 300 and x keeps its 100. As an absolute target it would end at 0 and 100.
    Engine::TweenMove(coin.GetTransform(), {0.0f, 100.0f, 0.0f}, 0.5f).SetRelative().SetEase(Engine::Ease::Linear);
    Frames(5);
    EXPECT_NEAR(coin.GetTransform().Position().y, 300.0f, 1e-3f);
    EXPECT_NEAR(coin.GetTransform().Position().x, 100.0f, 1e-3f);
}

} // namespace
