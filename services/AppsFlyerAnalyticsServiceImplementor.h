#pragma once
// The attribution service's start-up in the game scene, and the ad revenue it is told of.

#include "engine/Container.h"

#include <map>
#include <optional>
#include <string>

namespace Keldrin {

class AppIdentity;

class AppsFlyerAnalyticsServiceImplementor : public Engine::Injectable<AppsFlyerAnalyticsServiceImplementor> {
public:
    void Construct(AppIdentity& appIdentity);
    const std::optional<std::string>& UserId() const { return _userId; }
    bool IsStarted() const { return _started; }
    static AppsFlyerAnalyticsServiceImplementor* Instance() { return _instance; }

    // Takes "networkName", "currency" and "value" out and logs the revenue with the rest as extras.
    static void SendAdRevenue(std::map<std::string, std::string> data);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline AppsFlyerAnalyticsServiceImplementor* _instance = nullptr;
    AppIdentity* _appIdentity = nullptr;
    std::optional<std::string> _userId;
    bool _started = false;
};

} // namespace Keldrin
