/*
 * Runs coroutines cooperatively, frame by frame. Launch registers a routine and runs it at once to
 * its first suspension; awaiting something stores a wait in its state, and ResumeAll later tests
 * that wait and steps the routine again. The global list holds strong references to the states,
 * while handles and each object's runner hold weak ones. An awaited child is launched as a routine
 * of its own and resumes its parent when it finishes. Frames are destroyed only while not
 * executing, so a routine may stop itself.
 */
#include "engine/Routine.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Time.h"

#include <algorithm>

namespace Engine {

struct RoutineState {
    Routine::Handle handle;
    Component* owner = nullptr;
    RoutineWait wait;
    std::shared_ptr<RoutineState> child;
    RoutineState* parent = nullptr;
    bool done = false;
    bool stopped = false;
    bool running = false;

    bool Alive() const { return !done && !stopped; }
};

namespace {

std::vector<std::shared_ptr<RoutineState>>& All() {
    static std::vector<std::shared_ptr<RoutineState>> all;
    return all;
}

// The promise holds a shared pointer to the state that holds its handle, a cycle that is broken
// here. Does nothing while the routine runs, since destroying an executing coroutine is undefined;
// Step calls it again after the resume. Clearing the handle makes repeated calls harmless.
void DestroyFrame(RoutineState& s) {
    if (s.handle && !s.running) {
        s.handle.promise().state.reset();
        s.handle.destroy();
        s.handle = nullptr;
    }
}

void Step(RoutineState& s);

void Finish(RoutineState& s) {
    s.done = true;
    RoutineState* parent = s.parent;
    s.parent = nullptr;
    DestroyFrame(s);
    // A child that ends during its own Launch has no parent set yet, so this is skipped and the
    // parent simply carries on without suspending. Otherwise completion climbs the chain: if A
    // awaits B and B awaits C, the end of C can finish B and resume A in one call.
    if (parent && parent->Alive() && parent->wait.kind == WaitKind::Child) {
        // The waiting routine goes on in the same frame, as if the child's body were its own.
        parent->child.reset();
        parent->wait = RoutineWait{};
        Step(*parent);
    }
}

void Step(RoutineState& s) {
    // Cleared before resuming, because the body sets its next wait during resume().
    s.wait = RoutineWait{};
    s.running = true;
    s.handle.resume();
    s.running = false;
    // Tested before done(), so a routine stopped from within its own body does not resume its
    // parent.
    if (s.stopped) {
        DestroyFrame(s);
        return;
    }
    if (s.handle.done()) {
        Finish(s);
    }
}

void StopState(RoutineState& s) {
    if (!s.Alive()) {
        return;
    }
    // Set before the child is stopped and the frame destroyed, so a nested call from a destructor
    // in the frame returns early.
    s.stopped = true;
    if (s.child) {
        StopState(*s.child);
        s.child.reset();
    }
    DestroyFrame(s);
}

std::shared_ptr<RoutineState> Launch(Component* owner, Routine routine) {
    auto state = std::make_shared<RoutineState>();
    state->handle = routine.Release();
    state->owner = owner;
    // Must precede Step, as each await_transform writes its wait through this pointer.
    state->handle.promise().state = state;
    All().push_back(state);
    // Added to the runner before the first step, so code running in that step can already stop it
    // through the object.
    if (owner) {
        owner->GetGameObject().EnsureRoutines().Add(state);
    }
    Step(*state);
    return state;
}

bool Ready(RoutineState& s) {
    RoutineWait& w = s.wait;
    // A wait never completes in the frame that set it, so even a zero-second wait lasts until the
    // next frame. Time is therefore counted from the following frame: 0.1 seconds at 0.04 per
    // frame adds up to 0.04, 0.08, 0.12 and ends on the third.
    if (w.setInFrame == Time::FrameCount()) {
        return false;
    }
    switch (w.kind) {
    case WaitKind::None:
    case WaitKind::NextFrame:
        return true;
    case WaitKind::Seconds:
        w.elapsed += Time::DeltaTime();
        return w.elapsed >= w.seconds;
    case WaitKind::RealSeconds:
        return Time::RealtimeSinceStartup() >= w.until;
    case WaitKind::Until:
        return w.predicate();
    case WaitKind::SecondsOr:
        w.elapsed += Time::DeltaTime();
        // Once the time is up, the predicate is no longer called.
        return w.elapsed >= w.seconds || w.predicate();
    case WaitKind::Child:
        // Polling does not end this wait; Finish of the child does.
        return false;
    }
    return false;
}

RoutineWait MakeWait(WaitKind kind) {
    RoutineWait w;
    w.kind = kind;
    w.setInFrame = Time::FrameCount();
    return w;
}

} // namespace

void Routine::promise_type::unhandled_exception() {
    try {
        // Rethrown to recover its type for logging. The exception goes no further, so the routine
        // ends and a waiting parent continues as after a normal finish.
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        std::string context = "[Routine]";
        if (state && state->owner) {
            context = "[" + state->owner->GetGameObject().Name() + "] routine:";
        }
        Log::Exception(e, context);
    } catch (...) {
        Log::Error("[Routine] unknown exception");
    }
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    state->wait = MakeWait(WaitKind::NextFrame);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitSeconds w) {
    state->wait = MakeWait(WaitKind::Seconds);
    state->wait.seconds = w.seconds;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitRealSeconds w) {
    state->wait = MakeWait(WaitKind::RealSeconds);
    state->wait.until = Time::RealtimeSinceStartup() + static_cast<double>(w.seconds);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitUntil w) {
    state->wait = MakeWait(WaitKind::Until);
    state->wait.predicate = std::move(w.predicate);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitWhile w) {
    state->wait = MakeWait(WaitKind::Until);
    state->wait.predicate = [p = std::move(w.predicate)] { return !p(); };
    return {};
}

Routine::promise_type::MaybeSuspend Routine::promise_type::await_transform(WaitSecondsOr w) {
    // Unlike WaitUntil, whose predicate is first tested in a later frame, this condition is tested
    // at once and may leave no wait behind.
    if (w.seconds <= 0.0f || w.predicate()) {
        return MaybeSuspend{true};
    }
    state->wait = MakeWait(WaitKind::SecondsOr);
    state->wait.seconds = w.seconds;
    state->wait.predicate = std::move(w.predicate);
    return MaybeSuspend{false};
}

Routine::promise_type::ChildAwaiter Routine::promise_type::await_transform(Routine&& child) {
    // The child inherits the owner, so stopping that component's routines reaches it too. It runs
    // to its first suspension here, before the parent suspends.
    std::shared_ptr<RoutineState> c = Launch(state->owner, std::move(child));
    if (c->Alive()) {
        state->wait = MakeWait(WaitKind::Child);
        state->child = c;
        c->parent = state.get();
    }
    return ChildAwaiter{c};
}

bool Routine::promise_type::ChildAwaiter::await_ready() const noexcept { return !child->Alive(); }

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (_handle) {
            _handle.destroy();
        }
        _handle = other._handle;
        other._handle = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (_handle) {
        _handle.destroy();
    }
}

