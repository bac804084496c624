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
        "consent": {"stepFailure": "form crashed"},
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
    EXPECT_EQ(config.ConsentStepFailure, "form crashed");
    EXPECT_TRUE(config.ServerTimeFails);
    EXPECT_EQ(config.RemoteConfig["inter_cooldown"], 45);
}

TEST(ServicesConfigTest, AnEmptyObjectKeepsTheDefaults) {
    ServicesConfig config = ServicesConfig::Parse(Engine::Json::object(), "test");
    EXPECT_FALSE(config.IdentityScript);
    EXPECT_TRUE(config.SignInSucceeds);
    EXPECT_EQ(config.DependencyCheckStatus, DependencyStatus::Available);
    EXPECT_FALSE(config.ConsentStepFailure);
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
