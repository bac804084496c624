/*
 * Animates values over time. The factories put a state into the Active list, and Tweens::Update
 * steps the live ones by the frame's scaled or unscaled delta: StepState waits out the delay and
 * advances elapsed, and Render turns that into a loop index and eased progress for Apply. A Tween
 * handle shares its state with the list and stays usable after the state has left it. A sequence
 * is itself a tween, whose Apply places child tweens on its own timeline. Nothing is locked, so
 * everything here belongs on one thread.
 */
#include "engine/Tween.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Time.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace Engine {

struct TweenState {
    virtual ~TweenState() = default;

    float duration = 0.0f;
    float delay = 0.0f;
    float delayElapsed = 0.0f;
    float elapsed = 0.0f;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool unscaled = false;
    bool paused = false;
    bool killed = false;
    bool completed = false;
    // Set once the delay has passed. Unlike begun it can be cleared again, so a restarted tween
    // waits out its delay a second time without reading its start values anew.
    bool started = false;
    bool inSequence = false;
    bool autoKill = true;                                     // False: kept at its end for Restart
    bool begun = false;                                       // Start values read
    bool relative = false;                                    // The end is an offset from the start
    const void* target = nullptr;
    std::function<void()> onComplete;
    std::function<void()> onUpdate;
    std::function<void()> onKill;

    virtual void Begin() {}                                   // Reads the start values
    virtual void SetValues(const float*, const float*, int) {} // New start and end (value tweens)
    virtual void Apply(float eased, int loopIndex) = 0;       // Sets the values for eased progress
    virtual float LoopDuration() const { return duration; }

    bool Alive() const { return !killed && !completed; }
    float Total() const {
        return loops < 0 ? std::numeric_limits<float>::infinity() : LoopDuration() * static_cast<float>(loops);
    }
};

namespace {

std::vector<std::shared_ptr<TweenState>>& Active() {
    static std::vector<std::shared_ptr<TweenState>> active;
    return active;
}

void Call(const std::function<void()>& f, const char* what) {
    if (!f) {
        return;
    }
    try {
        f();
    } catch (const std::exception& e) {
        Log::Exception(e, std::string("[Tween] ") + what + ":");
    }
}

// Sets the values for the current elapsed time.
void Render(TweenState& s) {
    float d = s.LoopDuration();
    float total = s.Total();
    int loopIndex = 0;
    float t = 1.0f;
    if (d > 0.0f) {
        // At the end the last loop is shown at full progress, not a further loop at zero. With
        // three loops of 2 s, an elapsed time of 5 gives loop 2 at t 0.5, and 6 gives loop 2 at t
        // 1.
        float e = std::min(s.elapsed, total);
        if (e >= total) {
            loopIndex = std::max(0, s.loops - 1);
            t = 1.0f;
        } else {
            loopIndex = static_cast<int>(std::floor(e / d));
            t = (e - static_cast<float>(loopIndex) * d) / d;
        }
    } else if (s.loops > 0) {
        loopIndex = s.loops - 1;
    }
    // Odd loops run backwards. Progress is mirrored before easing, so the way back retraces the
    // same curve, and a tween with two loops ends on its start values.
    if (s.loopType == LoopType::Yoyo && (loopIndex % 2) == 1) {
        t = 1.0f - t;
    }
    int increments = s.loopType == LoopType::Incremental ? loopIndex : 0;
    s.Apply(EaseValue(s.ease, t), increments);
}

void Finish(TweenState& s) {
    if (!s.autoKill) {
        // Kept: it rests at its end, paused, until restarted or rewound.
        s.paused = true;
        // Called after pausing, so a callback that calls Restart clears the pause and the tween
        // runs again; in the other order the pause would undo the restart.
        Call(s.onComplete, "OnComplete");
        return;
    }
    // Marked before the callbacks run, so a Kill or Complete made from one of them finds the state
    // no longer alive and does not call OnKill a second time.
    s.completed = true;
    Call(s.onComplete, "OnComplete");
    Call(s.onKill, "OnKill");
}

void StepState(TweenState& s, float dt) {
    if (!s.Alive() || s.paused) {
        return;
    }
    if (!s.started) {
        s.delayElapsed += dt;
        if (s.delayElapsed < s.delay) {
            return;
        }
        // Only the part of the step beyond the delay counts as progress. With a 0.5 s delay and
        // 0.2 s steps, the third step reaches 0.6 and passes on 0.1.
        dt = s.delayElapsed - s.delay;
        s.started = true;
        if (!s.begun) {
            s.begun = true;
            s.Begin();
        }
    }
    s.elapsed += dt;
    Render(s);
    Call(s.onUpdate, "OnUpdate");
    if (s.elapsed >= s.Total()) {
        Finish(s);
    }
}

void KillState(TweenState& s, bool complete) {
    if (!s.Alive()) {
        return;
    }
    if (complete) {
        if (!s.started) {
            s.started = true;
            if (!s.begun) {
                s.begun = true;
                s.Begin();
            }
        }
        if (s.loops < 0) {
            float d = s.LoopDuration();
            // An endless tween has an infinite Total, so elapsed moves to the next loop boundary
            // instead: 2.5 s into loops of 1 s becomes 3.
            s.elapsed = d > 0.0f ? (std::floor(s.elapsed / d) + 1.0f) * d : 0.0f;
        } else {
            s.elapsed = s.Total();
        }
        Render(s);
        // Sends Finish down its final branch, so a tween that was kept for Restart ends for good
        // as well.
        s.autoKill = true;
        Finish(s);
        return;
    }
    s.killed = true;
    Call(s.onKill, "OnKill");
}

Tween Launch(std::shared_ptr<TweenState> state) {
    Active().push_back(state);
    return Tween(std::move(state));
}

template <typename T>
struct ValueTween final : TweenState {
    std::function<T()> getter;
    std::function<void(T)> setter;
    T from{};
    T to{};
    bool fixedFrom = false;

