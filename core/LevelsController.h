#pragma once
// The loaded location: loads a saved location into the tower state, ticks the countdowns and the
// clocks every frame, watches the network, saves periodically and on demand, and reacts to the end
// of each floor and to the app going away, coming back and quitting.

#include "core/GameMode.h"
#include "core/ManagedDouble.h"
#include "core/ManagedInt.h"
#include "core/SaveData.h"
#include "core/TimeFeature.h"
#include "engine/Container.h"
#include "engine/Task.h"
#include "features/TournamentFeature.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Keldrin {

class BonusesSystem;
class BoosterFeatures;
class BuildQueueSystem;
class Character;
class DoubleMoneyFeature;
class DoubleSpeedFeature;
class Drone;
class DroneFeature;
class FloorBuildingSystem;
class HoldManagerFeature;
class SpeedFeature;
class TapChallengeSystem;
class TypeFloor;
struct OddFloor;
class Economy;
class FloorTypesSystem;
class GameClock;
class GameController;
class InterstitialPolicy;
class MapGenerator;
class MeshController;
class LightController;
class SkinsController;
class TowerEnvironment;
class AmbientMusic;
class MilestonesSystem;
class NotificationController;
class OfflineProgressSystem;
class ResourcesController;
class SaveStorage;
class Sequence;
class ServerTimeClient;
class SoundController;
class TasksSystem;
class TowerState;
class TutorialController;
class UIController;

class LevelsController : public Engine::Injectable<LevelsController> {
public:
    static constexpr float MinTimeForNotification = 5.0f;  // Seconds
    static constexpr int32_t BonusFloor = -1;
    static constexpr int32_t OddFloor = -2;
    static constexpr int32_t TypesCount = 8;
    static constexpr float SavingPeriod = 2.0f;            // Seconds after the previous save finished
    static constexpr float FirstInternetCheck = 20.0f;
    static constexpr float InternetCheckPeriod = 5.0f;
    static constexpr float MinSecondsAway = 5.0f;          // Less is no time away
    static constexpr int32_t ReviewFromLevel = 20;

    ~LevelsController() override;

    void Construct(TowerState& state, Keldrin::Economy& economy, Engine::Lazy<Keldrin::FloorTypesSystem> floorTypes,
        Engine::Lazy<Keldrin::BuildQueueSystem> buildQueue, BoosterFeatures& boosters, Keldrin::TournamentFeature& tournament,
        ServerTimeClient& serverTime, GameClock& clock, InterstitialPolicy& interstitials, MilestonesSystem& milestones,
        TasksSystem& tasks, TapChallengeSystem& tapChallenge, Keldrin::BonusesSystem& bonuses, OfflineProgressSystem& offline,
        Engine::Lazy<Keldrin::FloorBuildingSystem> building, SaveStorage& saves, ResourcesController& resources,
        NotificationController& notifications, SoundController& sound, UIController& ui, TutorialController& tutor, Drone& drone,
        Engine::Lazy<MeshController> mesh, GameController& game, Engine::Lazy<Sequence> sequence, MapGenerator& map,
        LightController& light, TowerEnvironment& environment, AmbientMusic& ambient, SkinsController& skins);

    // Starts loading a saved location: done at once up to the server-time wait.
    void LoadLocation(LocationSettings& location);
    void Init();
    void Clear();

    void ActivateBoosters(const std::optional<std::vector<BoosterSettings>>& boosters);
    void Save() { SaveAll(false); }
    void SaveAll(bool force);
    void ScheduleSavingProgress();
    bool IsSavingScheduled() const { return _savingProgress.IsScheduled(); }
    LocationSettings CreateLocationSettings() const;
    void TryToBuyMoon();
    bool Minus(double price);
    void PauseTimeDependentFeatures();                       // Around the tutorial overlay's scenes
    void ResumeTimeDependentFeatures();

    void EndOfTheLevel(int32_t level);                       // The first touch-down of a floor's last block
    bool CheckAppStoreReview();
    void UpdateCurrentFloorNotification();
    void SetTutorialStep(int step);
    Engine::Task<void> StartClockAsync();
    void StartTutorial(int tutorialSteps, int tutorialStepsAll);
    void StartSpeedButtonAndDrone();
    Engine::Task<void> LoadTimeAsync();                      // The network came back

    double MoonPrice() const { return _moonPrice; }
    void SetMoonPrice(double price) { _moonPrice = price; }
    TowerState& State() const { return *_state; }

