/*
 * Checks how consent signals reach a recording analytics SDK that can be told to refuse a number
 * of calls. The signals come from the stored purpose string or straight from a caller. While the
 * SDK refuses, the latest values stay pending and a loop retries them once a second until they are
 * applied or sixty tries have failed. The manager keeps this state in statics, and the tests move
 * the loop along with frames of 0.1 s.
 */
#include "consent/FirebaseConsentManager.h"

#include "consent/ConsentFixture.h"

namespace Vantor {
namespace {

using Signals = RecordingAnalyticsSdk::Signals;

class FirebaseConsentManagerTest : public ConsentFixture {};

// The first digit decides analytics, ad storage and ad user data; personalization needs the first
// and the fourth. So 1001 grants everything, 0111 grants nothing although its fourth digit is 1,
// and the one-digit string counts the missing fourth as not given.
TEST_F(FirebaseConsentManagerTest, PurposeConsentsGiveTheFourSignals) {
    struct Case {
        const char* purposes;
        Signals expected;
    } cases[] = {
        {"1111111111", {true, true, true, true}},
        {"1110", {true, true, true, false}},
        {"1110000000", {true, true, true, false}},
        {"0111", {false, false, false, false}},
        {"1", {true, true, true, false}},
        {"1001", {true, true, true, true}},
    };
    for (const auto& c : cases) {
        // The recorder accumulates, so it is emptied for each case to make the expected size 1.
        analytics.applied.clear();
        analytics.collection.clear();
        preferences.SetString("IABTCF_PurposeConsents", c.purposes);
        FirebaseConsentManager::ApplyConsentFromUmp();
        ASSERT_EQ(analytics.applied.size(), 1u) << c.purposes;
        EXPECT_EQ(analytics.applied[0], c.expected) << c.purposes;
        EXPECT_EQ(analytics.collection, std::vector<bool>{true}) << "collection on after each application";
    }
    EXPECT_TRUE(Logged("[Firebase Consent Manager] IABTCF_PurposeConsents: 1110, purpose1=True, purpose4=False"));
    EXPECT_TRUE(Logged("[Firebase Consent Manager] Consent signals applied: analytics=False adStorage=False adUserData=False adPersonalization=False"));
}

// Applied once before the key is written and once after. Both calls take the skip path, hence two
// log lines, and neither counts as a request.
TEST_F(FirebaseConsentManagerTest, NoPurposeConsentsApplyNothing) {
    FirebaseConsentManager::ApplyConsentFromUmp();
    preferences.SetString("IABTCF_PurposeConsents", "");
    FirebaseConsentManager::ApplyConsentFromUmp();
    EXPECT_TRUE(analytics.applied.empty());
    EXPECT_EQ(log.Count("[Firebase Consent Manager] IABTCF_PurposeConsents is empty, skipping consent apply."), 2u);
    EXPECT_FALSE(FirebaseConsentManager::SignalsRequested());
}

TEST_F(FirebaseConsentManagerTest, NotReadyThreeTimesIsAppliedOnTheThirdRetry) {
    // The direct call uses the first refusal, the retries at 1 s and 2 s the other two, and the
    // retry at 3 s succeeds.
    analytics.refusalsLeft = 3;
    FirebaseConsentManager::SetConsentSignals(true, false, true, false);
    EXPECT_TRUE(Logged("[Firebase Consent Manager] Firebase not yet initialized. Will retry automatically."));
    Frames(29, 0.1);   // 2.9 s: two retries refused
    EXPECT_TRUE(analytics.applied.empty());
    EXPECT_EQ(log.Count("Applying pending consent after Firebase init."), 2u);
    Frames(2, 0.1);
    ASSERT_EQ(analytics.applied.size(), 1u);
    EXPECT_EQ(analytics.applied[0], (Signals{true, false, true, false}));
    EXPECT_EQ(log.Count("Applying pending consent after Firebase init."), 3u);
    EXPECT_EQ(analytics.refused, 3);
    EXPECT_FALSE(FirebaseConsentManager::HasPendingConsent());
    // Three more seconds without another application show that the loop has ended.
    Frames(30, 0.1);
    EXPECT_EQ(analytics.applied.size(), 1u);
}

TEST_F(FirebaseConsentManagerTest, TwoCallsWhileNotReadyRunOneLoopWithTheSecondValues) {
    // Each call uses up one refusal, so the first retry goes through. It carries only the second
    // set of values, and a single retry line proves that the second call started no loop of its
    // own.
    analytics.refusalsLeft = 2;
    FirebaseConsentManager::SetConsentSignals(true, true, true, true);
    FirebaseConsentManager::SetConsentSignals(false, true, false, true);
    Frames(11, 0.1);
    EXPECT_EQ(log.Count("Applying pending consent after Firebase init."), 1u);
    ASSERT_EQ(analytics.applied.size(), 1u);
    EXPECT_EQ(analytics.applied[0], (Signals{false, true, false, true}));
}

TEST_F(FirebaseConsentManagerTest, GivesUpAfterSixtyTries) {
    // A negative count refuses without end.
    analytics.refusalsLeft = -1;
    FirebaseConsentManager::SetConsent(true);
    Frames(580, 0.1);   // one try a second: not before a minute
    EXPECT_FALSE(Logged("Gave up waiting for Firebase after 60s."));
    // 58 s and then 12 s more: the limit is passed with some slack, yet the count stays at exactly
    // 60. Giving up also drops the pending values.
    Frames(120, 0.1);
    EXPECT_TRUE(Logged("[Firebase Consent Manager] Gave up waiting for Firebase after 60s."));
    EXPECT_EQ(log.Count("Applying pending consent after Firebase init."), 60u);
    EXPECT_FALSE(FirebaseConsentManager::HasPendingConsent());
    EXPECT_TRUE(analytics.applied.empty());
    // A later request starts a fresh loop.
    analytics.refusalsLeft = 1;
    FirebaseConsentManager::SetConsent(false);
    Frames(11, 0.1);
    EXPECT_EQ(analytics.applied.size(), 1u);
}

// A refused collection switch has a retry of its own and needs no pending consent signals.
TEST_F(FirebaseConsentManagerTest, CollectionSwitchRetriesOnItsOwn) {
    analytics.refusalsLeft = 1;
    FirebaseConsentManager::SetAnalyticsCollectionEnabled(false);
    EXPECT_TRUE(Logged("[Firebase Consent Manager] Firebase not yet initialized. Will retry enabling analytics collection."));
    Frames(11, 0.1);
    EXPECT_EQ(analytics.collection, std::vector<bool>{true});
    EXPECT_TRUE(Logged("[Firebase Consent Manager] Analytics collection enabled: True"));
}

TEST_F(FirebaseConsentManagerTest, ApplyPendingConsentAppliesAtOnce) {
    analytics.refusalsLeft = 1;
    FirebaseConsentManager::SetConsentSignals(true, true, false, false);
    // The only refusal is already used, so the values go through without a frame. The loop started
    // by the refused call is still running and must not apply them again.
    FirebaseConsentManager::ApplyPendingConsent();
    ASSERT_EQ(analytics.applied.size(), 1u);
    EXPECT_EQ(analytics.applied[0], (Signals{true, true, false, false}));
    Frames(20, 0.1);
    EXPECT_EQ(analytics.applied.size(), 1u);   // the loop found nothing left to do
}

TEST_F(FirebaseConsentManagerTest, WithoutTheSdkNothingHappens) {
    FirebaseConsentManager::SetSdk(nullptr);
    FirebaseConsentManager::SetConsent(true);
    FirebaseConsentManager::SetAnalyticsCollectionEnabled(true);
    EXPECT_TRUE(Logged("[Firebase Consent Manager] Firebase not found!"));
    // The flag records that signals were asked for, not that an SDK received them.
    EXPECT_TRUE(FirebaseConsentManager::SignalsRequested());
}

} // namespace
} // namespace Vantor
