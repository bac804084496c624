#pragma once
// Local notifications on desktop: what is scheduled is kept in a JSON file, rewritten on every change
// (nothing is ever displayed).

#include "engine/Files.h"
#include "services/INotificationsService.h"

#include <string>

namespace Keldrin {

class FileNotificationsService final : public INotificationsService {
public:
    FileNotificationsService(Engine::FileSystem& files, std::string path);   // Reads what the file holds

    void Schedule(const ScheduledNotification& notification) override;
    void CancelAllScheduled() override;
    void CancelAllDisplayed() override {}
    std::vector<ScheduledNotification> Scheduled() const override { return _scheduled; }
    void RequestPermission() override { _permissionRequested = true; }
    bool PermissionRequested() const { return _permissionRequested; }

private:
    void Write();

    Engine::FileSystem* _files;
    std::string _path;
    std::vector<ScheduledNotification> _scheduled;
    bool _permissionRequested = false;
};

} // namespace Keldrin
