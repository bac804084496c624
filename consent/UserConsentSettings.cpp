/*
 * Reads the consent settings from JSON and keeps the list of countries that need the CMP form up
 * to date. FromJson starts from the built-in defaults and lets the fields that are present replace
 * them, failing with the field's path on an unknown name or a wrong type; CheckSteps then checks
 * the order of the steps as a separate call. UpdateCountries replaces the CMP list from today's
 * cached copy or a download, and falls back to the cached list, whatever its age, when the
 * download fails. Cache and download share one comma-separated text form, which Split cuts into
 * codes.
 */
#include "consent/UserConsentSettings.h"

#include "consent/AttStep.h"
#include "consent/CmpStep.h"
#include "consent/ConsentDates.h"
#include "consent/ConsentPlatform.h"
#include "consent/GdprStep.h"
#include "consent/InitStep.h"
#include "consent/LookupRequest.h"
#include "consent/SettingsCmpStep.h"
#include "consent/UserConsentManager.h"
#include "engine/Network.h"
#include "engine/SystemInfo.h"

#include <algorithm>
#include <initializer_list>

namespace Vantor {

namespace {

// Lookups compare codes exactly, so they are in lower case here, and the United Kingdom appears as
// both uk and gb so that either code matches.
const std::vector<std::string> BuiltInCmpCountries = {"at", "be", "bg", "hr", "cy", "cz", "dk", "ee", "fi", "fr", "de",
    "gr", "hu", "ie", "it", "lv", "lt", "lu", "mt", "nl", "pl", "pt", "ro", "sk", "si", "es", "se", "uk", "gb", "no", "li",
    "is", "br", "ch"};

// The message carries the resource and the field's path, for example "steps[1].type" names no
// step: Foo. Being noreturn, it can also end MakeStep, which returns nothing on that path.
[[noreturn]] void Fail(const std::string& field, const std::string& problem) {
    throw ConsentSettingsError(std::string("[Orvane User Consent Manager] ") + UserConsentSettings::ResourcePath + ": \"" +
                               field + "\" " + problem);
}

void OnlyKeys(const Engine::Json& object, const std::string& where, std::initializer_list<const char*> keys) {
    if (!object.is_object()) {
        Fail(where, "must be an object");
    }
    for (const auto& [key, value] : object.items()) {
        // Refusing unknown names turns a misspelt field into an error instead of a default that
        // goes unnoticed. At the top level where is empty and the key is reported alone; inside a
        // step it becomes steps[0].key.
        if (std::none_of(keys.begin(), keys.end(), [&](const char* k) { return key == k; })) {
            Fail(where.empty() ? key : where + "." + key, "is not a known field");
        }
    }
}

std::string Text(const Engine::Json& json, const char* key) {
    if (!json.contains(key)) {
        return {};
    }
    if (!json[key].is_string()) {
        Fail(key, "must be a text");
    }
    return json[key].get<std::string>();
}

std::vector<std::string> Codes(const Engine::Json& json, const char* key, const std::vector<std::string>& fallback) {
    // Only a missing key keeps the fallback. An empty list is accepted and replaces it, and then
    // no country matches.
    if (!json.contains(key)) {
        return fallback;
    }
    const auto& list = json[key];
    if (!list.is_array()) {
        Fail(key, "must be a list of country codes");
    }
    std::vector<std::string> codes;
    for (size_t i = 0; i < list.size(); ++i) {
        if (!list[i].is_string()) {
            Fail(std::string(key) + "[" + std::to_string(i) + "]", "must be a text");
        }
        codes.push_back(list[i].get<std::string>());
    }
    return codes;
}

std::unique_ptr<Steps::BaseStep> MakeStep(const Engine::Json& entry, const std::string& where) {
    if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
        Fail(where, "must be an object with a \"type\"");
    }
    std::string type = entry["type"].get<std::string>();
    // Shared by the two ATT types, the only ones with an option. The field names are checked
    // before the value is read, and an absent option means false.
    auto attOption = [&] {
        OnlyKeys(entry, where, {"type", "callAttOnlyOnDemand"});
        if (entry.contains("callAttOnlyOnDemand") && !entry["callAttOnlyOnDemand"].is_boolean()) {
            Fail(where + ".callAttOnlyOnDemand", "must be true or false");
        }
        return entry.value("callAttOnlyOnDemand", false);
    };
    if (type == "AttStep") {
        return std::make_unique<Steps::AttStep>(attOption());
    }
    if (type == "PrewarmedAttStep") {
        return std::make_unique<Steps::PrewarmedAttStep>(attOption());
    }
    OnlyKeys(entry, where, {"type"});
    if (type == "GdprStep") {
        return std::make_unique<Steps::GdprStep>();
    }
    if (type == "CmpStep") {
        return std::make_unique<Steps::CmpStep>();
    }
    if (type == "InitStep") {
        return std::make_unique<Steps::InitStep>();
    }
    if (type == "SettingsCmpStep") {
        return std::make_unique<Steps::SettingsCmpStep>();
    }
    Fail(where + ".type", "names no step: " + type);
}

template <typename T>
std::unique_ptr<T> DirectStep(const Engine::Json& json, const char* key) {
    if (!json.contains(key)) {
        return std::make_unique<T>();
    }
    std::unique_ptr<Steps::BaseStep> step = MakeStep(json[key], key);
    // MakeStep accepts every step type, so the cast checks that this field got its own. A step of
    // another type gives null and fails here while step still owns the object, which is then
    // freed.
    T* typed = dynamic_cast<T*>(step.get());
    if (!typed) {
        Fail(std::string(key) + ".type", "must be " + std::string(T().TypeName()));
    }
    // Ownership moves from the base pointer to the typed one. Without the release both would
    // delete the same step.
    step.release();
    return std::unique_ptr<T>(typed);
}

Engine::SettingsStore& Store() { return ConsentPlatform::Settings(); }

} // namespace

