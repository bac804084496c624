/*
 * Holds the latest collection, consent and user-id values in memory and appends a JSON line for
 * each accepted call. The dependency check opens the gate for collection and consent, while user
 * ids and events are written at any time.
 */
#include "services/GeneralAnalyticsService.h"

namespace Keldrin {

namespace {
// Indexed by the enum's value in both directions, so the order must match DependencyStatus; a new
// status needs its name at the same position.
constexpr const char* StatusNames[] = {"Available", "UnavailableDisabled", "UnavailableInvalid", "UnavailableMissing", "UnavailableOther"};
}

const char* DependencyStatusName(DependencyStatus status) { return StatusNames[static_cast<int>(status)]; }

std::optional<DependencyStatus> DependencyStatusFromName(std::string_view name) {
    for (int i = 0; i < static_cast<int>(std::size(StatusNames)); ++i) {
        if (name == StatusNames[i]) {
            return static_cast<DependencyStatus>(i);
        }
    }
    return std::nullopt;
}

Engine::Task<DependencyStatus> GeneralAnalyticsService::CheckAndFixDependenciesAsync() {
    // Held by the coroutine across the delay, so the members used after it are still alive.
    auto self = shared_from_this();
    // Copied before the wait, so a SetDependencyCheck call during the delay does not change this
    // answer.
    DependencyStatus status = _checkStatus;
    _file.Append(Engine::Json{{"type", "dependency_check"}, {"delay", _checkDelay}});
    if (_checkDelay > 0.0) {
        co_await Engine::Tasks::DelayRealtime(_checkDelay);
    }
    // Set for an unavailable status too: it is the answer, not its success, that stops the calls
    // below from throwing.
    self->_answered = true;
    self->_file.Append(Engine::Json{{"type", "dependency_status"}, {"status", DependencyStatusName(status)}});
    co_return status;
}

void GeneralAnalyticsService::SetAnalyticsCollectionEnabled(bool enabled) {
    if (!_answered) {
        throw Vantor::SdkNotInitialized();
    }
    _collection = enabled;
    _file.Append(Engine::Json{{"type", "collection"}, {"enabled", enabled}});
}

void GeneralAnalyticsService::SetConsent(bool analyticsStorage, bool adStorage, bool adUserData, bool adPersonalization) {
    if (!_answered) {
        throw Vantor::SdkNotInitialized();
    }
    _consentSet = true;
    _analyticsStorage = analyticsStorage;
    _adStorage = adStorage;
    _adUserData = adUserData;
    _adPersonalization = adPersonalization;
    _file.Append(Engine::Json{{"type", "consent"}, {"analytics_storage", analyticsStorage}, {"ad_storage", adStorage},
        {"ad_user_data", adUserData}, {"ad_personalization", adPersonalization}});
}

void GeneralAnalyticsService::SetUserId(const std::optional<std::string>& id) {
    _userId = id;
    // A cleared id is written as JSON null, which keeps it distinct from an empty text.
    _file.Append(Engine::Json{{"type", "user_id"}, {"id", id ? Engine::Json(*id) : Engine::Json()}});
}

void GeneralAnalyticsService::LogEvent(std::string_view name) { _file.Append({{"type", "event"}, {"event", name}}); }

void GeneralAnalyticsService::LogEvent(std::string_view name, std::span<const FirebaseParameter> parameters) {
    Engine::Json list = Engine::Json::array();
    for (const FirebaseParameter& p : parameters) {
        Engine::Json entry = {{"name", p.Name}};
        if (const auto* i = std::get_if<int64_t>(&p.Value)) {
            entry["long"] = *i;
        } else if (const auto* d = std::get_if<double>(&p.Value)) {
            entry["double"] = *d;
        } else {
            // With integer and double ruled out, text is the one alternative left, so this get
            // cannot throw for a variant that holds a value.
            entry["string"] = std::get<std::string>(p.Value);
        }
        list.push_back(std::move(entry));
    }
    _file.Append({{"type", "event"}, {"event", name}, {"parameters", std::move(list)}});
}

} // namespace Keldrin
