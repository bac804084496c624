#pragma once
// The user's country from the geo-IP service, at most once a day, with the last good code as the
// fall-back.

#include "engine/Task.h"

#include <optional>
#include <string>

namespace Vantor::RegionUtility::Runtime {

struct GeoIpResponse {
    std::optional<std::string> country_code;
};

class RegionCode {
public:
    static constexpr const char* PrefKey = "CMP_region_code";
    static constexpr const char* DateKey = "CMP_date_country_fetched";
    static constexpr double RequestTimeoutSeconds = 7.0;
    static constexpr size_t LogBodyPreviewChars = 300;

    static std::string GeoIpUrl();                         // The geo-IP host's "/mycountry"
    // The country code (lower case), the cached one, or none.
    static Engine::Task<std::optional<std::string>> Get();
    static void ClearCache();
    static bool IsValid(const std::optional<std::string>& code) { return code && code->size() == 2; }
    static std::string BodyPreview(const std::optional<std::string>& body);

private:
    static Engine::Task<std::optional<std::string>> Fetch();
    static std::optional<std::string> Cached();
};

} // namespace Vantor::RegionUtility::Runtime
