#pragma once
// The app identity retrieval: the platform identity with retries, then the device identifier.
//
//   IdentityResult r = co_await ApplicationIdentity::RequestAsync();

#include "services/identity/IdentityProvider.h"
#include "services/identity/Options.h"
#include "services/identity/PlatformIdentity.h"
#include "services/identity/RegularIdentity.h"

#include <functional>
#include <memory>

namespace Keldrin::Identity {

class ApplicationIdentity {
public:
    static constexpr const char* LogPrefix = "[ApplicationIdentity]: ";

    static PlatformIdentity& Identity();
    static IApplicationIdentity& Default();
    // Called with every final result; does nothing unless replaced.
    static std::function<void(const IdentityResult&)> Completed;

    // Runs the retrieval with fresh default options.
    static Engine::Task<IdentityResult> RequestAsync();
    static Engine::Task<IdentityResult> RequestAsync(Options options);
    // The provider the desktop platform identity asks (none fails every attempt).
    static void SetProvider(std::shared_ptr<IdentityProvider> provider);
};

} // namespace Keldrin::Identity
