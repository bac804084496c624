#pragma once
// A source of the app-wide user identifier.

#include "engine/Cancellation.h"
#include "engine/Task.h"
#include "services/identity/OperationResult.h"

#include <string>

namespace Keldrin::Identity {

using IdentityResult = OperationResult<std::string>;

class IApplicationIdentity {
public:
    virtual ~IApplicationIdentity() = default;
    // Completes with the identifier or a failure; a negative time-out waits for ever.
    virtual Engine::Task<IdentityResult> RequestAsync(Engine::CancellationToken token, double timeoutSeconds) = 0;
};

} // namespace Keldrin::Identity
