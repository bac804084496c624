#pragma once
// The build settings of the outside services (ad units, analytics keys), read from the resource
// "Settings/platform". Each is checked for its form at load; an error names the setting, never its
// value, and the values are never logged.

#include "engine/Resources.h"

#include <array>
#include <stdexcept>
#include <string>

namespace Keldrin {

class PlatformSettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct PlatformSettings {
    std::string RewardedAdUnitId;        // 16 hexadecimal digits
    std::string InterstitialAdUnitId;    // 16 hexadecimal digits
    std::string AppMetricaApiKey;        // A UUID in text form, 36 characters
    std::string AppsFlyerDevKey;         // 22 letters and digits
    std::string AppsFlyerAppId;          // The store application id, not empty
    std::array<std::string, 2> LeaderboardIds;  // Games-service leaderboards: the Earth, the Moon; not empty

    static constexpr const char* ResourcePath = "Settings/platform";
    static PlatformSettings Parse(const Engine::Json& json, const std::string& source);  // Throws PlatformSettingsError
    static const PlatformSettings& Get();  // Loaded once from the resource; throws PlatformSettingsError
};

} // namespace Keldrin
