#pragma once
// The attribution service; the app identity is its user id.

#include "engine/Container.h"

#include <optional>
#include <string>

namespace Keldrin {

class AppIdentity;

class AppsFlyerAnalyticsServiceImplementor : public Engine::Injectable<AppsFlyerAnalyticsServiceImplementor> {
public:
    void Construct(AppIdentity& appIdentity);
    const std::optional<std::string>& UserId() const { return _userId; }

private:
    AppIdentity* _appIdentity = nullptr;
    std::optional<std::string> _userId;
};

} // namespace Keldrin
