#pragma once
// The game's two scenes, built in code: the start-up scene (build index 0) with the root scope and
// the logo, and the game scene (build index 1) with the game scope and every scene component.

#include "engine/Object.h"

namespace Keldrin {

class GameScenes {
public:
    static constexpr int StartupIndex = 0;
    static constexpr int GameIndex = 1;
    static constexpr const char* StartupName = "Startup";
    static constexpr const char* GameName = "Game";

    static void Register();                                // Both scenes with the scene manager
    static void BuildStartup(Engine::Scene& scene);
    static void BuildGame(Engine::Scene& scene);
};

} // namespace Keldrin
