/*
 * Carries a cancel request from a source to the callbacks registered on its tokens. Source and
 * tokens share one CancelState, which takes a single reason and hands it to its callbacks once.
 * Registrations, links and timers refer to that state weakly, so they do not keep it alive. Linked
 * sources are chained through ordinary callbacks that pass the parent's reason on.
 */
#include "engine/Cancellation.h"

#include "engine/Timers.h"

namespace Engine {
namespace {

const char* ReasonText(CancelReason reason) {
    return reason == CancelReason::TimedOut ? "The operation timed out" : "The operation was canceled";
}

} // namespace

OperationCanceled::OperationCanceled(CancelReason reason) : std::runtime_error(ReasonText(reason)), _reason(reason) {}

namespace Detail {

bool CancelState::IsCanceled() const {
    std::lock_guard lock(_mutex);
    return _reason != CancelReason::None;
}

CancelReason CancelState::Reason() const {
    std::lock_guard lock(_mutex);
    return _reason;
}

// Only the first call wins and returns true; later ones change nothing, so a timeout after a
// manual cancel keeps the first reason.
bool CancelState::Cancel(CancelReason reason) {
    std::map<uint64_t, std::function<void(CancelReason)>> callbacks;
    CancelReason given;
    {
        std::lock_guard lock(_mutex);
        if (_reason != CancelReason::None) {
            return false;
        }
        _reason = reason == CancelReason::None ? CancelReason::Canceled : reason;
        given = _reason;
        // Taking the whole map means each callback runs at most once, and from here on Unregister
        // can no longer stop one.
        callbacks.swap(_callbacks);
    }
    // Outside the lock: a callback may look at the token or cancel another one.
    for (auto& [id, callback] : callbacks) {
        callback(given);
    }
    return true;
}

// Returns 0 when the state was already canceled: the callback has then run on the caller's thread
// before this returns, and there is nothing to unregister.
uint64_t CancelState::Register(std::function<void(CancelReason)> callback) {
    {
        std::lock_guard lock(_mutex);
        if (_reason == CancelReason::None) {
            uint64_t id = _nextId++;
            _callbacks.emplace(id, std::move(callback));
            return id;
        }
    }
    callback(Reason());
    return 0;
}

void CancelState::Unregister(uint64_t id) {
    std::lock_guard lock(_mutex);
    _callbacks.erase(id);
}

} // namespace Detail

CancellationRegistration& CancellationRegistration::operator=(CancellationRegistration&& other) noexcept {
    if (this != &other) {
        // Drops the registration held so far, which would otherwise stay in its state with no
        // handle left to remove it.
        Dispose();
        _state = std::move(other._state);
        _id = std::exchange(other._id, 0);
    }
    return *this;
}

void CancellationRegistration::Dispose() {
    if (_id != 0) {
        if (auto state = _state.lock()) {
            state->Unregister(_id);
        }
        _id = 0;
    }
    _state.reset();
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) {
        throw OperationCanceled(Reason());
    }
}

CancellationRegistration CancellationToken::Register(std::function<void()> callback) const {
    if (!_state) {
        return {};
    }
    uint64_t id = _state->Register([callback = std::move(callback)](CancelReason) { callback(); });
    // An id of 0 means the callback has already run, so the caller gets an empty registration.
    return id == 0 ? CancellationRegistration() : CancellationRegistration(_state, id);
}

CancellationRegistration CancellationToken::RegisterWithReason(std::function<void(CancelReason)> callback) const {
    if (!_state) {
        return {};
    }
    uint64_t id = _state->Register(std::move(callback));
    return id == 0 ? CancellationRegistration() : CancellationRegistration(_state, id);
}

CancellationTokenSource::CancellationTokenSource() : _state(std::make_shared<Detail::CancelState>()) {}

CancellationTokenSource& CancellationTokenSource::operator=(CancellationTokenSource&& other) noexcept {
    if (this != &other) {
        // Removes the old timer and links before their handles are overwritten. The ones taken
        // over keep working, as their callbacks point to the state and not to the source object.
        Dispose();
        _state = std::move(other._state);
        _links = std::move(other._links);
        _timer = std::exchange(other._timer, 0);
    }
    return *this;
}

CancellationTokenSource::~CancellationTokenSource() { Dispose(); }

CancellationTokenSource CancellationTokenSource::CreateLinked(std::initializer_list<CancellationToken> tokens) {
    CancellationTokenSource source;
    for (const CancellationToken& token : tokens) {
        source.Link(token);
    }
    return source;
}

void CancellationTokenSource::Link(const CancellationToken& token) {
    // Weak, so a long-lived parent token does not keep this source's state alive.
    std::weak_ptr<Detail::CancelState> weak = _state;
    if (!token._state) {
        return;
    }
    uint64_t id = token._state->Register([weak](CancelReason reason) {
        if (auto state = weak.lock()) {
            state->Cancel(reason);
        }
    });
    // A parent that is already canceled has canceled this source inside Register and leaves no
    // link to keep.
    if (id != 0) {
        _links.emplace_back(token._state, id);
    }
}

void CancellationTokenSource::Cancel() {
    if (_state) {
        _state->Cancel(CancelReason::Canceled);
    }
}

void CancellationTokenSource::CancelAfter(double seconds) {
    if (!_state || _state->IsCanceled()) {
        return;
    }
    // A new delay replaces the pending one instead of adding a second timer.
    if (_timer != 0) {
        Tasks::RemoveTimer(_timer);
        _timer = 0;
    }
    // Written as a negation so that NaN, like zero and negative delays, times out at once.
    if (!(seconds > 0.0)) {
        _state->Cancel(CancelReason::TimedOut);
        return;
    }
    std::weak_ptr<Detail::CancelState> weak = _state;
    _timer = Tasks::AddTimer(Tasks::TimeKind::Realtime, seconds, [weak] {
        if (auto state = weak.lock()) {
            state->Cancel(CancelReason::TimedOut);
        }
    });
}

// Detaches from parents and the timer without canceling. The state stays, so Cancel still reaches
// the tokens afterwards, and a second call does nothing.
void CancellationTokenSource::Dispose() {
    _links.clear();
    if (_timer != 0) {
        Tasks::RemoveTimer(_timer);
        _timer = 0;
    }
}

} // namespace Engine
