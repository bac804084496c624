#pragma once
// A backend whose service starts later: its calls wait in order until the service reports ready,
// then run in that order; from then on they run at once.

#include "services/IAnalyticsBackend.h"

#include <functional>
#include <vector>

namespace Keldrin {

class DeferredAnalyticsBackend : public IAnalyticsBackend {
public:
    bool IsReady() const { return _isReady; }
    void RunWhenReady(std::function<void()> action);       // At once when ready, else queued
    // Runs the queued calls in order; one that throws is logged and reported and the rest still run.
    void MarkReady();
    size_t Pending() const { return _pending.size(); }

private:
    std::vector<std::function<void()>> _pending;
    bool _isReady = false;
};

} // namespace Keldrin
