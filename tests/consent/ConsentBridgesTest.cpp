/*
 * Checks two callback bridges on the manual frame clock. The dispatcher component holds its
 * callback until it is marked ready and a frame runs, whereas the tracking-status calls answer
 * without any frame passing.
 */
#include "consent/ATTDialog.h"
#include "consent/SettingsCMPMainThreadCallbackDispatcher.h"

#include "support/EngineFixture.h"

namespace Vantor {
namespace {

class ConsentBridgesTest : public TestSupport::EngineFixture {};

TEST_F(ConsentBridgesTest, DispatcherCallsBackAfterTheFrameItBecameReadyAndGoes) {
    auto& object = Engine::GameObject::Create("Dispatcher");
    auto& dispatcher = object.AddComponent<SettingsCMPMainThreadCallbackDispatcher>();
    std::vector<bool> results;
    dispatcher.SetCallback([&](bool shown) { results.push_back(shown); });
    // Frames alone must not fire the callback; only readiness does.
    Frames(2);
    EXPECT_TRUE(results.empty());
    dispatcher.SetReadyToCallback(true);
    Frames(1);
    EXPECT_EQ(results, std::vector<bool>{true});
    // The object goes within the frame that called back, so the dispatcher reference must not be
    // used from here on.
    EXPECT_EQ(Engine::GameObject::Find("Dispatcher"), nullptr);
    Frames(2);
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(ConsentBridgesTest, TrackingStatusIsAuthorisedAtOnceHere) {
    std::vector<ATTManagerAuthorizationStatus> statuses;
    ATTDialog::GetAttStatus([&](ATTManagerAuthorizationStatus s) { statuses.push_back(s); });
    ATTDialog::CallATTrackingDialog([&](ATTManagerAuthorizationStatus s) { statuses.push_back(s); });
    // A null callback is accepted and adds nothing, so two entries remain.
    ATTDialog::GetAttStatus(nullptr);
    ATTDialog::ATTCompleteCallback(2);   // nothing pending: nothing happens
    EXPECT_EQ(statuses, (std::vector<ATTManagerAuthorizationStatus>{ATTManagerAuthorizationStatus::Authorised,
                            ATTManagerAuthorizationStatus::Authorised}));
    EXPECT_STREQ(ATTStatusName(ATTManagerAuthorizationStatus::Restricted), "Restricted");
}

} // namespace
} // namespace Vantor
