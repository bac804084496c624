#include "engine/SystemInfo.h"

#include <fstream>
#include <mutex>

namespace Engine::SystemInfo {

namespace {
std::mutex g_mutex;
std::optional<std::string> g_override;
std::optional<bool> g_development;

std::string ReadMachineId() {
    for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        std::ifstream in(path);
        std::string id;
        if (in && std::getline(in, id) && !id.empty()) {
            return id;
        }
    }
    // Without a machine id the device is still someone: a fixed marker the analytics can tell apart.
    return "unknown-device";
}
} // namespace

std::string DeviceUniqueIdentifier() {
    std::lock_guard lock(g_mutex);
    if (g_override) {
        return *g_override;
    }
    static const std::string machine = ReadMachineId();
    return machine;
}

void SetDeviceUniqueIdentifier(std::optional<std::string> id) {
    std::lock_guard lock(g_mutex);
    g_override = std::move(id);
}

bool IsDevelopmentBuild() {
    std::lock_guard lock(g_mutex);
    if (g_development) {
        return *g_development;
    }
#ifdef KELDRIN_DEVELOPMENT_BUILD
    return true;
#else
    return false;
#endif
}

void SetDevelopmentBuild(std::optional<bool> development) {
    std::lock_guard lock(g_mutex);
    g_development = development;
}

} // namespace Engine::SystemInfo
