#pragma once
// How an identity retrieval waits and retries; the defaults are what start-up uses.

#include "engine/Cancellation.h"

namespace Keldrin::Identity {

struct Options {
    double Timeout = 0.5;                 // Seconds one attempt may take
    Engine::CancellationToken Token;      // None by default
    double RetryInterval = 0.1;           // Seconds between attempts
    int RetryAttempts = 3;
};

} // namespace Keldrin::Identity
