#include "app/CommandLine.h"
#include "engine/FrameLoop.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Resources.h"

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
    Engine::Resources::SetRoot(cl->resourcesDir);
    Engine::Log::Info("Keldrin starting");

    Engine::FrameLoop loop;
    loop.SetFixedDeltaTime(cl->fixedDt);
    Engine::SceneManager::RegisterScene(0, "Startup", [](Engine::Scene&) {});
    Engine::SceneManager::LoadScene(0);
    if (cl->frames) {
        loop.RunFrames(*cl->frames);
    } else if (cl->headless) {
        loop.Run();
    }
    Engine::SceneManager::Reset();
    return 0;
}
