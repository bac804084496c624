#pragma once
// The tournament: its timer and the records of one tournament and its players.

#include "core/TimeFeature.h"

#include <cstdint>
#include <optional>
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

    static constexpr int64_t NextTournamentDelayTicks = 120LL * 10'000'000;

    bool IsEnabled = false;               // A tournament runs and counts floors
    bool ShouldSave = false;              // The record changed since the last save
    bool IsOnline = true;
    std::optional<Tournament> Current;

    void Continue(const Tournament& tournament) { Current = tournament; IsEnabled = true; }
    // Online again at that time: a tournament still running goes on, an ended one stops counting.
    void SetOnline(int64_t nowTicks) {
        IsOnline = true;
        if (Current) {
            IsEnabled = nowTicks < Current->StartTimestamp + static_cast<int64_t>(static_cast<double>(Current->Duration) * 1e7);
        }
    }
    void SetOffline() { IsOnline = false; }
    void AddLevel() {
        if (!IsEnabled || !Current) {
            return;
        }
        for (Player& p : Current->Players) {
            if (p.IsPlayer) {
                ++p.Floors;
                ShouldSave = true;
            }
        }
    }
    bool IsItTimeForNextTournament(int64_t nowTicks) const {
        return !Current || (Current->ViewedResults &&
            Current->StartTimestamp + static_cast<int64_t>(static_cast<double>(Current->Duration) * 1e7) + NextTournamentDelayTicks < nowTicks);
    }
    void Create(int64_t nowTicks) {
        Current = Tournament(nowTicks, 86400.0f, 1.0f, 0.0f, {Player(0, 0, "player", true)}, false);
        IsEnabled = true;
        ShouldSave = true;
    }
};

} // namespace Keldrin
