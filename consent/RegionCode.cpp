/*
 * Get answers from the settings store when today's code is already there, and otherwise goes
 * through Fetch, which makes the request and checks the reply in stages: time-out, status, empty
 * body, JSON, country field. Each failed stage logs its reason and falls back to the stored code,
 * so callers get an older code or none instead of an error. Get alone writes the store.
 */
#include "consent/RegionCode.h"

#include "consent/ConsentDates.h"
#include "consent/ConsentPlatform.h"
#include "consent/LookupRequest.h"
#include "consent/UserConsentManager.h"
#include "engine/Resources.h"
#include "engine/SystemInfo.h"

#include <algorithm>
#include <cctype>

namespace Vantor::RegionUtility::Runtime {

namespace {

Engine::SettingsStore& Store() { return ConsentPlatform::Settings(); }

// True for an empty text too, as all_of holds on an empty range. The unsigned char parameter keeps
// bytes above 127 from reaching isspace as negative values, which is undefined.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// Brings a reply such as " DE\n" to "de". Only A to Z are lowered, so the lowering does not depend
// on the locale.
std::string TrimLower(const std::string& text) {
    size_t begin = 0, end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) {
        ++begin;
    }
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) {
        --end;
    }
    std::string code = text.substr(begin, end - begin);
    for (char& c : code) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return code;
}

// A null response is logged as status 0 with an empty preview, and an empty error text as
// "unknown".
void LogFailure(const char* reason, const Engine::HttpResponse* response, const std::string& url) {
    std::string error = response && !response->Error.empty() ? response->Error : "unknown";
    UserConsentManager::Log(std::string("GeoIP failure. reason=") + reason + " url=" + url +
                            " http=" + std::to_string(response ? response->Status : 0) + " error=" + error +
                            " bodyPreview=" + RegionCode::BodyPreview(response ? std::optional(response->Body) : std::nullopt));
}

} // namespace

std::string RegionCode::GeoIpUrl() { return ConsentPlatform::Hosts().GeoIp + "/mycountry"; }

std::optional<std::string> RegionCode::Cached() {
    if (!Store().HasKey(PrefKey)) {
        return std::nullopt;
    }
    return Store().GetString(PrefKey);
}

void RegionCode::ClearCache() { Store().DeleteKey(PrefKey); }

std::string RegionCode::BodyPreview(const std::optional<std::string>& body) {
    if (!body || body->empty()) {
        return "<empty>";
    }
    // Line breaks become spaces so that a preview stays on one log line. A body of 450 bytes is
    // cut to 300 plus "...", giving 303.
    std::string text = *body;
    std::replace(text.begin(), text.end(), '\r', ' ');
    std::replace(text.begin(), text.end(), '\n', ' ');
    if (text.size() > LogBodyPreviewChars) {
        text = text.substr(0, LogBodyPreviewChars) + "...";
    }
    return text;
}

Engine::Task<std::optional<std::string>> RegionCode::Get() {
    Engine::SettingsStore& store = Store();
    // Development builds skip the stored code and fetch on each call.
    if (!Engine::SystemInfo::IsDevelopmentBuild() && store.HasKey(PrefKey)) {
        if (store.HasKey(DateKey)) {
            std::string date = store.GetString(DateKey);
            // Compares calendar days in local time, not elapsed hours: a code saved at 23:50 is
            // fetched again at 00:10. A date that does not parse also leads to a fetch.
            if (Dates::ParseDay(date) && date == Dates::TodayLocal()) {
                UserConsentManager::Log("Not fetching geoip, since last successful fetch was less than 1 day ago.");
                co_return store.GetString(PrefKey);
            }
        } else {
            UserConsentManager::Log("No date saved for last successful geoip fetch.");
        }
    }
    std::optional<std::string> code = co_await Fetch();
    // Only a two-character code is stored. A reply of "deu" still goes back to the caller but
    // leaves the stored values alone.
    if (IsValid(code)) {
        store.SetString(PrefKey, *code);
        store.SetString(DateKey, Dates::TodayLocal());
        store.Save();
    }
    co_return code;
}

Engine::Task<std::optional<std::string>> RegionCode::Fetch() {
    std::string url = GeoIpUrl();
    try {
        LookupResult result = co_await FetchLookup(url, RequestTimeoutSeconds);
        const Engine::HttpResponse& response = result.Response;
        if (result.TimedOut) {
            LogFailure("timeout", &response, url);
            co_return Cached();
        }
        if (!response.IsSuccess()) {
            LogFailure("request_failed", &response, url);
            co_return Cached();
        }
        if (IsBlank(response.Body)) {
            LogFailure("empty_body", &response, url);
            co_return Cached();
        }
        GeoIpResponse reply;
        try {
            Engine::Json json = Engine::Resources::ParseJson(response.Body, url);
            if (!json.is_object()) {
                throw std::runtime_error("the reply is not a JSON object");
            }
            // A missing or null field leaves the optional empty, so it is reported below as a
            // missing code and not as a parse error.
            if (json.contains("country_code") && !json["country_code"].is_null()) {
                reply.country_code = json["country_code"].get<std::string>();
            }
        } catch (const std::exception& e) {
            UserConsentManager::LogError("GeoIP parse error. url=" + url + " msg=" + e.what() + " bodyPreview=" + BodyPreview(response.Body));
            co_return Cached();
        }
        if (!reply.country_code || IsBlank(*reply.country_code)) {
            UserConsentManager::LogError("GeoIP missing country_code. url=" + url + " http=" + std::to_string(response.Status) +
                                         " bodyPreview=" + BodyPreview(response.Body));
            co_return Cached();
        }
        co_return TrimLower(*reply.country_code);
    } catch (const std::exception& e) {
        UserConsentManager::LogError("GeoIP request exception. url=" + url + " msg=" + e.what());
    }
    // Reached only after the outer catch, since each path through the try block returns by itself.
    co_return Cached();
}

} // namespace Vantor::RegionUtility::Runtime
