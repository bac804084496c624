/*
 * Turns game events into named JSON records for the backends, and keeps recent crash lines and
 * reports in memory. Game events go through SendEvent to Mobile and General, apart from level
 * start and finish, which go to Mobile alone; Social gets just the activation. The crash log and
 * reports share one mutex in State(), which is also held around the reporter's Log and
 * RecordException. Current() supplies working backends from the first call, and SetBackends
 * replaces them one by one.
 */
#include "services/Analytics.h"

#include "engine/Log.h"

#include <cxxabi.h>
#include <cstdlib>
#include <deque>
#include <memory>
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

CrashState& State() {
    // Built on the first call, so code that runs during static initialisation can already use it;
    // C++ makes that first build thread-safe.
    static CrashState state;
    return state;
}

std::string TypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so std::free has to release it. If it
    // fails, the raw type name serves instead.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

AnalyticsBackends& Current() {
    // Each slot is filled here and SetBackends never stores null, which is why callers use the
    // pointers unchecked.
    static AnalyticsBackends backends{std::make_shared<MobileAnalyticsService>(), std::make_shared<GeneralAnalyticsService>(),
        std::make_shared<AnalyticsBackend>("facebook", std::string()), std::make_shared<CrashReporter>()};
    return backends;
}

void FpsEvent(const char* name, int fps, float seconds, int frames, int slowFrames) {
    // The keys differ from the parameter names: seconds goes out as fps_time and slowFrames as
    // low_frames.
    Analytics::SendEvent(name, {{"fps", fps}, {"fps_time", seconds}, {"frames", frames}, {"low_frames", slowFrames}});
}
} // namespace

void Analytics::SetBackends(AnalyticsBackends backends) {
    AnalyticsBackends& current = Current();
    // An empty slot means that the present backend stays. Events queued in a replaced one stay
    // with it and don't move to the new one.
    if (backends.Mobile) current.Mobile = std::move(backends.Mobile);
    if (backends.General) current.General = std::move(backends.General);
    if (backends.Social) current.Social = std::move(backends.Social);
    if (backends.Crashes) current.Crashes = std::move(backends.Crashes);
}

const AnalyticsBackends& Analytics::Backends() { return Current(); }

void Analytics::Init() { Current().Social->SetReady(); }

void Analytics::Resume() { Current().Social->Send("activate_app"); }

void Analytics::FirebaseLoaded() { Current().General->SetReady(); }

void Analytics::Initialization() { SendEvent("initialize"); }

// typeid on a reference to a polymorphic type gives the object's real type: a std::runtime_error
// with the message "bad" gives "std::runtime_error: bad", although the parameter is a
// std::exception.
std::string Analytics::ExceptionText(const std::exception& e) { return TypeName(typeid(e)) + ": " + e.what(); }

std::string Analytics::ExceptionText(std::exception_ptr e) {
    // An exception_ptr can't be read directly, so it is thrown again and caught by type; a null
    // one falls through to the last return.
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
    CrashState& s = State();
    {
        std::lock_guard lock(s.mutex);
        s.lines.emplace_back(message);
        // The 65th line pushes out the oldest, so 64 stay.
        if (s.lines.size() > MaxCrashLogLines) {
            s.lines.pop_front();
        }
        Current().Crashes->Log(message);
    }
    Engine::Log::Debug("[Crashlytics] " + std::string(message));
}

void Analytics::SendCrash(const std::exception& e) {
    std::string text = ExceptionText(e);
    {
        // The braces end the lock before LogCrashlytics, which takes the same mutex; std::mutex
        // can't be locked twice by one thread, so calling it inside them could deadlock.
        std::lock_guard lock(State().mutex);
        State().reports.push_back(text);
        Current().Crashes->RecordException(TypeName(typeid(e)), e.what());
    }
    LogCrashlytics(text);
}

