/*
 * Runs a location's life: it loads the saved record into the shared state, ticks the features each
 * frame, reacts to finished floors and writes progress back. Loading restores the state, draws the
 * tower, then waits for the server's time before it grants offline floors. Saving works through
 * one delayed timer that is armed again after each background write. The shared TowerState carries
 * the data between the systems, and the coroutines check after each wait that this controller
 * still exists. Construct has to come first, and a location must be loaded before floors can
 * finish.
 */
#include "core/LevelsController.h"

#include "core/AmbientMusic.h"
#include "core/Economy.h"
#include "core/GameController.h"
#include "core/LocalSettings.h"
#include "core/SaveStorage.h"
#include "core/SoundController.h"
#include "core/TowerState.h"
#include "core/Vibration.h"
#include "engine/Network.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "features/BonusesSystem.h"
#include "features/BoosterFeatures.h"
#include "features/DoubleMoneyFeature.h"
#include "features/DoubleSpeedFeature.h"
#include "features/Drone.h"
#include "features/DroneFeature.h"
#include "features/GameClock.h"
#include "features/HoldManagerFeature.h"
#include "features/MilestonesSystem.h"
#include "features/NotificationController.h"
#include "features/OfflineProgressSystem.h"
#include "features/ServerTimeClient.h"
#include "features/SpeedFeature.h"
#include "features/TapChallengeSystem.h"
#include "features/TasksSystem.h"
#include "services/Ads.h"
#include "services/Analytics.h"
#include "services/InterstitialPolicy.h"
#include "services/Leaderboards.h"
#include "services/PlatformsFeatures.h"
#include "tower/BuildQueueSystem.h"
#include "tower/EarthLocationFlow.h"
#include "tower/FloorBuildingSystem.h"
#include "tower/FloorTypesSystem.h"
#include "tower/LightController.h"
#include "tower/MapGenerator.h"
#include "tower/MeshController.h"
#include "tower/MoonLocationFlow.h"
#include "tower/ResourcesController.h"
#include "tower/Sequence.h"
#include "tower/SkinsController.h"
#include "tower/TowerEnvironment.h"
#include "tower/TypeFloor.h"
#include "ui/FloorLoopHud.h"
#include "ui/TutorialController.h"
#include "ui/UIController.h"

#include <exception>
#include <string>