    // Read access for the rest of the scene, forwarding to the owners.
    Keldrin::FloorTypesSystem& FloorTypes() const;
    Keldrin::BuildQueueSystem& BuildQueue() const;
    Keldrin::Economy& Economy() const { return *_economy; }
    Keldrin::BonusesSystem& Bonuses() const { return *_bonuses; }
    Keldrin::FloorBuildingSystem& Building() const;
    Keldrin::TournamentFeature& TournamentFeature() const { return *_tournamentFeature; }
    Keldrin::HoldManagerFeature& HoldManagerFeature() const;
    Keldrin::SpeedFeature& SpeedFeature() const;
    Keldrin::DroneFeature& DroneFeature() const;
    Keldrin::DoubleMoneyFeature& DoubleMoneyFeature() const;
    Keldrin::DoubleSpeedFeature& DoubleSpeedFeature() const;
    std::vector<ManagedDouble>& ResourceAmounts() const;
    const std::vector<std::shared_ptr<TypeFloor>>& Types() const;
    const std::shared_ptr<TypeFloor>& CurrentFloorType() const;
    int32_t LevelsCount() const;
    double LevelsMultiplier() const;
    GameMode Mode() const;
    const std::string& LocationName() const;
    const std::vector<std::shared_ptr<Character>>& Characters() const;
    bool IsCantPause() const;
    void SetIsCantPause(bool value);
    float CurrentFloorProgress() const;
    Keldrin::OddFloor NextOddFloor() const;
    double Points() const;
    double GetBonusReward() const;
    double GetBonusBlockMoney() const;
    std::vector<std::shared_ptr<Character>> GetPlayerCharacters() const;
    const std::string& GetLocalionTiers() const;
    bool IsLoading() const { return _loadingRoutine.has_value() && !_loadingRoutine->IsCompleted(); }
    uint64_t LoadNumber() const { return _loadNumber; }

    // Replaces the platform's network reachability (Engine::Network) for tests.
    static void SetReachability(std::function<bool()> reachable);

protected:
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    Engine::Task<void> LoadLocationRoutine(LocationSettings& location, uint64_t load);
    void LoadFloorCount();
    Engine::Task<void> SaveInBackgroundAsync(const SaveData& saved, std::optional<Keldrin::TournamentFeature::Tournament> tournament);
    void HideLoadingOf(uint64_t load);

    int32_t _averageFloorBlocksCount = 1200;
    double _moonPrice = 1e48;
    TowerState* _state = nullptr;
    Keldrin::Economy* _economy = nullptr;
    Engine::Lazy<Keldrin::FloorTypesSystem> _floorTypes;
    Engine::Lazy<Keldrin::BuildQueueSystem> _buildQueue;
    BoosterFeatures* _boosters = nullptr;
    Keldrin::TournamentFeature* _tournamentFeature = nullptr;
    ServerTimeClient* _serverTime = nullptr;
    GameClock* _clock = nullptr;
    InterstitialPolicy* _interstitials = nullptr;
    MilestonesSystem* _milestonesSystem = nullptr;
    TasksSystem* _tasksSystem = nullptr;
    TapChallengeSystem* _tapChallenge = nullptr;
    Keldrin::BonusesSystem* _bonuses = nullptr;
    OfflineProgressSystem* _offline = nullptr;
    Engine::Lazy<Keldrin::FloorBuildingSystem> _building;
    SaveStorage* _saves = nullptr;
    ResourcesController* _resources = nullptr;
    NotificationController* _notifications = nullptr;
    SoundController* _sound = nullptr;
    UIController* _ui = nullptr;
    TutorialController* _tutor = nullptr;
    Drone* _drone = nullptr;
    Engine::Lazy<MeshController> _mesh;
    LightController* _light = nullptr;
    SkinsController* _skins = nullptr;
    TowerEnvironment* _environment = nullptr;
    AmbientMusic* _ambient = nullptr;
    GameController* _game = nullptr;
    Engine::Lazy<Sequence> _sequence;
    MapGenerator* _map = nullptr;
    TimeFeature _savingProgress;
    float _timeToNextInternetCheck = FirstInternetCheck;
    bool _hasInternet = true;
    bool _isInit = false;
    // Each load gets a number; a routine whose load is no longer the latest stops after its wait.
    uint64_t _loadNumber = 0;
    uint64_t _loadingShownBy = 0;
    // The record's time stamp while its load waits for the server: a save in that wait keeps it, or
    // the location's time away would be lost.
    int64_t _waitingTimestamp = 0;
    std::optional<Engine::Task<void>> _loadingRoutine;
    // Cleared when the component goes, so late server answers and save ends change nothing.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Keldrin
