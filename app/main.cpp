/*
 * Takes the program from its arguments to its exit code. It sets up process-wide state first
 * (resources root, save folder, random seed, services, language), then either prints the floors
 * report or starts the host, registers and loads scene 0 and runs the frame loop. The setup comes
 * before the scene is built, so the scene starts with it in place. The code is 2 for a bad command
 * line or services file, 1 when the report, the start or the run fails, and otherwise 0 or what
 * the loop gives.
 */
#include "app/CommandLine.h"
#include "core/GameScenes.h"
#include "features/BonusesSystem.h"
#include "core/SaveFiles.h"
#include "engine/Files.h"
#include "engine/FrameLoop.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/platform/GameHost.h"
#include "engine/render/DemoScene.h"
#include "engine/ui/UIRenderer.h"
#include "engine/ui/UiDemoScene.h"
#include "engine/SystemLanguage.h"
#include "features/NotificationController.h"
#include "services/DesktopServices.h"
#include "services/FileNotificationsService.h"
#include "services/ServicesConfig.h"
#include "tower/FloorsReport.h"
#include "tower/TowerDemo.h"

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto cl = Keldrin::CommandLine::Parse(args, error);
    if (!cl) {
        // Bad options send the usage to stderr with code 2; --help below sends the same text to
        // stdout with code 0.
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
    // The save files live in the persistent data folder.
    try {
        Engine::LocalFileSystem::Shared().CreateDirectories(cl->dataDir);
    } catch (const Engine::FileError& e) {
        // A missing data folder is only a warning: the run goes on, and the save files are still
        // pointed at that path.
        Engine::Log::Warning(std::string("Persistent data folder unavailable: ") + e.what());
    }
    Keldrin::SaveFiles::SetFolder(cl->dataDir);
    if (cl->seed) {
        Engine::Random::InitState(*cl->seed);
    }
    // Without --services the default configuration is used. A file that was asked for but can't be
    // loaded ends the run, unlike the data folder above.
    Keldrin::ServicesConfig servicesConfig;
    if (!cl->services.empty()) {
        try {
            servicesConfig = Keldrin::ServicesConfig::Load(cl->services);
        } catch (const Keldrin::ServicesConfigError& e) {
            std::fprintf(stderr, "keldrin: %s\n", e.what());
            return 2;
        }
    }
    Engine::Log::Info("Keldrin starting");
    // Declared outside the try so the fallback can fill it after a failed construction, and so
    // shutdown can destroy the services at a chosen point.
    std::unique_ptr<Keldrin::DesktopServices> services;
    try {
        services = std::make_unique<Keldrin::DesktopServices>(servicesConfig, cl->dataDir);
    } catch (const std::exception& e) {
        // Without the data folder the services still run, in memory.
        Engine::Log::Warning(std::string("Outside services without the data folder: ") + e.what());
        services = std::make_unique<Keldrin::DesktopServices>(servicesConfig, std::string());
    }
    if (cl->openedFromNotification) {
        // If the current service is null or of another type, the cast gives null and the option
        // has no effect.
        if (auto* notifications = dynamic_cast<Keldrin::FileNotificationsService*>(Keldrin::NotificationController::Service())) {
            notifications->SetOpenedFromNotification(*cl->openedFromNotification);
        }
    }
    Keldrin::BonusesSystem::SetCycleSpentAtStart(cl->spentBonusCycle);
    if (cl->language) {
        Engine::SetSystemLanguage(cl->language);
    }
    Engine::Log::Info("System language: " + std::string(Engine::SystemLanguageName(Engine::GetSystemLanguage())));
    // Handled before the host is created, so the report needs neither a window nor GL.
    if (cl->floorsReport) {
        try {
            Keldrin::FloorsReport::Write(std::cout, *cl->floorsReport);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "keldrin: %s\n", e.what());
            return 1;
        }
        return 0;
    }

    Engine::FrameLoop loop;
    loop.SetFixedDeltaTime(cl->fixedDt);
    Engine::GameHost host(loop);
    Engine::HostOptions hostOptions;
    hostOptions.headless = cl->headless;
    hostOptions.width = cl->windowWidth;
    hostOptions.height = cl->windowHeight;
    hostOptions.frames = cl->frames;
    hostOptions.screenshot = cl->screenshot;
    hostOptions.script = cl->script;
    // The host has to be started before its renderer is taken for the interface below.
    if (!host.Start(hostOptions, error)) {
        std::fprintf(stderr, "keldrin: %s\n", error.c_str());
        return 1;
    }
    // The interface draws over the cameras.
    Engine::UI::UIRenderer ui(host.Render().GetRenderer());
    ui.Attach(loop);
    if (cl->demo == "render") {
        Engine::SceneManager::RegisterScene(0, "Render demo", Engine::DemoScene::Build);
    } else if (cl->demo == "ui") {
        Engine::SceneManager::RegisterScene(0, "Interface demo", Engine::UI::UiDemoScene::Build);
    } else if (cl->demo == "tower") {
        // Copied so the scene builders capture a plain number by value; they are stored now and
        // called when the scene is loaded.
        int floors = cl->floors;
        if (cl->live) {
            Engine::SceneManager::RegisterScene(0, "Live tower demo", [floors](Engine::Scene& scene) { Keldrin::TowerDemo::BuildLive(scene, floors); });
        } else {
            Engine::SceneManager::RegisterScene(0, "Tower demo", [floors](Engine::Scene& scene) { Keldrin::TowerDemo::Build(scene, floors); });
        }
    } else {
        // Parse lets through only the three demo names, so this branch means --demo was not given.
        Keldrin::GameScenes::Register();
    }
    Engine::SceneManager::LoadScene(0);
    // A failed run does not return here: the result is kept so the shutdown steps below still
    // happen, and the error is printed after them.
    bool ran = host.Run(error);
    // The quit message goes out while the scene objects still exist. Then the scenes are cleared,
    // the interface leaves the loop, the host stops, and the services go last so they are there
    // during all the earlier steps.
    Engine::FrameLoop::SendApplicationQuit();
    Engine::SceneManager::Reset();
    ui.Detach();
    host.Stop();
    services.reset();
    if (!ran) {
        std::fprintf(stderr, "keldrin: %s\n", error.c_str());
        return 1;
    }
    return loop.ExitCode();
}
