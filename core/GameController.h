#pragma once
// The root of the running game: owns the saved game, knows the open location, holds the gems and
// the tutorial step, switches locations, unlocks the Moon, adopts a cloud save and hands the saved
// game to the save writer.

#include "core/ManagedInt.h"
#include "core/OrderedSet.h"
#include "core/SaveData.h"
#include "engine/Container.h"
#include "engine/Event.h"
#include "engine/Routine.h"
#include "features/Landmark.h"
#include "features/Milestones.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Keldrin {

class DoubleSpeedFeature;
class Economy;
class FloorBuildingSystem;
class InterstitialPolicy;
class LevelsController;
class Map;
class NotificationController;
class SaveStorage;
class UIController;

class GameController : public Engine::Injectable<GameController> {
public:
    static constexpr float FpsTestDelay = 5.0f;             // Scaled seconds before sampling
    static constexpr float FpsTestDuration = 5.0f;
    static constexpr float SlowFrameTime = 0.04f;
    static constexpr float SlowFramesShare = 0.3f;

    GameController();
    ~GameController() override;

    void Construct(InterstitialPolicy& interstitials, SaveStorage& saves, DoubleSpeedFeature& doubleSpeed,
        NotificationController& notifications, UIController& ui, Engine::Lazy<FloorBuildingSystem> building,
        Engine::Lazy<LevelsController> levels, Map& map, Economy& economy);

    Engine::Event<int> NotEnoughGems;                       // The gem count that was asked for

    int Hard() const { return _hard; }
    void SetHard(int gems);
    void HardChanged(int hard);
    int TutorialSteps() const { return _tutorialSteps; }
    void SetTutorialSteps(int steps) { _tutorialSteps = steps; }
    int TutorialStepsAll() const { return _tutorialStepsAll; }
    bool IsAllTutorials() const { return _tutorialSteps >= _tutorialStepsAll; }
    void TutorialStepDone(int step);
    const std::vector<Milestones::Milestone*>& CurrentMilestones() const { return *_currentMilestones; }
    const std::vector<Landmark>& Landmarks() const { return *_landmarks; }
    // The tables of location index (0 the Earth, any other the Moon) without opening it.
    void SetLocationTables(int index) {
        _currentMilestones = &Milestones::Items[index == 0 ? 0 : 1];
        _landmarks = &Landmark::All[index == 0 ? 0 : 1];
    }

    void LoadGame(std::optional<SaveData> loaded, bool atStart);
    void OpenLocation();
    void ChangeLocation(int index);
    void EarthClicked() { ChangeLocation(0); }
    void MoonClicked();
    bool IsMoonUnlocked() const { return _settings.Locations.size() > 1; }
    void UnlockMoon();
    static LocationSettings CreateEmptyLocation(int index);
    const SaveData& GetSettings(const LocationSettings& snapshot);
    void LoadedCloudSaving(const SaveData& cloud);
    bool MinusGems(int count, bool showBuyPopup = true);
    std::pair<int, float> GetGlobalProgress() const;
    void UpdateNotifications();
    void RemoveAllNotifications();

    bool ShouldShowConsentSettings() const;
    void OpenPrivacySettings();
    void OpenConsentSettings();

    const SaveData& Settings() const { return _settings; }
    const LocationSettings& Location() const { return _settings.Locations.at(static_cast<size_t>(_locationIndex)); }
    bool IsFpsTestRunning() const { return _fpsTest.IsRunning(); }
    // One resume of the frame-rate test's sampling with that frame time; true once it has decided.
    bool SampleFrame(float frameTime);

protected:
    void Start() override;

private:
    LocationSettings& OpenRecord() { return _settings.Locations[static_cast<size_t>(_locationIndex)]; }
    static int32_t CountFloors(const SaveData& save);
    Engine::Routine FpsTest();

    InterstitialPolicy* _interstitials = nullptr;
    SaveStorage* _saves = nullptr;
    DoubleSpeedFeature* _doubleSpeed = nullptr;
    NotificationController* _notifications = nullptr;
    UIController* _ui = nullptr;
    Engine::Lazy<FloorBuildingSystem> _building;
    Engine::Lazy<LevelsController> _levels;
    Map* _map = nullptr;
    Economy* _economy = nullptr;
    SaveData _settings;
    // The open location's position in _settings.Locations; an index, as the array may grow.
    int _locationIndex = 0;
    ManagedInt _hard;
    int _tutorialStepsAll = 4;
    int _tutorialSteps = 0;
    const std::vector<Milestones::Milestone*>* _currentMilestones = &Milestones::Items[0];
    const std::vector<Landmark>* _landmarks = &Landmark::All[0];
    OrderedSet<std::string> _purchases;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    // The tutorial and the speed button and drone are armed once per run.
    bool _tutorialStarted = false;
    bool _speedAndDroneStarted = false;
    Engine::RoutineHandle _fpsTest;
    float _fpsElapsed = 0.0f;
    float _fpsSampled = 0.0f;
    int _fpsFrames = 0;
    int _fpsSlowFrames = 0;
};

} // namespace Keldrin
