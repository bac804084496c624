#pragma once
// Analytics facade; here the crash reporter's part: its log lines and non-fatal crash reports.

#include <exception>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Keldrin {

class Analytics {
public:
    static void LogCrashlytics(std::string_view message);       // One line in the crash reporter's log
    static void SendCrash(const std::exception& e);              // A non-fatal report; its full text goes to the log too
    static void SendCrash(std::exception_ptr e);
    static std::string ExceptionText(const std::exception& e);   // Type and message
    static std::string ExceptionText(std::exception_ptr e);

    static std::vector<std::string> CrashLog();                  // Lines kept for the next report, oldest first
    static std::vector<std::string> CrashReports();              // Texts of the reports sent in this run
    static void ClearCrashLog();                                 // Forgets lines and reports (tests)

    static void SendCurrentFloor(std::string_view floor);        // Crash-report key "current_floor": the recipe being prepared
    static std::string CurrentFloor();                           // The last value sent

    static constexpr size_t MaxCrashLogLines = 64;
};

} // namespace Keldrin
