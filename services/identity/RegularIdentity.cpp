/*
 * Hands back the device identifier as a success, so neither the token nor the time-out matters.
 */
#include "services/identity/RegularIdentity.h"

#include "engine/SystemInfo.h"

namespace Keldrin::Identity {

Engine::Task<IdentityResult> RegularIdentity::RequestAsync(Engine::CancellationToken, double) {
    return Engine::Tasks::FromResult(IdentityResult::Success(Engine::SystemInfo::DeviceUniqueIdentifier()));
}

} // namespace Keldrin::Identity
