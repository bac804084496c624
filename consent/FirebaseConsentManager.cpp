/*
 * Hands consent signals to the analytics SDK and keeps what the SDK refuses as not initialised. A
 * refusal sets a pending flag and starts a retry loop, which calls back into the same public
 * methods until nothing waits or the tries run out. Everything works on one shared state, whose
 * generation number lets ResetRun end loops that are asleep. The signals come from callers or from
 * the purpose string in the shared preferences.
 */
#include "consent/FirebaseConsentManager.h"

#include "consent/ConsentPlatform.h"
#include "engine/Log.h"
#include "engine/Task.h"

#include <exception>
#include <string>

namespace Vantor {

namespace {

struct State {
    AnalyticsConsentSdk* sdk = nullptr;
    bool hasPendingConsent = false;
    bool hasPendingAnalyticsCollectionEnabled = false;
    bool retryRunning = false;
    bool retryAnalyticsCollectionRunning = false;
    bool pendingAnalyticsStorage = false;
    bool pendingAdStorage = false;
    bool pendingAdUserData = false;
    bool pendingAdPersonalization = false;
    bool requested = false;
    int generation = 0;                                    // Retry loops of an earlier run stop
};
State& S() {
    static State state;
    return state;
}

const char* Bool(bool b) { return b ? "True" : "False"; }
void Info(const std::string& line) { Engine::Log::Info("[Firebase Consent Manager] " + line); }
void Warning(const std::string& line) { Engine::Log::Warning("[Firebase Consent Manager] " + line); }
void Error(const std::string& line) { Engine::Log::Error("[Firebase Consent Manager] " + line); }

// One loop of a kind at a time: while its request waits, a try a second, 60 tries at most. A loop of
// an earlier run (ResetRun) stops at its next wake.
Engine::Task<void> RetryWhilePending(bool State::*running, bool State::*pending, void (*attempt)(), const char* giveUp) {
    // An attempt made by the loop lands here again when the SDK still refuses, because the refusal
    // asks for a retry. This check leaves the work to the loop already running.
    if (S().*running) {
        co_return;
    }
    S().*running = true;
    int generation = S().generation;
    int attempts = 0;
    // An attempt clears the flag first and a refusal sets it again, so a flag still set here means
    // that the last try failed.
    while (S().*pending) {
        // Checked before the wait, so a failed 60th try gives up at once instead of sleeping a
        // 61st second.
        if (attempts >= FirebaseConsentManager::MaxRetryAttempts) {
            S().*pending = false;
            Warning(giveUp);
            break;
        }
        co_await Engine::Tasks::DelayRealtime(FirebaseConsentManager::RetryDelaySeconds);
        // The state was replaced during the wait. The running flag is left alone, since it may by
        // now belong to a loop of the new run.
        if (S().generation != generation) {
            co_return;
        }
        ++attempts;
        attempt();
    }
    S().*running = false;
}

void RetryConsent() {
    RetryWhilePending(&State::retryRunning, &State::hasPendingConsent, FirebaseConsentManager::ApplyPendingConsent,
        "Gave up waiting for Firebase after 60s.")
        .Forget();
}

void RetryAnalyticsCollection() {
    RetryWhilePending(&State::retryAnalyticsCollectionRunning, &State::hasPendingAnalyticsCollectionEnabled,
        [] {
            // Cleared before the call, so that a flag found set afterwards comes from a new
            // refusal; left set, it would keep the loop going after a success.
            S().hasPendingAnalyticsCollectionEnabled = false;
            FirebaseConsentManager::SetAnalyticsCollectionEnabled(true);
        },
        "Gave up waiting for Firebase to enable analytics collection after 60s.")
        .Forget();
}

} // namespace

void FirebaseConsentManager::SetSdk(AnalyticsConsentSdk* sdk) { S().sdk = sdk; }

bool FirebaseConsentManager::SignalsRequested() { return S().requested; }
bool FirebaseConsentManager::HasPendingConsent() { return S().hasPendingConsent; }

void FirebaseConsentManager::ResetRun() {
    // The SDK pointer and the generation are carried over the wipe. The number has to move on from
    // its old value, or a sleeping loop would take the new run for its own.
    AnalyticsConsentSdk* sdk = S().sdk;
    int generation = S().generation + 1;
    S() = State{};
    S().sdk = sdk;
    S().generation = generation;
}

void FirebaseConsentManager::SetConsentSignals(bool analyticsStorage, bool adStorage, bool adUserData, bool adPersonalization) {
    State& s = S();
    // Set before the SDK check, so a request counts even when there is no SDK or the call fails.
    s.requested = true;
    if (!s.sdk) {
        Info("Firebase not found!");
        return;
    }
    try {
        s.sdk->SetConsent(analyticsStorage, adStorage, adUserData, adPersonalization);
        Info(std::string("Consent signals applied: analytics=") + Bool(analyticsStorage) + " adStorage=" + Bool(adStorage) +
             " adUserData=" + Bool(adUserData) + " adPersonalization=" + Bool(adPersonalization));
        // Collection goes on after the signals are in place, so it starts under the user's choice.
        // If this call is the one refused, the signals are queued too and sent again with it.
        s.sdk->SetAnalyticsCollectionEnabled(true);
    } catch (const SdkNotInitialized&) {
        s.pendingAnalyticsStorage = analyticsStorage;
        s.pendingAdStorage = adStorage;
        s.pendingAdUserData = adUserData;
        s.pendingAdPersonalization = adPersonalization;
        s.hasPendingConsent = true;
        Warning("Firebase not yet initialized. Will retry automatically.");
        RetryConsent();
    } catch (const std::exception& e) {
        // Other errors are logged and dropped; only a missing initialisation leads to a retry.
        Error(std::string("Failed to set consent: ") + e.what());
    }
}

void FirebaseConsentManager::SetConsent(bool granted) { SetConsentSignals(granted, granted, granted, granted); }

void FirebaseConsentManager::ApplyPendingConsent() {
    State& s = S();
    if (!s.hasPendingConsent) {
        return;
    }
    // Must be cleared before the call below, which sets it again on a refusal; clearing it
    // afterwards would lose that request.
    s.hasPendingConsent = false;
    Info("Applying pending consent after Firebase init.");
    SetConsentSignals(s.pendingAnalyticsStorage, s.pendingAdStorage, s.pendingAdUserData, s.pendingAdPersonalization);
}

void FirebaseConsentManager::SetAnalyticsCollectionEnabled(bool enabled) {
    State& s = S();
    if (!s.sdk) {
        return;
    }
    try {
        s.sdk->SetAnalyticsCollectionEnabled(enabled);
        Info(std::string("Analytics collection enabled: ") + Bool(enabled));
    } catch (const SdkNotInitialized&) {
        s.hasPendingAnalyticsCollectionEnabled = true;
        Warning("Firebase not yet initialized. Will retry enabling analytics collection.");
        RetryAnalyticsCollection();
    } catch (const std::exception& e) {
        Error(std::string("Failed to set analytics collection: ") + e.what());
    }
}

void FirebaseConsentManager::ApplyConsentFromUmp() {
    std::string value;
    try {
        value = ConsentPlatform::DefaultSharedPreferences().GetString(PurposeConsentsKey);
    } catch (const std::exception& e) {
        // A failed read leaves the value empty, so it ends in the skip below. Nothing is requested
        // then, and SignalsRequested keeps its value.
        Error(std::string("Failed to read ") + PurposeConsentsKey + " from Android SharedPreferences: " + e.what());
    }
    if (value.empty()) {
        Info("IABTCF_PurposeConsents is empty, skipping consent apply.");
        return;
    }
    bool purpose1 = value[0] == '1';
    // The fourth character stands for purpose 4, and a shorter string counts as a no: "110" gives
    // purpose1 true and purpose4 false.
    bool purpose4 = value.size() >= 4 && value[3] == '1';
    Info("IABTCF_PurposeConsents: " + value + ", purpose1=" + Bool(purpose1) + ", purpose4=" + Bool(purpose4));
    // Purpose 1 gates all four signals, and personalisation needs purpose 4 as well. "1010" gives
    // true, true, true, false; "0001" gives four times false.
    SetConsentSignals(purpose1, purpose1, purpose1, purpose1 && purpose4);
}

} // namespace Vantor
