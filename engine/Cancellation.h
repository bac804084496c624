#pragma once
// Cancellation tokens: a source cancels, tokens observe; linked sources and time-outs that say which it was.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Engine {

// Why a token was cancelled: by a caller's Cancel or by a CancelAfter time-out.
enum class CancelReason { None, Canceled, TimedOut };

// Thrown by an operation that stopped because its token was cancelled; a task that ends with it is
// cancelled, not failed.
class OperationCanceled : public std::runtime_error {
public:
    explicit OperationCanceled(CancelReason reason = CancelReason::Canceled);
    CancelReason Reason() const { return _reason; }
    bool IsTimeout() const { return _reason == CancelReason::TimedOut; }

private:
    CancelReason _reason;
};

namespace Detail {

// Shared by a source, its tokens and the sources linked to it; any thread.
class CancelState {
public:
    bool IsCanceled() const;
    CancelReason Reason() const;
    bool Cancel(CancelReason reason);                      // False when it was cancelled already
    uint64_t Register(std::function<void(CancelReason)> callback); // 0 when it ran at once (already cancelled)
    void Unregister(uint64_t id);

private:
    mutable std::mutex _mutex;
    CancelReason _reason = CancelReason::None;
    std::map<uint64_t, std::function<void(CancelReason)>> _callbacks;
    uint64_t _nextId = 1;
};

} // namespace Detail

// Removes its callback from the token when destroyed (or on Dispose).
class CancellationRegistration {
public:
    CancellationRegistration() = default;
    CancellationRegistration(std::shared_ptr<Detail::CancelState> state, uint64_t id) : _state(std::move(state)), _id(id) {}
    CancellationRegistration(CancellationRegistration&& other) noexcept { *this = std::move(other); }
    CancellationRegistration& operator=(CancellationRegistration&& other) noexcept;
    CancellationRegistration(const CancellationRegistration&) = delete;
    CancellationRegistration& operator=(const CancellationRegistration&) = delete;
    ~CancellationRegistration() { Dispose(); }

    void Dispose();                                        // Removes the callback; it will not run any more

private:
    std::weak_ptr<Detail::CancelState> _state;
    uint64_t _id = 0;
};

// A view of a source's cancellation; the default token is never cancelled.
class CancellationToken {
public:
    CancellationToken() = default;
    explicit CancellationToken(std::shared_ptr<Detail::CancelState> state) : _state(std::move(state)) {}

    static CancellationToken None() { return {}; }
    friend class CancellationTokenSource;        // A token that is never cancelled
    bool CanBeCanceled() const { return _state != nullptr; }
    bool IsCancellationRequested() const { return _state && _state->IsCanceled(); }
    CancelReason Reason() const { return _state ? _state->Reason() : CancelReason::None; }
    void ThrowIfCancellationRequested() const;             // Throws OperationCanceled with the reason when cancelled
    // Calls back once on cancellation, on the thread that cancels (at once when already cancelled).
    [[nodiscard]] CancellationRegistration Register(std::function<void()> callback) const;
    [[nodiscard]] CancellationRegistration RegisterWithReason(std::function<void(CancelReason)> callback) const; // The same, given the reason

private:
    std::shared_ptr<Detail::CancelState> _state;
};

// Cancels its tokens by Cancel, by CancelAfter's time-out, or when a token it is linked to is cancelled
// (taking over that token's reason). Movable, not copyable; share its Token instead.
class CancellationTokenSource {
public:
    CancellationTokenSource();
    CancellationTokenSource(CancellationTokenSource&& other) noexcept { *this = std::move(other); }
    CancellationTokenSource& operator=(CancellationTokenSource&&) noexcept;
    ~CancellationTokenSource();

    static CancellationTokenSource CreateLinked(std::initializer_list<CancellationToken> tokens); // Cancelled when any of the tokens is
    static CancellationTokenSource CreateLinked(const CancellationToken& token) { return CreateLinked({token}); }

    CancellationToken Token() const { return CancellationToken(_state); }
    bool IsCancellationRequested() const { return _state->IsCanceled(); }
    CancelReason Reason() const { return _state->Reason(); }
    void Cancel();                                         // Cancels with reason Canceled; a second call does nothing
    // Cancels with reason TimedOut after the given real seconds (fired by Tasks::Tick; zero or less
    // at once); a later call replaces the earlier time-out.
    void CancelAfter(double seconds);
    void Dispose();                                        // Drops the links and the pending time-out; tokens stay as they are

private:
    void Link(const CancellationToken& token);

    std::shared_ptr<Detail::CancelState> _state;
    std::vector<CancellationRegistration> _links;
    uint64_t _timer = 0;
};

} // namespace Engine
