/*
 * Forwards each request to an identity fresh from the factory, under a cancellation source linked
 * to the caller's token. The member holds the latest source, through which the next request
 * cancels this one.
 */
#include "services/identity/PlatformIdentity.h"

#include <exception>
#include <stdexcept>

namespace Keldrin::Identity {

Engine::Task<IdentityResult> PlatformIdentity::RequestAsync(Engine::CancellationToken token, double timeoutSeconds) {
    if (_source) {
        _source->Cancel();
    }
    // The local share keeps this request's source alive after a later request replaces the member.
    auto source = std::make_shared<Engine::CancellationTokenSource>(Engine::CancellationTokenSource::CreateLinked(token));
    _source = source;
    std::string failure;
    try {
        if (!_create) {
            // Caught below, so the caller gets a failed result reading "Unexpected exception: no
            // platform identity installed".
            throw std::logic_error("no platform identity installed");
        }
        std::shared_ptr<IApplicationIdentity> identity = _create();
        if (!identity) {
            throw std::logic_error("the platform identity factory made none");
        }
        IdentityResult result = co_await identity->RequestAsync(source->Token(), timeoutSeconds);
        co_return result;
    } catch (const Engine::OperationCanceled&) {
        failure = "OperationCanceledException";
    } catch (const std::exception& e) {
        failure = std::string("Unexpected exception: ") + e.what();
    }
    co_return IdentityResult::Failure(failure);
}

} // namespace Keldrin::Identity
