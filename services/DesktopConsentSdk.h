#pragma once
// The consent SDK as the desktop stands it in: the update answers with the configured status (an
// error while offline), the form loads and answers by itself, storing the configured purpose
// consents in the default shared preferences where the package reads them.

#include "consent/ConsentSdk.h"
#include "engine/SettingsStore.h"
#include "services/ServicesConfig.h"

#include <memory>

namespace Keldrin {

class DesktopConsentSdk final : public Vantor::ConsentSdk, public std::enable_shared_from_this<DesktopConsentSdk> {
public:
    DesktopConsentSdk(ConsentSdkConfig config, Engine::SettingsStore& sharedPreferences)
        : _config(std::move(config)), _preferences(&sharedPreferences) {}

    void RequestConsentInfoUpdate(Vantor::ErrorCallback onUpdated) override;
    Vantor::ConsentStatus GetConsentStatus() const override;
    bool PrivacyOptionsRequired() const override;
    void LoadConsentForm(std::function<void(std::shared_ptr<Vantor::ConsentForm>, std::optional<Vantor::FormError>)> onLoaded) override;
    void ShowPrivacyOptionsForm(Vantor::ErrorCallback onDismissed) override;
    void Reset() override;

    int FormsShown() const { return _formsShown; }

private:
    class Form;
    void ThrowIfFailing() const;
    void Answer();                                         // The user answers a form

    ConsentSdkConfig _config;
    Engine::SettingsStore* _preferences;
    Vantor::ConsentStatus _status = Vantor::ConsentStatus::Unknown;
    int _formsShown = 0;
};

} // namespace Keldrin