UserConsentSettings::UserConsentSettings()
    : _initStep(std::make_unique<Steps::InitStep>()), _prewarmedAttStep(std::make_unique<Steps::PrewarmedAttStep>()),
      _settingsCmpStep(std::make_unique<Steps::SettingsCmpStep>()), _cmpCountryCodes(BuiltInCmpCountries) {
    // The GDPR list is the CMP list without br, so by default br needs the CMP form but is not
    // counted in the GDPR region.
    _gdprRegionCountryCodes = BuiltInCmpCountries;
    std::erase(_gdprRegionCountryCodes, "br");
}

UserConsentSettings::~UserConsentSettings() = default;

std::unique_ptr<UserConsentSettings> UserConsentSettings::FromJson(const Engine::Json& json) {
    // A new field has to be added to this list as well as read below, or settings that use it are
    // refused.
    OnlyKeys(json, "", {"termsLink", "privacyLink", "termsLinkIos", "privacyLinkIos", "companyName", "companyLogo",
        "companyNameIos", "companyLogoIos", "TermsPrivacyVersion", "headerImage", "popupTemplate", "initStep",
        "prewarmedAttVantorStep", "settingsCmpStep", "steps", "_cmpCountryCodes", "_gdprRegionCountryCodes"});
    auto settings = std::make_unique<UserConsentSettings>();
    settings->_termsLink = Text(json, "termsLink");
    settings->_privacyLink = Text(json, "privacyLink");
    settings->_termsLinkIos = Text(json, "termsLinkIos");
    settings->_privacyLinkIos = Text(json, "privacyLinkIos");
    settings->_companyName = Text(json, "companyName");
    settings->_companyLogo = Text(json, "companyLogo");
    settings->_companyNameIos = Text(json, "companyNameIos");
    settings->_companyLogoIos = Text(json, "companyLogoIos");
    if (json.contains("TermsPrivacyVersion")) {
        try {
            settings->_termsPrivacyVersion = Version::Parse(Text(json, "TermsPrivacyVersion"));
        } catch (const std::invalid_argument& e) {
            Fail("TermsPrivacyVersion", e.what());
        }
    }
    settings->_headerImage = Text(json, "headerImage");
    settings->_popupTemplate = Text(json, "popupTemplate");
    settings->_initStep = DirectStep<Steps::InitStep>(json, "initStep");
    settings->_prewarmedAttStep = DirectStep<Steps::PrewarmedAttStep>(json, "prewarmedAttVantorStep");
    settings->_settingsCmpStep = DirectStep<Steps::SettingsCmpStep>(json, "settingsCmpStep");
    if (json.contains("steps")) {
        if (!json["steps"].is_array()) {
            Fail("steps", "must be a list of steps");
        }
        for (size_t i = 0; i < json["steps"].size(); ++i) {
            settings->_steps.push_back(MakeStep(json["steps"][i], "steps[" + std::to_string(i) + "]"));
        }
    }
    // The present value goes in as the fallback, so settings without this list keep the built-in
    // codes.
    settings->_cmpCountryCodes = Codes(json, "_cmpCountryCodes", settings->_cmpCountryCodes);
    settings->_gdprRegionCountryCodes = Codes(json, "_gdprRegionCountryCodes", settings->_gdprRegionCountryCodes);
    return settings;
}

