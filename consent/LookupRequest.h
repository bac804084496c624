#pragma once
// One GET of a consent lookup: waits frame by frame and aborts the request once more than its
// time-out of real time since start-up has passed (so it runs on at time scale 0).

#include "engine/Http.h"
#include "engine/Task.h"

#include <string>

namespace Vantor {

struct LookupResult {
    Engine::HttpResponse Response;
    bool TimedOut = false;                                 // Aborted by the time-out
};

// A URL without a host fails at once without touching the network, and so does any while offline.
Engine::Task<LookupResult> FetchLookup(std::string url, double timeoutSeconds);

} // namespace Vantor
