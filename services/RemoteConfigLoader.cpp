#include "services/RemoteConfigLoader.h"

#include "engine/Log.h"
#include "services/Ads.h"
#include "services/InterstitialPolicy.h"
#include "services/LocalRemoteConfig.h"

#include <cmath>
#include <limits>

namespace Keldrin {

namespace {

std::shared_ptr<IRemoteConfig>& Installed() {
    static std::shared_ptr<IRemoteConfig> config;
    return config;
}

// A whole number of 0 or more; anything else keeps the current value with a warning naming it.
std::optional<int> WholeValue(const IRemoteConfig& config, const char* key) {
    std::optional<Engine::Json> value = config.GetValue(key);
    if (!value) {
        return std::nullopt;
    }
    if (value->is_number()) {
        double number = value->get<double>();
        if (number >= 0.0 && number <= std::numeric_limits<int>::max() && std::floor(number) == number) {
            return static_cast<int>(number);
        }
    }
    Engine::Log::Warning(std::string("[RemoteConfigLoader] Remote value ") + key + " = " + value->dump() +
                         " is not a whole number of 0 or more; the default is kept");
    return std::nullopt;
}

} // namespace

void RemoteConfigLoader::SetConfig(std::shared_ptr<IRemoteConfig> config) { Installed() = std::move(config); }

std::shared_ptr<IRemoteConfig> RemoteConfigLoader::Config() {
    if (!Installed()) {
        Installed() = std::make_shared<LocalRemoteConfig>();
    }
    return Installed();
}

void RemoteConfigLoader::Start() {
    if (_started) {
        return;
    }
    _started = true;
    std::shared_ptr<IRemoteConfig> config = Config();
    config->SetDefaultsAsync({{InterstitialCooldown, static_cast<double>(Ads::InterstitialTimeGap)},
                                 {FirstInterstitialLevel, InterstitialPolicy::MinLevelDefault}})
        .Forget();
    Engine::Log::Info("[RemoteConfigLoader] Fetch started");
    FetchAndActivate(std::move(config)).Forget();
}

Engine::Task<void> RemoteConfigLoader::FetchAndActivate(std::shared_ptr<IRemoteConfig> config) {
    std::shared_ptr<bool> alive = _alive;
    std::string failure;
    try {
        co_await config->FetchAsync(0.0);
        co_await config->ActivateAsync();
    } catch (const std::exception& e) {
        failure = e.what();
        if (failure.empty()) {
            failure = "unknown error";
        }
    }
    if (!failure.empty()) {
        Engine::Log::Warning("Remote config fetch failed: " + failure);
        co_return;
    }
    // The scope may be gone by the time the server answers.
    if (*alive) {
        Apply(*config);
    }
}

void RemoteConfigLoader::Apply(const IRemoteConfig& config) {
    if (auto cooldown = WholeValue(config, InterstitialCooldown)) {
        Ads::InterstitialCooldown = static_cast<float>(*cooldown);
    }
    if (auto level = WholeValue(config, FirstInterstitialLevel)) {
        _policy->SetMinLevel(*level);
    }
    _applied = true;
    Engine::Log::Info("[RemoteConfigLoader] inter_cooldown=" + std::to_string(static_cast<int>(Ads::InterstitialCooldown)) +
                      " first_inter_level=" + std::to_string(_policy->MinLevel()));
}

} // namespace Keldrin
