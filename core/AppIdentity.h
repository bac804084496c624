#pragma once
// The app-wide user identifier, requested once at start-up.

#include "engine/Task.h"

#include <optional>
#include <string>

namespace Keldrin {

class AppIdentity {
public:
    std::optional<std::string> Value;   // None until a request succeeds

    // Fills Value from the identity package; a failure is logged and leaves Value as it was.
    Engine::Task<void> RequestAsync();
};

} // namespace Keldrin
