#pragma once
// A time server on 127.0.0.1 for tests and scripted runs. It answers GET "/time.php" with the JSON
// object {"Year":..,"Month":..,"Day":..,"Hour":..,"Minute":..,"Second":..} and can be told to be slow,
// to answer with another status, to send a body of its own (a lie), or to move on by a fixed step
// with every answer (time away in a scripted run).

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace Tools {

struct TimeOfDay {
    int Year = 2026, Month = 1, Day = 1, Hour = 0, Minute = 0, Second = 0;
};

class TimeServer {
public:
    TimeServer();
    ~TimeServer();                                         // Stops it; a slow reply in flight is cut short
    TimeServer(const TimeServer&) = delete;
    TimeServer& operator=(const TimeServer&) = delete;

    int Start(int port = 0);                               // Listens on 127.0.0.1 (0: any free port); returns the port; throws
    void Stop();
    std::string BaseUrl() const;                           // "http://127.0.0.1:<port>"
    int Port() const { return _port; }

    void SetTime(std::optional<TimeOfDay> time);           // The time the next replies tell; none: now in UTC
    void SetDelay(double seconds);                         // Waits this long before answering
    void SetStatus(int status);                            // Answers with this status (the body as usual)
    void SetBody(std::optional<std::string> body);         // Sends this body instead of the time
    // Each answer lies this many seconds after the previous one; the first tells the set time or now.
    void SetStep(std::optional<int64_t> seconds);
    int RequestCount() const;

    static std::string TimeJson(const TimeOfDay& time);
    static TimeOfDay UtcNow();
    static TimeOfDay AddSeconds(const TimeOfDay& time, int64_t seconds);

private:
    TimeOfDay NextTime();                                  // Under the lock

    std::unique_ptr<httplib::Server> _server;
    std::thread _listener;
    int _port = 0;
    mutable std::mutex _mutex;
    std::condition_variable _wake;
    bool _stopping = false;
    std::optional<TimeOfDay> _time;
    double _delay = 0.0;
    int _status = 200;
    std::optional<std::string> _body;
    std::optional<int64_t> _step;
    std::optional<TimeOfDay> _lastAnswer;                  // Of a stepping server
    int _requests = 0;
};

} // namespace Tools
