#pragma once
// The general analytics service as the desktop stands it in: a dependency check that answers after
// a settable delay (real time) with a settable status, collection on or off, the user id and the
// four consent signals, all written to its JSON-lines file. Until the check has answered, consent
// and collection calls throw Vantor::SdkNotInitialized, as the SDK does before its start.

#include "consent/AnalyticsConsentSdk.h"
#include "engine/Task.h"
#include "services/AnalyticsBackend.h"

#include <memory>
#include <optional>
#include <string>

namespace Keldrin {

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableInvalid, UnavailableMissing, UnavailableOther };

const char* DependencyStatusName(DependencyStatus status);
std::optional<DependencyStatus> DependencyStatusFromName(std::string_view name);

// Always owned by a shared pointer: a pending check keeps its service alive.
class GeneralAnalyticsService final : public AnalyticsBackend,
                                      public Vantor::AnalyticsConsentSdk,
                                      public std::enable_shared_from_this<GeneralAnalyticsService> {
public:
    explicit GeneralAnalyticsService(std::string path = {}) : AnalyticsBackend("firebase", std::move(path)) {}

    void SetDependencyCheck(double delaySeconds, DependencyStatus status) { _checkDelay = delaySeconds; _checkStatus = status; }
    // Completes on the main thread after the delay with the status; a zero delay completes at once.
    Engine::Task<DependencyStatus> CheckAndFixDependenciesAsync();

    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void SetConsent(bool analyticsStorage, bool adStorage, bool adUserData, bool adPersonalization) override;
    void SetUserId(const std::optional<std::string>& id);

    bool IsCollectionEnabled() const { return _collection; }
    const std::optional<std::string>& UserId() const { return _userId; }
    bool AnalyticsStorageGranted() const { return _analyticsStorage; }
    bool AllSignalsGranted() const { return _consentSet && _analyticsStorage && _adStorage && _adUserData && _adPersonalization; }
    bool AdPersonalizationGranted() const { return _adPersonalization; }
    bool IsConsentSet() const { return _consentSet; }
    bool HasAnswered() const { return _answered; }
    bool AllSignalsDenied() const { return _consentSet && !_analyticsStorage && !_adStorage && !_adUserData && !_adPersonalization; }

private:
    double _checkDelay = 0.0;
    DependencyStatus _checkStatus = DependencyStatus::Available;
    bool _answered = false;                            // The dependency check has answered
    bool _collection = false;
    std::optional<std::string> _userId;
    bool _consentSet = false;
    bool _analyticsStorage = false;
    bool _adStorage = false;
    bool _adUserData = false;
    bool _adPersonalization = false;
};

} // namespace Keldrin