    T offset{};

    void Begin() override {
        if (!fixedFrom && getter) {
            from = getter();
        }
        // MakeValue stores the end both as target and as offset, because SetRelative can only be
        // called after the factory has returned; the choice falls here. With a start of 5 and an
        // end of 3, a relative tween runs to 8 and an absolute one to 3.
        if (relative) {
            to = from + offset;
        }
    }
    void SetValues(const float* newFrom, const float* newTo, int n) override {
        // The count must equal the number of floats in T: ChangeValues with two floats on a vec3
        // tween returns here and changes nothing.
        if (n != static_cast<int>(sizeof(T) / sizeof(float))) return;
        std::copy(newFrom, newFrom + n, reinterpret_cast<float*>(&from));
        std::copy(newTo, newTo + n, reinterpret_cast<float*>(&to));
        offset = to - from;
        fixedFrom = true;
        relative = false;
        begun = true;
    }
    void Apply(float eased, int loopIndex) override {
        T delta = to - from;
        // loopIndex is above zero only for incremental loops, and shifts the range by one delta
        // per loop: from 0 to 10, loop 2 at eased 0.5 gives 25.
        setter(from + delta * (eased + static_cast<float>(loopIndex)));
    }
};

template <typename T>
Tween MakeValue(std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
    auto s = std::make_shared<ValueTween<T>>();
    s->getter = std::move(getter);
    s->setter = std::move(setter);
    s->to = end;
    s->offset = end;
    s->duration = std::max(0.0f, duration);
    return Launch(std::move(s));
}

struct CallbackTween final : TweenState {
    void Apply(float, int) override {}
};

struct SequenceState final : TweenState {
    struct Item {
        float at;
        std::shared_ptr<TweenState> tween;
        std::function<void()> callback;
        bool childCompleted = false;
    };
    std::vector<Item> items;
    float lastStart = 0.0f;
    float length = 0.0f;
    // Starts below zero so that a callback placed at 0 passes the item.at > previous test on the
    // first step.
    float previous = -1.0f;
    int previousLoop = 0;

    // Apply turns eased progress into the position on the timeline, so the base default of OutQuad
    // would run the children too fast at first and too slowly at the end.
    SequenceState() { ease = Ease::Linear; }

    float LoopDuration() const override { return length; }

    static float Span(const TweenState& t) {
        // An endless child counts as one loop, since an infinite span would leave no place for the
        // items appended after it.
        int loops = t.loops < 0 ? 1 : t.loops;
        return t.delay + t.LoopDuration() * static_cast<float>(loops);
    }