// One pass gathers the facts, and only the first broken rule is reported. GDPR, CMP, ATT passes;
// with GDPR, ATT, CMP the ATT step is met while cmp is still false, so the error is "ATT step
// should be after CMP step!".
void UserConsentSettings::CheckSteps() const {
    bool gdpr = false, gdprFirst = false, cmp = false, att = false, attAfterCmp = false;
    for (size_t i = 0; i < _steps.size(); ++i) {
        const Steps::BaseStep* step = _steps[i].get();
        if (dynamic_cast<const Steps::GdprStep*>(step)) {
            gdpr = true;
            gdprFirst = gdprFirst || i == 0;
        } else if (dynamic_cast<const Steps::CmpStep*>(step)) {
            cmp = true;
        } else if (dynamic_cast<const Steps::AttStep*>(step)) {
            att = true;
            attAfterCmp = cmp;
        }
    }
    const char* failure = !gdpr          ? "GDPR step is required!"
                          : !gdprFirst   ? "GDPR step should be first!"
                          : !cmp         ? "CMP step is required!"
                          : !att         ? "ATT step is required for IOS 14.5+!"
                          : !attAfterCmp ? "ATT step should be after CMP step!"
                                         : nullptr;
    if (failure) {
        throw std::runtime_error(std::string("[Orvane User Consent Manager] ") + failure);
    }
}

bool UserConsentSettings::IsCmpRequiredForCountry(const std::string& code) const {
    return std::find(_cmpCountryCodes.begin(), _cmpCountryCodes.end(), code) != _cmpCountryCodes.end();
}

bool UserConsentSettings::IsCountryInGdprRegion(const std::string& code) const {
    return std::find(_gdprRegionCountryCodes.begin(), _gdprRegionCountryCodes.end(), code) != _gdprRegionCountryCodes.end();
}

// Keeps empty parts: "at,,be" gives at, an empty entry and be, and an empty text gives one empty
// entry. The last part is added before the loop returns, so the result always has at least one
// entry.
std::vector<std::string> UserConsentSettings::Split(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t comma = text.find(',', start);
        parts.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) {
            return parts;
        }
        start = comma + 1;
    }
}

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

std::string Trim(const std::string& text) {
    size_t begin = 0, end = text.size();
    while (begin < end && IsSpace(text[begin])) {
        ++begin;
    }
    while (end > begin && IsSpace(text[end - 1])) {
        --end;
    }
    return text.substr(begin, end - begin);
}