// A null pointer sends nothing.
void Analytics::SendCrash(std::exception_ptr e) {
    try {
        if (e) {
            std::rethrow_exception(e);
        }
    } catch (const std::exception& ex) {
        SendCrash(ex);
    } catch (...) {
        // Wrapped so that a thrown value of another type still makes a report, with the text
        // "std::runtime_error: unknown exception".
        SendCrash(std::runtime_error("unknown exception"));
    }
}

std::vector<std::string> Analytics::CrashLog() {
    std::lock_guard lock(State().mutex);
    // A copy made under the lock, so the caller can read it while other threads go on logging.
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

void Analytics::SendCurrentFloorNumber(std::string_view number) { Current().Crashes->SetCustomKey("current_floor_number", number); }

void Analytics::SendLang(std::string_view systemLanguage, std::string_view choosenLanguage) {
    SendEvent("language", {{"system_language", systemLanguage}, {"choosen_language", choosenLanguage}});
    Current().Crashes->SetCustomKey("language", systemLanguage);
}

void Analytics::SendAppLifetimePause() { SendEvent("app_lifetime", {{"event", "pause"}}); }
void Analytics::SendAppLifetimeResume() { SendEvent("app_lifetime", {{"event", "resume"}}); }
void Analytics::SendAppLifetimeQuit() { SendEvent("app_lifetime", {{"event", "quit"}}); }

void Analytics::EndOfTheLevel(int floor, std::string_view location) {
    SendEvent("floor_was_built", {{"level", floor}, {"location", location}});
}

void Analytics::FirstOpen(int index) { SendEvent("new_type_of_floor", {{"floor_type", index}}); }

void Analytics::AddToQueue(int index, std::string_view source) {
    SendEvent("add_to_queue", {{"floor_type", index}, {"source", source}});
}

void Analytics::UpgradeFloorType(int index, std::string_view source) {
    SendEvent("floor_was_upgraded", {{"floor_type", index}, {"source", source}});
}

void Analytics::TutorialStep(int step) { SendEvent("tutorial_step_completed", {{"tutorial_step", step}}); }

void Analytics::SendHardCurrency(int gems) { SendEvent("hard_currency", {{"number", gems}}); }

void Analytics::BonusChestClicked() { SendEvent("bonus_chest_clicked"); }

void Analytics::BonusChestFalled() { SendEvent("bonus_chest_falled"); }

void Analytics::SendCreateTournament(int levelsCount) { SendEvent("create_tournament", {{"floors_count", levelsCount}}); }

void Analytics::SendEndTournament(int place, int floors) {
    SendEvent("end_tournament", {{"place", place}, {"floors_built", floors}});
}

void Analytics::SendTournamentClicked(bool isEnded) { SendEvent("tournament_clicked", {{"is_ended", isEnded}}); }

void Analytics::OpenedFromNotification(std::string_view identifier) {
    SendEvent("opened_from_notification", {{"notification_id", identifier}});
}

void Analytics::SendLevelStart(int level, std::string_view location) {
    // Goes straight to Mobile, so General sees nothing of it; SendEventsBuffer comes after Send so
    // that it can cover this event.
    Current().Mobile->Send("level_start", {{"level", level}, {"location", location}});
    Current().Mobile->SendEventsBuffer();
}

void Analytics::SendLevelFinish(int level, int seconds, std::string_view location) {
    Current().Mobile->Send("level_finish", {{"level", level}, {"time", seconds}, {"location", location}});
    Current().Mobile->SendEventsBuffer();
}

void Analytics::SendLowFPS(int fps, float seconds, int frames, int slowFrames) { FpsEvent("low_fps", fps, seconds, frames, slowFrames); }
void Analytics::SendGoodFPS(int fps, float seconds, int frames, int slowFrames) { FpsEvent("good_fps", fps, seconds, frames, slowFrames); }

void Analytics::SendEvent(std::string_view name, Engine::Json parameters) {
    // Send takes its parameters by value: this call copies them and the next one moves them, so
    // the moving call has to stay last.
    Current().Mobile->Send(name, parameters);
    Current().General->Send(name, std::move(parameters));
}

} // namespace Keldrin
