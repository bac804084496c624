#include "services/ServicesConfig.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace Keldrin {
namespace {

using Answer = Identity::ScriptedIdentityProvider::Answer;

// The values differ from the defaults tested further down, for example 7 and 4 seconds of video
// against 5 and 3, so a field the reader skipped would be noticed.
TEST(ServicesConfigTest, ReadsEveryPart) {
    TestSupport::TempFolder folder;
    std::string path = folder.File("services.json");
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before Load opens the file.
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
        "remoteConfig": {"file": "values.json", "delay": 2.5, "fail": "server down"},
        "ads": {"rewarded": "nofill", "interstitial": "display-error", "failFirst": 3, "initDelay": 0.5, "loadDelay": 2,
                "errorCode": -5001, "waterfall": "main", "rewardedSeconds": 7, "interstitialSeconds": 4, "autoClose": true,
                "revenue": 0.25, "network": "Local", "country": "DE"}
    })";
    ServicesConfig config = ServicesConfig::Load(path);
    ASSERT_TRUE(config.IdentityScript);
    // The script keeps the order of the list. This ASSERT also guards the indexing that follows.
    ASSERT_EQ(config.IdentityScript->size(), 4u);
    EXPECT_EQ((*config.IdentityScript)[0].Kind, Answer::NoAnswer);
    EXPECT_EQ((*config.IdentityScript)[1].Kind, Answer::InvalidId);
    // In "error:no service" the part before the colon picks the kind of answer and the rest
    // becomes its text; "success:player-1" carries the player id in the same way.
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
    // Each pair is the start and end of an offline span, and whole numbers and fractions may be
    // mixed.
    EXPECT_EQ(config.OfflineSpans, (std::vector<std::pair<double, double>>{{2.0, 30.0}, {40.5, 41.0}}));
    EXPECT_TRUE(config.ServerTimeFails);
    EXPECT_EQ(config.RemoteConfig.File, "values.json");
    EXPECT_DOUBLE_EQ(config.RemoteConfig.Delay, 2.5);
    EXPECT_EQ(config.RemoteConfig.Fail, "server down");
    const LocalAdsConfig& ads = config.Ads;
    EXPECT_EQ(ads.Rewarded, LocalAdAnswer::NoFill);
    EXPECT_EQ(ads.Interstitial, LocalAdAnswer::DisplayError);
    EXPECT_EQ(ads.FailFirst, 3);
    EXPECT_DOUBLE_EQ(ads.InitDelay, 0.5);
    // Written as 2 in the file: a whole number is accepted where a fraction is allowed.
    EXPECT_DOUBLE_EQ(ads.LoadDelay, 2.0);
    EXPECT_EQ(ads.ErrorCode, -5001);
    EXPECT_EQ(ads.Waterfall, "main");
    EXPECT_DOUBLE_EQ(ads.RewardedSeconds, 7.0);
    EXPECT_DOUBLE_EQ(ads.InterstitialSeconds, 4.0);
    EXPECT_TRUE(ads.AutoClose);
    EXPECT_DOUBLE_EQ(ads.Revenue, 0.25);
    EXPECT_EQ(ads.Network, "Local");
    EXPECT_EQ(ads.Country, "DE");
}

// An empty object is valid, as each section may be left out. The defaults describe services that
// work: sign-in succeeds, the network is reachable and ads fill.
TEST(ServicesConfigTest, AnEmptyObjectKeepsTheDefaults) {
    ServicesConfig config = ServicesConfig::Parse(Engine::Json::object(), "test");
    // No script at all is a different state from a script with no entries.
    EXPECT_FALSE(config.IdentityScript);
    EXPECT_TRUE(config.SignInSucceeds);
    EXPECT_EQ(config.DependencyCheckStatus, DependencyStatus::Available);
    EXPECT_FALSE(config.ConsentSdk.StepFailure);
    EXPECT_EQ(config.ConsentSdk.UpdateStatus, Vantor::ConsentStatus::NotRequired);
    EXPECT_EQ(config.ConsentSdk.FormResult, ConsentSdkConfig::Form::Loaded);
    // Purpose consents are text with one digit per purpose, not a number, so leading zeros are
    // kept.
    EXPECT_EQ(config.ConsentSdk.PurposeConsents, "0000000000");
    EXPECT_FALSE(config.ConsentSdk.PrivacyOptionsRequired);
    EXPECT_TRUE(config.ConsentRegionsHost.empty());
    EXPECT_TRUE(config.ConsentGeoIpHost.empty());
    EXPECT_TRUE(config.NetworkReachable);
    EXPECT_TRUE(config.OfflineSpans.empty());
    // Without a file name or a failure text the fields stay unset, which can be told apart from an
    // empty string.
    EXPECT_FALSE(config.RemoteConfig.File);
    EXPECT_FALSE(config.RemoteConfig.Fail);
    EXPECT_EQ(config.Ads.Rewarded, LocalAdAnswer::Fill);
    EXPECT_EQ(config.Ads.Interstitial, LocalAdAnswer::Fill);
    EXPECT_DOUBLE_EQ(config.Ads.RewardedSeconds, 5.0);
    EXPECT_DOUBLE_EQ(config.Ads.InterstitialSeconds, 3.0);
    EXPECT_FALSE(config.Ads.AutoClose);
}

