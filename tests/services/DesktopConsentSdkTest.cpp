/*
 * Checks the desktop consent SDK, which answers updates and forms as a ConsentSdkConfig tells it
 * and stores the answered purposes in a settings store. Two helpers turn its callbacks into
 * optional strings, so that silence, success and an error can be compared in one expectation. The
 * last test goes through DesktopServices, which installs the SDK, the hosts and the network state
 * for its own lifetime and takes them out when destroyed.
 */
#include "services/DesktopConsentSdk.h"

#include "consent/ConsentPlatform.h"
#include "consent/FirebaseConsentManager.h"
#include "engine/Network.h"
#include "services/DesktopServices.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

#include <fstream>
#include <sstream>

namespace Keldrin {
namespace {

using Vantor::ConsentStatus;
using Vantor::FormError;

class DesktopConsentSdkTest : public TestSupport::EngineFixture {
protected:
    // Reachability is global to the process. Resetting it here covers a test that stops while the
    // network is set unreachable.
    void TearDown() override {
        Engine::Network::Reset();
        EngineFixture::TearDown();
    }
    // SDKs made in one test share the fixture's store, so a test can read what was written, and an
    // earlier SDK's answer is still there for the next one.
    std::shared_ptr<DesktopConsentSdk> Make(ConsentSdkConfig config = {}) { return std::make_shared<DesktopConsentSdk>(config, preferences); }
    // What the update's callback heard: none for no call, "" for success, else the error.
    static std::optional<std::string> Update(DesktopConsentSdk& sdk) {
        // The callback writes to this local, so the helper suits only an SDK that answers before
        // the call returns or not at all. A delayed answer needs a variable that outlives the
        // wait, as in the delayed update test.
        std::optional<std::string> heard;
        sdk.RequestConsentInfoUpdate([&](std::optional<FormError> e) { heard = e ? e->Message : std::string(); });
        return heard;
    }
    // Loads and shows the form; "" when answered, else the error.
    static std::optional<std::string> AnswerForm(DesktopConsentSdk& sdk) {
        std::optional<std::string> heard;
        sdk.LoadConsentForm([&](std::shared_ptr<Vantor::ConsentForm> form, std::optional<FormError> e) {
            if (e) {
                // The prefix tells which stage failed. A load error returns here because there is
                // then no form to show.
                heard = "load: " + e->Message;
                return;
            }
            form->Show([&](std::optional<FormError> shown) { heard = shown ? "show: " + shown->Message : std::string(); });
        });
        return heard;
    }

