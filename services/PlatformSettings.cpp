/*
 * Turns a JSON resource into checked platform ids and keys, loaded once and shared by callers.
 * Parse stops at the first missing or malformed entry with an error naming the source and the key,
 * so a returned object has passed all the checks. The checks cover only the form of a value, not
 * whether a service accepts it.
 */
#include "services/PlatformSettings.h"

#include <cctype>

namespace Keldrin {

namespace {

// The cast matters: passing a negative char to the cctype functions is undefined behaviour.
bool IsHex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }
bool IsAlnum(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

bool AllOf(const std::string& text, size_t length, bool (*ok)(char)) {
    if (text.size() != length) {
        return false;
    }
    for (char c : text) {
        if (!ok(c)) {
            return false;
        }
    }
    return true;
}

// Accepts 32 hexadecimal digits in groups of 8, 4, 4, 4 and 12. The dashes between them fall at
// indexes 8, 13, 18 and 23, which makes 36 characters.
bool IsUuid(const std::string& text) {
    if (text.size() != 36) {
        return false;
    }
    for (size_t i = 0; i < text.size(); ++i) {
        bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? text[i] != '-' : !IsHex(text[i])) {
            return false;
        }
    }
    return true;
}

std::string Setting(const Engine::Json& json, const std::string& source, const char* key, bool (*valid)(const std::string&),
    const char* form) {
    if (!json.contains(key) || !json[key].is_string()) {
        throw PlatformSettingsError(source + ": \"" + key + "\" is missing or not a text");
    }
    std::string value = json[key].get<std::string>();
    if (!valid(value)) {
        throw PlatformSettingsError(source + ": \"" + key + "\" must be " + form);
    }
    return value;
}

} // namespace

PlatformSettings PlatformSettings::Parse(const Engine::Json& json, const std::string& source) {
    if (!json.is_object()) {
        throw PlatformSettingsError(source + ": must be an object");
    }
    PlatformSettings s;
    // These lambdas capture nothing, so they convert to the plain function pointer Setting takes;
    // one with a capture would not compile.
    auto hex16 = [](const std::string& v) { return AllOf(v, 16, IsHex); };
    auto alnum22 = [](const std::string& v) { return AllOf(v, 22, IsAlnum); };
    auto notEmpty = [](const std::string& v) { return !v.empty(); };
    s.RewardedAdUnitId = Setting(json, source, "rewardedAdUnitId", hex16, "16 hexadecimal digits");
    s.InterstitialAdUnitId = Setting(json, source, "interstitialAdUnitId", hex16, "16 hexadecimal digits");
    s.AppMetricaApiKey = Setting(json, source, "appMetricaApiKey", IsUuid, "a UUID of 36 characters");
    s.AppsFlyerDevKey = Setting(json, source, "appsFlyerDevKey", alnum22, "22 letters and digits");
    s.AppsFlyerAppId = Setting(json, source, "appsFlyerAppId", notEmpty, "a store application id");
    const char* boards = "leaderboardIds";
    // The size must match exactly, because the loop below fills each slot of LeaderboardIds by
    // index.
    if (!json.contains(boards) || !json[boards].is_array() || json[boards].size() != s.LeaderboardIds.size()) {
        throw PlatformSettingsError(source + ": \"" + boards + "\" must be a list of 2 texts");
    }
    for (size_t i = 0; i < s.LeaderboardIds.size(); ++i) {
        const Engine::Json& id = json[boards][i];
        if (!id.is_string() || id.get<std::string>().empty()) {
            throw PlatformSettingsError(source + ": \"" + boards + "\" must be a list of 2 texts");
        }
        s.LeaderboardIds[i] = id.get<std::string>();
    }
    return s;
}

const PlatformSettings& PlatformSettings::Get() {
    // Initialised by the first call that succeeds. If the lambda throws, the static stays
    // uninitialised and the next call reads the resource again.
    static const PlatformSettings settings = [] {
        Engine::Json json;
        try {
            json = Engine::Resources::LoadJson(ResourcePath);
        } catch (const std::exception& e) {
            // Load errors are rethrown as the type Parse throws, so both kinds of failure reach
            // the caller as PlatformSettingsError.
            throw PlatformSettingsError(e.what());
        }
        return Parse(json, ResourcePath);
    }();
    return settings;
}

} // namespace Keldrin
