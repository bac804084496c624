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

} // namespace

ServicesConfig ServicesConfig::Parse(const Engine::Json& json, const std::string& source) {
    ServicesConfig config;
    OnlyKeys(json, source, "", {"identity", "gamesService", "analytics", "consent", "serverTime", "remoteConfig"});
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
