#pragma once
// The game scene offline over a temporary folder, with the tournament driven by hand.

#include "core/LevelsController.h"
#include "core/Localization.h"
#include "core/SaveFiles.h"
#include "core/StartupFixture.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "features/GameClock.h"
#include "features/TournamentFeature.h"
#include "support/SaveSamples.h"
#include "support/TempFolder.h"
#include "ui/UIController.h"

#include <memory>
#include <string>
#include <string_view>

namespace Keldrin {

inline constexpr int64_t Second = GameClock::TicksPerSecond;
inline constexpr int64_t T = 639000000000000000LL;   // Some moment in game clock ticks
inline constexpr int64_t Hour = 3600 * Second;

// The game scene offline over a temporary folder; the tournament is driven by hand.
class TournamentTest : public StartupFixture {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        _oldFolder = SaveFiles::Folder();
        SaveFiles::SetFolder(folder.Path().string());
        LevelsController::SetReachability([] { return true; });
        Install();
        LoadGameScene();
        // These tests follow the payments, not the flights: coins land at once, as without a HUD.
        Ui().SetFlyingCoins(nullptr);
        Frames(1);
    }
    void TearDown() override {
        Engine::Random::SetSource(nullptr);
        Engine::Time::SetTimeScale(1.0f);
        Engine::SceneManager::Reset();
        LevelsController::SetReachability(nullptr);
        SaveFiles::SetFolder(_oldFolder);
        StartupFixture::TearDown();
    }

    TournamentFeature& Feature() { return Game<TournamentFeature>(); }
    UIController& Ui() { return Game<UIController>(); }
    const std::string& Text(std::string_view key) { return Game<Localization>()[key]; }
    // A created tournament with seed 7 and scale 300, its remaining time set.
    void CreateWithLeft(float left) {
        auto random = std::make_shared<Engine::ScriptedRandom>();
        random->Push({7, 300});
        Engine::Random::SetSource(random);
        Feature().Create(T);
        Engine::Random::SetSource(nullptr);
        SetLeft(left);
    }
    void SetLeft(float left) { Feature().RunAfterDelay(left, [this] { Feature().End(); }); }

    TestSupport::TempFolder folder;

private:
    std::string _oldFolder;
};

} // namespace Keldrin