TEST(ServicesConfigTest, GamesServiceAnswers) {
    ServicesConfig config = ServicesConfig::Parse(Engine::Json::parse(R"({"gamesService": {"signIn": "hang",
        "signInDelay": 0.5, "userName": "Wren", "savedGames": {"open": "TimeoutError", "read": "InternalError",
        "commit": "AuthenticationError", "delay": 0.2}}})"), "file.json");
    // signIn takes true, false or the word "hang". A hanging sign-in also counts as not
    // succeeding, so code that looks only at SignInSucceeds does not take it for a success.
    EXPECT_FALSE(config.SignInSucceeds);
    EXPECT_TRUE(config.Games.SignInHangs);
    EXPECT_EQ(config.Games.SignInDelay, 0.5);
    EXPECT_EQ(config.Games.UserName, "Wren");
    EXPECT_EQ(config.Games.Open, SavedGameStatus::TimeoutError);
    EXPECT_EQ(config.Games.Read, SavedGameStatus::InternalError);
    EXPECT_EQ(config.Games.Commit, SavedGameStatus::AuthenticationError);
    EXPECT_EQ(config.Games.SavedGamesDelay, 0.2);

    // A plain true must clear the hanging state and leave the other settings at their defaults:
    // the user name "Player", saved games that succeed and no delay.
    ServicesConfig plain = ServicesConfig::Parse(Engine::Json::parse(R"({"gamesService": {"signIn": true}})"), "file.json");
    EXPECT_TRUE(plain.SignInSucceeds);
    EXPECT_FALSE(plain.Games.SignInHangs);
    EXPECT_EQ(plain.Games.UserName, "Player");
    EXPECT_EQ(plain.Games.Read, SavedGameStatus::Success);
    EXPECT_EQ(plain.Games.SavedGamesDelay, 0.0);
}

TEST(ServicesConfigTest, BadInputNamesTheField) {
    // The rows cover misspelled or unknown keys, wrong types, unknown words and values out of
    // range. Key case matters, so "signin" is refused where "signIn" is known. List entries are
    // named by index: in ["none", 3] the fault is identity[1]. The offline span [5, 2] ends before
    // it starts, and 3 is not a pair. When the root itself is wrong the path is empty, which
    // leaves just the two quotes.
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
        {R"({"gamesService": {"signIn": "maybe"}})", "\"gamesService.signIn\""},
        {R"({"gamesService": {"signInDelay": -0.5}})", "\"gamesService.signInDelay\""},
        {R"({"gamesService": {"userName": 7}})", "\"gamesService.userName\""},
        {R"({"gamesService": {"savedGames": {"read": "Broken"}}})", "\"gamesService.savedGames.read\""},
        {R"({"gamesService": {"savedGames": {"write": "Success"}}})", "\"gamesService.savedGames.write\""},
        {R"({"gamesService": {"savedGames": {"delay": "soon"}}})", "\"gamesService.savedGames.delay\""},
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
        {R"({"remoteConfig": {"inter_cooldown": 45}})", "\"remoteConfig.inter_cooldown\""},
        {R"({"remoteConfig": {"delay": -1}})", "\"remoteConfig.delay\""},
        {R"({"remoteConfig": {"fail": 3}})", "\"remoteConfig.fail\""},
        {R"({"ads": {"rewarded": "sometimes"}})", "\"ads.rewarded\""},
        {R"({"ads": {"interstitial": 1}})", "\"ads.interstitial\""},
        {R"({"ads": {"failFirst": 1.5}})", "\"ads.failFirst\""},
        {R"({"ads": {"loadDelay": -2}})", "\"ads.loadDelay\""},
        {R"({"ads": {"errorCode": "x"}})", "\"ads.errorCode\""},
        {R"({"ads": {"autoClose": 1}})", "\"ads.autoClose\""},
        {R"({"ads": {"revenue": "much"}})", "\"ads.revenue\""},
        {R"({"ads": {"fill": true}})", "\"ads.fill\""},
        {R"([])", "\"\""},
    };
    for (const Case& c : cases) {
        try {
            ServicesConfig::Parse(Engine::Json::parse(c.json), "file.json");
            // Records the failure and goes on, so one accepted input does not hide the rows after
            // it.
            ADD_FAILURE() << c.json;
        } catch (const ServicesConfigError& e) {
            std::string what = e.what();
            EXPECT_NE(what.find("file.json"), std::string::npos) << what;
            // The expected field includes its quotes, so "ads.rewarded" cannot be satisfied by a
            // message about a longer name such as ads.rewardedSeconds.
            EXPECT_NE(what.find(c.field), std::string::npos) << what;
        }
    }
}

TEST(ServicesConfigTest, UnreadableOrBrokenFilesAreClearErrors) {
    TestSupport::TempFolder folder;
    // A file that cannot be opened is an error, not an empty configuration, unlike the missing
    // remote config file, which just has no values.
    EXPECT_THROW(ServicesConfig::Load(folder.File("missing.json")), ServicesConfigError);
    std::string path = folder.File("broken.json");
    // Closed at the end of the statement, so Load sees the complete text.
    std::ofstream(path) << "{ not json";
    try {
        ServicesConfig::Load(path);
        FAIL();
    } catch (const ServicesConfigError& e) {
        // The JSON parser does not know the file, so Load has to add the name to the message.
        EXPECT_NE(std::string(e.what()).find("broken.json"), std::string::npos) << e.what();
    }
}

} // namespace
} // namespace Keldrin
