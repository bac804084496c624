#pragma once
// Starting and stopping an httplib server on 127.0.0.1 on a thread of its own, shared by the
// loopback servers of the tests. Include after <httplib.h>.

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

namespace Tools::Loopback {

// Listens on `port` (0: any free one) and returns it once the server runs; throws naming `what`.
inline int Start(httplib::Server& server, std::thread& listener, int port, const std::string& what) {
    int bound = port == 0 ? server.bind_to_any_port("127.0.0.1") : (server.bind_to_port("127.0.0.1", port) ? port : -1);
    if (bound <= 0) {
        throw std::runtime_error(what + " couldn't listen on 127.0.0.1:" + std::to_string(port));
    }
    listener = std::thread([&server] { server.listen_after_bind(); });
    // A stop before the loop runs would be missed and leave the listener blocked.
    for (int waited = 0; !server.is_running(); ++waited) {
        if (waited > 5000) {
            server.stop();
            listener.join();
            throw std::runtime_error(what + " didn't start on 127.0.0.1:" + std::to_string(bound));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return bound;
}

inline void Stop(httplib::Server& server, std::thread& listener) {
    server.stop();
    if (listener.joinable()) {
        listener.join();
    }
}

} // namespace Tools::Loopback
