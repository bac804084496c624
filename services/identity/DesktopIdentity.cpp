/*
 * Turns the provider's two callbacks into one awaitable result. The callbacks, an exception from
 * the provider, and a time-out or cancellation all try to complete the same source, and the first
 * to do so decides the result. The coroutine then releases the registration and the linked source
 * and lets the next request in.
 */
#include "services/identity/DesktopIdentity.h"

#include "services/identity/TimeSpanText.h"

#include <exception>

namespace Keldrin::Identity {

// One byte outside the ignored set is enough: "0000-0000" is refused, "0000-000a" passes, and an
// empty id never sets the flag.
bool DesktopIdentity::IsValid(std::string_view id) {
    size_t i = 0;
    bool informative = false;
    while (i < id.size()) {
        unsigned char c = static_cast<unsigned char>(id[i]);
        // U+2010..U+2015 are E2 80 90..95 in UTF-8.
        if (c == 0xE2 && i + 2 < id.size() && static_cast<unsigned char>(id[i + 1]) == 0x80 &&
            static_cast<unsigned char>(id[i + 2]) >= 0x90 && static_cast<unsigned char>(id[i + 2]) <= 0x95) {
            // Skips the whole three-byte dash; going on byte by byte would count its bytes as
            // information.
            i += 3;
            continue;
        }
        if (c != '-' && c != '0' && c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\v' && c != '\f') {
            informative = true;
        }
        ++i;
    }
    return informative;
}

Engine::Task<IdentityResult> DesktopIdentity::RequestAsync(Engine::CancellationToken token, double timeoutSeconds) {
    if (_running) {
        co_return IdentityResult::Failure("[RequestAsync] is already running");
    }
    if (!_provider) {
        co_return IdentityResult::Failure("Failed to initialize [DesktopIdentity] - [_provider]: [null]]");
    }
    // Set only after the early returns, which would otherwise leave the object busy for good.
    _running = true;
    Engine::CompletionSource<IdentityResult> answer;
    auto source = Engine::CancellationTokenSource::CreateLinked(token);
    // A negative time-out arms no timer, while 0 still does.
    if (timeoutSeconds >= 0.0) {
        source.CancelAfter(timeoutSeconds);
    }
    // Both a time-out and a cancellation arrive through the linked source, so the caller's own
    // token tells them apart. A time-out of 0.5 reads "Timeout (00:00:00.5000000)".
    auto registration = source.Token().Register([answer, token, timeoutSeconds] {
        answer.TrySetResult(IdentityResult::Failure(
            token.IsCancellationRequested() ? std::string("Operation cancelled") : "Timeout (" + TimeSpanText(timeoutSeconds) + ")"));
    });
    try {
        // The callbacks hold their own copy of answer and nothing of this object, so an answer
        // that comes after the time-out touches no finished coroutine.
        _provider->GetAppId(
            [answer](const std::string& id) {
                answer.TrySetResult(IsValid(id) ? IdentityResult::Success(id)
                                                : IdentityResult::Failure("Invalid identity [" + id + "] received"));
            },
            [answer](const std::string& message) {
                bool blank = message.find_first_not_of(" \t\r\n") == std::string::npos;
                answer.TrySetResult(IdentityResult::Failure(blank ? std::string("Unknown error") : message));
            });
    } catch (const std::exception& e) {
        answer.TrySetResult(IdentityResult::Failure(std::string("Provider invocation failed: ") + e.what()));
    }
    IdentityResult result = co_await answer.GetTask();
    registration.Dispose();
    source.Dispose();
    _running = false;
    co_return result;
}

} // namespace Keldrin::Identity
