#include "services/DesktopConsentSdk.h"

#include "consent/FirebaseConsentManager.h"
#include "engine/Network.h"
#include "engine/Task.h"

#include <stdexcept>

namespace Keldrin {

class DesktopConsentSdk::Form final : public Vantor::ConsentForm {
public:
    explicit Form(std::shared_ptr<DesktopConsentSdk> sdk) : _sdk(std::move(sdk)) {}
    void Show(Vantor::ErrorCallback onDismissed) override {
        _sdk->ThrowIfFailing();
        if (_sdk->_config.FormResult == ConsentSdkConfig::Form::ShowError) {
            onDismissed(Vantor::FormError{"The consent form could not be shown"});
            return;
        }
        _sdk->Answer();
        onDismissed(std::nullopt);
    }

private:
    std::shared_ptr<DesktopConsentSdk> _sdk;
};

void DesktopConsentSdk::ThrowIfFailing() const {
    if (_config.StepFailure) {
        throw std::runtime_error(*_config.StepFailure);
    }
}

void DesktopConsentSdk::Answer() {
    ++_formsShown;
    _preferences->SetString(Vantor::FirebaseConsentManager::PurposeConsentsKey, _config.PurposeConsents);
    _status = _config.StatusAfter;
}

void DesktopConsentSdk::RequestConsentInfoUpdate(Vantor::ErrorCallback onUpdated) {
    ThrowIfFailing();
    if (!Engine::Network::IsReachable()) {
        onUpdated(Vantor::FormError{"No internet connection"});
        return;
    }
    if (_config.UpdateNever) {
        return;
    }
    auto answer = [self = shared_from_this(), onUpdated] {
        if (self->_config.UpdateError) {
            onUpdated(Vantor::FormError{*self->_config.UpdateError});
            return;
        }
        self->_status = self->_config.UpdateStatus;
        onUpdated(std::nullopt);
    };
    if (_config.UpdateDelay <= 0.0) {
        answer();
        return;
    }
    Engine::Tasks::DelayRealtime(_config.UpdateDelay).OnCompleted(answer);
}

Vantor::ConsentStatus DesktopConsentSdk::GetConsentStatus() const { return _status; }

bool DesktopConsentSdk::PrivacyOptionsRequired() const {
    if (_config.PrivacyOptionsRequired) {
        return *_config.PrivacyOptionsRequired;
    }
    return _preferences->HasKey(Vantor::FirebaseConsentManager::PurposeConsentsKey);
}

void DesktopConsentSdk::LoadConsentForm(std::function<void(std::shared_ptr<Vantor::ConsentForm>, std::optional<Vantor::FormError>)> onLoaded) {
    ThrowIfFailing();
    switch (_config.FormResult) {
    case ConsentSdkConfig::Form::Never:
        return;
    case ConsentSdkConfig::Form::LoadError:
        onLoaded(nullptr, Vantor::FormError{"The consent form could not be loaded"});
        return;
    case ConsentSdkConfig::Form::Loaded:
    case ConsentSdkConfig::Form::ShowError:
        onLoaded(std::make_shared<Form>(shared_from_this()), std::nullopt);
        return;
    }
}

void DesktopConsentSdk::ShowPrivacyOptionsForm(Vantor::ErrorCallback onDismissed) {
    ThrowIfFailing();
    if (_config.FormResult == ConsentSdkConfig::Form::ShowError) {
        onDismissed(Vantor::FormError{"The privacy options form could not be shown"});
        return;
    }
    Answer();
    onDismissed(std::nullopt);
}

void DesktopConsentSdk::Reset() {
    _preferences->DeleteKey(Vantor::FirebaseConsentManager::PurposeConsentsKey);
    _status = Vantor::ConsentStatus::Unknown;
}

} // namespace Keldrin
