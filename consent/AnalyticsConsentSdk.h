#pragma once
// What the consent package needs of the general analytics SDK, when one is present.

#include <stdexcept>

namespace Vantor {

// Thrown by the analytics SDK while it has not finished its own start: the request is retried.
class SdkNotInitialized : public std::logic_error {
public:
    SdkNotInitialized() : std::logic_error("Analytics SDK is not initialised yet") {}
};

class AnalyticsConsentSdk {
public:
    virtual ~AnalyticsConsentSdk() = default;
    virtual void SetConsent(bool analyticsStorage, bool adStorage, bool adUserData, bool adPersonalization) = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
};

} // namespace Vantor
