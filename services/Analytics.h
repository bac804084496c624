#pragma once
// The analytics facade: one sender per game event to the two analytics backends (each waiting for
// its service), ad revenue, the start-up hooks of the other services, and crash reports and keys.

#include "core/Localization.h"
#include "features/NextFloorType.h"
#include "features/TaskType.h"
#include "services/AdPlacement.h"
#include "services/AppMetricaAnalyticsBackend.h"
#include "services/AttributionSdk.h"
#include "services/CrashReporter.h"
#include "services/FacebookSdk.h"
#include "services/FirebaseAnalyticsBackend.h"
#include "services/GeneralAnalyticsService.h"
#include "services/MobileAnalyticsService.h"
#include "tower/AddToQueueSource.h"
#include "tower/UpgradeSource.h"
#include "ui/OfflineProgress.h"
#include "ui/Shop.h"

#include <array>
#include <exception>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Keldrin {

// The outside services the backends and hooks talk to; the desktop installs file-writing stand-ins.
struct AnalyticsServices {
    std::shared_ptr<MobileAnalyticsService> AppMetrica;
    std::shared_ptr<GeneralAnalyticsService> Firebase;
    std::shared_ptr<FacebookSdk> Facebook;
    std::shared_ptr<AttributionSdk> Attribution;
    std::shared_ptr<CrashReporter> Crashes;
    static AnalyticsServices InMemory();                            // Each kept in memory only
};

class Analytics {
public:
    // Events
    static constexpr const char* EventFloorWasBuilt = "floor_was_built";
    static constexpr const char* EventFloorWasUpgraded = "floor_was_upgraded";
    static constexpr const char* EventNewTypeOfFloor = "new_type_of_floor";
    static constexpr const char* EventUserClicksSpeedButton = "user_clicks_speed_button";
    static constexpr const char* EventFreeSpeedButton = "free_speed_button";
    static constexpr const char* EventUserAcceptedSpeedButton = "user_accepted_speed_button";
    static constexpr const char* EventFreeChest = "free_chest";
    static constexpr const char* EventBonusFloor = "bonus_floor";
    static constexpr const char* EventTutorialStepStarted = "tutorial_step_started";
    static constexpr const char* EventTutorialStepCompleted = "tutorial_step_completed";
    static constexpr const char* EventAddToQueue = "add_to_queue";
    static constexpr const char* EventOpenBuildMenu = "open_build_menu";
    static constexpr const char* EventOpenUpgradeMenu = "open_upgrade_menu";
    static constexpr const char* EventInitialize = "initialize";
    static constexpr const char* EventBonusChestFalled = "bonus_chest_falled";
    static constexpr const char* EventBonusChestClicked = "bonus_chest_clicked";
    static constexpr const char* EventOpenedFromNotification = "opened_from_notification";
    static constexpr const char* EventFreeDrone = "free_drone";
    static constexpr const char* EventUserAcceptedDrone = "user_accepted_drone";
    static constexpr const char* EventPolicyClicked = "policy_clicked";
    static constexpr const char* EventDiscordClicked = "discord_clicked";
    static constexpr const char* EventOddShown = "odd_shown";
    static constexpr const char* EventStartTapChallenge = "start_tap_challenge";
    static constexpr const char* EventEndTapChallenge = "end_tap_challenge";
    static constexpr const char* EventOfflineClickWatchAd = "offline_click_watch_ad";
    static constexpr const char* EventOfflineAdWatch = "offline_ad_watch";
    static constexpr const char* EventHoldManager = "hold_manager";
    static constexpr const char* EventAppLifetime = "app_lifetime";
    static constexpr const char* EventDoubleMoney = "double_money";
    static constexpr const char* EventLanguage = "language";
    static constexpr const char* EventQualitySet = "quality_set";
    static constexpr const char* EventMapButtonClick = "map_button_click";
    static constexpr const char* EventCharacterButtonClick = "character_button_click";
    static constexpr const char* EventHardCurrency = "hard_currency";
    static constexpr const char* EventLowFps = "low_fps";
    static constexpr const char* EventGoodFps = "good_fps";
    static constexpr const char* EventShopOpened = "shop_opened";
    static constexpr const char* EventBoughtInstantCoins = "bought_instant_coins";
    static constexpr const char* EventBoughtInstantFloors = "bought_instant_floors";
    static constexpr const char* EventBoughtBooster = "bought_booster";
    static constexpr const char* EventTaskNew = "task_new";
    static constexpr const char* EventTaskCompleted = "task_completed";
    static constexpr const char* EventTaskClaimed = "task_claimed";
    static constexpr const char* EventTaskPopupShow = "task_popup_show";
    static constexpr const char* EventTaskPopupHide = "task_popup_hide";
    static constexpr const char* EventAdLoadFailed = "ad_load_failed";
    static constexpr const char* EventCreateTournament = "create_tournament";
    static constexpr const char* EventEndTournament = "end_tournament";
    static constexpr const char* EventTournamentClicked = "tournament_clicked";
    static constexpr const char* EventVideoAdsAvailable = "video_ads_available";
    static constexpr const char* EventVideoAdsStarted = "video_ads_started";
    static constexpr const char* EventVideoAdsWatch = "video_ads_watch";
    static constexpr const char* EventLevelStart = "level_start";
    static constexpr const char* EventLevelFinish = "level_finish";

