/*
 * Checks how a locale string becomes a language, how languages map to names and back, and which
 * source decides the language of the system. The environment test changes variables of the whole
 * process, so a guard object saves them first and restores them at the end. An explicitly set
 * language wins over the environment until it is cleared.
 */
#include "engine/SystemLanguage.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
namespace {

// The part before the underscore decides, in upper or lower case, and the encoding and "@"
// suffixes are ignored. Chinese is the exception where the region counts: TW gives Traditional and
// CN gives Simplified.
TEST(SystemLanguage, FromLocale) {
    struct Case {
        const char* locale;
        SystemLanguage language;
    };
    const Case cases[] = {
        {"be_BY.UTF-8", SystemLanguage::Belarusian}, {"de_DE.UTF-8", SystemLanguage::German},
        {"pt_BR", SystemLanguage::Portuguese},       {"ru", SystemLanguage::Russian},
        {"uk_UA.utf8@euro", SystemLanguage::Ukrainian}, {"C", SystemLanguage::Unknown},
        {"POSIX", SystemLanguage::Unknown},          {"", SystemLanguage::Unknown},
        {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional}, {"zh_CN", SystemLanguage::ChineseSimplified},
        {"EN_us", SystemLanguage::English},          {"id_ID", SystemLanguage::Indonesian},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SystemLanguageFromLocale(c.locale), c.language) << c.locale;
    }
}

TEST(SystemLanguage, NamesRoundTrip) {
    EXPECT_EQ(SystemLanguageName(SystemLanguage::Belarusian), "Belarusian");
    EXPECT_EQ(SystemLanguageName(SystemLanguage::Unknown), "Unknown");
    // The lookup by name ignores case, and a name it does not know gives no value instead of
    // Unknown.
    EXPECT_EQ(SystemLanguageFromName("german"), SystemLanguage::German);
    EXPECT_EQ(SystemLanguageFromName("Klingon"), std::nullopt);
}

// Puts the locale variables back as they were, so later tests in the process see the real locale.
class LocaleEnvironment {
public:
    // A variable that is not set is saved as nullopt, apart from one set to an empty text, so that
    // the destructor can unset the first and write back the second.
    LocaleEnvironment() {
        for (const char* name : kNames) {
            const char* value = std::getenv(name);
            _saved.emplace_back(value ? std::optional<std::string>(value) : std::nullopt);
        }
    }
    ~LocaleEnvironment() {
        for (size_t i = 0; i < kNames.size(); ++i) {
            if (_saved[i]) {
                ::setenv(kNames[i], _saved[i]->c_str(), 1);
            } else {
                ::unsetenv(kNames[i]);
            }
        }
        // The override is process-wide too and would otherwise stay in force for later tests.
        SetSystemLanguage(std::nullopt);
    }

private:
    // The position in this array is also the index into _saved, so both must keep the same order.
    static constexpr std::array<const char*, 3> kNames = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::optional<std::string>> _saved;
};

TEST(SystemLanguage, EnvironmentOrderAndOverride) {
    // Must come before the first setenv, or it would save the test's own values.
    LocaleEnvironment restore;
    ::setenv("LC_ALL", "", 1);
    ::setenv("LC_MESSAGES", "pl_PL.UTF-8", 1);
    ::setenv("LANG", "fr_FR.UTF-8", 1);
    // An empty LC_ALL counts as not set, so LC_MESSAGES is next and wins over LANG.
    EXPECT_EQ(DetectSystemLanguage(), SystemLanguage::Polish);
    ::setenv("LC_ALL", "it_IT.UTF-8", 1);
    EXPECT_EQ(DetectSystemLanguage(), SystemLanguage::Italian);
    ::unsetenv("LC_ALL");
    ::unsetenv("LC_MESSAGES");
    EXPECT_EQ(DetectSystemLanguage(), SystemLanguage::French);
    SetSystemLanguage(SystemLanguage::Spanish);
    EXPECT_EQ(GetSystemLanguage(), SystemLanguage::Spanish);
    SetSystemLanguage(std::nullopt);
    // With the override cleared, LANG is the only one of the three still set, so French comes
    // back.
    EXPECT_EQ(GetSystemLanguage(), SystemLanguage::French);
}

} // namespace
} // namespace Engine
