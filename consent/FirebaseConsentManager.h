#pragma once
// Passes the four consent signals (analytics storage, ad storage, ad user data, ad personalisation)
// to the general analytics SDK when one is present, then switches its collection on.

#include "consent/AnalyticsConsentSdk.h"

namespace Vantor {

class FirebaseConsentManager {
public:
    static void SetSdk(AnalyticsConsentSdk* sdk);          // None: the SDK is missing
    static void SetConsentSignals(bool analyticsStorage, bool adStorage, bool adUserData, bool adPersonalization);
    static void SetConsent(bool granted);                  // The same value for all four
    static void SetAnalyticsCollectionEnabled(bool enabled);
};

} // namespace Vantor
