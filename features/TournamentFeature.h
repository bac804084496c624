#pragma once
// The tournament: its timer and the records of one tournament and its players.

#include "core/TimeFeature.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Keldrin {

class TournamentFeature : public TimeFeature {
public:
    // One participant.
    struct Player {
        Player(int32_t number, int32_t floors, std::string name, bool isPlayer)
            : Number(number), Floors(floors), Name(std::move(name)), IsPlayer(isPlayer) {}
        int32_t Number;
        int32_t Floors;      // Floors built
        std::string Name;
        bool IsPlayer;       // True for the player's own entry
        friend bool operator==(const Player&, const Player&) = default;
    };

    // One tournament.
    struct Tournament {
        Tournament(int64_t startTimestamp, float duration, float resultScale, float seed, std::vector<Player> players,
            bool viewedResults)
            : StartTimestamp(startTimestamp), Duration(duration), ResultScale(resultScale), Seed(seed),
              Players(std::move(players)), ViewedResults(viewedResults) {}
        int64_t StartTimestamp;   // Ticks of 100 ns
        float Duration;           // Seconds
        float ResultScale;
        float Seed;
        std::vector<Player> Players;
        bool ViewedResults;
        friend bool operator==(const Tournament&, const Tournament&) = default;
    };
};

} // namespace Keldrin
