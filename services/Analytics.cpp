#include "services/Analytics.h"

#include "engine/Log.h"

#include <cxxabi.h>
#include <cstdlib>
#include <deque>
#include <memory>
#include <typeinfo>

namespace Keldrin {
namespace {

struct CrashState {
    std::mutex mutex;
    std::deque<std::string> lines;
    std::vector<std::string> reports;
    std::string currentFloor;   // Assigned in place: a floor's text reuses the buffer of the one before
};

CrashState& State() {
    static CrashState state;
    return state;
}

std::string TypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

} // namespace

void Analytics::LogCrashlytics(std::string_view message) {
    CrashState& s = State();
    {
        std::lock_guard lock(s.mutex);
        s.lines.emplace_back(message);
        if (s.lines.size() > MaxCrashLogLines) {
            s.lines.pop_front();
        }
    }
    Engine::Log::Debug("[Crashlytics] " + std::string(message));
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

void Analytics::SendCrash(const std::exception& e) {
    std::string text = ExceptionText(e);
    {
        std::lock_guard lock(State().mutex);
        State().reports.push_back(text);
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

std::vector<std::string> Analytics::CrashLog() {
    std::lock_guard lock(State().mutex);
    return {State().lines.begin(), State().lines.end()};
}

std::vector<std::string> Analytics::CrashReports() {
    std::lock_guard lock(State().mutex);
    return State().reports;
}

void Analytics::ClearCrashLog() {
    std::lock_guard lock(State().mutex);
    State().lines.clear();
    State().reports.clear();
}

void Analytics::SendCurrentFloor(std::string_view floor) {
    CrashState& s = State();
    std::lock_guard lock(s.mutex);
    s.currentFloor.assign(floor);
}

std::string Analytics::CurrentFloor() {
    CrashState& s = State();
    std::lock_guard lock(s.mutex);
    return s.currentFloor;
}

} // namespace Keldrin
