#pragma once
// The 48-hour tournament: the saved record, the table of 20 entries with its scripted opponents, the
// countdown on real time and its texts, and the online state.

#include "core/TextBuilder.h"
#include "core/TimeFeature.h"
#include "engine/Event.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Keldrin {

class Localization;
class TowerState;
class UIController;

class TournamentFeature : public TimeFeature {
public:
    // One participant.
    struct Player {
        Player(int32_t number, int32_t floors, std::string name, bool isPlayer)
            : Number(number), Floors(floors), Name(std::move(name)), IsPlayer(isPlayer) {}
        int32_t Number;      // 0 to 18 an opponent's curve, 19 the player
        int32_t Floors;      // Floors built since the start
        std::string Name;
        bool IsPlayer;       // True for the player's own entry
        friend bool operator==(const Player&, const Player&) = default;
    };

    // One tournament, as saved.
    struct Tournament {
        Tournament(int64_t startTimestamp, float duration, float resultScale, float seed, std::vector<Player> players,
            bool viewedResults)
            : StartTimestamp(startTimestamp), Duration(duration), ResultScale(resultScale), Seed(seed),
              Players(std::move(players)), ViewedResults(viewedResults) {}
        int64_t StartTimestamp;   // Game clock ticks of 100 ns
        float Duration;           // Seconds
        float ResultScale;        // 280 to 349: the best opponent's final floors
        float Seed;               // 1 to 2000
        std::vector<Player> Players;
        bool ViewedResults;
        friend bool operator==(const Tournament&, const Tournament&) = default;
    };

    using OnTimeHandler = Engine::Event<std::string_view>;
    using OnPlayersHandler = Engine::Event<const std::vector<Player>&>;

    static constexpr int PlayersCount = 20;
    static constexpr int PlayerNumber = PlayersCount - 1;
    static constexpr float TournamentDuration = 172800.0f;  // Seconds
    static constexpr float Cooldown = 120.0f;               // Seconds from a viewed end to the next
    static constexpr float PlayersUpdatePeriod = 20.0f;     // Real seconds between recomputations

    TournamentFeature(Localization& localization, UIController& ui, TowerState& state);

    OnTimeHandler OnTime;              // The long countdown text
    OnTimeHandler OnShortTime;         // The short one
    OnPlayersHandler OnPlayers;        // The table after every re-sort
    Engine::Event<> JustEnded;         // The end of a tournament whose results are not viewed yet

    bool IsEnabled = false;            // Running: counts floors and counts down its texts
    bool IsOffline = false;
    bool ShouldSave = false;           // Save the record once more although it is not running
    std::optional<Tournament> Current;

    void Create(int64_t now);                      // A new tournament from `now` (game clock ticks)
    // Adopts a loaded record; one without exactly one player's entry or 20 entries is refused.
    bool Continue(const Tournament& record);
    void SetOnline(int64_t now);
    void SetOffline();
    void Update();                                 // Per frame, on unscaled time
    void AddLevel();
    void End();
    bool IsItTimeForNextTournament(int64_t now) const;
    int GetPlayerRank() const;                     // The player's index in the table; its length if absent
    const std::vector<Player>& Players() const;    // The sorted table (empty without a record)
    float Time() const { return _time; }
    const std::string& GetTimeString() const { return _lastTimeString; }
    const std::string& GetShortTimeString() const { return _lastShortTimeString; }
    void UpdatePlayers();                          // Recomputes the opponents and re-sorts
    // Arms the countdown; the remaining time is counted in double precision, since single-precision
    // steps of one frame from 48 hours down round by a large share of the frame.
    void RunAfterDelay(double seconds, std::function<void()> action);

    float GetPlayerResults(int number) const;
    static float Figure(float n, float seed, float percent);
    static float Results(float n, int players);

    // Expires with the feature: widgets on the scene may outlive it when the game scope goes first.
    std::weak_ptr<const void> Lifetime() const { return _lifetime; }

private:
    std::shared_ptr<const void> _lifetime = std::make_shared<int>(0);
    void UpdateTexts();
    void SetTexts(std::string_view longText, std::string_view shortText);
    void Sort();
    const std::vector<std::string>& Names();

    Localization* _localization;
    UIController* _ui;
    TowerState* _state;
    std::vector<std::string> _names;
    bool _namesLoaded = false;
    int _lastSeconds = -1;
    std::string _lastTimeString;
    std::string _lastShortTimeString;
    TextBuilder _timeBuilder{128};
    TextBuilder _shortTimeBuilder{32};
    float _timeToNextPlayersUpdate = PlayersUpdatePeriod;
    double _left = -1.0;
};

} // namespace Keldrin
