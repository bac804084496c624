#pragma once
// The fall-back identity: the device's unique identifier as the engine reports it.

#include "services/identity/IApplicationIdentity.h"

namespace Keldrin::Identity {

class RegularIdentity final : public IApplicationIdentity {
public:
    Engine::Task<IdentityResult> RequestAsync(Engine::CancellationToken token, double timeoutSeconds) override;
};

} // namespace Keldrin::Identity
