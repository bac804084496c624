/*
 * Checks how settings JSON turns into steps, versions, links and country lists, and which error
 * each bad input gives. FromJson() rejects unknown names and wrong types, while CheckSteps()
 * separately judges the order and presence of steps. The later tests load the shipped asset or a
 * temporary resources folder and go through UserConsentManager::Instance(), which applies both
 * stages and must keep nothing when either fails.
 */
#include "consent/UserConsentSettings.h"

#include "consent/AttStep.h"
#include "consent/ConsentFixture.h"
#include "consent/UserConsentManager.h"
#include "support/TempResources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace Vantor {
namespace {

// Wraps a JSON array in a settings object, so "[]" becomes {"steps": []}. The other fields are
// left out, so the cases also rely on FromJson() accepting their absence.
std::unique_ptr<UserConsentSettings> WithSteps(const char* steps) {
    return UserConsentSettings::FromJson(Engine::Json::parse(std::string(R"({"steps": )") + steps + "}"));
}

struct StepsCase {
    const char* steps;
    const char* message;                                   // Empty: the list is valid
};

// Only the first broken rule is reported, so the order of the checks matters: an empty list breaks
// three rules but names just the GDPR step. PrewarmedAttStep satisfies the ATT rule as well as
// AttStep does.
TEST(UserConsentSettingsTest, CheckStepsNamesTheFirstBrokenRule) {
    const StepsCase cases[] = {
        {R"([])", "[Orvane User Consent Manager] GDPR step is required!"},
        {R"([{"type": "CmpStep"}, {"type": "GdprStep"}, {"type": "AttStep"}])", "[Orvane User Consent Manager] GDPR step should be first!"},
        {R"([{"type": "GdprStep"}, {"type": "AttStep"}])", "[Orvane User Consent Manager] CMP step is required!"},
        {R"([{"type": "GdprStep"}, {"type": "CmpStep"}])", "[Orvane User Consent Manager] ATT step is required for IOS 14.5+!"},
        {R"([{"type": "GdprStep"}, {"type": "AttStep"}, {"type": "CmpStep"}])", "[Orvane User Consent Manager] ATT step should be after CMP step!"},
        {R"([{"type": "GdprStep"}, {"type": "CmpStep"}, {"type": "PrewarmedAttStep"}])", ""},
        {R"([{"type": "GdprStep"}, {"type": "CmpStep"}, {"type": "AttStep", "callAttOnlyOnDemand": true}])", ""},
    };
    for (const auto& c : cases) {
        // Outside the try on purpose: a list in the wrong order must still parse, and only
        // CheckSteps() may refuse it.
        auto settings = WithSteps(c.steps);
        if (*c.message == '\0') {
            EXPECT_NO_THROW(settings->CheckSteps()) << c.steps;
            continue;
        }
        try {
            settings->CheckSteps();
            // Reached only when nothing was thrown. It records a failure without leaving the loop,
            // so the remaining cases still run.
            ADD_FAILURE() << "no error for " << c.steps;
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), c.message) << c.steps;
        }
    }
}

// Unlike StepsCase, this holds a fragment of the message, because the full text also carries a
// prefix.
struct BadSettings {
    const char* json;
    const char* named;                                     // What the error must name
};

// Errors give the path of the bad value with indexes from zero, so the second step is "steps[1]".
// A version has to be JSON text: the number 1.0 is refused even though it looks like a valid
// version.
TEST(UserConsentSettingsTest, AnUnknownTypeFieldOrBadVersionIsNamed) {
    const BadSettings cases[] = {
        {R"({"steps": [{"type": "GdprStep"}, {"type": "TosStep"}]})", "\"steps[1].type\" names no step: TosStep"},
        {R"({"steps": [{"type": "GdprStep", "delay": 2}]})", "\"steps[0].delay\" is not a known field"},
        {R"({"steps": [{"kind": "GdprStep"}]})", "\"steps[0]\" must be an object with a \"type\""},
        {R"({"colour": "red"})", "\"colour\" is not a known field"},
        {R"({"TermsPrivacyVersion": "1"})", "\"TermsPrivacyVersion\" \"1\" is not a version of 2 to 4 numbers"},
        {R"({"TermsPrivacyVersion": "1.0.0.0.0"})", "\"TermsPrivacyVersion\""},
        {R"({"TermsPrivacyVersion": "1.x"})", "\"TermsPrivacyVersion\""},
        {R"({"TermsPrivacyVersion": 1.0})", "\"TermsPrivacyVersion\" must be a text"},
        {R"({"initStep": {"type": "CmpStep"}})", "\"initStep.type\" must be InitStep"},
        {R"({"_cmpCountryCodes": ["de", 7]})", "\"_cmpCountryCodes[1]\" must be a text"},
    };
    for (const auto& c : cases) {
        try {
            UserConsentSettings::FromJson(Engine::Json::parse(c.json));
            ADD_FAILURE() << "no error for " << c.json;
        } catch (const ConsentSettingsError& e) {
            EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
            // rfind() with position 0 can match only at the start, so this is a prefix test.
            EXPECT_EQ(std::string(e.what()).rfind("[Orvane User Consent Manager] UserConsentSettings: ", 0), 0u) << e.what();
        }
    }
}

