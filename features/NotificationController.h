#pragma once
// Local reminder notifications: cancelled at start, scheduled when the app goes to the background.

#include "engine/Container.h"
#include "services/INotificationsService.h"

#include <memory>

namespace Keldrin {

class NotificationController : public Engine::Injectable<NotificationController> {
public:
    static constexpr double PermissionDelay = 1.0;   // Real seconds after the floor

    void Construct() {}

    static void SetService(std::shared_ptr<INotificationsService> service);   // None: nothing is scheduled
    static INotificationsService* Service();
    static void CancelOnAppStart();                  // Every scheduled and displayed notification goes
    static void RemoveAllNotifications();            // Every scheduled one goes
    void CheckIfAppWasOpenedFromNotification();      // On resume: clears the displayed ones
    void RequestPermissionAfterFloor();              // Once per run, a second later
    // The three reminders after 1, 3 and 7 days.
    void ScheduleGlobalNotifications(int floorsLeft, int milestoneId);
    void ScheduleQueueEndNotification(float seconds);

private:
    bool _permissionRequested = false;
};

} // namespace Keldrin
