#pragma once
// The platform's local notifications.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Keldrin {

// A notification channel; the options not listed stay at their zero values.
struct NotificationChannel {
    static constexpr int DefaultImportance = 3;
    std::string Id;
    std::string Name;
    std::string Description;
    int Importance = DefaultImportance;
};

struct ScheduledNotification {
    std::string Id;
    std::string Title;
    std::string Text;
    double DelaySeconds = 0.0;
    std::string SmallIcon;
    std::string IntentData;                                 // Reported back when the notification opens the app
    std::array<float, 4> AccentColor = {0.0f, 0.0f, 0.0f, 0.0f};
    int64_t FireTime = 0;                                   // Local wall time, seconds counted as from 1970-01-01
};

class INotificationsService {
public:
    virtual ~INotificationsService() = default;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void Schedule(const ScheduledNotification& notification) = 0;   // On the registered channel
    virtual void CancelAllScheduled() = 0;
    virtual void CancelAllDisplayed() = 0;
    // The intent data of the notification that opened the app, once; none when it was not opened by one.
    virtual std::optional<std::string> GetLastIntent() = 0;
    virtual void RequestPermission() = 0;
    virtual std::vector<ScheduledNotification> Scheduled() const = 0;
};

} // namespace Keldrin
