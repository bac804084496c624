#pragma once
// The remote-configuration service as the game uses it: defaults, a fetch, an activation of what was
// fetched, and the active value of a key (the default when the server sent none).

#include "engine/Resources.h"
#include "engine/Task.h"

#include <optional>
#include <string>

namespace Keldrin {

class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;
    virtual Engine::Task<void> SetDefaultsAsync(Engine::Json defaults) = 0;      // An object of key to value
    virtual Engine::Task<void> FetchAsync(double cacheExpirationSeconds) = 0;     // Faults when the fetch fails
    virtual Engine::Task<bool> ActivateAsync() = 0;                               // True when fetched values became active
    virtual std::optional<Engine::Json> GetValue(const std::string& key) const = 0;
};

} // namespace Keldrin
