// Prints a tower generated headless from the content set (see tower/FloorsReport.h):
//   floorsreport --floors-report N --seed S [--resources DIR]

#include "engine/Random.h"
#include "engine/Resources.h"
#include "tower/FloorsReport.h"

#include <cstdint>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>

namespace {

int Usage() {
    std::cerr << "usage: floorsreport --floors-report N --seed S [--resources DIR]\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    // Stays -1 when --floors-report is left out, which leads to the usage text below; an explicit
    // 0 is accepted.
    int count = -1;
    uint64_t seed = 1;
    std::string resourcesDir = KELDRIN_RESOURCES_DIR;
    // The environment variable replaces the built-in folder, and --resources, parsed later,
    // replaces both.
    if (const char* env = std::getenv("KELDRIN_RESOURCES")) {
        resourcesDir = env;
    }
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Options come in name and value pairs, so a lone last argument is refused before its name
        // is even compared.
        if (i + 1 >= argc) {
            return Usage();
        }
        std::string value = argv[++i];
        try {
            if (arg == "--floors-report") {
                count = std::stoi(value);
            } else if (arg == "--seed") {
                seed = std::stoull(value);
            } else if (arg == "--resources") {
                resourcesDir = value;
            } else {
                return Usage();
            }
        } catch (const std::exception&) {
            // std::stoi and std::stoull throw on text without a leading number and on overflow,
            // which counts as wrong usage (exit code 2), not as a failed run (1).
            return Usage();
        }
    }
    if (count < 0) {
        return Usage();
    }
    try {
        // Write is handed just the stream and the count, so the folder and the seed are set
        // beforehand.
        Engine::Resources::SetRoot(resourcesDir);
        Engine::Random::InitState(seed);
        Keldrin::FloorsReport::Write(std::cout, count);
    } catch (const std::exception& e) {
        std::cerr << "floorsreport: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
