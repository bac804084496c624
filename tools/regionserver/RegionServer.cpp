/*
 * Answers two fixed paths from a table of replies that the caller can change while the server
 * runs. Handlers and setters run on different threads and share the table under one mutex. A
 * single condition variable wakes handlers waiting on a hold or a delay, and Stop uses it to let
 * them go before it joins the listener.
 */
#include "tools/regionserver/RegionServer.h"

#include <httplib.h>

#include "tools/loopback/Loopback.h"

#include <chrono>
#include <stdexcept>

namespace Tools {

RegionServer::RegionServer() : _server(std::make_unique<httplib::Server>()) {
    // These entries fix the set of known paths, because At throws for anything that isn't in the
    // table.
    _replies[Regions].body = "at,de,fr,gb";
    _replies[Country].body = R"({"country_code":"us"})";
    for (const char* path : {Regions, Country}) {
        std::string name = path;
        _server->Get(path, [this, name](const httplib::Request&, httplib::Response& response) {
            std::unique_lock lock(_mutex);
            Reply& reply = _replies[name];
            // Counted before any waiting, so a caller can see that a held request has arrived.
            ++reply.requests;
            _wake.notify_all();
            // Waiting gives up the mutex, so setters can still run; the status and body are read
            // afterwards, and a change made during a hold shows in the reply.
            _wake.wait(lock, [&] { return _stopping || !reply.held; });
            if (reply.delay > 0.0 && !_stopping) {
                _wake.wait_for(lock, std::chrono::duration<double>(reply.delay), [this] { return _stopping; });
            }
            response.status = reply.status;
            response.set_content(reply.body, name == Country ? "application/json" : "text/plain");
        });
    }
}

RegionServer::~RegionServer() { Stop(); }

int RegionServer::Start(int port) {
    _port = Loopback::Start(*_server, _listener, port, "Region server");
    return _port;
}

void RegionServer::Stop() {
    {
        std::lock_guard lock(_mutex);
        // Set under the mutex so that a handler can't check the flag, miss the wake-up and then go
        // to sleep.
        _stopping = true;
    }
    _wake.notify_all();
    Loopback::Stop(*_server, _listener);
}

std::string RegionServer::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(_port); }

// Takes no lock itself: the caller must hold the mutex while it uses the returned reference.
RegionServer::Reply& RegionServer::At(const std::string& path) {
    auto it = _replies.find(path);
    if (it == _replies.end()) {
        throw std::invalid_argument("Region server has no path " + path);
    }
    return it->second;
}

void RegionServer::SetBody(const std::string& path, std::string body) {
    std::lock_guard lock(_mutex);
    At(path).body = std::move(body);
}

void RegionServer::SetStatus(const std::string& path, int status) {
    std::lock_guard lock(_mutex);
    At(path).status = status;
}

void RegionServer::SetDelay(const std::string& path, double seconds) {
    std::lock_guard lock(_mutex);
    At(path).delay = seconds;
}

void RegionServer::Hold(const std::string& path) {
    std::lock_guard lock(_mutex);
    At(path).held = true;
}

void RegionServer::Release(const std::string& path) {
    {
        std::lock_guard lock(_mutex);
        At(path).held = false;
    }
    _wake.notify_all();
}

int RegionServer::RequestCount(const std::string& path) const {
    std::lock_guard lock(_mutex);
    auto it = _replies.find(path);
    // Unlike the setters, an unknown path gives 0 here and doesn't throw.
    return it == _replies.end() ? 0 : it->second.requests;
}

} // namespace Tools
