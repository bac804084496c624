#pragma once
// The consent SDK as the package reaches it: the consent-information update, the consent status,
// whether privacy options are required, the consent form, the privacy-options form and a reset.
// Its callbacks come on the main thread.

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Vantor {

enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };
const char* ConsentStatusName(ConsentStatus status);

struct FormError {
    std::string Message;
};
using ErrorCallback = std::function<void(std::optional<FormError>)>;

class ConsentForm {
public:
    virtual ~ConsentForm() = default;
    virtual void Show(ErrorCallback onDismissed) = 0;      // Calls back when the user has answered, or with an error
};

class ConsentSdk {
public:
    virtual ~ConsentSdk() = default;
    virtual void RequestConsentInfoUpdate(ErrorCallback onUpdated) = 0; // Default request parameters
    virtual ConsentStatus GetConsentStatus() const = 0;
    virtual bool PrivacyOptionsRequired() const = 0;
    virtual void LoadConsentForm(std::function<void(std::shared_ptr<ConsentForm>, std::optional<FormError>)> onLoaded) = 0;
    virtual void ShowPrivacyOptionsForm(ErrorCallback onDismissed) = 0;
    virtual void Reset() = 0;                              // Forgets the stored consent information
};

} // namespace Vantor
