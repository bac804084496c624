// timeserver [--port N] [--delay SECONDS] [--status CODE] [--body TEXT] [--time Y-M-D-h-m-s] [--step SECONDS]
// --step: each answer lies SECONDS after the previous one (the first tells --time or now).
// Serves "time.php" on 127.0.0.1 until stdin closes; prints the port it listens on.

#include "tools/timeserver/TimeServer.h"

#include <cstdio>
#include <exception>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    try {
        Tools::TimeServer server;
        int port = 0;
        for (int i = 1; i < argc; ++i) {
            std::string option = argv[i];
            if (i + 1 >= argc) {
                throw std::runtime_error("Missing value of " + option);
            }
            std::string value = argv[++i];
            if (option == "--port") {
                port = std::stoi(value);
            } else if (option == "--delay") {
                server.SetDelay(std::stod(value));
            } else if (option == "--status") {
                server.SetStatus(std::stoi(value));
            } else if (option == "--body") {
                server.SetBody(value);
            } else if (option == "--step") {
                size_t used = 0;
                long long step = std::stoll(value, &used);
                if (used != value.size()) {
                    throw std::runtime_error("--step wants whole seconds, got " + value);
                }
                server.SetStep(step);
            } else if (option == "--time") {
                Tools::TimeOfDay t;
                if (std::sscanf(value.c_str(), "%d-%d-%d-%d-%d-%d", &t.Year, &t.Month, &t.Day, &t.Hour, &t.Minute, &t.Second) != 6) {
                    throw std::runtime_error("--time wants Y-M-D-h-m-s, got " + value);
                }
                server.SetTime(t);
            } else {
                throw std::runtime_error("Unknown option " + option);
            }
        }
        std::cout << "listening on 127.0.0.1:" << server.Start(port) << std::endl;
        std::string line;
        while (std::getline(std::cin, line)) {
        }
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "timeserver: " << e.what() << "\n";
        return 1;
    }
}
