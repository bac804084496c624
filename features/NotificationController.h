#pragma once
// Local notifications: cancelled at start, the queue-end notification and three reminders scheduled
// when the app goes to the background, and a notification that brought the player back reported.

#include "core/Localization.h"
#include "engine/Container.h"
#include "services/INotificationsService.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace Keldrin {

class NotificationController : public Engine::Injectable<NotificationController> {
public:
    static constexpr const char* ChannelId = "keldrin_channel";
    static constexpr const char* QueueEndNotification = "end_of_the_queue";
    static constexpr const char* ReminderNotification = "reminder_";
    static constexpr const char* SmallIcon = "notification_icon_small";
    static constexpr double PermissionRequestDelay = 1.0;   // Real seconds after the floor
    static constexpr std::array<int, 3> ReminderDelays = {86400, 259200, 604800};
    static constexpr std::array<float, 4> AccentColor = {0.0f, 0.0f, 1.0f, 1.0f};

    void Construct(Localization& localization);

    static void SetService(std::shared_ptr<INotificationsService> service);   // None: nothing is scheduled
    static INotificationsService* Service();
    static void CancelOnAppStart();                  // Every scheduled and displayed notification goes
    static void RemoveAllNotifications();            // Every scheduled one goes
    void CheckIfAppWasOpenedFromNotification();      // On return: clears the displayed ones, reports the opener
    void RequestPermissionAfterFloor();              // Once per run, a real second later
    // subtitle is not shown on this platform.
    void ScheduleNotification(const std::string& identifier, const std::string& title, const std::string& body,
        std::string_view subtitle, float seconds);
    // The three reminders after 1, 3 and 7 days.
    void ScheduleGlobalNotifications(int levelsCount, int id);
    void ScheduleQueueEndNotification(float seconds);

protected:
    void Start() override;

private:
    Localization* _localization = nullptr;
    bool _isPermissionRequested = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);

public:
    ~NotificationController() override { *_alive = false; }
};

} // namespace Keldrin
