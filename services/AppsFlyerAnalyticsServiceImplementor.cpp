#include "services/AppsFlyerAnalyticsServiceImplementor.h"

#include "core/AppIdentity.h"
#include "engine/Log.h"
#include "services/Analytics.h"
#include "services/PlatformSettings.h"

#include <charconv>

namespace Keldrin {

namespace {

#ifdef NDEBUG
constexpr bool DebugBuild = false;
#else
constexpr bool DebugBuild = true;
#endif

std::string Take(std::map<std::string, std::string>& data, const char* key) {
    auto it = data.find(key);
    if (it == data.end()) {
        return {};
    }
    std::string value = std::move(it->second);
    data.erase(it);
    return value;
}

} // namespace

void AppsFlyerAnalyticsServiceImplementor::Construct(AppIdentity& appIdentity) {
    _appIdentity = &appIdentity;
    _userId = appIdentity.Value;
}

void AppsFlyerAnalyticsServiceImplementor::Awake() {
    if (_instance) {
        return;
    }
    _instance = this;
    Engine::Log::Info("[Appsflyer] Init start");
    try {
        const PlatformSettings& settings = PlatformSettings::Get();
        AttributionSdk& sdk = *Analytics::Services().Attribution;
        sdk.InitSdk(settings.AppsFlyerDevKey, settings.AppsFlyerAppId, this);
        sdk.SetCustomerUserId(_appIdentity && _appIdentity->Value ? *_appIdentity->Value : std::string());
        sdk.SetIsDebug(DebugBuild);
        sdk.StartSdk();
        _started = true;
    } catch (const std::exception& e) {
        Engine::Log::Exception(e, "[Appsflyer] Init failed:");
    }
}

void AppsFlyerAnalyticsServiceImplementor::OnDestroy() {
    if (_instance == this) {
        _instance = nullptr;
    }
}

void AppsFlyerAnalyticsServiceImplementor::SendAdRevenue(std::map<std::string, std::string> data) {
    std::string network = Take(data, "networkName");
    std::string currency = Take(data, "currency");
    std::string text = Take(data, "value");
    double revenue = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), revenue);
    Analytics::Services().Attribution->LogAdRevenue(network, "AppLovin MAX", currency, revenue, data);
}

} // namespace Keldrin