    void Apply(float eased, int loopIndex) override {
        (void)loopIndex;
        float now = eased * length;
        // A new loop (or a yoyo turn) replays the callbacks of the part it passes again.
        bool backwards = now < previous;
        if (backwards && loopType == LoopType::Restart) {
            previous = -1.0f;
            for (Item& item : items) {
                item.childCompleted = false;
            }
        }
        for (Item& item : items) {
            if (item.callback) {
                // Fires on the step that crosses the callback's time: one placed at 1.0 runs on
                // the step from 0.9 to 1.1 and not again on the step from 1.1 to 1.3.
                if (!backwards && item.at > previous && item.at <= now) {
                    Call(item.callback, "sequence callback");
                }
                continue;
            }
            TweenState& child = *item.tween;
            if (!child.Alive() && !child.completed) {
                continue;
            }
            float local = now - item.at;
            // A child is left alone until its time comes, because starting it reads its start
            // values: a move appended after another has to set off from where the first one ended.
            if (local < 0.0f && !child.started) {
                continue;
            }
            if (!child.started) {
                child.started = true;
                if (!child.begun) {
                    child.begun = true;
                    child.Begin();
                }
            }
            // The child's delay is taken off here, as StepState does not run for children. A child
            // at 2 with a delay of 0.5 and a duration of 1 has an elapsed time of 0.5 when the
            // sequence is at 3.
            child.elapsed = std::clamp(local - child.delay, 0.0f, child.Total());
            Render(child);
            // A finished child stays at its total on later steps, so the flag is what keeps
            // OnComplete from being called on each of them.
            if (child.elapsed >= child.Total() && !item.childCompleted) {
                item.childCompleted = true;
                Call(child.onComplete, "OnComplete");
            }
        }
        previous = now;
    }
};

} // namespace

// ---------------------------------------------------------------------------------------------
// Easing

float EaseValue(Ease ease, float t) {
    constexpr float pi = std::numbers::pi_v<float>;
    constexpr float c1 = 1.70158f;
    constexpr float c2 = c1 * 1.525f;
    constexpr float c3 = c1 + 1.0f;
    constexpr float c4 = (2.0f * pi) / 3.0f;
    constexpr float c5 = (2.0f * pi) / 4.5f;
    t = std::clamp(t, 0.0f, 1.0f);
    // Four parabolas that meet at 1. As n1 is d1 squared, the first reaches 1 at x = 1/d1; the
    // second starts there with 0.25 + 0.75, also 1, and the later offsets join up in the same way.
    // Changing one constant alone would make the curve jump.
    auto outBounce = [](float x) {
        constexpr float n1 = 7.5625f;
        constexpr float d1 = 2.75f;
        if (x < 1.0f / d1) {
            return n1 * x * x;
        }
        if (x < 2.0f / d1) {
            x -= 1.5f / d1;
            return n1 * x * x + 0.75f;
        }
        if (x < 2.5f / d1) {
            x -= 2.25f / d1;
            return n1 * x * x + 0.9375f;
        }
        x -= 2.625f / d1;
        return n1 * x * x + 0.984375f;
    };
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1.0f - std::cos(t * pi / 2.0f);
    case Ease::OutSine: return std::sin(t * pi / 2.0f);
    case Ease::InOutSine: return -(std::cos(pi * t) - 1.0f) / 2.0f;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1.0f - (1.0f - t) * (1.0f - t);
    case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 2.0f) / 2.0f;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1.0f - std::pow(1.0f - t, 3.0f);
    case Ease::InOutCubic: return t < 0.5f ? 4.0f * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 3.0f) / 2.0f;
    case Ease::InBack: return c3 * t * t * t - c1 * t * t;
    case Ease::OutBack: return 1.0f + c3 * std::pow(t - 1.0f, 3.0f) + c1 * std::pow(t - 1.0f, 2.0f);
    case Ease::InOutBack:
        return t < 0.5f ? (std::pow(2.0f * t, 2.0f) * ((c2 + 1.0f) * 2.0f * t - c2)) / 2.0f
                        : (std::pow(2.0f * t - 2.0f, 2.0f) * ((c2 + 1.0f) * (t * 2.0f - 2.0f) + c2) + 2.0f) / 2.0f;
    case Ease::InCirc: return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc: return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case Ease::InOutCirc:
        return t < 0.5f ? (1.0f - std::sqrt(1.0f - std::pow(2.0f * t, 2.0f))) / 2.0f
                        : (std::sqrt(1.0f - std::pow(-2.0f * t + 2.0f, 2.0f)) + 1.0f) / 2.0f;
    case Ease::InBounce: return 1.0f - outBounce(1.0f - t);
    case Ease::OutBounce: return outBounce(t);
    case Ease::InOutBounce: return t < 0.5f ? (1.0f - outBounce(1.0f - 2.0f * t)) / 2.0f : (1.0f + outBounce(2.0f * t - 1.0f)) / 2.0f;
    case Ease::InElastic:
        // The ends are returned exactly because the formulas miss one of them slightly: at t = 1
        // the OutElastic expression gives about 1.0005, which would leave the tween short of a
        // clean stop on its end value.
        if (t <= 0.0f || t >= 1.0f) return t;
        return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * c4);
    case Ease::OutElastic:
        if (t <= 0.0f || t >= 1.0f) return t;
        return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * c4) + 1.0f;
    case Ease::InOutElastic:
        if (t <= 0.0f || t >= 1.0f) return t;
        return t < 0.5f ? -(std::pow(2.0f, 20.0f * t - 10.0f) * std::sin((20.0f * t - 11.125f) * c5)) / 2.0f
                        : (std::pow(2.0f, -20.0f * t + 10.0f) * std::sin((20.0f * t - 11.125f) * c5)) / 2.0f + 1.0f;
    }
    return t;
}

