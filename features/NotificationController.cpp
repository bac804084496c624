/*
 * Schedules and clears local notifications through one service shared by the whole process. Start
 * registers the channel, and the schedule methods fill a notification with localized text and pass
 * it to that service. Each use looks the service up again and does nothing when none is set.
 * Construct must run before the reminder and queue-end methods, which read the localization.
 */
#include "features/NotificationController.h"

#include "core/Localization.h"
#include "engine/Task.h"
#include "engine/WallClock.h"
#include "services/Analytics.h"

#include <string>

namespace Keldrin {

namespace {
// A function-local static is created on first use, so the static methods work without any
// controller instance.
std::shared_ptr<INotificationsService>& Current() {
    static std::shared_ptr<INotificationsService> service;
    return service;
}
} // namespace

void NotificationController::Construct(Localization& localization) { _localization = &localization; }

void NotificationController::SetService(std::shared_ptr<INotificationsService> service) { Current() = std::move(service); }

INotificationsService* NotificationController::Service() { return Current().get(); }

void NotificationController::Start() {
    if (auto* service = Service()) {
        service->RegisterChannel({ChannelId, "Keldrin", "Generic notifications", NotificationChannel::DefaultImportance});
    }
}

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
    auto* service = Service();
    if (!service) {
        return;
    }
    // Displayed notifications are cleared even when the app was opened in another way; an opener
    // is reported by the identifier that ScheduleNotification put in IntentData.
    service->CancelAllDisplayed();
    if (auto id = service->GetLastIntent()) {
        Analytics::OpenedFromNotification(*id);
    }
}

void NotificationController::RequestPermissionAfterFloor() {
    if (_isPermissionRequested) {
        return;
    }
    // Set before the delay rather than after it, so that more floors finished within that second
    // start no second request.
    _isPermissionRequested = true;
    std::weak_ptr<bool> alive = _alive;
    Engine::Tasks::DelayRealtime(PermissionRequestDelay).OnCompleted([alive] {
        // The service is looked up when the delay ends, since it may have been replaced or removed
        // meanwhile; the weak pointer drops the request if the controller is gone.
        auto* service = Service();
        if (!alive.expired() && service) {
            service->RequestPermission();
        }
    });
}

void NotificationController::ScheduleNotification(const std::string& identifier, const std::string& title,
    const std::string& body, std::string_view subtitle, float seconds) {
    (void)subtitle;
    auto* service = Service();
    if (!service) {
        return;
    }
    ScheduledNotification n;
    n.Id = identifier;
    n.Title = title;
    n.Text = body;
    n.DelaySeconds = seconds;
    n.SmallIcon = SmallIcon;
    n.IntentData = identifier;
    n.AccentColor = AccentColor;
    // The fire time is in whole seconds: a delay of 90.7 adds 90 here, while DelaySeconds keeps
    // the fraction.
    n.FireTime = Engine::WallClock::LocalNow() + static_cast<int64_t>(seconds);
    service->Schedule(n);
}

void NotificationController::ScheduleGlobalNotifications(int levelsCount, int id) {
    const std::string title = (*_localization)["so_close"];
    const std::string body = _localization->GetLeftUntilMilestonePhrase(levelsCount, id);
    for (size_t i = 0; i < ReminderDelays.size(); ++i) {
        // Identifiers count from 1, giving reminder_1 to reminder_3. All three share the title and
        // body worked out now, so the floor count in them is the one at scheduling time.
        ScheduleNotification(ReminderNotification + std::to_string(i + 1), title, body, {},
            static_cast<float>(ReminderDelays[i]));
    }
}

void NotificationController::ScheduleQueueEndNotification(float seconds) {
    ScheduleNotification(QueueEndNotification, (*_localization)["construction_completed"],
        (*_localization)["grab_your_reward"], {}, seconds);
}

} // namespace Keldrin
