#include "services/AttributionSdk.h"

namespace Keldrin {

void AttributionSdk::InitSdk(std::string_view devKey, std::string_view appId, const void* receiver) {
    _file.Append({{"type", "init"}, {"dev_key_set", !devKey.empty()}, {"app_id_set", !appId.empty()}, {"receiver", receiver != nullptr}});
}

void AttributionSdk::SetCustomerUserId(std::string_view id) { _file.Append({{"type", "customer_user_id"}, {"id", id}}); }

void AttributionSdk::SetIsDebug(bool debug) { _file.Append({{"type", "debug"}, {"enabled", debug}}); }

void AttributionSdk::StartSdk() {
    _started = true;
    _file.Append({{"type", "start"}});
}

void AttributionSdk::LogAdRevenue(std::string_view monetizationNetwork, std::string_view mediationNetwork, std::string_view currency,
    double revenue, const std::map<std::string, std::string>& additionalParameters) {
    Engine::Json extra = Engine::Json::object();
    for (const auto& [key, value] : additionalParameters) {
        extra[key] = value;
    }
    _file.Append({{"type", "ad_revenue"}, {"monetization_network", monetizationNetwork}, {"mediation_network", mediationNetwork},
        {"currency", currency}, {"revenue", revenue}, {"additional", std::move(extra)}});
}

} // namespace Keldrin
