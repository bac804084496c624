#pragma once
// The platform's local notifications.

#include <string>
#include <vector>

namespace Keldrin {

struct ScheduledNotification {
    std::string Id;
    std::string Title;
    std::string Text;
    double DelaySeconds = 0.0;
};

class INotificationsService {
public:
    virtual ~INotificationsService() = default;
    virtual void Schedule(const ScheduledNotification& notification) = 0;
    virtual void CancelAllScheduled() = 0;
    virtual void CancelAllDisplayed() = 0;
    virtual std::vector<ScheduledNotification> Scheduled() const = 0;
    virtual void RequestPermission() = 0;
};

} // namespace Keldrin