// ---------------------------------------------------------------------------------------------
// Tween handle

Tween& Tween::SetEase(Ease ease) { if (_state) _state->ease = ease; return *this; }
Tween& Tween::SetDelay(float seconds) { if (_state) _state->delay = std::max(0.0f, seconds); return *this; }
Tween& Tween::SetLoops(int loops, LoopType type) {
    if (_state) {
        _state->loops = loops == 0 ? 1 : loops;
        _state->loopType = type;
    }
    return *this;
}
Tween& Tween::SetUnscaled(bool unscaled) { if (_state) _state->unscaled = unscaled; return *this; }
Tween& Tween::SetTarget(const void* target) { if (_state) _state->target = target; return *this; }
Tween& Tween::OnComplete(std::function<void()> cb) { if (_state) _state->onComplete = std::move(cb); return *this; }
Tween& Tween::OnUpdate(std::function<void()> cb) { if (_state) _state->onUpdate = std::move(cb); return *this; }
Tween& Tween::OnKill(std::function<void()> cb) { if (_state) _state->onKill = std::move(cb); return *this; }

Tween& Tween::SetAutoKill(bool autoKill) { if (_state) _state->autoKill = autoKill; return *this; }
Tween& Tween::SetRelative(bool relative) { if (_state) _state->relative = relative; return *this; }

Tween& Tween::ChangeValues(float from, float to) {
    if (_state) _state->SetValues(&from, &to, 1);
    return *this;
}

Tween& Tween::ChangeValues(glm::vec3 from, glm::vec3 to) {
    if (_state) _state->SetValues(&from.x, &to.x, 3);
    return *this;
}

namespace {
void Reenter(const std::shared_ptr<TweenState>& s) {
    auto& active = Active();
    // Update keeps paused tweens in the list, so usually the state is still there; it is missing
    // after Tweens::Reset, for example. The search prevents a second entry, which would step the
    // tween twice per frame.
    if (!s->inSequence && std::find(active.begin(), active.end(), s) == active.end()) active.push_back(s);
}
} // namespace

void Tween::Restart() {
    if (!_state || _state->killed || _state->completed || _state->inSequence) return;
    _state->elapsed = 0.0f;
    _state->delayElapsed = 0.0f;
    // Without a delay, a tween that has read its start values goes back to them at once. With one,
    // started stays false, and the values rest where they are until StepState has counted the
    // delay again.
    _state->started = _state->delay <= 0.0f && _state->begun;
    _state->paused = false;
    if (_state->started) Render(*_state);
    Reenter(_state);
}

void Tween::Rewind() {
    if (!_state || _state->killed || _state->completed || _state->inSequence) return;
    _state->elapsed = 0.0f;
    _state->delayElapsed = 0.0f;
    _state->paused = true;
    if (_state->begun) {
        Render(*_state);
        _state->started = _state->delay <= 0.0f;
    }
}

bool Tween::IsComplete() const {
    if (!_state) return false;
    return _state->completed || (!_state->killed && _state->started && _state->elapsed >= _state->Total());
}

