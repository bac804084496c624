#pragma once
// Facts about the device the game runs on.

#include <optional>
#include <string>

namespace Engine::SystemInfo {

// A stable identifier of this machine (from /etc/machine-id on desktop), or the override when set.
std::string DeviceUniqueIdentifier();
void SetDeviceUniqueIdentifier(std::optional<std::string> id);   // Overrides the identifier (tests); none clears it

} // namespace Engine::SystemInfo