bool RoutineHandle::IsRunning() const {
    auto s = _state.lock();
    return s && s->Alive();
}

void RoutineHandle::Stop() {
    if (auto s = _state.lock()) {
        StopState(*s);
    }
}

void RoutineRunner::Add(const std::shared_ptr<RoutineState>& state) {
    // Ended routines are dropped on each add, which keeps the list from growing with every routine
    // started.
    _routines.erase(std::remove_if(_routines.begin(), _routines.end(),
                                   [](const auto& w) { auto s = w.lock(); return !s || !s->Alive(); }),
                    _routines.end());
    _routines.push_back(state);
}

void RoutineRunner::StopAll() {
    // The list is moved out first, because destroying a frame runs destructors that could add to
    // _routines during the loop.
    auto list = std::move(_routines);
    _routines.clear();
    for (auto& w : list) {
        if (auto s = w.lock()) {
            StopState(*s);
        }
    }
}

void RoutineRunner::StopAllOf(const Component& owner) {
    for (auto& w : _routines) {
        if (auto s = w.lock(); s && s->owner == &owner) {
            StopState(*s);
        }
    }
}

size_t RoutineRunner::RunningCount() const {
    size_t n = 0;
    for (const auto& w : _routines) {
        if (auto s = w.lock(); s && s->Alive()) {
            ++n;
        }
    }
    return n;
}

RoutineHandle StartRoutine(Component& owner, Routine routine) {
    // On refusal the routine still owns its frame, and its destructor frees it.
    if (owner.IsDestroyed() || !owner.GetGameObject().ActiveInHierarchy()) {
        Log::Warning("[Routine] \"" + owner.GetGameObject().Name() + "\" is inactive: routine not started");
        return RoutineHandle();
    }
    return RoutineHandle(Launch(&owner, std::move(routine)));
}

RoutineHandle StartRoutine(Routine routine) { return RoutineHandle(Launch(nullptr, std::move(routine))); }

void StopAllRoutines(Component& owner) {
    if (RoutineRunner* r = owner.GetGameObject().Routines()) {
        r->StopAllOf(owner);
    }
}

void Routines::ResumeAll() {
    auto& all = All();
    // The count is fixed up front, so routines launched during this pass are not visited until the
    // next one.
    size_t count = all.size();
    for (size_t i = 0; i < count; ++i) {
        // A copy, not a reference: a step may launch routines and reallocate the list, and the
        // state must outlive its own step.
        std::shared_ptr<RoutineState> s = all[i];
        if (!s->Alive() || s->running) {
            continue;
        }
        if (Ready(*s)) {
            Step(*s);
        }
    }
    // Removal waits until after the loop so the indexes stay valid; a state that is still running
    // is kept for its Step to clean up.
    all.erase(std::remove_if(all.begin(), all.end(), [](const auto& s) { return !s->Alive() && !s->running; }), all.end());
}

size_t Routines::RunningCount() {
    size_t n = 0;
    for (const auto& s : All()) {
        if (s->Alive()) {
            ++n;
        }
    }
    return n;
}

void Routines::Reset() {
    auto list = std::move(All());
    All().clear();
    for (auto& s : list) {
        StopState(*s);
    }
}

} // namespace Engine
