#pragma once
// Passes the four consent signals (analytics storage, ad storage, ad user data, ad personalisation)
// to the general analytics SDK when one is present, then switches its collection on. A request the
// SDK can't take yet (not initialised) waits and is retried once a second of real time, 60 times.

#include "consent/AnalyticsConsentSdk.h"

namespace Vantor {

class FirebaseConsentManager {
public:
    static constexpr int MaxRetryAttempts = 60;
    static constexpr double RetryDelaySeconds = 1.0;       // Real time
    static constexpr const char* PurposeConsentsKey = "IABTCF_PurposeConsents";

    static void SetSdk(AnalyticsConsentSdk* sdk);          // None: the SDK is missing
    static void SetConsentSignals(bool analyticsStorage, bool adStorage, bool adUserData, bool adPersonalization);
    static void SetConsent(bool granted);                  // The same value for all four
    static void ApplyConsentFromUmp();                     // From the purposes the consent form stored
    static void SetAnalyticsCollectionEnabled(bool enabled);
    static void ApplyPendingConsent();

    // Whether signals were applied or asked for since the last ResetRun (a flow without them denies).
    static bool SignalsRequested();
    static bool HasPendingConsent();
    static void ResetRun();                                // Forgets this run's requests and stops the retries (tests, a new run)
};

} // namespace Vantor
