#include "features/NotificationController.h"

#include "engine/Task.h"

#include <string>

namespace Keldrin {

namespace {
std::shared_ptr<INotificationsService>& Current() {
    static std::shared_ptr<INotificationsService> service;
    return service;
}
} // namespace

void NotificationController::SetService(std::shared_ptr<INotificationsService> service) { Current() = std::move(service); }

INotificationsService* NotificationController::Service() { return Current().get(); }

void NotificationController::CancelOnAppStart() {
    if (auto* service = Service()) {
        service->CancelAllScheduled();
        service->CancelAllDisplayed();
    }
}

void NotificationController::RemoveAllNotifications() {
    if (auto* service = Service()) {
        service->CancelAllScheduled();
    }
}

void NotificationController::CheckIfAppWasOpenedFromNotification() {
    if (auto* service = Service()) {
        service->CancelAllDisplayed();
    }
}

void NotificationController::RequestPermissionAfterFloor() {
    if (_permissionRequested) {
        return;
    }
    _permissionRequested = true;
    Engine::Tasks::DelayRealtime(PermissionDelay).OnCompleted([] {
        if (auto* service = Service()) {
            service->RequestPermission();
        }
    });
}

void NotificationController::ScheduleGlobalNotifications(int floorsLeft, int milestoneId) {
    auto* service = Service();
    if (!service) {
        return;
    }
    constexpr double Day = 86400.0;
    const int days[] = {1, 3, 7};
    for (int d : days) {
        service->Schedule({"global_" + std::to_string(d), "milestone_" + std::to_string(milestoneId),
            std::to_string(floorsLeft), d * Day});
    }
}

void NotificationController::ScheduleQueueEndNotification(float seconds) {
    if (auto* service = Service()) {
        service->Schedule({"end_of_the_queue", "construction_completed", "grab_your_reward", seconds});
    }
}

} // namespace Keldrin
