#include "services/ServicesConfig.h"

#include <fstream>
#include <initializer_list>
#include <sstream>

namespace Keldrin {

namespace {

[[noreturn]] void Fail(const std::string& source, const std::string& field, const std::string& problem) {
    throw ServicesConfigError(source + ": \"" + field + "\" " + problem);
}

void OnlyKeys(const Engine::Json& object, const std::string& source, const std::string& where, std::initializer_list<const char*> keys) {
    if (!object.is_object()) {
        Fail(source, where, "must be an object");
    }
    for (const auto& [key, value] : object.items()) {
        bool known = false;
        for (const char* k : keys) {
            known = known || key == k;
        }
        if (!known) {
            Fail(source, where.empty() ? key : where + "." + key, "is not a known setting");
        }
    }
}

bool Bool(const Engine::Json& object, const char* key, bool fallback, const std::string& source, const std::string& where) {
    if (!object.contains(key)) {
        return fallback;
    }
    if (!object[key].is_boolean()) {
        Fail(source, where + "." + key, "must be true or false");
    }
    return object[key].get<bool>();
}

std::string Text(const Engine::Json& object, const char* key, const std::string& source, const std::string& where) {
    if (!object[key].is_string()) {
        Fail(source, where + "." + key, "must be a text");
    }
    return object[key].get<std::string>();
}

std::optional<std::string> OptionalText(const Engine::Json& object, const char* key, const std::string& source, const std::string& where) {
    if (!object.contains(key)) {
        return std::nullopt;
    }
    return Text(object, key, source, where);
}

Vantor::ConsentStatus Status(const Engine::Json& object, const char* key, const std::string& source, const std::string& where) {
    std::string name = object[key].is_string() ? object[key].get<std::string>() : std::string();
    for (auto status : {Vantor::ConsentStatus::Unknown, Vantor::ConsentStatus::NotRequired, Vantor::ConsentStatus::Required,
             Vantor::ConsentStatus::Obtained}) {
        if (name == Vantor::ConsentStatusName(status)) {
            return status;
        }
    }
    Fail(source, where + "." + key, "must be Unknown, NotRequired, Required or Obtained");
}

void ParseConsent(const Engine::Json& consent, const std::string& source, ServicesConfig& config) {
    OnlyKeys(consent, source, "consent", {"stepFailure", "regionsHost", "geoIpHost", "sdk"});
    ConsentSdkConfig& sdk = config.ConsentSdk;
    if (consent.contains("stepFailure")) {
        sdk.StepFailure = Text(consent, "stepFailure", source, "consent");
    }
    if (consent.contains("regionsHost")) {
        config.ConsentRegionsHost = Text(consent, "regionsHost", source, "consent");
    }
    if (consent.contains("geoIpHost")) {
        config.ConsentGeoIpHost = Text(consent, "geoIpHost", source, "consent");
    }
    if (!consent.contains("sdk")) {
        return;
    }
    const auto& settings = consent["sdk"];
    OnlyKeys(settings, source, "consent.sdk", {"update", "form", "privacyOptions"});
    if (settings.contains("update")) {
        const auto& update = settings["update"];
        const std::string at = "consent.sdk.update";
        OnlyKeys(update, source, at, {"status", "error", "never", "delay"});
        if (update.contains("status")) {
            sdk.UpdateStatus = Status(update, "status", source, at);
        }
        if (update.contains("error")) {
            sdk.UpdateError = Text(update, "error", source, at);
        }
        sdk.UpdateNever = Bool(update, "never", false, source, at);
        if (update.contains("delay")) {
            if (!update["delay"].is_number() || update["delay"].get<double>() < 0.0) {
                Fail(source, at + ".delay", "must be a number of seconds, 0 or more");
            }
            sdk.UpdateDelay = update["delay"].get<double>();
        }
    }
    if (settings.contains("form")) {
        const auto& form = settings["form"];
        const std::string at = "consent.sdk.form";
        OnlyKeys(form, source, at, {"result", "purposeConsents", "statusAfter"});
        if (form.contains("result")) {
            std::string result = Text(form, "result", source, at);
            using F = ConsentSdkConfig::Form;
            if (result == "loaded") {
                sdk.FormResult = F::Loaded;
            } else if (result == "loadError") {
                sdk.FormResult = F::LoadError;
            } else if (result == "showError") {
                sdk.FormResult = F::ShowError;
            } else if (result == "never") {
                sdk.FormResult = F::Never;
            } else {
                Fail(source, at + ".result", "must be loaded, loadError, showError or never");
            }
        }
        if (form.contains("purposeConsents")) {
            sdk.PurposeConsents = Text(form, "purposeConsents", source, at);
        }
        if (form.contains("statusAfter")) {
            sdk.StatusAfter = Status(form, "statusAfter", source, at);
        }
    }
    if (settings.contains("privacyOptions")) {
        sdk.PrivacyOptionsRequired = Bool(settings, "privacyOptions", false, source, "consent.sdk");
    }
}

double Number(const Engine::Json& object, const char* key, double fallback, const std::string& source, const std::string& where) {
    if (!object.contains(key)) {
        return fallback;
    }
    if (!object[key].is_number()) {
        Fail(source, where + "." + key, "must be a number");
    }
    return object[key].get<double>();
}

double Seconds(const Engine::Json& object, const char* key, double fallback, const std::string& source, const std::string& where) {
    if (!object.contains(key)) {
        return fallback;
    }
    if (!object[key].is_number() || object[key].get<double>() < 0.0) {
        Fail(source, where + "." + key, "must be a number of seconds, 0 or more");
    }
    return object[key].get<double>();
}

int Count(const Engine::Json& object, const char* key, int fallback, const std::string& source, const std::string& where) {
    if (!object.contains(key)) {
        return fallback;
    }
    if (!object[key].is_number_integer() || object[key].get<int64_t>() < 0 || object[key].get<int64_t>() > 1000000) {
        Fail(source, where + "." + key, "must be a whole number, 0 or more");
    }
    return object[key].get<int>();
}

LocalAdAnswer AdAnswer(const Engine::Json& object, const char* key, LocalAdAnswer fallback, const std::string& source) {
    if (!object.contains(key)) {
        return fallback;
    }
    const auto& value = object[key];
    std::string text = value.is_string() ? value.get<std::string>() : std::string();
    if (text == "fill") return LocalAdAnswer::Fill;
    if (text == "nofill") return LocalAdAnswer::NoFill;
    if (text == "error") return LocalAdAnswer::Error;
    if (text == "display-error") return LocalAdAnswer::DisplayError;
    Fail(source, std::string("ads.") + key, "must be fill, nofill, error or display-error");
}

} // namespace

ServicesConfig ServicesConfig::Parse(const Engine::Json& json, const std::string& source) {
    ServicesConfig config;
    OnlyKeys(json, source, "", {"identity", "gamesService", "analytics", "consent", "network", "serverTime", "remoteConfig", "ads"});
    if (json.contains("identity")) {
        const auto& list = json["identity"];
        if (!list.is_array()) {
            Fail(source, "identity", "must be a list of attempts");
        }
        std::vector<Identity::ScriptedIdentityProvider::Attempt> script;
        for (size_t i = 0; i < list.size(); ++i) {
            std::string at = "identity[" + std::to_string(i) + "]";
            if (!list[i].is_string()) {
                Fail(source, at, "must be a text");
            }
            auto attempt = Identity::ScriptedIdentityProvider::Parse(list[i].get<std::string>());
            if (!attempt) {
                Fail(source, at, "must be success:ID, invalid[:ID], error[:MESSAGE] or none");
            }
            script.push_back(*attempt);
        }
        config.IdentityScript = std::move(script);
    }
    if (json.contains("gamesService")) {
        const auto& games = json["gamesService"];
        OnlyKeys(games, source, "gamesService", {"signIn", "signInDelay", "userName", "savedGames"});
        if (games.contains("signIn") && games["signIn"].is_string()) {
            if (games["signIn"].get<std::string>() != "hang") {
                Fail(source, "gamesService.signIn", "must be true, false or \"hang\"");
            }
            config.SignInSucceeds = false;
            config.Games.SignInHangs = true;
        } else {
            config.SignInSucceeds = Bool(games, "signIn", true, source, "gamesService");
        }
        config.Games.SignInDelay = Seconds(games, "signInDelay", 0.0, source, "gamesService");
        if (games.contains("userName")) {
            config.Games.UserName = Text(games, "userName", source, "gamesService");
        }
        if (games.contains("savedGames")) {
            const auto& saved = games["savedGames"];
            OnlyKeys(saved, source, "gamesService.savedGames", {"open", "read", "commit", "delay"});
            for (auto [key, status] : {std::pair{"open", &config.Games.Open}, std::pair{"read", &config.Games.Read},
                     std::pair{"commit", &config.Games.Commit}}) {
                if (saved.contains(key)) {
                    auto named = SavedGameStatusFromName(saved[key].is_string() ? saved[key].get<std::string>() : std::string());
                    if (!named) {
                        Fail(source, std::string("gamesService.savedGames.") + key, "must be a saved-game status such as \"Success\"");
                    }
                    *status = *named;
                }
            }
            config.Games.SavedGamesDelay = Seconds(saved, "delay", 0.0, source, "gamesService.savedGames");
        }
    }
    if (json.contains("analytics")) {
        const auto& analytics = json["analytics"];
        OnlyKeys(analytics, source, "analytics", {"dependencyCheckDelay", "dependencyStatus"});
        if (analytics.contains("dependencyCheckDelay")) {
            const auto& delay = analytics["dependencyCheckDelay"];
            if (!delay.is_number() || delay.get<double>() < 0.0) {
                Fail(source, "analytics.dependencyCheckDelay", "must be a number of seconds, 0 or more");
            }
            config.DependencyCheckDelay = delay.get<double>();
        }
        if (analytics.contains("dependencyStatus")) {
            const auto& status = analytics["dependencyStatus"];
            auto parsed = status.is_string() ? DependencyStatusFromName(status.get<std::string>()) : std::nullopt;
            if (!parsed) {
                Fail(source, "analytics.dependencyStatus", "must be Available, UnavailableDisabled, UnavailableInvalid, UnavailableMissing or UnavailableOther");
            }
            config.DependencyCheckStatus = *parsed;
        }
    }
    if (json.contains("consent")) {
        ParseConsent(json["consent"], source, config);
    }
    if (json.contains("network")) {
        const auto& network = json["network"];
        OnlyKeys(network, source, "network", {"reachable", "offline"});
        config.NetworkReachable = Bool(network, "reachable", true, source, "network");
        if (network.contains("offline")) {
            const auto& spans = network["offline"];
            if (!spans.is_array()) {
                Fail(source, "network.offline", "must be a list of [FROM, TO] spans");
            }
            for (size_t i = 0; i < spans.size(); ++i) {
                const auto& span = spans[i];
                if (!span.is_array() || span.size() != 2 || !span[0].is_number() || !span[1].is_number() ||
                    span[1].get<double>() < span[0].get<double>()) {
                    Fail(source, "network.offline[" + std::to_string(i) + "]", "must be [FROM, TO] seconds with FROM <= TO");
                }
                config.OfflineSpans.emplace_back(span[0].get<double>(), span[1].get<double>());
            }
        }
    }
    if (json.contains("serverTime")) {
        const auto& time = json["serverTime"];
        OnlyKeys(time, source, "serverTime", {"fails", "host"});
        config.ServerTimeFails = Bool(time, "fails", false, source, "serverTime");
        if (time.contains("host")) {
            if (!time["host"].is_string()) {
                Fail(source, "serverTime.host", "must be a text");
            }
            config.ServerTimeHost = time["host"].get<std::string>();
        }
    }
    if (json.contains("remoteConfig")) {
        const auto& remote = json["remoteConfig"];
        OnlyKeys(remote, source, "remoteConfig", {"file", "delay", "fail"});
        config.RemoteConfig.File = OptionalText(remote, "file", source, "remoteConfig");
        config.RemoteConfig.Delay = Seconds(remote, "delay", 0.0, source, "remoteConfig");
        config.RemoteConfig.Fail = OptionalText(remote, "fail", source, "remoteConfig");
    }
    if (json.contains("ads")) {
        const auto& ads = json["ads"];
        OnlyKeys(ads, source, "ads", {"rewarded", "interstitial", "failFirst", "initDelay", "loadDelay", "errorCode", "waterfall",
                                         "rewardedSeconds", "interstitialSeconds", "autoClose", "revenue", "network", "country"});
        LocalAdsConfig& a = config.Ads;
        a.Rewarded = AdAnswer(ads, "rewarded", a.Rewarded, source);
        a.Interstitial = AdAnswer(ads, "interstitial", a.Interstitial, source);
        a.FailFirst = Count(ads, "failFirst", a.FailFirst, source, "ads");
        a.InitDelay = Seconds(ads, "initDelay", a.InitDelay, source, "ads");
        a.LoadDelay = Seconds(ads, "loadDelay", a.LoadDelay, source, "ads");
        if (ads.contains("errorCode")) {
            if (!ads["errorCode"].is_number_integer()) {
                Fail(source, "ads.errorCode", "must be a whole number");
            }
            a.ErrorCode = ads["errorCode"].get<int>();
        }
        a.Waterfall = OptionalText(ads, "waterfall", source, "ads").value_or(a.Waterfall);
        a.RewardedSeconds = Seconds(ads, "rewardedSeconds", a.RewardedSeconds, source, "ads");
        a.InterstitialSeconds = Seconds(ads, "interstitialSeconds", a.InterstitialSeconds, source, "ads");
        a.AutoClose = Bool(ads, "autoClose", a.AutoClose, source, "ads");
        a.Revenue = Number(ads, "revenue", a.Revenue, source, "ads");
        a.Network = OptionalText(ads, "network", source, "ads").value_or(a.Network);
        a.Country = OptionalText(ads, "country", source, "ads").value_or(a.Country);
    }
    return config;
}

ServicesConfig ServicesConfig::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw ServicesConfigError(path + ": can't be read");
    }
    std::stringstream text;
    text << in.rdbuf();
    Engine::Json json;
    try {
        json = Engine::Resources::ParseJson(text.str(), path);
    } catch (const std::exception& e) {
        throw ServicesConfigError(e.what());
    }
    return Parse(json, path);
}

} // namespace Keldrin