// The number of parts is kept: "1.0" comes back with two parts and is not padded to "1.0.0". An
// empty last part, as in "1.", and a minus sign are both refused.
TEST(UserConsentSettingsTest, VersionsKeepTheirPartsAsText) {
    EXPECT_EQ(Version::Parse("1.0").ToString(), "1.0");
    EXPECT_EQ(Version::Parse("1.1.2").ToString(), "1.1.2");
    EXPECT_EQ(Version::Parse("2.0.1.7").ToString(), "2.0.1.7");
    EXPECT_EQ(Version(6, 1, 0).ToString(), "6.1.0");
    EXPECT_THROW(Version::Parse("1."), std::invalid_argument);
    EXPECT_THROW(Version::Parse("-1.0"), std::invalid_argument);
}

// Adds nothing to the fixture; the separate name only groups the tests that need resources and the
// captured log.
class ShippedSettingsTest : public ConsentFixture {};

TEST_F(ShippedSettingsTest, TheShippedAssetHasTheStepsAndBothCountryLists) {
    auto settings = UserConsentSettings::FromJson(Engine::Resources::LoadJson(UserConsentSettings::ResourcePath));
    EXPECT_NO_THROW(settings->CheckSteps());
    // Fatal on a wrong count, because the lines below index the list directly.
    ASSERT_EQ(settings->Steps().size(), 3u);
    EXPECT_STREQ(settings->Steps()[0]->TypeName(), "GdprStep");
    EXPECT_STREQ(settings->Steps()[1]->TypeName(), "CmpStep");
    EXPECT_STREQ(settings->Steps()[2]->TypeName(), "AttStep");
    EXPECT_EQ(settings->TermsPrivacyVersion().ToString(), "1.0");
    EXPECT_EQ(settings->CompanyName(), "Orvane Games");
    EXPECT_EQ(settings->TermsLink().rfind("https://", 0), 0u);
    EXPECT_EQ(settings->PrivacyLink().rfind("https://", 0), 0u);
    const std::vector<std::string> cmp = {"at", "be", "bg", "hr", "cy", "cz", "dk", "ee", "fi", "fr", "de", "gr", "hu", "ie",
        "it", "lv", "lt", "lu", "mt", "nl", "pl", "pt", "ro", "sk", "si", "es", "se", "uk", "gb", "no", "li", "is", "br", "ch"};
    // Compares order as well as content, so reordering the shipped list fails here too.
    EXPECT_EQ(settings->CmpCountryCodes(), cmp);
    for (const auto& code : cmp) {
        // The two lists differ in one code: "br" requires the CMP form but lies outside the GDPR
        // region. Both "uk" and "gb" are in each list.
        EXPECT_EQ(settings->IsCountryInGdprRegion(code), code != "br") << code;
    }
    EXPECT_FALSE(settings->IsCmpRequiredForCountry("DE"));  // exact, case-sensitive
    EXPECT_FALSE(settings->IsCmpRequiredForCountry(" de"));
}

TEST_F(ShippedSettingsTest, InstanceLogsBothVersions) {
    UserConsentManager::Instance();
    EXPECT_TRUE(Logged("[Orvane User Consent Manager] 6.1.0 version initialized!"));
    EXPECT_TRUE(Logged("[Orvane User Consent Manager] 10.3.0 google admob UMP version initialized!"));
}

// A resources folder with the shipped localisation and the given settings text (none: no settings).
void WriteResources(const std::filesystem::path& root, const char* settings) {
    // The environment variable must be set, since a path cannot be built from null. copy_file()
    // throws if the target exists, so root has to be a fresh folder.
    std::filesystem::copy_file(std::filesystem::path(std::getenv("KELDRIN_RESOURCES")) / "UserConsentLocalization.json",
        root / "UserConsentLocalization.json");
    if (settings) {
        // The temporary stream is closed at the end of the statement, so the file is complete
        // before anything reads it.
        std::ofstream(root / "UserConsentSettings.json") << settings;
    }
}

// The cases fail at three stages: finding the asset, checking the step order, and parsing a step
// type.
TEST_F(ShippedSettingsTest, AFailedFirstReadKeepsNoInstance) {
    struct Case {
        const char* settings;
        const char* message;
    } cases[] = {
        {nullptr, "[Orvane User Consent Manager] Can't find User Consent Settings under Resources folder!"},
        {R"({"steps": [{"type": "GdprStep"}, {"type": "CmpStep"}]})", "[Orvane User Consent Manager] ATT step is required for IOS 14.5+!"},
        {R"({"steps": [{"type": "GdprStep"}, {"type": "Cmp"}]})", "\"steps[1].type\" names no step: Cmp"},
    };
    for (const auto& c : cases) {
        // Declared inside the loop, so each case gets its own folder and the last one is gone
        // before the final read.
        TestSupport::TempResources resources;
        WriteResources(resources.Path(), c.settings);
        for (int read = 0; read < 2; ++read) {   // the second read tries again: nothing was kept
            try {
                UserConsentManager::Instance();
                ADD_FAILURE() << "no error";
            } catch (const std::exception& e) {
                EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            }
        }
        // The version lines may appear only after a successful build, so a failed read must not
        // have logged them.
        EXPECT_FALSE(Logged("version initialized!"));
    }
    // With the shipped asset back the next read builds it.
    EXPECT_NO_THROW(UserConsentManager::Instance());
}

} // namespace
} // namespace Vantor
