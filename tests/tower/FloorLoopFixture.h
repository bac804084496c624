/*
 * Builds a new tower for each test in stages: content is written and loaded, components and
 * systems are made over one shared TowerState, then the floor types are created and the recordings
 * cleared. Some systems refer to each other in a ring, which Lazy handles close by looking up the
 * fixture's members on use. Tests act through the systems and read the outcome from _state, the
 * HUD's calls and _tasks.Updates. Random sources, routines, tweens, the scene and the ads
 * registration outlive a single test, so TearDown resets them.
 */
#pragma once
// The floor loop wired as the game scope wires it, over a small content set: floor types, build
// queue and floor life cycle with the real tower state, economy, sequence and generator, and
// recording stand-ins for tasks, bonuses and ads. The HUD records its calls.

#include "core/GameSceneTypes.h"
#include "core/Economy.h"
#include "core/GameController.h"
#include "core/Localization.h"
#include "core/SoundController.h"
#include "core/TowerState.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "features/BonusesSystem.h"
#include "features/DoubleMoneyFeature.h"
#include "features/HoldManagerFeature.h"
#include "features/MilestonesSystem.h"
#include "features/TapChallengeSystem.h"
#include "features/TasksSystem.h"
#include "features/TournamentFeature.h"
#include "services/Ads.h"
#include "services/Analytics.h"
#include "support/AnalyticsEvents.h"
#include "services/DesktopServices.h"
#include "services/IAdsService.h"
#include "tower/BuildQueueSystem.h"
#include "tower/CameraForwardSmooth.h"
#include "tower/FloorBuildingSystem.h"
#include "tower/FloorTypesSystem.h"
#include "tower/LightController.h"
#include "tower/MapGenerator.h"
#include "tower/MeshController.h"
#include "tower/Sequence.h"
#include "tower/TowerFixture.h"
#include "ui/TutorialController.h"
#include "ui/UIController.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace KeldrinTest {

// Keeps the reported tasks in order, repeats included. The override does not call the base, so a
// report goes no further than this list.
class RecordingTasks : public Keldrin::TasksSystem {
public:
    void UpdateTask(Keldrin::TaskType type) override { Updates.push_back(type); }
    std::vector<Keldrin::TaskType> Updates;
};

class ScriptedBonuses : public Keldrin::BonusesSystem {
public:
    using BonusesSystem::BonusesSystem;
    // Answers with the prepared character and draws no random number, so a scripted source is not
    // used up here. An empty Character means that none has a floor of its own; such a request is
    // counted too.
    std::optional<Keldrin::BonusFloorCharacter> PickBonusFloorCharacter() override {
        ++Picks;
        return Character;
    }
    std::optional<Keldrin::BonusFloorCharacter> Character;
    int Picks = 0;
};

// A rewarded video that answers when the test says so.
class FakeAds : public Keldrin::IAdsService {
public:
    bool IsPlaying() const override { return false; }
    bool IsRewardedLoaded() const override { return Loaded; }
    float LastAdTime() const override { return 0.0f; }
    void Initialize() override {}
    void Disable() override {}
    void SetUserConsent(bool consent) override { (void)consent; }
    // The callback waits in Pending until Finish or Cancel. A second request before that replaces
    // the first callback, which then never runs, while Placements keeps both.
    void PlayReward(Keldrin::AdPlacement placement, std::function<void(bool)> callback, std::function<void()> error,
        std::function<void()> loaded) override {
        (void)error, (void)loaded;
        Placements.push_back(placement);
        Pending = std::move(callback);
    }
    void PlayInterstitial(Keldrin::AdPlacement placement) override { (void)placement; }
    void Cancel() override { Pending = nullptr; }
    // Pending is emptied before the callback runs, so a callback that asks for another video keeps
    // its new request. The explicit null is needed because a moved-from std::function has no
    // specified content. With no request waiting, nothing happens.
    void Finish(bool watched) {
        auto callback = std::move(Pending);
        Pending = nullptr;
        if (callback) callback(watched);
    }
    bool Loaded = false;
    std::vector<Keldrin::AdPlacement> Placements;
    std::function<void(bool)> Pending;
};

// C[i][i] = 1 for type 0 (a floor profit of 10) and 5 for the others; type 1 consumes 2 of
// resource 0, type 2 consumes 3 of resource 0 and 1 of resource 1, type 3 consumes 1 of resource 2.
inline Keldrin::CostAndProfit::Grid LoopTable() {
    // Rows are resources and columns are types: the diagonal is what a type makes, a negative
    // entry what it uses. For a whole floor the tests see ten times the entry: 1 at [0][0] is a
    // profit of 10, and -1 at [2][3] is a need for 10 of resource 2.
    Keldrin::CostAndProfit::Grid c{};
    for (int i = 0; i < 10; ++i) c[static_cast<size_t>(i)][static_cast<size_t>(i)] = 5;
    c[0][0] = 1;
    c[0][1] = -2;
    c[0][2] = -3;
    c[1][2] = -1;
    c[2][3] = -1;
    return c;
}

