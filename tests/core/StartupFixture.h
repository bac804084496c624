#pragma once
// A clean engine with the desktop services in memory and the game's scenes registered.

#include "core/GameLifetimeScope.h"
#include "core/GameSceneTypes.h"
#include "core/GameScenes.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SystemInfo.h"
#include "services/Analytics.h"
#include "services/DesktopServices.h"
#include "support/EngineFixture.h"
#include "support/MilestoneTextsGuard.h"

#include <cstdlib>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Keldrin {

class StartupFixture : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        _texts.emplace();
        if (const char* resources = std::getenv("KELDRIN_RESOURCES")) {
            Engine::Resources::SetRoot(resources);
        }
        Engine::SystemInfo::SetDeviceUniqueIdentifier("device-42");
        Analytics::ClearCrashLog();
        _sink = Engine::Log::AddSink([this](Engine::LogLevel, std::string_view line) {
            std::lock_guard lock(_mutex);
            _lines.push_back({clock->Now(), std::string(line)});
        });
    }
    void TearDown() override {
        Engine::Log::RemoveSink(_sink);
        EngineFixture::TearDown();
        _services.reset();
        Engine::SystemInfo::SetDeviceUniqueIdentifier(std::nullopt);
        _texts.reset();
    }

    // The services in memory, with the terms already accepted (as a player's second launch has them).
    void Install(const ServicesConfig& config = {}, bool termsAccepted = true) {
        _services = std::make_unique<DesktopServices>(config, std::string());
        if (termsAccepted) {
            _services->Settings().SetInt("cons", 1);
            _services->Settings().SetString("constpver", "1.0");
        }
    }

    // The start-up scene, as the app loads it; its flow starts at once.
    void Launch(const ServicesConfig& config = {}, bool termsAccepted = true) {
        Install(config, termsAccepted);
        GameScenes::Register();
        Engine::SceneManager::LoadScene(GameScenes::StartupIndex);
    }

    // The game scene on its own, built at once as the scene manager builds it.
    void LoadGameScene() {
        Engine::SceneManager::RegisterScene(GameScenes::GameIndex, GameScenes::GameName, GameScenes::BuildGame);
        Engine::SceneManager::LoadScene(GameScenes::GameIndex);
    }
    // Tears the scene and the services down, as quitting the app does.
    void EndRun() {
        Engine::SceneManager::Reset();
        _services.reset();
    }

    // Frames of 0.1 s until the game scene is active; false after `limit` frames.
    bool RunUntilGameScene(int limit = 400) {
        for (int i = 0; i < limit; ++i) {
            if (Engine::SceneManager::ActiveScene().BuildIndex() == GameScenes::GameIndex) {
                return true;
            }
            Frames(1, 0.1);
        }
        return Engine::SceneManager::ActiveScene().BuildIndex() == GameScenes::GameIndex;
    }

    GameLifetimeScope& GameScope() {
        auto* scope = Engine::SceneManager::ActiveScene().FindComponent<GameLifetimeScope>();
        if (!scope) {
            throw std::logic_error("no game scope in the active scene");
        }
        return *scope;
    }
    template <typename T>
    T& Game() { return GameScope().GetResolver().Resolve<T>(); }

    // When the first line containing the text was logged (clock seconds), or -1.
    double LoggedAt(std::string_view text) {
        std::lock_guard lock(_mutex);
        for (const auto& [at, line] : _lines) {
            if (line.find(text) != std::string::npos) {
                return at;
            }
        }
        return -1.0;
    }
    // The index of the first line containing the text, or -1.
    int LineIndex(std::string_view text) {
        std::lock_guard lock(_mutex);
        for (size_t i = 0; i < _lines.size(); ++i) {
            if (_lines[i].second.find(text) != std::string::npos) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    std::unique_ptr<DesktopServices> _services;

private:
    std::optional<TestSupport::MilestoneTextsGuard> _texts;   // The game scene writes the names in
    std::mutex _mutex;
    std::vector<std::pair<double, std::string>> _lines;
    int _sink = 0;
};

} // namespace Keldrin
