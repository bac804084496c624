#pragma once
// What the consent package needs of the general analytics SDK, when one is present.

namespace Vantor {

class AnalyticsConsentSdk {
public:
    virtual ~AnalyticsConsentSdk() = default;
    virtual void SetConsent(bool analyticsStorage, bool adStorage, bool adUserData, bool adPersonalization) = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
};

} // namespace Vantor