// A country list is codes of two lower-case letters; an entry may be empty and spaces don't count,
// so a page of another kind (an error page with status 200) is never taken for a list.
bool IsCountryList(const std::string& body) {
    for (const std::string& entry : UserConsentSettings::Split(body)) {
        std::string letters;
        for (char c : entry) {
            if (!IsSpace(c)) {
                letters += c;
            }
        }
        // "at,,be" passes, since an empty entry is allowed, while "AT" fails for its case and
        // "error" for its five letters.
        if (!letters.empty() && !(letters.size() == 2 && letters[0] >= 'a' && letters[0] <= 'z' && letters[1] >= 'a' && letters[1] <= 'z')) {
            return false;
        }
    }
    return true;
}

} // namespace

Engine::Task<void> UserConsentSettings::UpdateCountries() {
    UserConsentManager::Log("Try update CMP countries list.");
    Engine::SettingsStore& store = Store();
    // A list saved today spares the request. Development builds skip this shortcut, so they ask
    // the server on each call while the network is reachable.
    if (!Engine::SystemInfo::IsDevelopmentBuild() && store.HasKey(CountryCodesKey) && store.HasKey(CountryCodesDateKey)) {
        std::string date = store.GetString(CountryCodesDateKey);
        if (Dates::ParseDay(date) && date == Dates::TodayLocal()) {
            _cmpCountryCodes = Split(store.GetString(CountryCodesKey));
            UserConsentManager::Log("Using cached CMP countries list, since last update was today");
            co_return;
        }
    }
    if (!Engine::Network::IsReachable()) {
        UserConsentManager::Log("Can't download CMP countries list, no internet connection, using cached one");
        UseCachedCmpCountriesList();
        co_return;
    }
    // The task is suspended here and uses this object's members afterwards, so the settings must
    // live until the request ends.
    LookupResult result = co_await FetchLookup(ConsentPlatform::Hosts().Regions + "/cmpregions", RequestTimeoutSeconds);
    if (result.TimedOut) {
        UserConsentManager::Log("UpdateCountries: manual timeout");
        UseCachedCmpCountriesList();
        co_return;
    }
    if (!result.Response.IsSuccess()) {
        UserConsentManager::Log("Failed to download CMP countries list: " + result.Response.Error);
        UseCachedCmpCountriesList();
        co_return;
    }
    std::string body = Trim(result.Response.Body);
    if (body.empty()) {
        UserConsentManager::LogWarning("Downloaded CMP countries list is empty");
        UseCachedCmpCountriesList();
        co_return;
    }
    // Checked before _cmpCountryCodes and the cache are written, so a refused body leaves the last
    // good list stored.
    if (!IsCountryList(body)) {
        UserConsentManager::LogWarning("Downloaded CMP countries list is not a list of country codes");
        UseCachedCmpCountriesList();
        co_return;
    }
    _cmpCountryCodes = Split(body);
    UserConsentManager::Log("Using downloaded country list: " + body);
    // The codes and the day are stored only after a good download, so a failed one is tried again
    // at the next call, even on the same day.
    store.SetString(CountryCodesKey, body);
    store.SetString(CountryCodesDateKey, Dates::TodayLocal());
    store.Save();
    UserConsentManager::Log("CMP countries list updated and saved to " + store.Name());
}

// Takes the saved list whatever its age, since the date is not looked at. With nothing saved the
// list in use stays as it is: the built-in codes or those the settings gave.
void UserConsentSettings::UseCachedCmpCountriesList() {
    Engine::SettingsStore& store = Store();
    if (!store.HasKey(CountryCodesKey)) {
        UserConsentManager::Log("Using built-in CMP countries list");
        return;
    }
    std::string text = store.GetString(CountryCodesKey);
    _cmpCountryCodes = Split(text);
    UserConsentManager::Log("Using cached CMP countries list from " + store.Name() + ": " + text);
}

} // namespace Vantor
