#pragma once
// A server of the consent lookups on 127.0.0.1 for tests and scripted runs: GET "/cmpregions" (the
// country list, plain text) and "/mycountry" (the geo-IP reply, JSON). Each path answers with a
// settable body and status, after a settable delay, or holds its replies until released.

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace Tools {

class RegionServer {
public:
    static constexpr const char* Regions = "/cmpregions";
    static constexpr const char* Country = "/mycountry";

    RegionServer();
    ~RegionServer();                                       // Stops it; held and slow replies are cut short
    RegionServer(const RegionServer&) = delete;
    RegionServer& operator=(const RegionServer&) = delete;

    int Start(int port = 0);                               // Listens on 127.0.0.1 (0: any free port); returns the port; throws
    void Stop();
    std::string BaseUrl() const;                           // "http://127.0.0.1:<port>"

    // Per path (Regions or Country); the defaults are a short list, {"country_code":"us"} and 200.
    void SetBody(const std::string& path, std::string body);
    void SetStatus(const std::string& path, int status);
    void SetDelay(const std::string& path, double seconds);   // Real seconds before answering
    void Hold(const std::string& path);                    // Replies wait until Release
    void Release(const std::string& path);
    int RequestCount(const std::string& path) const;       // Requests that arrived, answered or not

private:
    struct Reply {
        std::string body;
        int status = 200;
        double delay = 0.0;
        bool held = false;
        int requests = 0;
    };
    Reply& At(const std::string& path);

    std::unique_ptr<httplib::Server> _server;
    std::thread _listener;
    int _port = 0;
    mutable std::mutex _mutex;
    std::condition_variable _wake;
    bool _stopping = false;
    std::map<std::string, Reply> _replies;
};

} // namespace Tools
