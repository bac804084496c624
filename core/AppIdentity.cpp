/*
 * Awaits the identity request, then switches to the main thread before it writes Value or logs, so
 * whichever thread finished the request touches neither.
 */
#include "core/AppIdentity.h"

#include "engine/Log.h"
#include "services/identity/ApplicationIdentity.h"

namespace Keldrin {

Engine::Task<void> AppIdentity::RequestAsync() {
    Identity::IdentityResult result = co_await Identity::ApplicationIdentity::RequestAsync();
    co_await Engine::Tasks::SwitchToMainThread();
    if (result.IsSuccess) {
        Value = result.Result;
    } else {
        Engine::Log::Error("Something went wrong with ApplicationIdentity: " + result.Message);
    }
}

} // namespace Keldrin
