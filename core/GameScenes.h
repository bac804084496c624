#pragma once
// The game's two scenes, built in code: the start-up scene (build index 0) with the root scope and
// the logo, and the game scene (build index 1) with the game scope and every scene component.

#include "core/Localization.h"
#include "engine/Object.h"

#include <string_view>

namespace Keldrin {

class GameScenes {
public:
    static constexpr int StartupIndex = 0;
    static constexpr int GameIndex = 1;
    static constexpr const char* StartupName = "Startup";
    static constexpr const char* GameName = "Game";
    static constexpr const char* MainCanvasLayout = "GameCanvas";   // Under UI/Layouts/

    static void Register();                                // Both scenes with the scene manager
    static void BuildStartup(Engine::Scene& scene);
    static void BuildGame(Engine::Scene& scene);

    // What the game scene's localisation is handed before its first Init: the names updater writes
    // the chosen table's names into the milestone and landmark tables, the reporter sends the
    // "language" event.
    static void WriteMilestoneAndLandmarkNames(const Localization& texts);
    static void ReportLanguage(std::string_view systemLanguage, Localization::Lang chosen);
};

} // namespace Keldrin
