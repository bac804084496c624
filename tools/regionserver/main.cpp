// regionserver [--port N] [--regions TEXT] [--country TEXT] [--regions-status CODE] [--country-status CODE]
//              [--delay SECONDS]
// Serves "/cmpregions" and "/mycountry" on 127.0.0.1 until stdin closes; prints the port it listens on.

#include "tools/regionserver/RegionServer.h"

#include <exception>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    using Tools::RegionServer;
    try {
        // Lives inside the try block, so an exception from a bad option or a failed start destroys
        // it, and thereby stops it, before the message is printed.
        RegionServer server;
        // Left at 0, the port is any free one, which is why the number printed is the one Start
        // returns.
        int port = 0;
        for (int i = 1; i < argc; ++i) {
            std::string option = argv[i];
            if (i + 1 >= argc) {
                throw std::runtime_error("Missing value of " + option);
            }
            std::string value = argv[++i];
            if (option == "--port") {
                port = std::stoi(value);
            } else if (option == "--regions") {
                server.SetBody(RegionServer::Regions, value);
            } else if (option == "--country") {
                server.SetBody(RegionServer::Country, value);
            } else if (option == "--regions-status") {
                server.SetStatus(RegionServer::Regions, std::stoi(value));
            } else if (option == "--country-status") {
                server.SetStatus(RegionServer::Country, std::stoi(value));
            } else if (option == "--delay") {
                // One option slows both paths by the same number of seconds.
                server.SetDelay(RegionServer::Regions, std::stod(value));
                server.SetDelay(RegionServer::Country, std::stod(value));
            } else {
                throw std::runtime_error("Unknown option " + option);
            }
        }
        // Comes after the options, so the first request already sees them. std::endl flushes,
        // which lets a script reading through a pipe learn the port at once.
        std::cout << "listening on 127.0.0.1:" << server.Start(port) << std::endl;
        std::string line;
        // Input lines are dropped; the loop only keeps the main thread, and so the server, alive
        // until end of input.
        while (std::getline(std::cin, line)) {
        }
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "regionserver: " << e.what() << "\n";
        return 1;
    }
}
