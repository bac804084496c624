#pragma once
// The platform identity on desktop: asks the installed identity provider once per request, with a
// time-out, and refuses identifiers that carry no information.

#include "services/identity/IApplicationIdentity.h"
#include "services/identity/IdentityProvider.h"

#include <memory>
#include <string_view>

namespace Keldrin::Identity {

class DesktopIdentity final : public IApplicationIdentity {
public:
    explicit DesktopIdentity(std::shared_ptr<IdentityProvider> provider) : _provider(std::move(provider)) {}

    Engine::Task<IdentityResult> RequestAsync(Engine::CancellationToken token, double timeoutSeconds) override;

    // False for none, blank, or only dashes (U+002D, U+2010..U+2015) and zeros.
    static bool IsValid(std::string_view id);

private:
    std::shared_ptr<IdentityProvider> _provider;
    bool _running = false;
};

} // namespace Keldrin::Identity