    // Parameters
    static constexpr const char* ParamLevel = "level";
    static constexpr const char* ParamLocation = "location";
    static constexpr const char* ParamFloorType = "floor_type";
    static constexpr const char* ParamSource = "source";
    static constexpr const char* ParamIsAccepted = "is_accepted";
    static constexpr const char* ParamFloor = "floor";
    static constexpr const char* ParamIsSpeed = "is_speed";
    static constexpr const char* ParamFloorsCount = "floors_count";
    static constexpr const char* ParamSkipped = "skipped";
    static constexpr const char* ParamFirstTime = "first_time";
    static constexpr const char* ParamTutorialStep = "tutorial_step";
    static constexpr const char* ParamNotificationId = "notification_id";
    static constexpr const char* ParamIsLongClick = "is_long_click";
    static constexpr const char* ParamLayout = "layout";
    static constexpr const char* ParamWin = "win";
    static constexpr const char* ParamTime = "time";
    static constexpr const char* ParamTapsPerSecond = "taps_per_second";
    static constexpr const char* ParamCharacter = "character";
    static constexpr const char* ParamAction = "action";
    static constexpr const char* ParamEvent = "event";
    static constexpr const char* ParamIsAppended = "is_appended";
    static constexpr const char* ParamSystemLanguage = "system_language";
    static constexpr const char* ParamChoosenLanguage = "choosen_language";
    static constexpr const char* ParamQuality = "quality";
    static constexpr const char* ParamNumber = "number";
    static constexpr const char* ParamFps = "fps";
    static constexpr const char* ParamFpsTime = "fps_time";
    static constexpr const char* ParamFrames = "frames";
    static constexpr const char* ParamLowFrames = "low_frames";
    static constexpr const char* ParamPlace = "place";
    static constexpr const char* ParamPackIndex = "pack_index";
    static constexpr const char* ParamTaskType = "task_type";
    static constexpr const char* ParamAdType = "ad_type";
    static constexpr const char* ParamNetworkName = "network_name";
    static constexpr const char* ParamErrorCode = "error_code";
    static constexpr const char* ParamFloorsBuilt = "floors_built";
    static constexpr const char* ParamIsEnded = "is_ended";
    static constexpr const char* ParamPlacement = "placement";
    static constexpr const char* ParamResult = "result";
    static constexpr const char* ParamConnection = "connection";

    // Crash-report keys
    static constexpr const char* KeyCurrentFloor = "current_floor";
    static constexpr const char* KeyCurrentFloorNumber = "current_floor_number";
    static constexpr const char* KeyCurrentBonusFloorInfo = "current_bonus_floor_info";
    static constexpr const char* KeyLanguage = "language";

    // Services and backends
    static void SetServices(AnalyticsServices services);     // Also starts fresh backends, not ready (a new run)
    static const AnalyticsServices& Services();
    static FirebaseAnalyticsBackend& Firebase();
    static AppMetricaAnalyticsBackend& AppMetrica();
    static void SetConnection(std::function<bool()> reachable);  // Whether the device has any network; reachable when unset

    // The common path: names and values alternately; an odd count throws std::invalid_argument.
    static void SendEvent(std::string_view e, std::span<const AnalyticsValue> nameValuePairs);
    static void SendEvent(std::string_view e, std::initializer_list<AnalyticsValue> nameValuePairs = {});

    // Start-up hooks
    static void FirebaseLoaded();                                   // The general backend's queue goes out
    static void AppMetricaLoaded();                                 // The mobile backend's queue goes out
    static void Init();                                             // Activates the social SDK
    static void Resume();                                           // And again on return from the background
    static void AdRevenuePaid(const std::string& adUnit, const std::string& currency, const std::string& networkName, double value,
        const std::string& location, const std::string& adformat, const std::string& placement);
    static std::string RevenueText(double value);                   // The shortest text that reads back as the same value