void Tween::Kill(bool complete) { if (_state) KillState(*_state, complete); }
void Tween::Complete() { Kill(true); }
void Tween::Pause() { if (_state) _state->paused = true; }
void Tween::Play() { if (_state) _state->paused = false; }
bool Tween::IsActive() const { return _state && _state->Alive(); }
bool Tween::IsPlaying() const { return IsActive() && !_state->paused; }
float Tween::Duration() const { return _state ? _state->LoopDuration() : 0.0f; }
float Tween::Elapsed() const { return _state ? _state->elapsed : 0.0f; }
const void* Tween::Target() const { return _state ? _state->target : nullptr; }

float Tween::ElapsedPercentage(bool includeLoops) const {
    if (!_state) {
        return 0.0f;
    }
    float d = _state->LoopDuration();
    if (d <= 0.0f) {
        return _state->completed ? 1.0f : 0.0f;
    }
    if (includeLoops && _state->loops > 0) {
        return std::clamp(_state->elapsed / _state->Total(), 0.0f, 1.0f);
    }
    if (_state->completed) {
        return 1.0f;
    }
    // For a duration of 2 with three loops, an elapsed time of 5 gives 5/6 when loops are included
    // and 0.5 here, halfway through the third loop.
    float local = std::fmod(_state->elapsed, d);
    return std::clamp(local / d, 0.0f, 1.0f);
}

// ---------------------------------------------------------------------------------------------
// Factories

Tween TweenFloat(std::function<float()> getter, std::function<void(float)> setter, float end, float duration) {
    return MakeValue<float>(std::move(getter), std::move(setter), end, duration);
}

Tween TweenVec3(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter, glm::vec3 end, float duration) {
    return MakeValue<glm::vec3>(std::move(getter), std::move(setter), end, duration);
}

Tween TweenVec4(std::function<glm::vec4()> getter, std::function<void(glm::vec4)> setter, glm::vec4 end, float duration) {
    return MakeValue<glm::vec4>(std::move(getter), std::move(setter), end, duration);
}

Tween TweenValue(float from, float to, float duration, std::function<void(float)> setter) {
    auto s = std::make_shared<ValueTween<float>>();
    s->setter = std::move(setter);
    s->from = from;
    s->to = to;
    s->fixedFrom = true;
    s->duration = std::max(0.0f, duration);
    return Launch(std::move(s));
}

// The lambdas hold the transform by reference, so it must outlive the tween. Setting it as the
// target lets Tweens::KillTarget end the tween before the transform goes away.
Tween TweenMove(Transform& t, glm::vec3 end, float duration) {
    return TweenVec3([&t] { return t.Position(); }, [&t](glm::vec3 v) { t.SetPosition(v); }, end, duration).SetTarget(&t);
}

Tween TweenLocalMove(Transform& t, glm::vec3 end, float duration) {
    return TweenVec3([&t] { return t.LocalPosition(); }, [&t](glm::vec3 v) { t.SetLocalPosition(v); }, end, duration)
        .SetTarget(&t);
}

Tween TweenScale(Transform& t, glm::vec3 end, float duration) {
    return TweenVec3([&t] { return t.LocalScale(); }, [&t](glm::vec3 v) { t.SetLocalScale(v); }, end, duration).SetTarget(&t);
}

Tween TweenScale(Transform& t, float end, float duration) { return TweenScale(t, glm::vec3(end), duration); }

// The three angles are interpolated as plain numbers, not along the shortest turn: from 350 to 10
// degrees the rotation goes back through 180.
Tween TweenRotate(Transform& t, glm::vec3 endEulerDegrees, float duration) {
    return TweenVec3([&t] { return t.LocalEulerAngles(); }, [&t](glm::vec3 v) { t.SetLocalEulerAngles(v); },
                     endEulerDegrees, duration)
        .SetTarget(&t);
}

Tween Delay(float seconds, std::function<void()> callback) {
    auto s = std::make_shared<CallbackTween>();
    s->duration = std::max(0.0f, seconds);
    // The callback takes the OnComplete slot, so calling OnComplete on the returned tween replaces
    // it.
    s->onComplete = std::move(callback);
    return Launch(std::move(s));
}

// ---------------------------------------------------------------------------------------------
// Sequence

Sequence::Sequence() : _tween(Launch(std::make_shared<SequenceState>())) {}

