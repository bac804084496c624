#include "services/Analytics.h"

#include "engine/Log.h"
#include "services/AnalyticsEnumNames.h"
#include "services/AppsFlyerAnalyticsServiceImplementor.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <cxxabi.h>
#include <deque>
#include <map>
#include <mutex>
#include <stdexcept>
#include <typeinfo>

namespace Keldrin {

namespace {

// What the crash reporter keeps in memory for the next report; any thread.
struct CrashState {
    std::mutex mutex;
    std::deque<std::string> lines;
    std::vector<std::string> reports;
    std::string currentFloor;   // Assigned in place: a floor's text reuses the buffer of the one before
};

CrashState& Crash() {
    static CrashState state;
    return state;
}

struct State {
    AnalyticsServices services = AnalyticsServices::InMemory();
    std::unique_ptr<FirebaseAnalyticsBackend> firebase = std::make_unique<FirebaseAnalyticsBackend>();
    std::unique_ptr<AppMetricaAnalyticsBackend> appMetrica = std::make_unique<AppMetricaAnalyticsBackend>();
    std::array<IAnalyticsBackend*, 2> backends{firebase.get(), appMetrica.get()};
    std::function<bool()> reachable;
};

State& Current() {
    static State state;
    return state;
}

std::string TypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool Connection() {
    const auto& reachable = Current().reachable;
    return reachable ? reachable() : true;
}

// An event of the mobile backend only.
void SendAppMetrica(std::string_view name, std::initializer_list<AnalyticsParameter> parameters) {
    Analytics::AppMetrica().LogEvent(name, std::span<const AnalyticsParameter>(parameters.begin(), parameters.size()));
}

std::string Text(std::string_view text) { return std::string(text); }

} // namespace

AnalyticsServices AnalyticsServices::InMemory() {
    return {std::make_shared<MobileAnalyticsService>(), std::make_shared<GeneralAnalyticsService>(), std::make_shared<FacebookSdk>(),
        std::make_shared<AttributionSdk>(), std::make_shared<CrashReporter>()};
}

void Analytics::SetServices(AnalyticsServices services) {
    State& s = Current();
    AnalyticsServices fallback = AnalyticsServices::InMemory();
    s.services.AppMetrica = services.AppMetrica ? std::move(services.AppMetrica) : fallback.AppMetrica;
    s.services.Firebase = services.Firebase ? std::move(services.Firebase) : fallback.Firebase;
    s.services.Facebook = services.Facebook ? std::move(services.Facebook) : fallback.Facebook;
    s.services.Attribution = services.Attribution ? std::move(services.Attribution) : fallback.Attribution;
    {
        std::lock_guard lock(Crash().mutex);
        s.services.Crashes = services.Crashes ? std::move(services.Crashes) : fallback.Crashes;
    }
    s.firebase = std::make_unique<FirebaseAnalyticsBackend>();
    s.appMetrica = std::make_unique<AppMetricaAnalyticsBackend>();
    s.backends = {s.firebase.get(), s.appMetrica.get()};
    FacebookActivation::Reset();
}

const AnalyticsServices& Analytics::Services() { return Current().services; }
FirebaseAnalyticsBackend& Analytics::Firebase() { return *Current().firebase; }
AppMetricaAnalyticsBackend& Analytics::AppMetrica() { return *Current().appMetrica; }
void Analytics::SetConnection(std::function<bool()> reachable) { Current().reachable = std::move(reachable); }

void Analytics::SendEvent(std::string_view e, std::span<const AnalyticsValue> nameValuePairs) {
    if (nameValuePairs.size() % 2 != 0) {
        throw std::invalid_argument("Analytics parameters must be name-value pairs: " + std::string(e));
    }
    std::vector<AnalyticsParameter> pairs;
    pairs.reserve(nameValuePairs.size() / 2);
    for (size_t i = 0; i < nameValuePairs.size(); i += 2) {
        const auto* name = std::get_if<std::string>(&nameValuePairs[i]);
        if (!name) {
            throw std::invalid_argument("Analytics parameter names must be texts: " + std::string(e));
        }
        pairs.push_back({*name, nameValuePairs[i + 1]});
    }
    for (IAnalyticsBackend* backend : Current().backends) {
        backend->LogEvent(e, pairs);
    }
}

void Analytics::SendEvent(std::string_view e, std::initializer_list<AnalyticsValue> nameValuePairs) {
    SendEvent(e, std::span<const AnalyticsValue>(nameValuePairs.begin(), nameValuePairs.size()));
}

void Analytics::FirebaseLoaded() { Firebase().MarkReady(); }
void Analytics::AppMetricaLoaded() { AppMetrica().MarkReady(); }
void Analytics::Init() { FacebookActivation::Activate(); }
void Analytics::Resume() { FacebookActivation::Activate(); }

void FacebookActivation::Activate() {
    FacebookSdk& sdk = *Analytics::Services().Facebook;
    if (sdk.IsInitialized()) {
        sdk.ActivateApp();
        return;
    }
    if (_isInitCalled) {
        return;
    }
    _isInitCalled = true;
    sdk.Init([sdk = Analytics::Services().Facebook] {
        _isInitCalled = false;
        sdk->ActivateApp();
    });
}

std::string Analytics::RevenueText(double value) {
    char text[40];
    char* end = std::to_chars(text, text + sizeof(text), value).ptr;
    return std::string(text, end);
}

void Analytics::AdRevenuePaid(const std::string& adUnit, const std::string& currency, const std::string& networkName, double value,
    const std::string& location, const std::string& adformat, const std::string& placement) {
    using F = FirebaseNames;
    Firebase().LogEvent(F::EventPurchase, std::vector<FirebaseParameter>{{"adUnitIdentifier", adUnit}, {F::ParameterCurrency, currency},
        {"networkName", networkName}, {F::ParameterValue, value}, {F::ParameterLocation, location}});
    Firebase().LogEvent(F::EventAdImpression, std::vector<FirebaseParameter>{{F::ParameterAdPlatform, std::string("AppLovin")},
        {F::ParameterAdSource, networkName}, {F::ParameterAdUnitName, adUnit}, {F::ParameterAdFormat, adformat},
        {F::ParameterValue, value}, {F::ParameterCurrency, currency}});
    std::map<std::string, std::string> data = {{"adUnitIdentifier", adUnit}, {"currency", currency}, {"networkName", networkName},
        {"value", RevenueText(value)}, {"location", location}, {"country", location}, {"ad_unit", adUnit}, {"ad_type", adformat},
        {"placement", placement}, {"af_quantity", "1"}};
    AppsFlyerAnalyticsServiceImplementor::SendAdRevenue(std::move(data));
}

void Analytics::EndOfTheLevel(int level, std::string_view location) {
    SendEvent(EventFloorWasBuilt, {ParamLevel, level, ParamLocation, Text(location)});
}

void Analytics::UpgradeFloorType(int index, UpgradeSource source) {
    SendEvent(EventFloorWasUpgraded, {ParamFloorType, index, ParamSource, AnalyticsEnumNames::ToAnalyticsName(source)});
}

void Analytics::FirstOpen(int index) { SendEvent(EventNewTypeOfFloor, {ParamFloorType, index}); }
void Analytics::PressSpeedButton() { SendEvent(EventUserClicksSpeedButton); }

void Analytics::SpeedShown(bool isConfirmed, bool isFree) {
    if (isFree) {
        SendEvent(EventFreeSpeedButton);
    } else {
        SendEvent(EventUserAcceptedSpeedButton, {ParamIsAccepted, isConfirmed});
    }
}

void Analytics::BonusShown(std::string_view floor, bool isConfirmed, bool isFree, bool isSpeed, int level, int levelsCount) {
    if (isFree) {
        SendEvent(EventFreeChest);
        return;
    }
    SendEvent(EventBonusFloor, {ParamFloor, Text(floor), ParamIsAccepted, isConfirmed, ParamIsSpeed, isSpeed, ParamLevel, level,
        ParamFloorsCount, levelsCount});
}

void Analytics::BonusShown(std::string_view floor, bool isConfirmed, bool isFree, bool isSpeed, int level, int levelsCount, bool skipped,
    bool firstTime) {
    if (isFree) {
        SendEvent(EventFreeChest);
        return;
    }
    SendEvent(EventBonusFloor, {ParamFloor, Text(floor), ParamIsAccepted, isConfirmed, ParamIsSpeed, isSpeed, ParamLevel, level,
        ParamFloorsCount, levelsCount, ParamSkipped, skipped, ParamFirstTime, firstTime});
}

void Analytics::TutorialStart(int step) { SendEvent(EventTutorialStepStarted, {ParamTutorialStep, step}); }
void Analytics::TutorialStep(int step) { SendEvent(EventTutorialStepCompleted, {ParamTutorialStep, step}); }

void Analytics::AddToQueue(int index, AddToQueueSource source) {
    SendEvent(EventAddToQueue, {ParamFloorType, index, ParamSource, AnalyticsEnumNames::ToAnalyticsName(source)});
}

void Analytics::OpenBuildMenu(int level) { SendEvent(EventOpenBuildMenu, {ParamLevel, level}); }
void Analytics::OpenUpgradesMenu(int level) { SendEvent(EventOpenUpgradeMenu, {ParamLevel, level}); }
void Analytics::Initialization() { SendEvent(EventInitialize); }
void Analytics::BonusChestFalled() { SendEvent(EventBonusChestFalled); }
void Analytics::BonusChestClicked() { SendEvent(EventBonusChestClicked); }

void Analytics::OpenedFromNotification(std::string_view identifier) {
    SendEvent(EventOpenedFromNotification, {ParamNotificationId, Text(identifier)});
}

void Analytics::DroneShown(bool isConfirmed, bool free, bool isSpeed) {
    if (free) {
        SendEvent(EventFreeDrone);
    } else {
        SendEvent(EventUserAcceptedDrone, {ParamIsAccepted, isConfirmed, ParamIsSpeed, isSpeed});
    }
}

void Analytics::PolicyClicked() { SendEvent(EventPolicyClicked, {ParamIsLongClick, false}); }
void Analytics::SendClickDiscord() { SendEvent(EventDiscordClicked); }

void Analytics::OddBonusFloorShown(bool isConfirmed, NextFloorType type) {
    SendEvent(EventOddShown, {ParamIsAccepted, isConfirmed, ParamLayout, AnalyticsEnumNames::ToAnalyticsName(type)});
}

void Analytics::SendStartTapChallenge() { SendEvent(EventStartTapChallenge); }

void Analytics::SendEndTapChallenge(bool win, float time, bool isAccepted, float tapsPerSecond, std::string_view characterName) {
    SendEvent(EventEndTapChallenge, {ParamWin, win, ParamTime, time, ParamIsAccepted, isAccepted, ParamTapsPerSecond, tapsPerSecond,
        ParamCharacter, Text(characterName)});
}

void Analytics::SendClickOfflineX3() { SendEvent(EventOfflineClickWatchAd); }

void Analytics::SendOfflineAdResult(OfflineProgress::ClickAction action) {
    SendEvent(EventOfflineAdWatch, {ParamAction, AnalyticsEnumNames::ToAnalyticsName(action)});
}

void Analytics::SendHoldManager(bool isAccepted) { SendEvent(EventHoldManager, {ParamIsAccepted, isAccepted}); }
void Analytics::SendAppLifetimePause() { SendEvent(EventAppLifetime, {ParamEvent, Text("pause")}); }
void Analytics::SendAppLifetimeResume() { SendEvent(EventAppLifetime, {ParamEvent, Text("resume")}); }
void Analytics::SendAppLifetimeQuit() { SendEvent(EventAppLifetime, {ParamEvent, Text("quit")}); }
void Analytics::SendDoubleMoneyAppended(bool isEnabled) { SendEvent(EventDoubleMoney, {ParamIsAppended, isEnabled}); }

void Analytics::SendLang(std::string_view systemLanguage, std::string_view choosenLanguage) {
    SendEvent(EventLanguage, {ParamSystemLanguage, Text(systemLanguage), ParamChoosenLanguage, Text(choosenLanguage)});
    SendCurrentLanguage(systemLanguage);
}

void Analytics::SendTurnQuality(std::string_view quality) { SendEvent(EventQualitySet, {ParamQuality, Text(quality)}); }
void Analytics::SendMapButtonClick() { SendEvent(EventMapButtonClick); }
void Analytics::SendCharacterButtonClick() { SendEvent(EventCharacterButtonClick); }
void Analytics::SendHardCurrency(int hard) { SendEvent(EventHardCurrency, {ParamNumber, hard}); }

void Analytics::SendLowFPS(int fps, float fpsTime, int framesCount, int lowFramesCount) {
    SendEvent(EventLowFps, {ParamFps, fps, ParamFpsTime, fpsTime, ParamFrames, framesCount, ParamLowFrames, lowFramesCount});
}

void Analytics::SendGoodFPS(int fps, float fpsTime, int framesCount, int lowFramesCount) {
    SendEvent(EventGoodFps, {ParamFps, fps, ParamFpsTime, fpsTime, ParamFrames, framesCount, ParamLowFrames, lowFramesCount});
}

void Analytics::SendOpenedShop(Shop::ScrollToPlace place) {
    SendEvent(EventShopOpened, {ParamPlace, AnalyticsEnumNames::ToAnalyticsName(place)});
}

void Analytics::SendUserBoughtCoins(int index) { SendEvent(EventBoughtInstantCoins, {ParamPackIndex, index}); }
void Analytics::SendUserBoughtInstantFloors(int index) { SendEvent(EventBoughtInstantFloors, {ParamPackIndex, index}); }
void Analytics::SendUserBoughtBooster(int index) { SendEvent(EventBoughtBooster, {ParamPackIndex, index}); }

void Analytics::SendNewTask(TaskType type, int level) {
    SendEvent(EventTaskNew, {ParamLevel, level, ParamTaskType, AnalyticsEnumNames::ToAnalyticsName(type)});
}

void Analytics::SendTaskCompleted(TaskType type, int level) {
    SendEvent(EventTaskCompleted, {ParamLevel, level, ParamTaskType, AnalyticsEnumNames::ToAnalyticsName(type)});
}

void Analytics::SendTaskClaimed(TaskType type, int level) {
    SendEvent(EventTaskClaimed, {ParamLevel, level, ParamTaskType, AnalyticsEnumNames::ToAnalyticsName(type)});
}

void Analytics::SendShowTasksPopup() { SendEvent(EventTaskPopupShow); }
void Analytics::SendHideTasksPopup() { SendEvent(EventTaskPopupHide); }

void Analytics::SendOnAdLoadFailed(std::string_view adType, std::string_view networkName, int errorCode) {
    SendEvent(EventAdLoadFailed, {ParamAdType, Text(adType), ParamNetworkName, Text(networkName), ParamErrorCode, errorCode});
}

void Analytics::SendCreateTournament(int levelsCount) { SendEvent(EventCreateTournament, {ParamFloorsCount, levelsCount}); }
void Analytics::SendEndTournament(int place, int floors) { SendEvent(EventEndTournament, {ParamPlace, place, ParamFloorsBuilt, floors}); }
void Analytics::SendTournamentClicked(bool isEnded) { SendEvent(EventTournamentClicked, {ParamIsEnded, isEnded}); }

void Analytics::SendVideoAdsAvailable(std::string_view type, AdPlacement placement, bool isLoaded) {
    SendAppMetrica(EventVideoAdsAvailable, {{ParamAdType, Text(type)}, {ParamPlacement, Lower(AnalyticsEnumNames::ToAnalyticsName(placement))},
        {ParamResult, Text(isLoaded ? "success" : "not_available")}, {ParamConnection, Connection()}});
}

void Analytics::SendVideoAdsStarted(std::string_view type, AdPlacement placement, bool isStarted) {
    SendAppMetrica(EventVideoAdsStarted, {{ParamAdType, Text(type)}, {ParamPlacement, Lower(AnalyticsEnumNames::ToAnalyticsName(placement))},
        {ParamResult, Text(isStarted ? "start" : "cancel")}, {ParamConnection, Connection()}});
}

void Analytics::SendVideoAdsWatch(std::string_view type, AdPlacement placement, bool isFinished, bool isClicked) {
    const char* result = !isFinished ? "canceled" : isClicked ? "clicked" : "watched";
    SendAppMetrica(EventVideoAdsWatch, {{ParamAdType, Text(type)}, {ParamPlacement, Lower(AnalyticsEnumNames::ToAnalyticsName(placement))},
        {ParamResult, Text(result)}, {ParamConnection, Connection()}});
}

void Analytics::SendLevelStart(int level, std::string_view location) {
    SendAppMetrica(EventLevelStart, {{ParamLevel, level}, {ParamLocation, Text(location)}});
    AppMetrica().Flush();
}

void Analytics::SendLevelFinish(int level, int time, std::string_view location) {
    SendAppMetrica(EventLevelFinish, {{ParamLevel, level}, {ParamTime, time}, {ParamLocation, Text(location)}});
    AppMetrica().Flush();
}

std::string Analytics::ExceptionText(const std::exception& e) { return TypeName(typeid(e)) + ": " + e.what(); }

std::string Analytics::ExceptionText(std::exception_ptr e) {
    try {
        if (e) {
            std::rethrow_exception(e);
        }
    } catch (const std::exception& ex) {
        return ExceptionText(ex);
    } catch (...) {
        return "unknown exception";
    }
    return "no exception";
}

void Analytics::LogCrashlytics(std::string_view message) {
    CrashState& s = Crash();
    {
        std::lock_guard lock(s.mutex);
        s.lines.emplace_back(message);
        if (s.lines.size() > MaxCrashLogLines) {
            s.lines.pop_front();
        }
        Current().services.Crashes->Log(message);
    }
    Engine::Log::Debug("[Crashlytics] " + std::string(message));
}

void Analytics::SendCrash(const std::exception& e) {
    std::string text = ExceptionText(e);
    {
        std::lock_guard lock(Crash().mutex);
        Crash().reports.push_back(text);
        Current().services.Crashes->RecordException(TypeName(typeid(e)), e.what());
    }
    LogCrashlytics(text);
}

void Analytics::SendCrash(std::exception_ptr e) {
    try {
        if (e) {
            std::rethrow_exception(e);
        }
    } catch (const std::exception& ex) {
        SendCrash(ex);
    } catch (...) {
        SendCrash(std::runtime_error("unknown exception"));
    }
}

void Analytics::SendCrashlyticsEvent(std::string_view name, std::string_view value) {
    std::lock_guard lock(Crash().mutex);
    Current().services.Crashes->SetCustomKey(name, value);
}

void Analytics::SendCurrentFloor(std::string_view floor) {
    {
        CrashState& s = Crash();
        std::lock_guard lock(s.mutex);
        s.currentFloor.assign(floor);
    }
    SendCrashlyticsEvent(KeyCurrentFloor, floor);
}

void Analytics::SendCurrentFloorNumber(std::string_view number) { SendCrashlyticsEvent(KeyCurrentFloorNumber, number); }
void Analytics::SendCurrentBonusFloorInfo(std::string_view info) { SendCrashlyticsEvent(KeyCurrentBonusFloorInfo, info); }
void Analytics::SendCurrentLanguage(std::string_view lang) { SendCrashlyticsEvent(KeyLanguage, lang); }

std::vector<std::string> Analytics::CrashLog() {
    std::lock_guard lock(Crash().mutex);
    return {Crash().lines.begin(), Crash().lines.end()};
}

std::vector<std::string> Analytics::CrashReports() {
    std::lock_guard lock(Crash().mutex);
    return Crash().reports;
}

void Analytics::ClearCrashLog() {
    std::lock_guard lock(Crash().mutex);
    Crash().lines.clear();
    Crash().reports.clear();
}

std::string Analytics::CurrentFloor() {
    std::lock_guard lock(Crash().mutex);
    return Crash().currentFloor;
}

} // namespace Keldrin
