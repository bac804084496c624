/*
 * Runs the saved game through a cycle: LoadGame fills _settings and copies the gems, tutorial step
 * and purchases into live fields, OpenLocation hands the open record to the levels code, and
 * GetSettings later folds a location snapshot and those live fields back into _settings. Construct
 * has to supply the collaborators before Start runs, since Start begins by loading. ChangeLocation
 * and an adopted cloud save pass through the same OpenLocation step. Gem spending, milestone
 * progress, notifications, consent forms and a short frame-rate test work beside this cycle.
 */
#include "core/GameController.h"

#include "consent/UserConsentManager.h"
#include "core/Economy.h"
#include "core/LevelsController.h"
#include "core/LocalSettings.h"
#include "core/SaveStorage.h"
#include "engine/FrameLoop.h"
#include "engine/Log.h"
#include "engine/platform/Screen.h"
#include "engine/Time.h"
#include "features/DoubleSpeedFeature.h"
#include "features/Map.h"
#include "features/NotificationController.h"
#include "services/Ads.h"
#include "services/Analytics.h"
#include "services/InterstitialPolicy.h"
#include "tower/FloorBuildingSystem.h"
#include "ui/UIController.h"

#include <clocale>
#include <locale>

namespace Keldrin {

GameController::GameController() {
    // Numbers are parsed and formatted the same way whatever the device's language.
    std::locale::global(std::locale::classic());
    std::setlocale(LC_ALL, "C");
}

// The storage may go first when the scene is torn down, so the handler is switched off instead of removed.
GameController::~GameController() { *_alive = false; }

void GameController::Construct(InterstitialPolicy& interstitials, SaveStorage& saves, DoubleSpeedFeature& doubleSpeed,
    NotificationController& notifications, UIController& ui, Engine::Lazy<FloorBuildingSystem> building,
    Engine::Lazy<LevelsController> levels, Map& map, Economy& economy) {
    _interstitials = &interstitials;
    _saves = &saves;
    _doubleSpeed = &doubleSpeed;
    _notifications = &notifications;
    _ui = &ui;
    _building = std::move(building);
    _levels = std::move(levels);
    _map = &map;
    _economy = &economy;
    // The handler holds its own copy of the shared flag, so the flag can still be read after the
    // controller is gone. It must be tested before anything reached through this.
    _saves->CloudSaveLoaded.Add([this, alive = _alive](const SaveData& cloud) {
        if (*alive) {
            LoadedCloudSaving(cloud);
        }
    });
}

void GameController::Start() {
    // Without Construct there are no collaborators to work with, so nothing is started.
    if (!_saves) {
        return;
    }
    Engine::Screen::SetNeverSleep(true);
    Analytics::Initialization();
    LocalSettings& settings = LocalSettings::Get();
    if (auto* loop = Engine::FrameLoop::Current()) {
        loop->SetTargetFrameRate(60);
    }
    LoadGame(_saves->Load(), true);
    _interstitials->SetDisabled(false);
    Ads::TryInitialize();
    // The test can only lower the quality from 1 to 0, so at any other setting there is nothing
    // for it to decide.
    if (settings.Quality() == 1) {
        _fpsTest = Engine::StartRoutine(*this, FpsTest());
    }
}

void GameController::SetHard(int gems) {
    _hard = gems;
    // The balance is stored even before Construct has supplied the interface; only the display
    // update is skipped then.
    if (_ui) {
        _ui->UpdateHard(gems);
    }
}

void GameController::HardChanged(int hard) { _ui->UpdateHard(hard); }

// The step is the total reached, not an increment. With four steps in all, a call with 4 starts
// the speed button and drone. LoadGame shares the flag, so whichever gets there first starts them
// and the other does nothing.
void GameController::TutorialStepDone(int step) {
    _tutorialSteps = step;
    if (step >= _tutorialStepsAll && !_speedAndDroneStarted) {
        _speedAndDroneStarted = true;
        _levels->StartSpeedButtonAndDrone();
    }
}

// Serves a new game (no value), a save read at start and a cloud save adopted while running.
// Whatever comes in, _settings ends with at least one location and _locationIndex points at an
// existing one, which OpenRecord relies on because it does no range check.
void GameController::LoadGame(std::optional<SaveData> loaded, bool atStart) {
    if (!loaded) {
        _settings = SaveData();
        _settings.Locations.push_back(CreateEmptyLocation(0));
        _locationIndex = 0;
    } else {
        _settings = std::move(*loaded);
        if (_settings.Locations.empty()) {
            Engine::Log::Warning("[GameController] The save has no location; a new Earth is opened");
            _settings.Locations.push_back(CreateEmptyLocation(0));
        }
        // A save is outside input: an index past the saved locations opens the Earth.
        if (_settings.LastLocation < 0 || _settings.LastLocation >= static_cast<int32_t>(_settings.Locations.size())) {
            Engine::Log::Warning("[GameController] Saved location " + std::to_string(_settings.LastLocation) +
                                 " is not among the " + std::to_string(_settings.Locations.size()) +
                                 " saved locations; the Earth is opened");
            _settings.LastLocation = 0;
        }
        _locationIndex = _settings.LastLocation;
    }
    SetHard(_settings.Hard);
    _tutorialSteps = _settings.TutorialSteps;
    _purchases = atStart ? _settings.Purchases : OrderedSet<std::string>();
    _map->Init(_settings);
    _map->ShowMoonFloors();

    if (!atStart) {
        // Rewards still being paid belong to the game being replaced.
        _economy->DropRunningRewards();
    }
    OpenLocation();
    // An adopted cloud save does not add its double-speed time on top of a running booster.
    if (atStart || !_doubleSpeed->IsEnabled) {
        _levels->ActivateBoosters(_settings.Boosters);
    }
    if (_tutorialSteps < _tutorialStepsAll) {
        if (!_tutorialStarted) {
            _tutorialStarted = true;
            _levels->StartTutorial(_tutorialSteps, _tutorialStepsAll);
        }
    } else if (!_speedAndDroneStarted) {
        _speedAndDroneStarted = true;
        _levels->StartSpeedButtonAndDrone();
    }
}

// The tables are chosen by the record's own Index, with 0 taking the first and any other value the
// second. They are set before LoadLocation, so code that asks for the current milestones or
// landmarks during loading already gets those of the new location.
void GameController::OpenLocation() {
    auto index = static_cast<size_t>(OpenRecord().Index == 0 ? 0 : 1);
    _currentMilestones = &Milestones::Items[index];
    _landmarks = &Landmark::All[index];
    _levels->LoadLocation(OpenRecord());
}

void GameController::ChangeLocation(int index) {
    if (index == OpenRecord().Index) {
        return;
    }
    auto count = static_cast<int>(_settings.Locations.size());
    // An index equal to the count is allowed and means a location not created yet. With one saved
    // location, 1 appends a record and opens it, while 2 is refused because it would leave a gap.
    if (index < 0 || index > count) {
        Engine::Log::Warning("[GameController] No location " + std::to_string(index) + " to change to");
        return;
    }
    // Coins and resources still in flight, and rewards still being paid, go to the location that
    // earned them, before its save.
    _building->PickupMoneyAndResources();
    _economy->PayRunningRewards();
    // GetSettings writes into the record at _locationIndex, so saving has to come before the index
    // moves. Otherwise a snapshot of the location being left would overwrite the record of the one
    // being opened.
    _levels->SaveAll(true);
    if (index == count) {
        _settings.Locations.push_back(CreateEmptyLocation(index));
    }
    _locationIndex = index;
    _settings.LastLocation = index;
    OpenLocation();
    _map->HideImmediately();
}

void GameController::MoonClicked() {
    if (IsMoonUnlocked()) {
        ChangeLocation(1);
    } else {
        _levels->TryToBuyMoon();
    }
}

void GameController::UnlockMoon() {
    // Acting only on a single saved location makes repeated calls harmless and keeps the new
    // record's Index equal to its position. The location is added but not opened.
    if (_settings.Locations.size() == 1) {
        _settings.Locations.push_back(CreateEmptyLocation(1));
    }
}

LocationSettings GameController::CreateEmptyLocation(int index) {
    LocationSettings location;
    location.Index = index;
    location.Points = 0.0;
    location.ResourceAmounts.assign(8, ManagedDouble(0.0));
    for (int i = 0; i < 8; ++i) {
        FloorTypeSettings type;
        type.Tier = 0;
        type.Pump = 1;
        type.IsOpen = i == 0;
        location.FloorTypes.push_back(type);
    }
    return location;
}

// The returned reference is to the live _settings, so its contents change with the next load or
// snapshot. The record's Index is left as it was.
const SaveData& GameController::GetSettings(const LocationSettings& snapshot) {
    LocationSettings& location = OpenRecord();
    location.Points = snapshot.Points.Value;
    // A list that is too short is replaced by zeros of the snapshot's length, and the loop then
    // fills every entry. A longer saved list keeps its extra entries: with 8 saved and 6 in the
    // snapshot, the last two stay unchanged.
    if (location.ResourceAmounts.size() < snapshot.ResourceAmounts.size()) {
        location.ResourceAmounts.assign(snapshot.ResourceAmounts.size(), ManagedDouble(0.0));
    }
    for (size_t i = 0; i < snapshot.ResourceAmounts.size(); ++i) {
        location.ResourceAmounts[i] = snapshot.ResourceAmounts[i].Value;
    }
    location.FloorTypes = snapshot.FloorTypes;
    location.FloorsHistory = snapshot.FloorsHistory;
    location.NextFloors = snapshot.NextFloors;
    location.LastTimestamp = snapshot.LastTimestamp;
    location.LastFloorCount = snapshot.LastFloorCount;
    location.Milestones = snapshot.Milestones;
    location.Characters = snapshot.Characters;
    location.DisplayedTasksCount = snapshot.DisplayedTasksCount;
    location.Tasks = snapshot.Tasks;
    _settings.Hard = _hard.Value;
    _settings.TutorialSteps = _tutorialSteps;
    _settings.Purchases = _purchases;
    if (_doubleSpeed->IsEnabled) {
        _settings.Boosters = std::vector<BoosterSettings>{{BoosterSettings::DoubleSpeed, static_cast<int64_t>(_doubleSpeed->Time())}};
    } else {
        // Clearing the list keeps a booster from an earlier snapshot from being restored on the
        // next load.
        _settings.Boosters.reset();
    }
    return _settings;
}

int32_t GameController::CountFloors(const SaveData& save) {
    int32_t floors = 0;
    for (const LocationSettings& location : save.Locations) {
        floors += static_cast<int32_t>(location.FloorsHistory.size());
    }
    return floors;
}

void GameController::LoadedCloudSaving(const SaveData& cloud) {
    if (cloud.Locations.empty() || _settings.Locations.empty()) {
        return;
    }
    // Progress is compared by floors summed over all locations, and the cloud must be strictly
    // ahead: 120 against 120 keeps the local game. The local sum reflects _settings as last loaded
    // or filled by GetSettings.
    if (CountFloors(_settings) < CountFloors(cloud)) {
        LoadGame(cloud, false);
    }
}

bool GameController::MinusGems(int count, bool showBuyPopup) {
    int balance = _hard.Value;
    // A negative count is refused, as subtracting it would add gems; zero succeeds. With a balance
    // of 50 and a count of 80 nothing is deducted, and the event carries 80, not the missing 30.
    if (count >= 0 && balance >= count) {
        SetHard(balance - count);
        return true;
    }
    if (showBuyPopup) {
        NotEnoughGems.Raise(count);
    }
    return false;
}

std::pair<int, float> GameController::GetGlobalProgress() const {
    std::pair<int, float> last{0, 1.0f};
    for (const LocationSettings& location : _settings.Locations) {
        auto floors = static_cast<int>(location.FloorsHistory.size());
        const auto& milestones = Milestones::Items[location.Index == 0 ? 0 : 1];
        for (const Milestones::Milestone* m : milestones) {
            // The first milestone whose End exceeds the location's floor count is the current one,
            // so the table must be ordered by rising End. For Start 10, End 20 and 14 floors the
            // result is 0.4; at 20 floors the search moves on. A later location counts only when
            // the earlier ones have finished all their milestones.
            if (m->End > floors) {
                return {m->Id, static_cast<float>(floors - m->Start) / static_cast<float>(m->End - m->Start)};
            }
            last = {m->Id, 1.0f};
        }
    }
    return last;
}

void GameController::UpdateNotifications() {
    _notifications->RemoveAllNotifications();
    // The last saved location is used, whichever one is open, and there must be at least one.
    const LocationSettings& location = _settings.Locations.back();
    auto sum = static_cast<int>(location.FloorsHistory.size() + location.NextFloors.size());
    for (const Milestones::Milestone* m : Milestones::Items[location.Index == 0 ? 0 : 1]) {
        // The distance counts NextFloors as well as the history: 14 and 3 against an End of 20
        // schedules with 3.
        if (m->End > sum) {
            _notifications->ScheduleGlobalNotifications(m->End - sum, m->Id);
            break;
        }
    }
    _levels->UpdateCurrentFloorNotification();
}

void GameController::RemoveAllNotifications() { _notifications->RemoveAllNotifications(); }

bool GameController::ShouldShowConsentSettings() const {
    try {
        return Vantor::UserConsentManager::Instance().NeedShowCmpButton();
    } catch (const std::exception& e) {
        Engine::Log::Exception(e, "[GameController] Consent settings unavailable:");
        // A failure in the consent service is reported as no settings to show, so callers need no
        // handling of their own.
        return false;
    }
}

void GameController::OpenPrivacySettings() {
    try {
        Vantor::UserConsentManager::Instance().ShowGdprPopup(true, std::nullopt).Forget();
    } catch (const std::exception& e) {
        Engine::Log::Exception(e, "[GameController] Privacy settings unavailable:");
    }
}

namespace {

// The ad service hears the answer given in the form once the form has closed.
Engine::Task<void> ShowConsentSettingsAsync() {
    auto& consent = Vantor::UserConsentManager::Instance();
    co_await consent.ShowCmpFromSettings();
    Ads::SetUserConsent(consent.GdprConsent());
}

} // namespace

void GameController::OpenConsentSettings() { ShowConsentSettingsAsync().Forget(); }

bool GameController::SampleFrame(float frameTime) {
    // The limit is checked before the frame is added, so the deciding call's own frame time is not
    // counted. The counters are not reset afterwards: a further call would decide and report
    // again, so the caller must stop at true.
    if (_fpsElapsed >= FpsTestDuration) {
        int fps = static_cast<int>(static_cast<float>(_fpsFrames) / _fpsSampled);
        // Quality drops only when more than 30 percent of the frames were slow: of 200 frames, 60
        // slow ones still pass and 61 do not.
        if (static_cast<float>(_fpsFrames) * SlowFramesShare < static_cast<float>(_fpsSlowFrames)) {
            LocalSettings::Get().SetQuality(0);
            Analytics::SendLowFPS(fps, _fpsSampled, _fpsFrames, _fpsSlowFrames);
        } else {
            Analytics::SendGoodFPS(fps, _fpsSampled, _fpsFrames, _fpsSlowFrames);
        }
        return true;
    }
    _fpsElapsed += frameTime;
    _fpsSampled += frameTime;
    ++_fpsFrames;
    if (frameTime > SlowFrameTime) {
        ++_fpsSlowFrames;
    }
    return false;
}

Engine::Routine GameController::FpsTest() {
    // The delay keeps the frames right after start out of the sample.
    co_await Engine::WaitSeconds{FpsTestDelay};
    while (!SampleFrame(Engine::Time::DeltaTime())) {
        co_await Engine::NextFrame{};
    }
}

} // namespace Keldrin
