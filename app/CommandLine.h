#pragma once
// The game's command line: what the binary was asked to do.

#include "engine/SystemLanguage.h"

#include <optional>
#include <string>
#include <vector>

namespace Keldrin {

struct CommandLine {
    bool headless = false;            // --headless: no window, no GL
    std::optional<long> frames;       // --frames N: run N frames, then exit 0
    std::optional<double> fixedDt;    // --fixed-dt S: a fixed frame time instead of the wall clock
    std::optional<unsigned> seed;     // --seed N: the engine random generator's seed
    std::string dataDir;              // --data-dir DIR: the persistent data folder
    std::string resourcesDir;         // --resources DIR: the resources folder
    bool help = false;                // --help
    int windowWidth = 540;            // --window WxH: window size in pixels (portrait 9:19.5 by default)
    int windowHeight = 1170;
    std::string screenshot;           // --screenshot FILE.png: write the last frame as PNG
    std::string demo;                 // --demo NAME: run a test scene ("render", "ui", "tower")
    int floors = 5;                   // --floors N: floors of the tower demo
    bool live = false;                // --live: the tower demo built block by block by the tower controller
    std::string script;               // --script FILE: replay timed touches
    std::optional<Engine::SystemLanguage> language; // --lang NAME: the system language ("German", or a locale such as "de_DE")
    std::optional<int> floorsReport;  // --floors-report N: print N generated floors and exit
    std::string services;             // --services FILE: how the stand-ins of outside services behave (JSON)
    // Inspection switches, for runs rather than features:
    std::optional<std::string> openedFromNotification; // --opened-from-notification ID: the next return reports ID
    bool spentBonusCycle = false;     // --spent-bonus-cycle: the run starts with every character's bonus floor had

    // Parses argv; on a bad option returns none and fills error.
    static std::optional<CommandLine> Parse(const std::vector<std::string>& args, std::string& error);
    static std::string Usage();
    // The XDG data folder of the game ($XDG_DATA_HOME/keldrin or ~/.local/share/keldrin).
    static std::string DefaultDataDir();
};

} // namespace Keldrin
