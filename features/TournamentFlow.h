#pragma once
// Starts, continues and ends the 48-hour tournaments.

namespace Keldrin {

class GameClock;
class TournamentFeature;

class TournamentFlow {
public:
    TournamentFlow(TournamentFeature& tournament, GameClock& clock) : _tournament(&tournament), _clock(&clock) {}

    void Initialize() { _initialized = true; }      // Once, after the game scope is built
    bool IsInitialized() const { return _initialized; }

private:
    TournamentFeature* _tournament;
    GameClock* _clock;
    bool _initialized = false;
};

} // namespace Keldrin
