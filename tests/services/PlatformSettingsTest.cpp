/*
 * Checks that platform settings are read from JSON only when each value has its expected form, and
 * that an error names the setting without giving its value away. The shipped settings are tested
 * through Get, which needs the resource root, while the refusals go through Parse on changed
 * copies of one good object. A log sink listens during the refusals, because a value must not leak
 * there either.
 */
#include "services/PlatformSettings.h"

#include "engine/Log.h"
#include "services/Leaderboards.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace Keldrin {
namespace {

// Builds a new valid object on each call, so one case cannot affect the next. One ad unit id uses
// lower-case hexadecimal digits and the other upper-case; both are accepted.
Engine::Json Good() {
    return Engine::Json::parse(R"({"rewardedAdUnitId": "0123456789abcdef", "interstitialAdUnitId": "FEDCBA9876543210",
        "appMetricaApiKey": "6b2f0c7e-41d8-4a95-b3e6-0d9f52a7c318", "appsFlyerDevKey": "Kq1Nr9Ez2So9Ht7Vq1Hf8P",
        "appsFlyerAppId": "com.example.app", "leaderboardIds": ["board_a", "board_b"]})");
}

TEST(PlatformSettingsTest, TheShippedSettingsHaveTheirForms) {
    Engine::Resources::SetRoot(std::getenv("KELDRIN_RESOURCES"));
    const PlatformSettings& s = PlatformSettings::Get();
    EXPECT_EQ(s.RewardedAdUnitId.size(), 16u);
    EXPECT_EQ(s.InterstitialAdUnitId.size(), 16u);
    EXPECT_EQ(s.AppMetricaApiKey.size(), 36u);
    EXPECT_EQ(s.AppsFlyerDevKey.size(), 22u);
    EXPECT_FALSE(s.LeaderboardIds[0].empty());
    EXPECT_NE(s.LeaderboardIds[0], s.LeaderboardIds[1]);
    EXPECT_EQ(Leaderboards::Ids(), s.LeaderboardIds);   // The leaderboards read them from here
}

TEST(PlatformSettingsTest, ASettingOfTheWrongFormIsAnErrorNamingItButNeverItsValue) {
    // Cases aim at one rule each. The numeric ad unit id has sixteen digits, so only its type is
    // wrong, and the first bad API key keeps its length but has a digit where a hyphen belongs.
    // The board list must hold two non-empty strings.
    const struct {
        const char* key;
        Engine::Json value;
    } cases[] = {
        {"rewardedAdUnitId", "0123456789abcdeg"},      // not hexadecimal
        {"rewardedAdUnitId", "0123456789abcde"},       // 15 digits
        {"interstitialAdUnitId", 1234567890123456},
        {"appMetricaApiKey", "6b2f0c7e041d8-4a95-b3e6-0d9f52a7c318"},
        {"appMetricaApiKey", "6b2f0c7e-41d8-4a95-b3e6-0d9f52a7c31"},
        {"appsFlyerDevKey", "Kq7Zr2Lm9Xw4Tn6Vb3Hd8-"},
        {"appsFlyerAppId", ""},
        {"appsFlyerAppId", nullptr},
        {"leaderboardIds", Engine::Json::array({"board_a"})},
        {"leaderboardIds", Engine::Json::array({"board_a", ""})},
        {"leaderboardIds", Engine::Json::array({"board_a", 7})},
        {"leaderboardIds", "board_a"},
    };
    std::vector<std::string> logged;
    int sink = Engine::Log::AddSink([&](Engine::LogLevel, std::string_view line) { logged.emplace_back(line); });
    for (const auto& c : cases) {
        Engine::Json json = Good();
        json[c.key] = c.value;
        try {
            PlatformSettings::Parse(json, "Settings/platform");
            ADD_FAILURE() << c.key;
        } catch (const PlatformSettingsError& e) {
            std::string what = e.what();
            // rfind with position 0 tests whether the message starts with the source name and the
            // quoted key.
            EXPECT_EQ(what.rfind(std::string("Settings/platform: \"") + c.key + "\"", 0), 0u) << what;
            // An empty string would be found in any message, so only non-empty string values can
            // be searched for.
            if (c.value.is_string() && !c.value.get<std::string>().empty()) {
                EXPECT_EQ(what.find(c.value.get<std::string>()), std::string::npos) << what;
            }
        }
    }
    Engine::Json missing = Good();
    // A key that is absent is refused in the same way as one with a bad value.
    missing.erase("appsFlyerDevKey");
    EXPECT_THROW(PlatformSettings::Parse(missing, "Settings/platform"), PlatformSettingsError);
    EXPECT_EQ(PlatformSettings::Parse(Good(), "x").InterstitialAdUnitId, "FEDCBA9876543210");
    EXPECT_EQ(PlatformSettings::Parse(Good(), "x").LeaderboardIds[1], "board_b");
    // The sink refers to the local list, so it is removed before that list goes away.
    Engine::Log::RemoveSink(sink);
    EXPECT_TRUE(logged.empty());
}

} // namespace
} // namespace Keldrin
