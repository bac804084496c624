#pragma once
// The platform's identity: each request cancels the one before, makes the platform identity anew and
// turns a cancellation or an unexpected failure into a failed result.

#include "services/identity/IApplicationIdentity.h"

#include <functional>
#include <memory>

namespace Keldrin::Identity {

class PlatformIdentity final : public IApplicationIdentity {
public:
    using Factory = std::function<std::shared_ptr<IApplicationIdentity>()>;

    Engine::Task<IdentityResult> RequestAsync(Engine::CancellationToken token, double timeoutSeconds) override;
    void SetFactory(Factory factory) { _create = std::move(factory); }   // How the platform identity is made

private:
    Factory _create;
    std::shared_ptr<Engine::CancellationTokenSource> _source;
};

} // namespace Keldrin::Identity
