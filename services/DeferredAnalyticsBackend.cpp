#include "services/DeferredAnalyticsBackend.h"

#include "engine/Log.h"
#include "services/Analytics.h"

#include <exception>

namespace Keldrin {

void DeferredAnalyticsBackend::RunWhenReady(std::function<void()> action) {
    if (_isReady) {
        action();
    } else {
        _pending.push_back(std::move(action));
    }
}

void DeferredAnalyticsBackend::MarkReady() {
    if (_isReady) {
        return;
    }
    _isReady = true;
    std::vector<std::function<void()>> pending;
    pending.swap(_pending);
    // A failing call must not strand the ones after it: new calls already go straight out.
    for (auto& action : pending) {
        try {
            action();
        } catch (const std::exception& e) {
            Engine::Log::Exception(e, "[Analytics] A queued call failed:");
            Analytics::SendCrash(e);
        } catch (...) {
            Engine::Log::Error("[Analytics] A queued call failed");
            Analytics::SendCrash(std::current_exception());
        }
    }
}

} // namespace Keldrin