namespace Keldrin {

namespace {
// One replaceable check for the whole program, kept in a function-local static so that it exists
// whenever it is first asked for.
std::function<bool()>& Reachability() {
    static std::function<bool()> reachable;
    return reachable;
}
// An empty function means no replacement is set, and the engine's own check answers.
bool IsReachable() { return Reachability() ? Reachability()() : Engine::Network::IsReachable(); }
} // namespace

// Passing an empty function brings the engine's check back.
void LevelsController::SetReachability(std::function<bool()> reachable) { Reachability() = std::move(reachable); }

LevelsController::~LevelsController() { *_alive = false; }

// Stores pointers and takes no ownership, so the services must outlive the controller. The lazy
// handles are moved in and can be resolved later. Update and OnApplicationPause take a null _state
// as the sign that this hasn't run yet.
void LevelsController::Construct(TowerState& state, Keldrin::Economy& economy, Engine::Lazy<Keldrin::FloorTypesSystem> floorTypes,
    Engine::Lazy<Keldrin::BuildQueueSystem> buildQueue, BoosterFeatures& boosters, Keldrin::TournamentFeature& tournament,
    ServerTimeClient& serverTime, GameClock& clock, InterstitialPolicy& interstitials, MilestonesSystem& milestones,
    TasksSystem& tasks, TapChallengeSystem& tapChallenge, Keldrin::BonusesSystem& bonuses, OfflineProgressSystem& offline,
    Engine::Lazy<Keldrin::FloorBuildingSystem> building, SaveStorage& saves, ResourcesController& resources,
    NotificationController& notifications, SoundController& sound, UIController& ui, TutorialController& tutor, Drone& drone,
    Engine::Lazy<MeshController> mesh, GameController& game, Engine::Lazy<Sequence> sequence, MapGenerator& map,
    LightController& light, TowerEnvironment& environment, AmbientMusic& ambient, SkinsController& skins) {
    _state = &state;
    _economy = &economy;
    _floorTypes = std::move(floorTypes);
    _buildQueue = std::move(buildQueue);
    _boosters = &boosters;
    _tournamentFeature = &tournament;
    _serverTime = &serverTime;
    _clock = &clock;
    _interstitials = &interstitials;
    _milestonesSystem = &milestones;
    _tasksSystem = &tasks;
    _tapChallenge = &tapChallenge;
    _bonuses = &bonuses;
    _offline = &offline;
    // The save held while the offline grant waited is written 2 s after its coins landed.
    _offline->GrantCollected.Add([this, alive = std::weak_ptr<bool>(_alive)] {
        // The handler holds a weak reference, so a grant collected after the controller is gone
        // does nothing.
        if (!alive.expired()) ScheduleSavingProgress();
    });
    _building = std::move(building);
    _saves = &saves;
    _resources = &resources;
    _notifications = &notifications;
    _sound = &sound;
    _ui = &ui;
    _tutor = &tutor;
    _drone = &drone;
    _mesh = std::move(mesh);
    _game = &game;
    _sequence = std::move(sequence);
    _map = &map;
    _light = &light;
    _environment = &environment;
    _ambient = &ambient;
    _skins = &skins;
}

// Done once, by the first location load: it creates what doesn't depend on the saved record.
void LevelsController::Init() {
    // Gives every floor type a slot, so later code can index by type before any save is read.
    _state->ResourceAmounts.assign(TypesCount, ManagedDouble(0.0));
    _state->BonusFloorType = std::make_shared<TypeFloor>(BonusFloor, [](int32_t) {});
    _state->BonusFloorType->PumpLevel = 9;
    _floorTypes->CreateTypes();
    // Must follow CreateTypes, which fills the list. With no types the current one is null.
    _state->Current = _state->Types.empty() ? nullptr : _state->Types[0];
    _building->CalculateHoldSpeed();
    _isInit = true;
}

// Empties what belongs to the previous location. Points, resource amounts and characters aren't
// touched here, because the load overwrites them right afterwards.
void LevelsController::Clear() {
    _state->Queue().Clear();
    _state->LevelsCount = 0;
    _state->LevelsMultiplier = 1.0;
    _sequence->Clear();
    // The mesh handle may be unset, and then there is nothing to clear.
    if (_mesh.IsSet()) {
        _mesh->Clear();
    }
    _map->Reset();
    _ui->Reset();
    _tapChallenge->Reset();
    _bonuses->Reset();
    _tasksSystem->Reset();
}

// Each call takes a new number. If load 1 is still waiting for the server when load 2 starts, load
// 1 wakes up, sees that 1 differs from 2 and stops.
void LevelsController::LoadLocation(LocationSettings& location) {
    uint64_t load = ++_loadNumber;
    auto routine = LoadLocationRoutine(location, load);
    routine.Forget();
    _loadingRoutine = std::move(routine);
}

// Everything up to the wait for the server rebuilds the location from the record. What follows
// depends on real time: the clock, the tournament's online state and the offline floors.
Engine::Task<void> LevelsController::LoadLocationRoutine(LocationSettings& location, uint64_t load) {
    if (!_isInit) {
        Init();
    }
    Clear();

    const bool isEarth = location.Index == 0;
    if (isEarth) {
        _state->LocationFlow = std::make_shared<EarthLocationFlow>(*this, *_environment, _mesh.IsSet() ? &*_mesh : nullptr, *_ui, *_ambient, *_game);
        _state->LocationName = "earth";
        _state->LocationTiers = "tiers_earth";
    } else {
        _state->LocationFlow = std::make_shared<MoonLocationFlow>(*_environment, _mesh.IsSet() ? &*_mesh : nullptr, *_ui, *_ambient);
        _state->LocationName = "moon";
        _state->LocationTiers = "tiers_moon";
    }
    _skins->LoadLocationSkins(location.Index);
    // Runs after the location's name, tiers and skins are set, so the flow starts with them in
    // place.
    _state->LocationFlow->Init();

    for (size_t i = 0; i < _state->ResourceAmounts.size(); ++i) {
        // Matches saved amounts by position. With 5 slots and 3 saved values, slots 3 and 4 become
        // 0; saved values beyond the last slot are ignored.
        _state->ResourceAmounts[i] = i < location.ResourceAmounts.size() ? location.ResourceAmounts[i].Value : 0.0;
    }
    _state->Points = location.Points.Value;
    _floorTypes->Load(location.FloorTypes);
    _milestonesSystem->SetReached(location.Milestones);

    _state->Characters.clear();
    for (const CharacterSettings& saved : location.Characters) {
        std::shared_ptr<const CharacterInfo> info;
        // Compares names and takes the first match. The character shares the table's info and
        // takes just its level from the save.
        for (const auto& candidate : _resources->GetAllCharacters()) {
            if (candidate->Name == saved.Name) {
                info = candidate;
                break;
            }
        }
        // A save is outside input: a name the table no longer has is dropped, not a crash.
        if (!info) {
            Engine::Log::Warning("[LevelsController] Saved character \"" + saved.Name + "\" is not in the characters table; skipped");
            continue;
        }
        auto character = std::make_shared<Character>();
        character->Info = info;
        character->Level = saved.Level;
        _state->Characters.push_back(std::move(character));
    }

    _floorTypes->UpdateAll();
    _economy->NotifyPointsChanged(false);
    _buildQueue->UpdateFastBuildButtons();
    // The multiplier follows from the number of finished floors and must be known before
    // UpdateTypes, which is given it.
    _state->LevelsMultiplier = Keldrin::Economy::FloorMultiplier(static_cast<int32_t>(location.FloorsHistory.size()));
    _ui->UpdateTypes(_state->Types, _state->ResourceAmounts, _state->LevelsMultiplier);
    _ui->UpdateResources(_state->ResourceAmounts);
    _ui->ShowForeverGlobalProgress();

    // A location counts as new when no floor has been finished there. Its saved queue and a stored
    // tournament aren't restored then.
    const bool isNewGame = location.FloorsHistory.empty();
    if (!isNewGame) {
        // Each floor goes into the queue first and is shown if the queue accepted it, which keeps
        // the display equal to the queue. Negative entries are dropped without a warning.
        for (int32_t entry : location.NextFloors) {
            // A save is outside input: show only what the queue took, never more than it holds.
            if (entry >= 0 && _state->Queue().Put(entry)) {
                _ui->AddToFloorsQueue(entry, nullptr, false);
            } else if (entry >= 0) {
                Engine::Log::Warning("[LevelsController] The saved queue holds more floors than the queue takes: floor type " +
                                     std::to_string(entry) + " is left out");
            }
        }
        // The floors are drawn before the camera is sent to the top, so it goes to the restored
        // height.
        _sequence->DrawHistory(location.FloorsHistory, location.LastFloorCount);
        _sequence->SetCameraToUp();
        if (auto tournament = _saves->LoadTournament()) {
            _tournamentFeature->Continue(*tournament);
        }
    } else {
        _sequence->SetFloorsHistory({});
        _ui->FillCurrentFloorProgress(0, 1);
        _mesh->Pause();
        // A tower that can't be started must not stop the rest of the load (clock, save, tasks).
        try {
            _sequence->PrepareFirstLevel();
        } catch (const std::exception& e) {
            Engine::Log::Exception(e, "[LevelsController] The first floor couldn't be prepared:");
        }
    }

    _milestonesSystem->SetLocation(location.Index);
    // Uses the floor count just restored, so it comes after the history has been drawn.
    LoadFloorCount();
    _tasksSystem->Load(location.Tasks, location.DisplayedTasksCount);
    _tasksSystem->UpdateTasks();

    // The record may move (the location array grows) while the server is asked; keep what is needed.
    const int64_t lastTimestamp = location.LastTimestamp;
    // On a new game on the first location automatic saving isn't armed at the end of this load.
    // SetTutorialStep arms it at the FirstHall step.
    const bool armsLater = isNewGame && isEarth;

    // A clock that already runs is kept, so loading another location later doesn't ask the server
    // again.
    if (!_clock->IsStarted()) {
        if (!isNewGame) {
            _ui->ShowLoading();
            // Remembers which load put the overlay up, so that an older one can't take it down.
            _loadingShownBy = load;
        }
        // A save made during the wait has no clock to read. CreateLocationSettings writes this old
        // timestamp instead, so the time away isn't lost.
        _waitingTimestamp = lastTimestamp;
        // Once the controller releases its flag the weak pointer expires. That works as long as no
        // one else keeps a strong copy of it.
        std::weak_ptr<bool> alive = _alive;
        std::optional<int64_t> time = co_await _serverTime->GetAsync();
        // Must be the first thing after the wait, because reading any member of a destroyed
        // controller would be invalid.
        if (alive.expired()) {
            co_return;
        }
        if (load != _loadNumber) {
            // A newer load owns the location now; its state must not get this one's earnings.
            HideLoadingOf(load);
            co_return;
        }
        _waitingTimestamp = 0;
        if (time) {
            _clock->Start(*time);
            // The tournament is told the time the clock started from; without an answer it goes
            // offline and the clock stays stopped.
            _tournamentFeature->SetOnline(_clock->StartTicks());
        } else {
            _tournamentFeature->SetOffline();
        }
        HideLoadingOf(load);
    }

    // Needs a running clock and a saved time; 0 stands for no time saved.
    if (_clock->IsStarted() && lastTimestamp != 0) {
        // The tick difference is divided as a double before it is narrowed to float, which keeps
        // the precision for long absences. A gap of 90 times TicksPerSecond gives 90 seconds.
        auto seconds = static_cast<float>(static_cast<double>(_clock->Now() - lastTimestamp) / GameClock::TicksPerSecond);
        if (seconds > MinSecondsAway) {
            _offline->AddFloors(seconds, true);
            // Offline floors can raise the level count, so the systems that follow it are told
            // again.
            LoadFloorCount();
        }
    }
    if (!armsLater) {
        ScheduleSavingProgress();
    }
    // A second refresh, after the clock and the offline floors have changed what the first one
    // saw.
    _tasksSystem->UpdateTasks();
}

// If load 1 showed the overlay and load 2 then showed it as well, the field holds 2; load 1
// changes nothing and the overlay waits for load 2.
void LevelsController::HideLoadingOf(uint64_t load) {
    if (_loadingShownBy == load) {
        _ui->HideLoading();
        _loadingShownBy = 0;
    }
}

// Sends the current count to the milestones and the location flow without the rewards and reports
// of EndOfTheLevel. The flow must already be set.
void LevelsController::LoadFloorCount() {
    int32_t n = _state->LevelsCount;
    _milestonesSystem->Load(n);
    _state->LocationFlow->FloorFinished(n);
    _state->LocationFlow->AddBlock(n);
}

// Runs once per frame and does nothing until Construct has stored the state. Ticking the save
// timer here is what lets a delayed save fire.
void LevelsController::Update() {
    if (!_state) {
        return;
    }
    float dt = Engine::Time::DeltaTime();
    _boosters->HoldManager().Tick();
    _boosters->Speed().Tick();
    _boosters->Drone().Tick();
    _savingProgress.Tick();
    _boosters->DoubleMoney().Update();
    _boosters->DoubleSpeed().Update();
    _tournamentFeature->Update();
    _clock->Tick(dt);
    _building->Tick(dt);

    _timeToNextInternetCheck -= dt;
    if (_timeToNextInternetCheck < 0.0f) {
        bool reachable = IsReachable();
        // Acts on a change and not on the state itself, so a lasting connection or outage isn't
        // reported at every check.
        if (reachable != _hasInternet) {
            if (!reachable) {
                _tournamentFeature->SetOffline();
            } else if (_clock->IsStarted()) {
                _tournamentFeature->SetOnline(_clock->Now());
            } else {
                // Back online with no clock yet: the server is asked for the time, and the answer
                // decides whether the tournament goes online.
                LoadTimeAsync().Forget();
            }
            _hasInternet = reachable;
        }
        // Reset after the check, so the next one comes a full period later however long the last
        // frame was.
        _timeToNextInternetCheck = InternetCheckPeriod;
    }
}

// Makes up for a start without the network. The early return leaves a running clock as it is.
Engine::Task<void> LevelsController::LoadTimeAsync() {
    if (_clock->IsStarted()) {
        co_return;
    }
    std::weak_ptr<bool> alive = _alive;
    std::optional<int64_t> time = co_await _serverTime->GetAsync();
    if (alive.expired()) {
        co_return;
    }
    if (time) {
        _clock->Start(*time);
        _tournamentFeature->SetOnline(_clock->StartTicks());
    } else {
        _tournamentFeature->SetOffline();
    }
}

// The timer fires once. SaveInBackgroundAsync arms it again when a write has ended, so the delay
// counts from the end of one write to the start of the next.
void LevelsController::ScheduleSavingProgress() {
    _savingProgress.RunAfterDelay(SavingPeriod, [this] { Save(); });
}

// Unforced saves write in the background and can be put off; a forced one writes within the call,
// whatever the offline grant is doing.
void LevelsController::SaveAll(bool force) {
    // The built floors and the used queue are not written before their earnings are collected: a run
    // killed meanwhile restarts from the older save and earns that time again.
    if (!force && _offline->IsGrantWaiting()) {
        // The timer isn't armed again here. The GrantCollected handler set in Construct does that
        // when the coins have landed.
        _savingProgress.Cancel();
        return;
    }
    // Read before Cancel, which clears it. A forced save then restores the timer if it was
    // running, so it doesn't switch on automatic saving for a new game still in its first steps.
    bool wasArmed = _savingProgress.IsScheduled();
    _savingProgress.Cancel();
    const SaveData& saved = _game->GetSettings(CreateLocationSettings());
    std::optional<Keldrin::TournamentFeature::Tournament> tournament;
    // ShouldSave lets a tournament that is no longer enabled be written one more time; the flag is
    // lowered right after the copy is taken.
    if (_tournamentFeature->IsEnabled || _tournamentFeature->ShouldSave) {
        tournament = _tournamentFeature->Current;
    }
    _tournamentFeature->ShouldSave = false;
    if (force) {
        _saves->Save(saved);
        if (tournament) {
            _saves->SaveTournament(*tournament);
        }
        if (wasArmed) {
            ScheduleSavingProgress();
        }
        return;
    }
    SaveInBackgroundAsync(saved, std::move(tournament)).Forget();
}

// The record is passed by reference, while the tournament is passed by value and so lives in the
// coroutine until its own write, which comes second.
Engine::Task<void> LevelsController::SaveInBackgroundAsync(const SaveData& saved, std::optional<Keldrin::TournamentFeature::Tournament> tournament) {
    std::weak_ptr<bool> alive = _alive;
    // Keeps the error until the timer has been armed, so one failed write doesn't end automatic
    // saving.
    std::exception_ptr failure;
    try {
        // The snapshot is taken before the first wait, so the live record may change afterwards.
        co_await _saves->SaveAsync(saved);
        // The storage is reached through a member, so the controller has to exist still after the
        // first wait.
        if (tournament && !alive.expired()) {
            co_await _saves->SaveTournamentAsync(*tournament);
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (!alive.expired()) {
        ScheduleSavingProgress();
    }
    // Passed on after the timer is armed, so the failure still reaches whoever handles the task's
    // errors.
    if (failure) {
        std::rethrow_exception(failure);
    }
}

// Collects the location's record from the systems that own each part. It changes nothing, and
// LoadLocationRoutine reads the same fields back.
LocationSettings LevelsController::CreateLocationSettings() const {
    LocationSettings s;
    for (const auto& character : _state->Characters) {
        s.Characters.push_back({character->Info ? character->Info->Name : std::string(), character->Level.Value});
    }
    s.Tasks = _tasksSystem->CreateSettings();
    s.DisplayedTasksCount = _tasksSystem->_displayedTasksNumber;
    s.ResourceAmounts = _state->ResourceAmounts;
    s.Points = _state->Points.Value;
    s.FloorsHistory = _sequence->GetFloorsHistory();
    s.LastFloorCount = _sequence->GetIndex();
    s.NextFloors = _state->Queue().ToArray();
    s.Milestones = _milestonesSystem->ReachedIds();
    // Without a running clock this is the timestamp a load is still waiting on.
    s.LastTimestamp = _clock->IsStarted() ? _clock->Now() : _waitingTimestamp;
    // Written in the order of Types, because the entries carry no type number of their own.
    for (const auto& type : _state->Types) {
        FloorTypeSettings t;
        t.Tier = type->Tier.Value;
        t.Pump = type->PumpLevel.Value;
        t.IsOpen = type->IsOpen;
        s.FloorTypes.push_back(t);
    }
    return s;
}

void LevelsController::ActivateBoosters(const std::optional<std::vector<BoosterSettings>>& boosters) {
    if (!boosters) {
        return;
    }
    for (const BoosterSettings& b : *boosters) {
        // Other booster kinds are passed over without an error.
        if (b.Index == BoosterSettings::DoubleSpeed) {
            _boosters->DoubleSpeed().AppendTime(static_cast<int>(b.Value));
        }
    }
}

void LevelsController::TryToBuyMoon() {
    double balance = _state->Points.Value;
    // A balance equal to the price is enough: with both at 100 the purchase goes through and
    // leaves 0.
    if (balance < _moonPrice) {
        return;
    }
    _game->UnlockMoon();
    _state->Points = balance - _moonPrice;
    _economy->NotifyPointsChanged(true);
}

// Takes the price from the points, or changes nothing and returns false. Unlike TryToBuyMoon it
// doesn't announce the new balance, so that is left to the caller.
bool LevelsController::Minus(double price) {
    double balance = _state->Points.Value;
    // Written as a negated comparison so that NaN is refused along with negative prices, since any
    // comparison with NaN is false. A price equal to the balance is accepted.
    if (!(price >= 0.0) || price > balance) {
        return false;
    }
    _state->Points = balance - price;
    return true;
}

// The hold manager is paused just when the mesh is paused; speed, drone and double speed are
// paused in any case. Double money isn't touched.
void LevelsController::PauseTimeDependentFeatures() {
    if (_mesh->IsPaused()) {
        _boosters->HoldManager().Pause();
    }
    _boosters->Speed().Pause();
    _boosters->Drone().Pause();
    _boosters->DoubleSpeed().Pause();
}

// Resumes all four without asking which were paused, so the hold manager can be resumed without a
// pause before it.
void LevelsController::ResumeTimeDependentFeatures() {
    _boosters->HoldManager().UnPause();
    _boosters->Speed().UnPause();
    _boosters->Drone().UnPause();
    _boosters->DoubleSpeed().UnPause();
}

// Called with the number of the finished floor. Sounds, reports, milestones, advertising and the
// tournament all follow from this one call.
void LevelsController::EndOfTheLevel(int32_t level) {
    // Levels count from 1 and the history from 0, so level 5 is looked up at index 4.
    if (_sequence->GetHistoryLevel(level - 1) != nullptr) {
        _light->LightOn();
    }
    _sound->PlayFloorBuilt();
    bool reviewed = CheckAppStoreReview();
    // The notification request waits for a quiet moment, with the tutorials done, the queue empty
    // and nothing being built. A review request on the same floor takes its place, so the player
    // doesn't get two prompts at once.
    if (!reviewed && _game->IsAllTutorials() && _state->Queue().Count() == 0 && !_sequence->HasNext()) {
        _notifications->RequestPermissionAfterFloor();
    }
    Vibration::FloorFinished();
    Analytics::EndOfTheLevel(level, _state->LocationName);
    Leaderboards::Report(level);
    _milestonesSystem->FloorFinished(level);
    if (_state->LocationFlow) {
        _state->LocationFlow->FloorFinished(level);
    }
    _interstitials->OnFloorFinished(level);
    _tournamentFeature->AddLevel();
    int64_t now = _clock->Now();
    // Tested from left to right, so the random draw is made after the early interstitial has
    // passed, and the tournament is asked when the clock runs.
    if (_interstitials->IsEarlyInterstitialPassed() && Engine::Random::Range(0, 3) == 0 && _clock->IsStarted() &&
        _tournamentFeature->IsItTimeForNextTournament(_clock->Now())) {
        _tournamentFeature->Create(now);
    }
}

// Returns true when the review was requested in this call. The level stored afterwards stops later
// calls at the first test.
bool LevelsController::CheckAppStoreReview() {
    LocalSettings& settings = LocalSettings::Get();
    if (_state->LevelsCount < ReviewFromLevel || settings.LastRatedLevel() != 0) {
        return false;
    }
    // Holds the request back while floors are queued or being built, so it doesn't interrupt play.
    if (_state->Queue().Count() != 0 || _sequence->HasNext()) {
        return false;
    }
    PlatformsFeatures::ShowRequestReview(*this);
    settings.SetLastRatedLevel(_state->LevelsCount);
    return true;
}

void LevelsController::UpdateCurrentFloorNotification() {
    // Counts a quarter of a second per block. With 3 queued floors averaging 100 blocks and 40
    // blocks left on the current one, 340 blocks give 85 seconds.
    double blocks = static_cast<double>(_state->Queue().Count()) * _averageFloorBlocksCount;
    if (_sequence->HasNext()) {
        blocks += _sequence->GetCountToEnd();
    }
    auto seconds = static_cast<float>(blocks * 0.25);
    if (seconds > MinTimeForNotification) {
        _notifications->ScheduleQueueEndNotification(seconds);
    }
}

// Handles both directions: going away ends at the return, and the rest is for coming back.
void LevelsController::OnApplicationPause(bool paused) {
    if (!_state) {
        return;
    }
    if (paused) {
        // Notifications are planned against real time, so they are updated when the clock has one.
        if (_clock->IsStarted()) {
            _game->UpdateNotifications();
        }
        Analytics::SendAppLifetimePause();
        Analytics::SendHardCurrency(_game->Hard());
        return;
    }
    _game->RemoveAllNotifications();
    Analytics::SendAppLifetimeResume();
    // Catches up on the time away when there was a floor to build. A break caused by an
    // advertisement, or one marked by IsCantPause, doesn't count.
    if (_clock->IsStarted() && !Ads::IsPlaying() && !_state->IsCantPause && _sequence->HasNext()) {
        _offline->ResumeAfterPause().Forget();
    }
    Analytics::Resume();
    _notifications->CheckIfAppWasOpenedFromNotification();
}

void LevelsController::OnApplicationQuit() { Analytics::SendAppLifetimeQuit(); }

// The FirstHall step starts the clock and the automatic saving that a new game on the first
// location put off while loading.
void LevelsController::SetTutorialStep(int step) {
    _game->TutorialStepDone(step);
    Analytics::TutorialStep(step);
    if (step == TutorialController::FirstHall) {
        StartClockAsync().Forget();
        ScheduleSavingProgress();
    }
    _tasksSystem->UpdateTask(TaskType::Tutorial);
}

// If the server gives no time, the clock stays stopped; Update asks again when the connection
// comes back after a loss.
Engine::Task<void> LevelsController::StartClockAsync() {
    std::weak_ptr<bool> alive = _alive;
    std::optional<int64_t> time = co_await _serverTime->GetAsync();
    if (time && !alive.expired()) {
        _clock->Start(*time);
    }
}

void LevelsController::StartTutorial(int tutorialSteps, int tutorialStepsAll) {
    _floorTypes->AllowFreeFastUpgrade();
    _ui->StartTutorial(tutorialSteps, tutorialStepsAll);
    // The first step teaches the first quick-build button of the HUD.
    if (FloorLoopHud* hud = _ui->Hud()) {
        // The tutor needs a real button to point at, so without the HUD it isn't started.
        _tutor->StartTutor(tutorialSteps, hud->Slot(0).GetButton(), tutorialStepsAll);
    }
}

// Introduces the boosters for the first time; the drone feature also receives the scene's drone
// object here.
void LevelsController::StartSpeedButtonAndDrone() {
    _boosters->Speed().ShowFirstTime();
    _boosters->HoldManager().ShowFirstTime();
    _boosters->Drone().StartFirstTime(*_drone);
}

// These accessors forward to the stored services and the shared state, so they are usable after
// Construct has run.
Keldrin::FloorTypesSystem& LevelsController::FloorTypes() const { return *_floorTypes; }
Keldrin::BuildQueueSystem& LevelsController::BuildQueue() const { return *_buildQueue; }
Keldrin::FloorBuildingSystem& LevelsController::Building() const { return *_building; }
Keldrin::HoldManagerFeature& LevelsController::HoldManagerFeature() const { return _boosters->HoldManager(); }
Keldrin::SpeedFeature& LevelsController::SpeedFeature() const { return _boosters->Speed(); }
Keldrin::DroneFeature& LevelsController::DroneFeature() const { return _boosters->Drone(); }
Keldrin::DoubleMoneyFeature& LevelsController::DoubleMoneyFeature() const { return _boosters->DoubleMoney(); }
Keldrin::DoubleSpeedFeature& LevelsController::DoubleSpeedFeature() const { return _boosters->DoubleSpeed(); }
// Hands out the live list even from a const controller: what a caller changes here is changed for
// the whole game.
std::vector<ManagedDouble>& LevelsController::ResourceAmounts() const { return _state->ResourceAmounts; }
const std::vector<std::shared_ptr<TypeFloor>>& LevelsController::Types() const { return _state->Types; }
// A reference to the shared pointer in the state, null until Init has found a floor type.
const std::shared_ptr<TypeFloor>& LevelsController::CurrentFloorType() const { return _state->Current; }
int32_t LevelsController::LevelsCount() const { return _state->LevelsCount; }
double LevelsController::LevelsMultiplier() const { return _state->LevelsMultiplier; }
GameMode LevelsController::Mode() const { return _state->Mode; }
const std::string& LevelsController::LocationName() const { return _state->LocationName; }
const std::vector<std::shared_ptr<Character>>& LevelsController::Characters() const { return _state->Characters; }
bool LevelsController::IsCantPause() const { return _state->IsCantPause; }
void LevelsController::SetIsCantPause(bool value) { _state->IsCantPause = value; }
float LevelsController::CurrentFloorProgress() const { return _building->CurrentFloorProgress(); }
Keldrin::OddFloor LevelsController::NextOddFloor() const { return _bonuses->NextOddFloor(); }
double LevelsController::Points() const { return _state->Points.Value; }
double LevelsController::GetBonusReward() const { return _state->GetBonusReward(); }
double LevelsController::GetBonusBlockMoney() const { return _state->GetBonusBlockMoney(); }
// Returns a copy of the list, so a caller can keep it across a reload that empties the original.
// The characters themselves are still shared.
std::vector<std::shared_ptr<Character>> LevelsController::GetPlayerCharacters() const { return _state->Characters; }
const std::string& LevelsController::GetLocalionTiers() const { return _state->LocationTiers; }

} // namespace Keldrin
