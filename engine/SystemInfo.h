#pragma once
// Facts about the device the game runs on.

#include <optional>
#include <string>

namespace Engine::SystemInfo {

// A stable identifier of this machine (from /etc/machine-id on desktop), or the override when set.
std::string DeviceUniqueIdentifier();
void SetDeviceUniqueIdentifier(std::optional<std::string> id);   // Overrides the identifier (tests); none clears it

// A development build (the debug preset): caches of the day are skipped so lookups run every launch.
bool IsDevelopmentBuild();
void SetDevelopmentBuild(std::optional<bool> development);       // Overrides the build's flag (tests); none clears it

} // namespace Engine::SystemInfo