namespace {
SequenceState& Seq(Tween& t) { return static_cast<SequenceState&>(*t.State()); }

// Taking the child out of Active leaves the sequence as its only driver; otherwise Update would
// advance it as well. The inSequence flag also makes Restart and Rewind refuse the child.
void Adopt(const Tween& child) {
    if (!child.State()) {
        return;
    }
    child.State()->inSequence = true;
    auto& active = Active();
    active.erase(std::remove(active.begin(), active.end(), child.State()), active.end());
}
} // namespace

// The child's span is measured now, so its delay, loops and own items must be set before it is
// added. The sequence is already in Active, and an empty one has a total of 0 and finishes on its
// first step, so it has to be filled before the next Update.
Sequence& Sequence::Append(Tween tween) {
    SequenceState& s = Seq(_tween);
    Adopt(tween);
    if (tween.State()) {
        s.lastStart = s.length;
        s.items.push_back({s.length, tween.State(), nullptr});
        s.length += SequenceState::Span(*tween.State());
    }
    return *this;
}

Sequence& Sequence::Join(Tween tween) {
    SequenceState& s = Seq(_tween);
    Adopt(tween);
    if (tween.State()) {
        s.items.push_back({s.lastStart, tween.State(), nullptr});
        // The length grows only if the joined tween outlasts what is there. Append 2 s and Join 3
        // s: both start at 0, the length becomes 3, and the next Append starts at 3.
        s.length = std::max(s.length, s.lastStart + SequenceState::Span(*tween.State()));
    }
    return *this;
}

Sequence& Sequence::Insert(float at, Tween tween) {
    SequenceState& s = Seq(_tween);
    Adopt(tween);
    if (tween.State()) {
        s.items.push_back({at, tween.State(), nullptr});
        s.length = std::max(s.length, at + SequenceState::Span(*tween.State()));
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    SequenceState& s = Seq(_tween);
    s.lastStart = s.length;
    s.length += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    SequenceState& s = Seq(_tween);
    s.items.push_back({s.length, nullptr, std::move(callback)});
    return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
    SequenceState& s = Seq(_tween);
    s.items.push_back({at, nullptr, std::move(callback)});
    s.length = std::max(s.length, at);
    return *this;
}

// ---------------------------------------------------------------------------------------------
// Tweens

void Tweens::Update() {
    auto& active = Active();
    size_t count = active.size();
    // The count is taken before the loop, so tweens launched by callbacks wait for the next
    // Update. The second test covers a callback that shrinks the list, and the copied pointer
    // keeps the state alive if its entry goes away meanwhile.
    for (size_t i = 0; i < count && i < active.size(); ++i) {
        std::shared_ptr<TweenState> s = active[i];
        StepState(*s, s->unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime());
    }
    active.erase(std::remove_if(active.begin(), active.end(), [](const auto& s) { return !s->Alive() || s->inSequence; }),
                 active.end());
}

int Tweens::KillTarget(const void* target, bool complete) {
    int n = 0;
    // Works on a copy because the callbacks may change the list; tweens they launch are not
    // killed. A null target matches the tweens that have none.
    auto active = Active();
    for (auto& s : active) {
        if (s->Alive() && s->target == target) {
            KillState(*s, complete);
            ++n;
        }
    }
    return n;
}

int Tweens::KillTargets(const std::function<bool(const void*)>& accepts) {
    int n = 0;
    // Indexed afresh on each pass, since accepts and the OnKill callbacks may launch tweens and
    // reallocate the list.
    for (size_t i = 0; i < Active().size(); ++i) {
        std::shared_ptr<TweenState> s = Active()[i];
        if (s->Alive() && s->target && accepts(s->target)) {
            KillState(*s, false);
            ++n;
        }
    }
    return n;
}

bool Tweens::IsTweening(const void* target) {
    for (auto& s : Active()) {
        if (s->Alive() && s->target == target) {
            return true;
        }
    }
    return false;
}

size_t Tweens::ActiveCount() {
    size_t n = 0;
    for (auto& s : Active()) {
        if (s->Alive()) {
            ++n;
        }
    }
    return n;
}

// Calls no OnComplete or OnKill. States still held by a handle survive, and Restart can put them
// back in the list.
void Tweens::Reset() { Active().clear(); }

} // namespace Engine
