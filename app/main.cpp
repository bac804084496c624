#include "app/CommandLine.h"
#include "engine/Log.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto cl = Keldrin::CommandLine::Parse(args, error);
    if (!cl) {
        std::fprintf(stderr, "keldrin: %s\n%s", error.c_str(), Keldrin::CommandLine::Usage().c_str());
        return 2;
    }
    if (cl->help) {
        std::fputs(Keldrin::CommandLine::Usage().c_str(), stdout);
        return 0;
    }
    if (cl->resourcesDir.empty()) {
        cl->resourcesDir = KELDRIN_RESOURCES_DIR;
    }
    Engine::Log::Info("Keldrin starting");
    long frames = cl->frames.value_or(0);
    for (long i = 0; i < frames; ++i) {
    }
    return 0;
}