class FloorLoopFixture : public TowerContent {
protected:
    void SetUp() override {
        TowerContent::SetUp();
        // Clears what an earlier test may have left before anything of this one is created.
        Engine::Routines::Reset();
        Engine::Tweens::Reset();
        Engine::SceneManager::Reset();
        _clock = std::make_shared<Engine::ManualClock>();
        Engine::Time::SetClock(_clock);
        Engine::Time::Reset();
        Engine::Random::InitState(11);
        // Eight layout groups, each with one room; bonus layouts for the kinds the tests meet.
        Write("layouts.json", R"({"Order": ["g0", "g1", "g2", "g3", "g4", "g5", "g6", "g7"],
            "Types": {"g0": ["room"], "g1": ["wide"], "g2": ["room"], "g3": ["room"], "g4": ["room"], "g5": ["room"],
                      "g6": ["cafeteria"], "g7": ["tall"]}})");
        Write("bonus_floors.json", R"({"Floors": [{"Layout": "bonus_chest", "Palette": "p"},
            {"Layout": "viewpoint", "Palette": "q"}, {"Layout": "cake", "Palette": "p"}]})");
        // Two characters of the cafeteria floor and one with a bonus floor of its own.
        Write("characters.json", R"({"Items": {
            "chef": {"Mesh": "human", "Floor": -1, "Bonus": "MoneyBoost", "Layout": {"Layout": "cafeteria", "Palette": "p"}},
            "cat": {"Mesh": "cat", "Floor": 2, "Bonus": "SpeedBoost", "Layout": {"Layout": "cake", "Palette": "q"}},
            "waiter": {"Mesh": "human", "Floor": -1, "Bonus": "SpeedBoost", "Layout": {"Layout": "cafeteria", "Palette": "p"}}}})");
        WriteFloor("viewpoint", Room(6, 6, 6, false));
        WriteFloor("cafeteria", Room(10, 6, 10, true));
        // Comes after the writes above, so that the loaded content includes them.
        Load();

        _services = std::make_unique<Keldrin::DesktopServices>(Keldrin::ServicesConfig{}, std::string());
        // The registration refers to a member of the fixture, so TearDown has to take it back
        // before the fixture goes.
        Keldrin::Ads::Register(_ads);
        auto& root = Engine::GameObject::Create("root");
        _ui = &root.AddComponent<Keldrin::UIController>();
        _sound = &root.AddComponent<Keldrin::SoundController>();
        _light = &root.AddComponent<Keldrin::LightController>();
        _game = &root.AddComponent<Keldrin::GameController>();
        _localization = &root.AddComponent<Keldrin::Localization>();
        _tutorial = &root.AddComponent<Keldrin::TutorialController>();
        _game->SetTutorialSteps(_game->TutorialStepsAll());
        _ui->RecordCalls(true);

        // A constructor argument written with a star has to exist by now, which fixes the order
        // below. Only what is passed through Lazy may be made later.
        _economy = std::make_unique<Keldrin::Economy>(_state, _tasks);
        _tournament = std::make_unique<Keldrin::TournamentFeature>(*_localization, *_ui, _state);
        _doubleMoney = std::make_unique<Keldrin::DoubleMoneyFeature>(*_localization);
        _holdManager = std::make_unique<Keldrin::HoldManagerFeature>(*_ui, *_tutorial);
        _types = std::make_unique<Keldrin::FloorTypesSystem>(_state, *_economy, *_ui, *_sound, *_light, *_game, _tasks);
        _types->SetCostAndProfit(LoopTable());
        _types->Initialize();
        auto mesh = Engine::Lazy<Keldrin::MeshController>([this]() -> Keldrin::MeshController& { return _mesh; });
        _bonuses = std::make_unique<ScriptedBonuses>(mesh);
        // The generator needs the sequence and the sequence needs the generator. The lambda reads
        // _sequence when it is called, not here, where the pointer is still null; resolving the
        // handle before the sequence is made would dereference that null.
        _map = std::make_unique<Keldrin::MapGenerator>(_resources, Engine::Lazy<Keldrin::Sequence>([this]() -> Keldrin::Sequence& { return *_sequence; }));
        _map->SetBlocks(_resources.Blocks());
        // The same arrangement for the building system, which is made after the sequence that
        // refers to it.
        auto building = Engine::Lazy<Keldrin::FloorBuildingSystem>([this]() -> Keldrin::FloorBuildingSystem& { return *_building; });
        _sequence = std::make_unique<Keldrin::Sequence>(*_map, _state, _resources, building,
            Engine::Lazy<Keldrin::BonusesSystem>([this]() -> Keldrin::BonusesSystem& { return *_bonuses; }), mesh);
        _mesh.SetCamera(&_camera);
        _tapChallenge = std::make_unique<Keldrin::TapChallengeSystem>(_state, mesh);
        _building = std::make_unique<Keldrin::FloorBuildingSystem>(_state, *_economy, *_ui, mesh, _resources, *_types, _tasks,
            *_tapChallenge, _milestones, *_tournament, *_bonuses, *_doubleMoney,
            Engine::Lazy<Keldrin::Sequence>([this]() -> Keldrin::Sequence& { return *_sequence; }), *_map);
        _queue = std::make_unique<Keldrin::BuildQueueSystem>(_state, *_types, *_bonuses, *_ui, *_sound, mesh, _tasks,
            *_holdManager, Engine::Lazy<Keldrin::Sequence>([this]() -> Keldrin::Sequence& { return *_sequence; }));
        _queue->Initialize();

        // What the location's initialisation does.
        _state.ResourceAmounts.assign(8, Keldrin::ManagedDouble(0.0));
        _state.BonusFloorType = std::make_shared<Keldrin::TypeFloor>(Keldrin::TypeFloor::BonusFloor, [](int32_t) {});
        _state.BonusFloorType->PumpLevel = 9;
        _state.LocationName = "earth";
        _types->CreateTypes();
        // Has to follow CreateTypes, which fills the list this is taken from.
        _state.Current = _state.Types[0];
        // The setup itself may call the HUD and report tasks, so the records are emptied for the
        // test to start from nothing.
        _ui->ClearCalls();
        _tasks.Updates.clear();
    }
    void TearDown() override {
        // These systems hold references to components on the root object, so they are released
        // before the scene is reset.
        _queue.reset();
        _building.reset();
        _types.reset();
        Keldrin::Ads::Unregister(_ads);
        _services.reset();
        // Takes out a scripted source that a test installed, which would otherwise serve its
        // leftover values to the next test.
        Engine::Random::SetSource(nullptr);
        Engine::Random::SetShuffleSource(nullptr);
        Engine::Routines::Reset();
        Engine::Tweens::Reset();
        Engine::SceneManager::Reset();
        TowerContent::TearDown();
    }

    // Only for the ordinary types in the list. The index is not checked, and a negative one would
    // turn into a huge size_t.
    Keldrin::TypeFloor& Type(int index) { return *_state.Types[static_cast<size_t>(index)]; }
    void SetPoints(double points) {
        // The economy is notified after the new balance is stored, so whoever listens sees the new
        // value.
        _state.Points = points;
        _economy->NotifyPointsChanged(false);
    }
    // Every type's flags and prices as the location load computes them.
    void Refresh() { _types->UpdateAll(); }
    std::vector<Engine::Json> Events(const std::string& name, bool mobile = false) {
        return TestSupport::AnalyticsEvents(name, mobile);
    }
    // Drops the arguments of the calls but keeps their order and repeats, for tests that care only
    // about which calls were made.
    std::vector<Keldrin::HudCall> CallKinds() const {
        std::vector<Keldrin::HudCall> kinds;
        for (const auto& c : _ui->Calls()) kinds.push_back(c.Call);
        return kinds;
    }

    std::shared_ptr<Engine::ManualClock> _clock;
    std::unique_ptr<Keldrin::DesktopServices> _services;
    FakeAds _ads;
    Keldrin::UIController* _ui = nullptr;
    Keldrin::SoundController* _sound = nullptr;
    Keldrin::LightController* _light = nullptr;
    Keldrin::GameController* _game = nullptr;
    Keldrin::Localization* _localization = nullptr;
    Keldrin::TutorialController* _tutorial = nullptr;
    // Declared ahead of the systems that hold references to it. Members are destroyed in reverse
    // order, so the state outlives them.
    Keldrin::TowerState _state;
    RecordingTasks _tasks;
    Keldrin::MilestonesSystem _milestones;
    std::unique_ptr<Keldrin::TournamentFeature> _tournament;
    std::unique_ptr<Keldrin::Economy> _economy;
    std::unique_ptr<Keldrin::DoubleMoneyFeature> _doubleMoney;
    std::unique_ptr<Keldrin::HoldManagerFeature> _holdManager;
    std::unique_ptr<Keldrin::FloorTypesSystem> _types;
    std::unique_ptr<ScriptedBonuses> _bonuses;
    Keldrin::MeshController _mesh;
    Keldrin::CameraForwardSmooth _camera;
    std::unique_ptr<Keldrin::MapGenerator> _map;
    std::unique_ptr<Keldrin::Sequence> _sequence;
    std::unique_ptr<Keldrin::TapChallengeSystem> _tapChallenge;
    std::unique_ptr<Keldrin::FloorBuildingSystem> _building;
    std::unique_ptr<Keldrin::BuildQueueSystem> _queue;
};

} // namespace KeldrinTest
