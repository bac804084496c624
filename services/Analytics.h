#pragma once
// The analytics facade: game events to the analytics backends, crash reports and keys to the crash
// reporter. Events sent before a backend is ready wait for it.

#include "services/AnalyticsBackend.h"
#include "services/CrashReporter.h"
#include "services/GeneralAnalyticsService.h"
#include "services/MobileAnalyticsService.h"

#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Keldrin {

struct AnalyticsBackends {
    std::shared_ptr<MobileAnalyticsService> Mobile;
    std::shared_ptr<GeneralAnalyticsService> General;
    std::shared_ptr<AnalyticsBackend> Social;
    std::shared_ptr<CrashReporter> Crashes;
};

class Analytics {
public:
    // Backends kept in memory only until the desktop services are installed.
    static void SetBackends(AnalyticsBackends backends);
    static const AnalyticsBackends& Backends();

    static void Init();                                             // Activates the social service
    static void Resume();                                           // The social service's app again, on return
    static void FirebaseLoaded();                                   // The general backend is ready: its queue goes out
    static void Initialization();                                   // "initialize"
    static void SendCrash(const std::exception& e);                 // A non-fatal report; its full text goes to the log too
    static void SendCrash(std::exception_ptr e);
    static void LogCrashlytics(std::string_view message);           // One line in the crash reporter's log
    static std::string ExceptionText(const std::exception& e);      // Type and message
    static std::string ExceptionText(std::exception_ptr e);

    static std::vector<std::string> CrashLog();                  // Lines kept for the next report, oldest first
    static std::vector<std::string> CrashReports();              // Texts of the reports sent in this run
    static void ClearCrashLog();                                 // Forgets lines and reports (tests)

    static void SendCurrentFloor(std::string_view floor);        // Crash-report key "current_floor": the recipe being prepared
    static std::string CurrentFloor();                           // The last value sent

    static constexpr size_t MaxCrashLogLines = 64;
    static void SendCurrentFloorNumber(std::string_view number);    // Crash key "current_floor_number"
    static void SendLang(std::string_view systemLanguage, std::string_view choosenLanguage);
    static void SendAppLifetimePause();
    static void SendAppLifetimeResume();
    static void SendAppLifetimeQuit();
    static void EndOfTheLevel(int floor, std::string_view location);
    static void FirstOpen(int index);
    static void AddToQueue(int index, std::string_view source);
    static void UpgradeFloorType(int index, std::string_view source);
    static void TutorialStep(int step);
    static void SendHardCurrency(int gems);
    static void BonusChestClicked();
    static void BonusChestFalled();
    static void SendCreateTournament(int levelsCount);              // "create_tournament"
    static void SendEndTournament(int place, int floors);           // "end_tournament", place from 1
    static void SendTournamentClicked(bool isEnded);                // "tournament_clicked"
    static void OpenedFromNotification(std::string_view identifier); // "opened_from_notification"
    static void SendLevelStart(int level, std::string_view location);              // Mobile backend only
    static void SendLevelFinish(int level, int seconds, std::string_view location); // Mobile backend only
    static void SendLowFPS(int fps, float seconds, int frames, int slowFrames);
    static void SendGoodFPS(int fps, float seconds, int frames, int slowFrames);
    static void SendEvent(std::string_view name, Engine::Json parameters = Engine::Json::object()); // To every event backend
};

} // namespace Keldrin
