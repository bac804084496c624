/*
 * Asks the platform identity up to a set number of times, pausing between tries, and turns to the
 * regular identity when every try fails. The final result, from either source, goes to Completed
 * before the awaiting caller gets it. The provider, both identities and the Completed hook are
 * process-wide, so overlapping requests share them.
 */
#include "services/identity/ApplicationIdentity.h"

#include "engine/Log.h"
#include "engine/Time.h"
#include "services/identity/DesktopIdentity.h"
#include "services/identity/TimeSpanText.h"

#include <algorithm>
#include <string>

namespace Keldrin::Identity {

namespace {
// Built on first use, so a provider can be set even from another file's static initialisers.
std::shared_ptr<IdentityProvider>& Provider() {
    static std::shared_ptr<IdentityProvider> provider;
    return provider;
}

void Info(const std::string& line) { Engine::Log::Info(ApplicationIdentity::LogPrefix + line); }
} // namespace

// Must stay callable: it is called without a check, and an empty std::function throws.
std::function<void(const IdentityResult&)> ApplicationIdentity::Completed = [](const IdentityResult&) {};

PlatformIdentity& ApplicationIdentity::Identity() {
    static PlatformIdentity identity = [] {
        PlatformIdentity made;
        // The factory reads the provider at each request, so one set later counts from the next
        // attempt on.
        made.SetFactory([] { return std::make_shared<DesktopIdentity>(Provider()); });
        return made;
    }();
    return identity;
}

IApplicationIdentity& ApplicationIdentity::Default() {
    static RegularIdentity identity;
    return identity;
}

void ApplicationIdentity::SetProvider(std::shared_ptr<IdentityProvider> provider) { Provider() = std::move(provider); }

Engine::Task<IdentityResult> ApplicationIdentity::RequestAsync() { return RequestAsync(Options{}); }

Engine::Task<IdentityResult> ApplicationIdentity::RequestAsync(Options options) {
    // At least one attempt runs: a RetryAttempts of 0 or -2 gives 1.
    const int attempts = std::max(options.RetryAttempts, 1);
    const double started = Engine::Time::RealtimeSinceStartup();
    for (int i = 1; i <= attempts; ++i) {
        IdentityResult result = co_await Identity().RequestAsync(options.Token, options.Timeout);
        if (result.IsSuccess) {
            Info(result.Result);
            Info("Time to retrieve identity: " + TimeSpanText(Engine::Time::RealtimeSinceStartup() - started));
            Completed(result);
            co_return result;
        }
        Info("(" + std::to_string(i) + ") " + result.Message);
        // No pause follows the last attempt. With the defaults, three time-outs of 0.5 s and two
        // pauses of 0.1 s put the fallback about 1.7 s after the start.
        if (i < attempts) {
            co_await Engine::Tasks::DelayRealtime(options.RetryInterval, options.Token);
        }
    }
    Info("Failed to request application identity after " + std::to_string(attempts) + " attempts. [RegularIdentity] was requested as fallback");
    IdentityResult fallback = co_await Default().RequestAsync(options.Token, options.Timeout);
    Completed(fallback);
    co_return fallback;
}

} // namespace Keldrin::Identity
