#pragma once
// Local notifications on desktop: the channel, what is scheduled and what was displayed are kept in a
// JSON file, rewritten on every change. A notification whose fire time has passed when the file is
// read counts as displayed.

#include "engine/Files.h"
#include "services/INotificationsService.h"

#include <optional>
#include <string>

namespace Keldrin {

class FileNotificationsService final : public INotificationsService {
public:
    static constexpr size_t MaxIntentLength = 64;

    FileNotificationsService(Engine::FileSystem& files, std::string path);   // Reads what the file holds

    void RegisterChannel(const NotificationChannel& channel) override;
    void Schedule(const ScheduledNotification& notification) override;
    void CancelAllScheduled() override;
    void CancelAllDisplayed() override;
    std::optional<std::string> GetLastIntent() override;
    void RequestPermission() override { ++_permissionRequests; }
    std::vector<ScheduledNotification> Scheduled() const override { return _scheduled; }
    const std::vector<ScheduledNotification>& Displayed() const { return _displayed; }
    const std::optional<NotificationChannel>& Channel() const { return _channel; }
    bool PermissionRequested() const { return _permissionRequests > 0; }
    int PermissionRequests() const { return _permissionRequests; }
    // The next return to the app reports this id, as a tapped notification would.
    void SetOpenedFromNotification(std::string id) { _openedFrom = std::move(id); }
    // An id the switch accepts: 1 to 64 printable ASCII characters.
    static bool IsValidIntent(const std::string& id);

    static std::string LocalIsoText(int64_t localSeconds);   // "2026-12-29T10:15:00"
    static std::optional<int64_t> ParseLocalIsoText(const std::string& text);

private:
    void Write();

    Engine::FileSystem* _files;
    std::string _path;
    std::optional<NotificationChannel> _channel;
    std::vector<ScheduledNotification> _scheduled;
    std::vector<ScheduledNotification> _displayed;
    std::optional<std::string> _openedFrom;
    int _permissionRequests = 0;
};

} // namespace Keldrin
