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

std::optional<std::string> OptionalText(const Engine::Json& object, const char* key, const std::string& source, const std::string& where) {
    if (!object.contains(key)) {
        return std::nullopt;
    }
    if (!object[key].is_string()) {
        Fail(source, where + "." + key, "must be a text");
    }
    return object[key].get<std::string>();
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
    OnlyKeys(json, source, "", {"identity", "gamesService", "analytics", "consent", "serverTime", "remoteConfig", "ads"});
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
        OnlyKeys(games, source, "gamesService", {"signIn"});
        config.SignInSucceeds = Bool(games, "signIn", true, source, "gamesService");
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
        const auto& consent = json["consent"];
        OnlyKeys(consent, source, "consent", {"stepFailure"});
        if (consent.contains("stepFailure")) {
            if (!consent["stepFailure"].is_string()) {
                Fail(source, "consent.stepFailure", "must be a text");
            }
            config.ConsentStepFailure = consent["stepFailure"].get<std::string>();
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
