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

} // namespace

ServicesConfig ServicesConfig::Parse(const Engine::Json& json, const std::string& source) {
    ServicesConfig config;
    OnlyKeys(json, source, "", {"identity", "gamesService", "analytics", "consent", "network", "serverTime", "remoteConfig"});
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
        if (!json["remoteConfig"].is_object()) {
            Fail(source, "remoteConfig", "must be an object");
        }
        config.RemoteConfig = json["remoteConfig"];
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
