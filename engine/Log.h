#pragma once
// Thread-safe engine log: levels, an exception form, sinks for stderr, a log file and the crash reporter.

#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogLevel { Debug, Info, Warning, Error };

// One receiver of log lines; called under the log's lock, so it must not log itself.
using LogSink = std::function<void(LogLevel level, std::string_view line)>;

class Log {
public:
    static void Debug(std::string_view line);                          // Logs a debug line
    static void Info(std::string_view line);                           // Logs an information line
    static void Warning(std::string_view line);                        // Logs a warning
    static void Error(std::string_view line);                          // Logs an error
    static void Exception(const std::exception& e, std::string_view context = {}); // Logs an error with the exception's type and text
    static void Write(LogLevel level, std::string_view line);          // Logs a line at the given level

    static int AddSink(LogSink sink);                                  // Adds a receiver; returns its handle
    static void RemoveSink(int handle);                                // Removes a receiver
    static void SetStderr(bool enabled);                               // Turns the stderr sink on or off
    static void SetMinimumLevel(LogLevel level);                       // Lines below this level are dropped
    static bool OpenFile(const std::string& path);                     // Appends lines to a file as well
    static void CloseFile();                                           // Stops writing to the file
    static const char* LevelName(LogLevel level);
};

// Collects log lines while it lives; tests use it to check what was logged.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Lines() const;                            // Every line captured so far
    bool Contains(std::string_view text) const;                        // True when any line contains the text
    size_t Count(std::string_view text) const;                         // Lines containing the text
    void Clear();

private:
    mutable std::mutex _mutex;
    std::vector<std::string> _lines;
    int _handle;
};

} // namespace Engine