    Engine::SettingsStore preferences;
};

TEST_F(DesktopConsentSdkTest, ByDefaultNotRequiredAndAnAnsweredFormDeniesAll) {
    auto sdk = Make();
    EXPECT_EQ(sdk->GetConsentStatus(), ConsentStatus::Unknown);
    EXPECT_FALSE(sdk->PrivacyOptionsRequired());
    EXPECT_EQ(Update(*sdk), "");
    EXPECT_EQ(sdk->GetConsentStatus(), ConsentStatus::NotRequired);
    EXPECT_EQ(AnswerForm(*sdk), "");
    // In the IAB consent string each position is one purpose and 0 means no consent, so ten zeros
    // deny all ten.
    EXPECT_EQ(preferences.GetString("IABTCF_PurposeConsents"), "0000000000");
    EXPECT_EQ(sdk->GetConsentStatus(), ConsentStatus::Obtained);
    EXPECT_TRUE(sdk->PrivacyOptionsRequired());   // once answered
    // Reset has to forget the stored answer as well as the status; a key left behind would still
    // count as an answer.
    sdk->Reset();
    EXPECT_FALSE(preferences.HasKey("IABTCF_PurposeConsents"));
    EXPECT_EQ(sdk->GetConsentStatus(), ConsentStatus::Unknown);
}

TEST_F(DesktopConsentSdkTest, UpdateAnswersAsConfigured) {
    ConsentSdkConfig error;
    error.UpdateError = "quota";
    // The temporary shared_ptr lives until the end of the full expression, so the SDK outlasts the
    // update it is asked for.
    EXPECT_EQ(Update(*Make(error)), "quota");
    ConsentSdkConfig never;
    never.UpdateNever = true;
    EXPECT_EQ(Update(*Make(never)), std::nullopt);
    ConsentSdkConfig required;
    required.UpdateStatus = ConsentStatus::Required;
    auto sdk = Make(required);
    // Reachability is looked at for each update: the same SDK fails while offline, whatever status
    // is configured, and succeeds once the network is back.
    Engine::Network::SetReachable(false);
    EXPECT_EQ(Update(*sdk), "No internet connection");
    Engine::Network::SetReachable(true);
    EXPECT_EQ(Update(*sdk), "");
    EXPECT_EQ(sdk->GetConsentStatus(), ConsentStatus::Required);
}

TEST_F(DesktopConsentSdkTest, ADelayedUpdateAnswersAfterItsRealSeconds) {
    ConsentSdkConfig config;
    config.UpdateDelay = 1.0;
    auto sdk = Make(config);
    std::optional<std::string> heard;
    sdk->RequestConsentInfoUpdate([&](std::optional<FormError> e) { heard = e ? e->Message : std::string(); });
    // With the time scale at zero, scaled time stands still, so an answer can come only if the
    // delay counts real seconds.
    Engine::Time::SetTimeScale(0.0f);
    // Nine frames make 0.9 s, short of the 1.0 s delay, and two more make 1.1 s. Neither check
    // sits on exactly ten frames, where adding 0.1 ten times in floating point falls just below
    // 1.0.
    Frames(9, 0.1);
    EXPECT_FALSE(heard);
    Frames(2, 0.1);
    EXPECT_EQ(heard, "");
}

TEST_F(DesktopConsentSdkTest, FormResultsAndPurposes) {
    struct Case {
        ConsentSdkConfig::Form result;
        std::optional<std::string> heard;
        bool stored;
    } cases[] = {
        {ConsentSdkConfig::Form::Loaded, "", true},
        {ConsentSdkConfig::Form::LoadError, "load: The consent form could not be loaded", false},
        {ConsentSdkConfig::Form::ShowError, "show: The consent form could not be shown", false},
        {ConsentSdkConfig::Form::Never, std::nullopt, false},
    };
    for (const auto& c : cases) {
        // The store is shared between cases. Without this, the key written by the first case would
        // make HasKey true for the three that must store nothing.
        preferences.DeleteAll();
        ConsentSdkConfig config;
        config.FormResult = c.result;
        config.PurposeConsents = "1110";
        // A status other than the usual Obtained shows that the one reported after the form comes
        // from the configuration.
        config.StatusAfter = ConsentStatus::Required;
        auto sdk = Make(config);
        EXPECT_EQ(AnswerForm(*sdk), c.heard);
        EXPECT_EQ(preferences.HasKey("IABTCF_PurposeConsents"), c.stored);
        if (c.stored) {
            EXPECT_EQ(preferences.GetString("IABTCF_PurposeConsents"), "1110");
            EXPECT_EQ(sdk->GetConsentStatus(), ConsentStatus::Required);
        }
    }
}

TEST_F(DesktopConsentSdkTest, AStepFailureMakesEveryCallThrow) {
    ConsentSdkConfig config;
    config.StepFailure = "form crashed";
    auto sdk = Make(config);
    // The exception leaves the call itself and is not handed to the callback as a FormError.
    EXPECT_THROW(Update(*sdk), std::runtime_error);
    EXPECT_THROW(AnswerForm(*sdk), std::runtime_error);
    EXPECT_THROW(sdk->ShowPrivacyOptionsForm([](auto) {}), std::runtime_error);
}

TEST_F(DesktopConsentSdkTest, DesktopServicesInstallTheConsentPlatformAndItsFiles) {
    TestSupport::TempFolder folder;
    ServicesConfig config;
    config.ConsentRegionsHost = "http://127.0.0.1:1";
    config.ConsentGeoIpHost = "http://127.0.0.1:2";
    config.NetworkReachable = false;
    {
        DesktopServices services(config, folder.Path().string());
        // Addresses are compared, since the platform must use the very objects the services own,
        // not equal copies.
        EXPECT_EQ(&Vantor::ConsentPlatform::Settings(), &services.Settings());
        EXPECT_EQ(&Vantor::ConsentPlatform::Sdk(), &services.ConsentSdk());
        EXPECT_EQ(Vantor::ConsentPlatform::Hosts().Regions, "http://127.0.0.1:1");
        EXPECT_EQ(Vantor::ConsentPlatform::Hosts().GeoIp, "http://127.0.0.1:2");
        EXPECT_FALSE(Engine::Network::IsReachable());
        // Answering the form puts one key in the store, so there is something to find on disk
        // later. The result itself is not needed.
        AnswerForm(services.ConsentSdk());
    }
    // Read only after the services are destroyed, so whatever they write on the way out is
    // included.
    std::ifstream in(folder.File("shared-preferences"));
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "{\n  \"IABTCF_PurposeConsents\": \"0000000000\"\n}\n");
    EXPECT_TRUE(Engine::Network::IsReachable());   // taken out again
    // Once the services are gone, asking for the SDK throws; it does not return a reference to a
    // destroyed object.
    EXPECT_THROW(Vantor::ConsentPlatform::Sdk(), std::logic_error);
}

} // namespace
} // namespace Keldrin
