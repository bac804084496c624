#pragma once
// The general analytics service as the desktop stands it in: a dependency check that answers after
// a settable delay (real time) with a settable status, collection on or off, the user id, the four
// consent signals and the events it receives, all written to its JSON-lines file. Until the check
// has answered, consent and collection calls throw Vantor::SdkNotInitialized, as the SDK does
// before its start.

#include "consent/AnalyticsConsentSdk.h"
#include "engine/Task.h"
#include "services/JsonLinesFile.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace Keldrin {

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableInvalid, UnavailableMissing, UnavailableOther };

const char* DependencyStatusName(DependencyStatus status);
std::optional<DependencyStatus> DependencyStatusFromName(std::string_view name);

// A parameter as the service takes it: an integer, a floating-point number or a text.
struct FirebaseParameter {
    std::string Name;
    std::variant<int64_t, double, std::string> Value;
};

// Standard event and parameter names of the service.
struct FirebaseNames {
    static constexpr const char* EventPurchase = "purchase";
    static constexpr const char* EventAdImpression = "ad_impression";
    static constexpr const char* ParameterCurrency = "currency";
    static constexpr const char* ParameterValue = "value";
    static constexpr const char* ParameterLocation = "location";
    static constexpr const char* ParameterAdPlatform = "ad_platform";
    static constexpr const char* ParameterAdSource = "ad_source";
    static constexpr const char* ParameterAdUnitName = "ad_unit_name";
    static constexpr const char* ParameterAdFormat = "ad_format";
};

// Always owned by a shared pointer: a pending check keeps its service alive.
class GeneralAnalyticsService final : public Vantor::AnalyticsConsentSdk,
                                      public std::enable_shared_from_this<GeneralAnalyticsService> {
public:
    explicit GeneralAnalyticsService(std::string path = {}) : _file(std::move(path)) {}

    void SetDependencyCheck(double delaySeconds, DependencyStatus status) { _checkDelay = delaySeconds; _checkStatus = status; }
    // Completes on the main thread after the delay with the status; a zero delay completes at once.
    Engine::Task<DependencyStatus> CheckAndFixDependenciesAsync();

    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void SetConsent(bool analyticsStorage, bool adStorage, bool adUserData, bool adPersonalization) override;
    void SetUserId(const std::optional<std::string>& id);
    void LogEvent(std::string_view name);                                              // A name-only event
    void LogEvent(std::string_view name, std::span<const FirebaseParameter> parameters);

    bool IsCollectionEnabled() const { return _collection; }
    const std::optional<std::string>& UserId() const { return _userId; }
    bool AnalyticsStorageGranted() const { return _analyticsStorage; }
    bool AllSignalsGranted() const { return _consentSet && _analyticsStorage && _adStorage && _adUserData && _adPersonalization; }
    bool AdPersonalizationGranted() const { return _adPersonalization; }
    bool IsConsentSet() const { return _consentSet; }
    bool HasAnswered() const { return _answered; }
    bool AllSignalsDenied() const { return _consentSet && !_analyticsStorage && !_adStorage && !_adUserData && !_adPersonalization; }
    const JsonLinesFile& File() const { return _file; }

private:
    JsonLinesFile _file;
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