    // Events to both backends
    static void EndOfTheLevel(int level, std::string_view location);
    static void UpgradeFloorType(int index, UpgradeSource source);
    static void FirstOpen(int index);
    static void PressSpeedButton();
    static void SpeedShown(bool isConfirmed, bool isFree);
    static void BonusShown(std::string_view floor, bool isConfirmed, bool isFree, bool isSpeed, int level, int levelsCount);
    static void BonusShown(std::string_view floor, bool isConfirmed, bool isFree, bool isSpeed, int level, int levelsCount,
        bool skipped, bool firstTime);
    static void TutorialStart(int step);
    static void TutorialStep(int step);
    static void AddToQueue(int index, AddToQueueSource source);
    static void OpenBuildMenu(int level);
    static void OpenUpgradesMenu(int level);
    static void Initialization();
    static void BonusChestFalled();
    static void BonusChestClicked();
    static void OpenedFromNotification(std::string_view identifier);
    static void DroneShown(bool isConfirmed, bool free, bool isSpeed);
    static void PolicyClicked();
    static void SendClickDiscord();
    static void OddBonusFloorShown(bool isConfirmed, NextFloorType type);
    static void SendStartTapChallenge();
    static void SendEndTapChallenge(bool win, float time, bool isAccepted, float tapsPerSecond, std::string_view characterName);
    static void SendClickOfflineX3();
    static void SendOfflineAdResult(OfflineProgress::ClickAction action);
    static void SendHoldManager(bool isAccepted);
    static void SendAppLifetimePause();
    static void SendAppLifetimeResume();
    static void SendAppLifetimeQuit();
    static void SendDoubleMoneyAppended(bool isEnabled);
    static void SendLang(std::string_view systemLanguage, std::string_view choosenLanguage);  // Also the crash key "language"
    static void SendTurnQuality(std::string_view quality);
    static void SendMapButtonClick();
    static void SendCharacterButtonClick();
    static void SendHardCurrency(int hard);
    static void SendLowFPS(int fps, float fpsTime, int framesCount, int lowFramesCount);
    static void SendGoodFPS(int fps, float fpsTime, int framesCount, int lowFramesCount);
    static void SendOpenedShop(Shop::ScrollToPlace place);
    static void SendUserBoughtCoins(int index);
    static void SendUserBoughtInstantFloors(int index);
    static void SendUserBoughtBooster(int index);
    static void SendNewTask(TaskType type, int level);
    static void SendTaskCompleted(TaskType type, int level);
    static void SendTaskClaimed(TaskType type, int level);
    static void SendShowTasksPopup();
    static void SendHideTasksPopup();
    static void SendOnAdLoadFailed(std::string_view adType, std::string_view networkName, int errorCode);
    static void SendCreateTournament(int levelsCount);
    static void SendEndTournament(int place, int floors);
    static void SendTournamentClicked(bool isEnded);

    // Events to the mobile backend only
    static void SendVideoAdsAvailable(std::string_view type, AdPlacement placement, bool isLoaded);
    static void SendVideoAdsStarted(std::string_view type, AdPlacement placement, bool isStarted);
    static void SendVideoAdsWatch(std::string_view type, AdPlacement placement, bool isFinished, bool isClicked);
    static void SendLevelStart(int level, std::string_view location);              // Followed by a flush
    static void SendLevelFinish(int level, int time, std::string_view location);    // Followed by a flush

    // Crash reporting
    static void LogCrashlytics(std::string_view message);           // One line in the crash reporter's log
    static void SendCrash(const std::exception& e);                 // A non-fatal report; its full text goes to the log too
    static void SendCrash(std::exception_ptr e);
    static void SendCrashlyticsEvent(std::string_view name, std::string_view value);  // A custom key
    static void SendCurrentFloor(std::string_view floor);           // "current_floor": the recipe being prepared
    static void SendCurrentFloorNumber(std::string_view number);    // "current_floor_number"
    static void SendCurrentBonusFloorInfo(std::string_view info);   // "current_bonus_floor_info"
    static void SendCurrentLanguage(std::string_view lang);         // "language"
    static std::string ExceptionText(const std::exception& e);      // Type and message
    static std::string ExceptionText(std::exception_ptr e);

    static constexpr size_t MaxCrashLogLines = 64;
    static std::vector<std::string> CrashLog();                  // Lines kept for the next report, oldest first
    static std::vector<std::string> CrashReports();              // Texts of the reports sent in this run
    static void ClearCrashLog();                                 // Forgets lines and reports (tests)
    static std::string CurrentFloor();                           // The last "current_floor" sent
};

// Starts the social SDK once; later calls only activate the app.
class FacebookActivation {
public:
    static void Activate();
    static bool IsInitCalled() { return _isInitCalled; }
    static void Reset() { _isInitCalled = false; }              // With a new SDK (a new run)

private:
    static inline bool _isInitCalled = false;
};

} // namespace Keldrin
