/*
 * Answers time requests over HTTP from settings that a test can change while the server runs. The
 * request handler and the setters share one mutex, and a delayed reply waits on a condition
 * variable that gives the mutex up meanwhile. Stopping first wakes such a reply and then shuts the
 * listener down. The clock arithmetic goes through std::chrono, so steps carry correctly across
 * days, months and years.
 */
#include "tools/timeserver/TimeServer.h"

#include <httplib.h>

#include "tools/loopback/Loopback.h"

#include <chrono>
#include <stdexcept>

namespace Tools {

TimeServer::TimeServer() : _server(std::make_unique<httplib::Server>()) {
    _server->Get("/time.php", [this](const httplib::Request&, httplib::Response& response) {
        std::unique_lock lock(_mutex);
        ++_requests;
        if (_delay > 0.0) {
            // Waiting releases the mutex, so setters and other requests go on during the delay,
            // and a status or body set meanwhile still applies to this reply. The predicate
            // ignores stray wake-ups.
            _wake.wait_for(lock, std::chrono::duration<double>(_delay), [this] { return _stopping; });
        }
        response.status = _status;
        // With a fixed body NextTime isn't called, so a stepping clock stands still for that
        // answer.
        response.set_content(_body ? *_body : TimeJson(NextTime()), "application/json");
    });
}

TimeServer::~TimeServer() { Stop(); }

int TimeServer::Start(int port) {
    _port = Loopback::Start(*_server, _listener, port, "Time server");
    return _port;
}

void TimeServer::Stop() {
    {
        // The flag is set under the lock so a handler about to wait can't miss it. The lock must
        // be gone before the listener is stopped, as a woken handler needs it to finish.
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    Loopback::Stop(*_server, _listener);
}

std::string TimeServer::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(_port); }

void TimeServer::SetTime(std::optional<TimeOfDay> time) {
    std::lock_guard lock(_mutex);
    _time = time;
    // Forgets the stepped clock, so the next answer tells the new time itself and not a step from
    // the old one.
    _lastAnswer.reset();
}

void TimeServer::SetDelay(double seconds) {
    std::lock_guard lock(_mutex);
    _delay = seconds;
}

void TimeServer::SetStatus(int status) {
    std::lock_guard lock(_mutex);
    _status = status;
}

void TimeServer::SetBody(std::optional<std::string> body) {
    std::lock_guard lock(_mutex);
    _body = std::move(body);
}

void TimeServer::SetStep(std::optional<int64_t> seconds) {
    std::lock_guard lock(_mutex);
    _step = seconds;
    _lastAnswer.reset();
}

TimeOfDay TimeServer::NextTime() {
    // With a step of 3600 and a set time of 10:00:00, the answers are 10:00:00, 11:00:00,
    // 12:00:00.
    if (_step && _lastAnswer) {
        _lastAnswer = AddSeconds(*_lastAnswer, *_step);
        return *_lastAnswer;
    }
    TimeOfDay t = _time ? *_time : UtcNow();
    if (_step) {
        _lastAnswer = t;
    }
    return t;
}

int TimeServer::RequestCount() const {
    std::lock_guard lock(_mutex);
    return _requests;
}

std::string TimeServer::TimeJson(const TimeOfDay& t) {
    return "{\"Year\":" + std::to_string(t.Year) + ",\"Month\":" + std::to_string(t.Month) + ",\"Day\":" +
           std::to_string(t.Day) + ",\"Hour\":" + std::to_string(t.Hour) + ",\"Minute\":" + std::to_string(t.Minute) +
           ",\"Second\":" + std::to_string(t.Second) + "}";
}

} // namespace Tools

namespace Tools {

namespace {
TimeOfDay FromSysSeconds(std::chrono::sys_seconds now) {
    auto days = std::chrono::floor<std::chrono::days>(now);
    std::chrono::year_month_day date(days);
    std::chrono::hh_mm_ss<std::chrono::seconds> time(now - days);
    return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
        static_cast<int>(static_cast<unsigned>(date.day())), static_cast<int>(time.hours().count()),
        static_cast<int>(time.minutes().count()), static_cast<int>(time.seconds().count())};
}
} // namespace

TimeOfDay TimeServer::UtcNow() { return FromSysSeconds(std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now())); }

TimeOfDay TimeServer::AddSeconds(const TimeOfDay& t, int64_t seconds) {
    using namespace std::chrono;
    sys_days day{year(t.Year) / month(static_cast<unsigned>(t.Month)) / static_cast<unsigned>(t.Day)};
    // Fields may overflow here, as the sum is split again afterwards: 23:59:30 plus 45 seconds
    // becomes 00:00:15 on the next day.
    sys_seconds at = day + hours(t.Hour) + minutes(t.Minute) + std::chrono::seconds(t.Second + seconds);
    return FromSysSeconds(at);
}

} // namespace Tools
