#include "services/ServicesConfig.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace Keldrin {
namespace {

using Answer = Identity::ScriptedIdentityProvider::Answer;

TEST(ServicesConfigTest, ReadsEveryPart) {
    TestSupport::TempFolder folder;
    std::string path = folder.File("services.json");
    std::ofstream(path) << R"({
        "identity": ["none", "invalid", "error:no service", "success:player-1"],
        "gamesService": {"signIn": false},
        "analytics": {"dependencyCheckDelay": 6.5, "dependencyStatus": "UnavailableMissing"},
        "consent": {"stepFailure": "form crashed", "regionsHost": "http://127.0.0.1:9001", "geoIpHost": "http://127.0.0.1:9002",
                    "sdk": {"update": {"status": "Required", "error": "down", "never": true, "delay": 1.5},
                            "form": {"result": "showError", "purposeConsents": "1110", "statusAfter": "NotRequired"},
                            "privacyOptions": false}},
        "network": {"reachable": false, "offline": [[2, 30], [40.5, 41]]},
        "serverTime": {"fails": true},
        "remoteConfig": {"inter_cooldown": 45}
    })";
    ServicesConfig config = ServicesConfig::Load(path);
    ASSERT_TRUE(config.IdentityScript);
    ASSERT_EQ(config.IdentityScript->size(), 4u);
    EXPECT_EQ((*config.IdentityScript)[0].Kind, Answer::NoAnswer);
    EXPECT_EQ((*config.IdentityScript)[1].Kind, Answer::InvalidId);
    EXPECT_EQ((*config.IdentityScript)[2].Text, "no service");
    EXPECT_EQ((*config.IdentityScript)[3].Text, "player-1");
    EXPECT_FALSE(config.SignInSucceeds);
    EXPECT_DOUBLE_EQ(config.DependencyCheckDelay, 6.5);
    EXPECT_EQ(config.DependencyCheckStatus, DependencyStatus::UnavailableMissing);
    EXPECT_EQ(config.ConsentSdk.StepFailure, "form crashed");
    EXPECT_EQ(config.ConsentRegionsHost, "http://127.0.0.1:9001");
    EXPECT_EQ(config.ConsentGeoIpHost, "http://127.0.0.1:9002");
    EXPECT_EQ(config.ConsentSdk.UpdateStatus, Vantor::ConsentStatus::Required);
    EXPECT_EQ(config.ConsentSdk.UpdateError, "down");
    EXPECT_TRUE(config.ConsentSdk.UpdateNever);
    EXPECT_DOUBLE_EQ(config.ConsentSdk.UpdateDelay, 1.5);
    EXPECT_EQ(config.ConsentSdk.FormResult, ConsentSdkConfig::Form::ShowError);
    EXPECT_EQ(config.ConsentSdk.PurposeConsents, "1110");
    EXPECT_EQ(config.ConsentSdk.StatusAfter, Vantor::ConsentStatus::NotRequired);
    EXPECT_EQ(config.ConsentSdk.PrivacyOptionsRequired, false);
    EXPECT_FALSE(config.NetworkReachable);
    EXPECT_EQ(config.OfflineSpans, (std::vector<std::pair<double, double>>{{2.0, 30.0}, {40.5, 41.0}}));
    EXPECT_TRUE(config.ServerTimeFails);
    EXPECT_EQ(config.RemoteConfig["inter_cooldown"], 45);
}

TEST(ServicesConfigTest, AnEmptyObjectKeepsTheDefaults) {
    ServicesConfig config = ServicesConfig::Parse(Engine::Json::object(), "test");
    EXPECT_FALSE(config.IdentityScript);
    EXPECT_TRUE(config.SignInSucceeds);
    EXPECT_EQ(config.DependencyCheckStatus, DependencyStatus::Available);
    EXPECT_FALSE(config.ConsentSdk.StepFailure);
    EXPECT_EQ(config.ConsentSdk.UpdateStatus, Vantor::ConsentStatus::NotRequired);
    EXPECT_EQ(config.ConsentSdk.FormResult, ConsentSdkConfig::Form::Loaded);
    EXPECT_EQ(config.ConsentSdk.PurposeConsents, "0000000000");
    EXPECT_FALSE(config.ConsentSdk.PrivacyOptionsRequired);
    EXPECT_TRUE(config.ConsentRegionsHost.empty());
    EXPECT_TRUE(config.ConsentGeoIpHost.empty());
    EXPECT_TRUE(config.NetworkReachable);
    EXPECT_TRUE(config.OfflineSpans.empty());
}

TEST(ServicesConfigTest, BadInputNamesTheField) {
    struct Case {
        const char* json;
        const char* field;
    } cases[] = {
        {R"({"identiy": []})", "\"identiy\""},
        {R"({"identity": "none"})", "\"identity\""},
        {R"({"identity": ["maybe"]})", "\"identity[0]\""},
        {R"({"identity": ["none", 3]})", "\"identity[1]\""},
        {R"({"gamesService": {"signIn": "yes"}})", "\"gamesService.signIn\""},
        {R"({"gamesService": {"signin": true}})", "\"gamesService.signin\""},
        {R"({"analytics": {"dependencyCheckDelay": -1}})", "\"analytics.dependencyCheckDelay\""},
        {R"({"analytics": {"dependencyStatus": "Fine"}})", "\"analytics.dependencyStatus\""},
        {R"({"consent": {"stepFailure": true}})", "\"consent.stepFailure\""},
        {R"({"consent": {"regionHost": "x"}})", "\"consent.regionHost\""},
        {R"({"consent": {"sdk": {"update": {"status": "Maybe"}}}})", "\"consent.sdk.update.status\""},
        {R"({"consent": {"sdk": {"update": {"delay": -2}}}})", "\"consent.sdk.update.delay\""},
        {R"({"consent": {"sdk": {"form": {"result": "shown"}}}})", "\"consent.sdk.form.result\""},
        {R"({"consent": {"sdk": {"form": {"purposeConsents": 1111}}}})", "\"consent.sdk.form.purposeConsents\""},
        {R"({"consent": {"sdk": {"privacy": true}}})", "\"consent.sdk.privacy\""},
        {R"({"network": {"reachable": "no"}})", "\"network.reachable\""},
        {R"({"network": {"offline": [[5, 2]]}})", "\"network.offline[0]\""},
        {R"({"network": {"offline": [3]}})", "\"network.offline[0]\""},
        {R"({"serverTime": 1})", "\"serverTime\""},
        {R"({"remoteConfig": []})", "\"remoteConfig\""},
        {R"([])", "\"\""},
    };
    for (const Case& c : cases) {
        try {
            ServicesConfig::Parse(Engine::Json::parse(c.json), "file.json");
            ADD_FAILURE() << c.json;
        } catch (const ServicesConfigError& e) {
            std::string what = e.what();
            EXPECT_NE(what.find("file.json"), std::string::npos) << what;
            EXPECT_NE(what.find(c.field), std::string::npos) << what;
        }
    }
}

TEST(ServicesConfigTest, UnreadableOrBrokenFilesAreClearErrors) {
    TestSupport::TempFolder folder;
    EXPECT_THROW(ServicesConfig::Load(folder.File("missing.json")), ServicesConfigError);
    std::string path = folder.File("broken.json");
    std::ofstream(path) << "{ not json";
    try {
        ServicesConfig::Load(path);
        FAIL();
    } catch (const ServicesConfigError& e) {
        EXPECT_NE(std::string(e.what()).find("broken.json"), std::string::npos) << e.what();
    }
}

} // namespace
} // namespace Keldrin
