/*
 * Fans each log line out to stderr, an open file and the registered sinks, under one mutex kept in
 * a function-local state. The level helpers and Exception end in Write, which filters by minimum
 * level before any output. LogCapture is itself a sink that keeps formatted lines in memory,
 * guarded by its own mutex, which its sink takes while the log's lock is held.
 */
#include "engine/Log.h"

#include <cstdio>
#include <map>
#include <typeinfo>

namespace Engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::map<int, LogSink> sinks;
    int nextHandle = 1;
    bool toStderr = true;
    LogLevel minimum = LogLevel::Debug;
    FILE* file = nullptr;
};

// Built on first use, so logging works even from static initialisers in other files.
LogState& State() {
    static LogState state;
    return state;
}

} // namespace

const char* Log::LevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view line) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (level < s.minimum) {
        return;
    }
    if (s.toStderr) {
        // The view may lack a terminating zero, so its length goes in as the precision.
        std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(line.size()), line.data());
    }
    if (s.file) {
        std::fprintf(s.file, "[%s] %.*s\n", LevelName(level), static_cast<int>(line.size()), line.data());
        // Flushed per line so that the last lines survive a crash of the process.
        std::fflush(s.file);
    }
    for (auto& [handle, sink] : s.sinks) {
        sink(level, line);
    }
}

void Log::Debug(std::string_view line) { Write(LogLevel::Debug, line); }
void Log::Info(std::string_view line) { Write(LogLevel::Info, line); }
void Log::Warning(std::string_view line) { Write(LogLevel::Warning, line); }
void Log::Error(std::string_view line) { Write(LogLevel::Error, line); }

void Log::Exception(const std::exception& e, std::string_view context) {
    std::string line;
    if (!context.empty()) {
        line.append(context);
        line.append(" ");
    }
    // The dynamic type: a std::out_of_range passed as std::exception& is named as such, in the
    // toolchain's own spelling.
    line.append(typeid(e).name());
    line.append(": ");
    line.append(e.what());
    Write(LogLevel::Error, line);
}

int Log::AddSink(LogSink sink) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    int handle = s.nextHandle++;
    s.sinks.emplace(handle, std::move(sink));
    return handle;
}

void Log::RemoveSink(int handle) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // Waits for a Write in progress; once this returns, the sink is not called again.
    s.sinks.erase(handle);
}

void Log::SetStderr(bool enabled) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.toStderr = enabled;
}

void Log::SetMinimumLevel(LogLevel level) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.minimum = level;
}

bool Log::OpenFile(const std::string& path) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file) {
        std::fclose(s.file);
    }
    s.file = std::fopen(path.c_str(), "a");
    return s.file != nullptr;
}

void Log::CloseFile() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file) {
        std::fclose(s.file);
        s.file = nullptr;
    }
}

LogCapture::LogCapture() {
    _handle = Log::AddSink([this](LogLevel level, std::string_view line) {
        std::lock_guard lock(_mutex);
        std::string text = "[";
        text += Log::LevelName(level);
        text += "] ";
        text += line;
        _lines.push_back(std::move(text));
    });
}

LogCapture::~LogCapture() { Log::RemoveSink(_handle); }

std::vector<std::string> LogCapture::Lines() const {
    std::lock_guard lock(_mutex);
    return _lines;
}

// Takes no lock itself, because Count locks the same non-recursive mutex.
bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

// Counts lines, not occurrences. The level prefix is part of the searched text, so "[error]"
// counts the error lines.
size_t LogCapture::Count(std::string_view text) const {
    std::lock_guard lock(_mutex);
    size_t n = 0;
    for (const auto& line : _lines) {
        if (line.find(text) != std::string::npos) {
            ++n;
        }
    }
    return n;
}

void LogCapture::Clear() {
    std::lock_guard lock(_mutex);
    _lines.clear();
}

} // namespace Engine
