#pragma once
// How the desktop stand-ins of the outside services behave, read from a JSON file (--services) for
// scripted runs:
//
//   {
//     "identity": ["none", "invalid", "error:no service", "success:player-1"],
//     "gamesService": {"signIn": true, "signInDelay": 0.5, "userName": "Player",
//                      "savedGames": {"open": "Success", "read": "InternalError", "commit": "Success", "delay": 0.2}},
//     "analytics": {"dependencyCheckDelay": 6.0, "dependencyStatus": "Available"},
//     "consent": {"regionsHost": "http://127.0.0.1:8124", "geoIpHost": "http://127.0.0.1:8124",
//                 "stepFailure": "form crashed",
//                 "sdk": {"update": {"status": "NotRequired", "error": "down", "never": false, "delay": 0.5},
//                         "form": {"result": "loaded", "purposeConsents": "1111111111", "statusAfter": "Obtained"},
//                         "privacyOptions": true}},
//     "network": {"reachable": false, "offline": [[2.0, 30.0]]},
//     "serverTime": {"fails": false, "host": "http://127.0.0.1:8123"},
//     "remoteConfig": {"file": "values.json", "delay": 2.0, "fail": "server down"},
//     "ads": {"rewarded": "fill", "interstitial": "nofill", "failFirst": 2, "initDelay": 0.5,
//             "loadDelay": 1.0, "errorCode": -5001, "waterfall": "main", "rewardedSeconds": 5,
//             "interstitialSeconds": 3, "autoClose": true, "revenue": 0.02, "network": "Local",
//             "country": "DE"}
//   }
//
// Every part may be left out; an unknown key or a wrong type is an error naming it. Remote values
// come from "remote_config.json" in the data folder unless "file" names another; ads answer
// "fill", "nofill" (code 204), "error" (errorCode) or "display-error" (loads fill, shows fail).
// The games service's "signIn" may also be "hang" (never answers); saved-game calls answer a status
// name ("Success", "InternalError", "TimeoutError", "AuthenticationError", "BadInputError").

#include "consent/ConsentSdk.h"
#include "engine/Resources.h"
#include "services/DesktopGamesService.h"
#include "services/GeneralAnalyticsService.h"
#include "services/LocalAdMediationSdk.h"
#include "services/identity/ScriptedIdentityProvider.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Keldrin {

class ServicesConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// How the desktop's consent SDK answers.
struct ConsentSdkConfig {
    enum class Form { Loaded, LoadError, ShowError, Never };

    Vantor::ConsentStatus UpdateStatus = Vantor::ConsentStatus::NotRequired;
    std::optional<std::string> UpdateError;            // The update fails with this message
    bool UpdateNever = false;                          // The update never answers
    double UpdateDelay = 0.0;                          // Real seconds before it answers
    Form FormResult = Form::Loaded;
    std::string PurposeConsents = "0000000000";        // What an answered form stores
    Vantor::ConsentStatus StatusAfter = Vantor::ConsentStatus::Obtained;
    std::optional<bool> PrivacyOptionsRequired;        // None: once the form was answered on this device
    std::optional<std::string> StepFailure;            // Every call throws this
};

struct RemoteConfigSettings {
    std::optional<std::string> File;                   // None: remote_config.json in the data folder
    double Delay = 0.0;                                // Real seconds before the fetch answers
    std::optional<std::string> Fail;                   // The fetch fails with this message
};

struct ServicesConfig {
    // The identity provider's answers, one per attempt; none: the stable id of the settings store.
    std::optional<std::vector<Identity::ScriptedIdentityProvider::Attempt>> IdentityScript;
    bool SignInSucceeds = true;
    DesktopGamesSettings Games;                        // Its SignInSucceeds is the one above
    double DependencyCheckDelay = 0.0;                 // Real seconds
    DependencyStatus DependencyCheckStatus = DependencyStatus::Available;
    ConsentSdkConfig ConsentSdk;
    std::string ConsentRegionsHost;                    // Serves "/cmpregions"; empty: none
    std::string ConsentGeoIpHost;                      // Serves "/mycountry"; empty: none
    bool NetworkReachable = true;
    std::vector<std::pair<double, double>> OfflineSpans; // Unscaled seconds [from, to)
    bool ServerTimeFails = false;
    std::string ServerTimeHost;                        // The time server; empty: none, the game plays offline
    RemoteConfigSettings RemoteConfig;
    LocalAdsConfig Ads;

    static ServicesConfig Parse(const Engine::Json& json, const std::string& source);  // Throws ServicesConfigError
    static ServicesConfig Load(const std::string& path);                               // Throws ServicesConfigError
};

} // namespace Keldrin
