#pragma once
// What the tournament does for the player: opens its popup from the HUD button, shows the result
// when a tournament ends, and pays the three prizes.

#include "engine/Container.h"
#include "features/TournamentFeature.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace Keldrin {

struct CharacterInfo;
class Economy;
class GameController;
class ResourcesController;
class SoundController;
class TowerState;
class TutorialController;
class UIController;

class TournamentFlow {
public:
    static constexpr std::array<double, 3> CoinsReward = {200.0, 100.0, 50.0};   // Times the bonus reward, by place
    static constexpr std::array<int, 3> GemsReward = {200, 100, 50};
    static constexpr double RevealDelay = 0.5;                                     // Seconds after the claim

    // A character of the table with the level the player owns (0 when not owned).
    struct CharacterLevel {
        std::shared_ptr<const CharacterInfo> Info;
        int Level = 0;
    };

    ~TournamentFlow() { *_alive = false; }
    TournamentFlow(TournamentFeature& tournament, TowerState& state, Economy& economy, UIController& ui,
        Engine::Lazy<TutorialController> tutor, SoundController& sound, ResourcesController& resources, GameController& game);

    void Initialize();                               // Once, after the game scope is built
    bool IsInitialized() const { return _initialized; }

    const std::vector<TournamentFeature::Player>& GetPlayers() const { return _tournament->Players(); }
    double GetPlaceCoinsReward(int place) const;
    int GetPlaceGemsReward(int place) const;
    void ShowWinResult(int rank);
    // None when no character qualifies (a table of locked types, imposters and cats only).
    std::optional<CharacterLevel> GetRewardCharacter() const;
    void OnTournamentButtonClicked();
    void OnTournamentJustEnded();

private:
    void Claim(int rank, float x, float y);
    void MarkViewed();

    TournamentFeature* _tournament;
    TowerState* _state;
    Economy* _economy;
    UIController* _ui;
    Engine::Lazy<TutorialController> _tutor;
    SoundController* _sound;
    ResourcesController* _resources;
    GameController* _game;
    bool _initialized = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Keldrin
