#pragma once
// The HUD and popup controller.

#include "core/ManagedDouble.h"
#include "core/TextBuilder.h"
#include "engine/Container.h"
#include "engine/Event.h"
#include "engine/render/CameraView.h"
#include "engine/Event.h"
#include "features/Landmark.h"
#include "features/Milestones.h"
#include "ui/OfflineProgress.h"
#include "ui/Shop.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {
class Material;
}

namespace Engine::UI {
class Button;
class Image;
struct Sprite;
} // namespace Engine::UI

namespace Keldrin {

class AmbientMusic;
class BonusesSystem;
class BuildQueueSystem;
class FlyingCoins;
class Loading;
class TimeToAd;
class RisingTexts;
class CounterText;
class CounterTextInt;
class Darker;
class GodRays;
class MessagePopup;
class MilestoneLandmarkPopup;
class GlobalProgress;
class OfflineProgress;
class TournamentButton;
class TournamentPopup;
class TournamentWinPopup;
class QuitConfirmPopup;
class BuildMenu;
class FastUpgrade;
class FloorsQueue;
class NewFloorType;
class SoundController;
class ResourcesController;
class FloorLoopHud;
class FloorTypesSystem;
class Localization;
class Map;
class NotEnoughPopup;
class SettingsPopup;
class TypeFloor;
struct TaskInfo;

// One HUD call of the floor loop, recorded while recording is on (tests and tools).
enum class HudCall : int32_t {
    UpdatePoints, UpdateTypes, UpdateResources, UpdateResource, UpdateCanBuy, UpdateCanBuyAll, UpdateFastUpgrade,
    UpdateNextForUnlock, FirstOpen, ShowNotEnoughCoins, ShowNotEnoughResources, ShowFullFloorsQueue, ShowHintToBuild,
    AddToFloorsQueue, RemoveFirstFromTheQueue, ChangeFastBuildButtons, SetLevelsCounter, UpdateCurrentFloorProgress,
    FillCurrentFloorProgress, UpdateCanUpgrade, ShowCointText, ShowResourceText,
};

struct HudRecord {
    HudCall Call;
    int32_t Index;   // The type, resource, slot or count the call names; -100 when none
    double Value;    // The amount it names, 0 when none
    friend bool operator==(const HudRecord&, const HudRecord&) = default;
};

enum class PullCoinType : int32_t { Coin = 0, Hard = 1 };

class UIController : public Engine::Injectable<UIController> {
public:
    // Opens one popup and returns the button that closes it (the back key's next target).
    using Opener = std::function<Engine::UI::Button*()>;
    static constexpr int32_t Count = 10;                     // Resource counters

    void Construct(Engine::Resolver& resolver, Localization& localization, Engine::Lazy<BuildQueueSystem> buildQueue,
        Engine::Lazy<FloorTypesSystem> floorTypes, Engine::Lazy<BonusesSystem> bonuses);

    // The popup queue: one popup at a time over the dim layer, the music turned down once per run.
    void ShowOverDarkerOverUI(Opener opener);
    void ShowOverDarkerOverUI(Opener opener, const glm::vec4& color);
    void HideDarkerOverUI();                                 // The close callback of every queued popup
    bool BlockLastHide = false;                              // While set the back key only closes a message popup
    bool IsDarkerOverUIShown() const { return _isDarkerOverUIShown; }
    size_t QueuedPopups() const { return _darkerOverUIQueue.size(); }
    Engine::UI::Button* LastHide() const { return _lastHide; }
    void SetLastHide(Engine::UI::Button* button) { _lastHide = button; }   // Direct menus name their close button
    bool IsMusicTurnedDown() const { return _musicDown; }
    // The scene's pieces the controller drives; the main canvas hands them over when it is built.
    void SetDarkers(Darker* overUI, Darker* background) { _darkerOverUI = overUI; _darkBackground = background; }
    // The speed booster's screen overlays.
    void SetScreenEffects(GodRays* vignette, GodRays* godRays) { _vignette = vignette; _godRays = godRays; }
    GodRays* Vignette() const { return _vignette; }
    GodRays* Rays() const { return _godRays; }
    Darker* DarkerOverUI() const { return _darkerOverUI; }
    Darker* DarkBackground() const { return _darkBackground; }
    void SetPopups(MessagePopup* message, QuitConfirmPopup* quit) { _messagePopup = message; _quitPopup = quit; }
    void SetAmbientMusic(AmbientMusic* music) { _music = music; }
    void SetCounters(CounterText* points, CounterTextInt* hard) { _counter = points; _hardCounter = hard; }
    CounterText* PointsCounter() const { return _counter; }
    // Least forms of the milestone bar, the reward popup's queue and the coin flight, until the HUD
    // draws them: each records what it was given.
    struct CoinFlight {
        glm::vec2 From;
        PullCoinType Type;
    };
    // A coin flight from a screen point (Part of the main canvas's flights); without the canvas, or
    // while flights are held, the arrival runs at once or when LandCoinFlights is called.
    void PullCoins(glm::vec2 from, std::function<void()> arrived, PullCoinType type) { PullCoins(from, {}, std::move(arrived), type); }
    void PullCoins(glm::vec2 from, const std::vector<int32_t>& resources, std::function<void()> arrived, PullCoinType type);
    void SetFlyingCoins(FlyingCoins* flights) { _flights = flights; }
    FlyingCoins* Flights() const { return _flights; }
    void HoldCoinFlights(bool hold) { _holdCoinFlights = hold; }
    void LandCoinFlights() {
        std::vector<std::function<void()>> landing;
        landing.swap(_flightsInAir);
        for (auto& arrived : landing) {
            if (arrived) arrived();
        }
    }
    const std::vector<CoinFlight>& CoinFlights() const { return _coinFlights; }
    struct RewardPopup {
        const Milestones::Milestone* MilestoneItem;   // One of the two is set
        const Keldrin::Landmark* LandmarkItem;
        std::function<void(glm::vec2)> Clicked;   // Gets the reward text's position
    };
    // Queued as a popup over the dim layer; without the scene's popup (tests) only the record is kept.
    void ShowMilestoneLandmarkPopup(const Milestones::Milestone& milestone, std::function<void(glm::vec2)> clicked);
    void ShowMilestoneLandmarkPopup(const Landmark& landmark, std::function<void(glm::vec2)> clicked);
    const std::deque<RewardPopup>& RewardPopups() const { return _rewardPopups; }
    // The first queued reward popup's button: it closes and the next one takes its turn.
    void PressRewardPopup(glm::vec2 rewardText) {
        if (_rewardPopups.empty()) return;
        RewardPopup popup = std::move(_rewardPopups.front());
        _rewardPopups.pop_front();
        if (popup.Clicked) popup.Clicked(rewardText);
    }
    void ClearRewardPopups() { _rewardPopups.clear(); }
    struct MilestoneBar {
        float Progress = 0.0f;
        int32_t FloorsLeft = 0;
        int32_t MilestoneId = 0;
        int32_t NextIcon = -1;
        int32_t LandmarkIcon = -1;                 // -1 while hidden
        float LandmarkHeight = 0.0f;
        int32_t LandmarkFloorsLeft = 0;
        std::vector<float> Dashes;
    };
    // The milestone bar: what it was last given, drawn by the scene's bar when there is one.
    void SetGlobalProgress(float progress, int32_t floors, int32_t milestoneId);
    void SetNextGlobalProgressIcon(int32_t order);
    void ShowNextLandmark(int32_t index, float height);
    void ShowNextLandmarkText(int32_t floors);
    void UpdateLandmarks(const std::vector<float>& heights);
    void HideLandmarkIcon();
    const MilestoneBar& Bar() const { return _bar; }
    bool IsGlobalProgressHiddenForGood() const { return _globalProgressHidden; }
    // Least forms of the missions popup, toast and badge.
    Engine::Event<int32_t, glm::vec2> TaskClicked;             // A row's claim button: slot, its position
    void UpdateTasks(const TaskInfo* tasks, int32_t count) { _shownTasks = tasks; _shownTaskCount = count; ++_taskUpdates; }
    void ShowMissionCompletedToast() { ++_missionToasts; }
    void ShowTasksAlert() { _tasksAlert = true; }
    void HideTasksAlert() { _tasksAlert = false; }
    const TaskInfo* ShownTasks() const { return _shownTasks; }
    int32_t ShownTaskCount() const { return _shownTaskCount; }
    int32_t TaskUpdates() const { return _taskUpdates; }
    int32_t MissionToasts() const { return _missionToasts; }
    bool IsTasksAlertShown() const { return _tasksAlert; }
    FloorLoopHud* Hud() const { return _hud; }
    void SetHud(FloorLoopHud* hud);                          // The main canvas's floor-loop part, once it is loaded
    void SpeedOn() { _speedEffect = true; }                  // The speed booster's screen effect
    void SpeedOff() { _speedEffect = false; }
    void ShowSpeedButton(bool running) { _speedButtonShown = true; _speedButtonRunning = running; }
    void ShowHoldManagerButton(bool running) { _holdButtonShown = true; _holdButtonRunning = running; }
    void SetBoosterButtonsPaused(bool paused) { _boosterButtonsPaused = paused; }
    void ShowDoubleSpeedTimer() { ++_doubleSpeedTimerShows; _doubleSpeedTimer = true; }
    void HideDoubleSpeedTimer() { _doubleSpeedTimer = false; }
    bool IsSpeedEffectOn() const { return _speedEffect; }
    bool IsSpeedButtonShown() const { return _speedButtonShown; }
    bool IsSpeedButtonRunning() const { return _speedButtonRunning; }
    bool IsHoldManagerButtonShown() const { return _holdButtonShown; }
    bool IsHoldManagerButtonRunning() const { return _holdButtonRunning; }
    bool IsDoubleSpeedTimerShown() const { return _doubleSpeedTimer; }
    int DoubleSpeedTimerShows() const { return _doubleSpeedTimerShows; }
    // The HUD's state as the rest of the game sets it; the widgets follow it.
    TextBuilder _stringBuilder{256};                          // The one shared builder of interface texts
    Map* _map = nullptr;                                      // Set when the scene is built
    // Rays from the main camera through the coin counter and resource counter index (the screen's
    // top-left corner); flying coins and pickups aim at them.
    Engine::Ray PointsCounterPos() const;
    Engine::Ray GetCounterPos(int32_t index) const;
    glm::vec2 GetCoinIconScreenPosition() const;             // The coin counter icon's screen point
    void HoldOn();
    void HoldOff();
    void HideGlobalProgress();
    void ShowForeverGlobalProgress();
    // Least form of the HUD's slide away and back while a full-screen panel is open.
    Localization* Texts() const { return _localization; }   // None before the scope injects it
    void OpenMap();                                          // The map button: the map, as a direct menu
    void HideScreenUI() { _screenUIHidden = true; }
    void ShowScreenUI() { _screenUIHidden = false; }
    bool IsScreenUIHidden() const { return _screenUIHidden; }
    void ShowMapAlert() { _mapAlert = true; }
    void HideMapAlert() { _mapAlert = false; }
    void SetLevelsCounter(int32_t count) { _levelsCounter = count; Record(HudCall::SetLevelsCounter, count); }
    void FillCurrentFloorProgress(int32_t falledBlocks, int32_t count) {
        _floorProgress = count > 0 ? static_cast<float>(falledBlocks) / static_cast<float>(count) : 0.0f;
        Record(HudCall::FillCurrentFloorProgress, falledBlocks, count);
    }
    // A floor type's ring for index 0 and up; the white ring for the bonus (-1, hues cycling once a
    // second, bonus icon shown) and the odd floor (-2).
    void UpdateCurrentFloorProgress(int32_t index);
    bool IsRingColorAnimated() const { return _colorAnimation; }
    bool IsBonusIconShown() const { return _bonusIconShown; }
    glm::vec4 RingColor() const { return _ringColor; }
    void UpdateHard(int32_t gems);
    void RemoveFirstFromTheQueue(bool animated);
    // The medium icon of type index joins the queue strip; with isAnim it flies from icon.
    void AddToFloorsQueue(int32_t index, Engine::UI::Image* icon, bool isAnim);
    void Reset();                                            // Part of clearing a location
    void ShowFullFloorsQueue();
    void ShowNotEnoughCoins();
    void ShowNotEnoughResources(int32_t index, double count, double need);
    void ShowHintToBuild(int32_t index) { _hintSlot = index; ++_hints; Record(HudCall::ShowHintToBuild, index); }
    void UpdateCanUpgrade() { Record(HudCall::UpdateCanUpgrade); }
    // The block material the floor-type previews show.
    void UpdateBlocksMaterial(std::shared_ptr<Engine::Material> material) { _blocksMaterial = std::move(material); }
    const std::shared_ptr<Engine::Material>& BlocksMaterial() const { return _blocksMaterial; }
    // Rising value texts at a screen point: coins (index -1), or resource index with its icon.
    void ShowCointText(glm::vec3 screen, double value);
    void ShowResourceText(glm::vec3 screen, double value, int32_t index);
    void SetRisingTexts(RisingTexts* texts) { _risingTexts = texts; }

    // The gem shop, a direct menu: its close button is the back key's target while it is open.
    void OpenShop(Shop::ScrollToPlace place);
    void CloseShop();                                        // Leaves another menu's back-key target alone
    bool IsShopOpen() const;
    // Where the last pressed good of the shop sits, or the canvas's position when none was pressed.
    glm::vec2 GetLastShopClickedItemPosition() const;
    void ShowBoostActivated();
    // The top bar with the coin and gem counters; the shop holds it while open.
    Engine::Transform* GetTopContainer() const { return _topContainer; }
    void SetTopContainer(Engine::Transform* top) { _topContainer = top; }
    // The settings popup through the popup queue, and its close button's action.
    void OpenSettings();
    void CloseSettings();

    // The floor-type widgets of the main canvas, handed over once it is loaded; any may be none.
    struct FloorTypeWidgets {
        BuildMenu* Menu = nullptr;
        FloorsQueue* Queue = nullptr;
        Engine::UI::Button* AddNewFloor = nullptr;   // Opens the build menu
        FastUpgrade* Upgrade = nullptr;
        NewFloorType* Reveal = nullptr;
    };
    void SetFloorTypeWidgets(const FloorTypeWidgets& widgets);
    const FloorTypeWidgets& GetFloorTypeWidgets() const { return _widgets; }
    void OpenBuildMenu();                                    // A direct menu over the dark background
    // The reveal of a type opened for the first time: none for type 0 or a type without a big icon.
    void RevealNewType(int32_t index, const TypeFloor& type, double pointsMultiplier);
    void CloseBuildMenu();
    bool IsBuildMenuShown() const;
    // The odd floor's icon in front of the queue strip.
    void AddAsFirstToFloorsQueue(std::shared_ptr<const Engine::UI::Sprite> icon);

    // Colours and icons of the floor types 0 to 7: the light colour of names, the strong colour of
    // backgrounds (as text and parsed), and the medium icon (none without resources).
    static constexpr int32_t FloorTypeColors = 8;
    static std::string_view GetLightColor(int32_t index);
    static std::string_view GetBackColor(int32_t index);
    static glm::vec4 GetBackgroundColor(int32_t index);
    std::shared_ptr<const Engine::UI::Sprite> GetFloorPreview(int32_t index);

    // The economy the floor loop shows.
    // Stores the balance; the coin counter shows it once, after the frame.
    void UpdatePoints(ManagedDouble points) {
        _points = points.Value;
        _pointsNeedToUpdate = true;
        Record(HudCall::UpdatePoints, -100, points.Value);
    }
    void UpdateTypes(const std::vector<std::shared_ptr<TypeFloor>>& types, const std::vector<ManagedDouble>& resources, double multiplier);
    void UpdateResources(const std::vector<ManagedDouble>& resources);
    void UpdateResource(int32_t index, double value, const std::vector<ManagedDouble>& resources);
    void UpdateCanBuy(int32_t index, const std::vector<ManagedDouble>& resources, const std::vector<std::shared_ptr<TypeFloor>>& types);
    void UpdateCanBuy(const std::vector<ManagedDouble>& resources, const std::vector<std::shared_ptr<TypeFloor>>& types);
    void UpdateFastUpgrade(TypeFloor& min, double pointsMultiplier, bool isAd);
    void UpdateNextForUnlock(TypeFloor* floor);              // None hides the price tag
    void FirstOpen(int32_t index, TypeFloor& type, double pointsMultiplier);
    // The five quick-build slots; an empty slot (none) hides its button.
    void ChangeFastBuildButtons(const std::array<TypeFloor*, 5>& types);

    double Points() const { return _points; }
    const std::vector<double>& Resources() const { return _resources; }
    int32_t VisibleCounters() const { return _visibleCounters; }
    const std::array<TypeFloor*, 5>& FastBuildSlots() const { return _fastBuild; }
    // The icon image of quick-build slot index (where a queued floor's icon flies from); none without a HUD.
    Engine::UI::Image* GetFastFloorIcon(int32_t index) const {
        return index >= 0 && index < 5 ? _fastBuildIcons[static_cast<size_t>(index)] : nullptr;
    }
    void SetFastFloorIcon(int32_t index, Engine::UI::Image* icon) {
        if (index >= 0 && index < 5) _fastBuildIcons[static_cast<size_t>(index)] = icon;
    }
    int32_t FastBuildChanges() const { return _fastBuildChanges; }
    TypeFloor* FastUpgradeType() const { return _fastUpgradeType; }
    bool IsFastUpgradeAd() const { return _fastUpgradeAd; }
    double FastUpgradeMultiplier() const { return _fastUpgradeMultiplier; }
    TypeFloor* NextForUnlock() const { return _nextForUnlock; }
    const std::vector<int32_t>& QueueStrip() const { return _queueStrip; }
    int32_t HintSlot() const { return _hintSlot; }
    int32_t Hints() const { return _hints; }
    int32_t NotEnoughCoins() const { return _notEnoughCoins; }
    int32_t FullQueueNotices() const { return _fullQueueNotices; }
    // The last not-enough-resources notice: resource, have, need; resource -1 when none yet.
    int32_t LackingResource() const { return _lackingResource; }
    double LackingHave() const { return _lackingHave; }
    double LackingNeed() const { return _lackingNeed; }
    int32_t LastOpened() const { return _lastOpened; }
    // Changes of what the HUD shows (a widget redraws when it differs from what it drew).
    uint32_t Version() const { return _version; }

    void RecordCalls(bool on) { _recording = on; }
    const std::vector<HudRecord>& Calls() const { return _calls; }
    void ClearCalls() { _calls.clear(); }
    Map& GetMap() const { return *_map; }
    bool IsHoldLook() const { return _holdLook; }
    bool IsGlobalProgressShown() const { return _globalProgressShown; }
    bool IsMapAlertShown() const { return _mapAlert; }
    int32_t LevelsCounter() const { return _levelsCounter; }
    float CurrentFloorProgress() const { return _floorProgress; }
    int32_t CurrentFloorIndex() const { return _currentFloorIndex; }
    int32_t Hard() const { return _hard; }
    int32_t QueueIcons() const { return static_cast<int32_t>(_queueStrip.size()); }
    int32_t Notices() const { return _notices; }
    void StartTutorial(int tutorialSteps, int tutorialStepsAll) { _tutorialStarts.emplace_back(tutorialSteps, tutorialStepsAll); }
    const std::vector<std::pair<int, int>>& TutorialStarts() const { return _tutorialStarts; }
    void ShowLoading();
    void HideLoading();
    bool IsLoadingShown() const { return _loading; }
    // The interstitial countdown label ("Ad in 3..."); showing it while shown changes nothing.
    void ShowTimeToAd(float seconds);
    void HideTimeToAd();
    // The main canvas's loading overlay and countdown label; without them only the state is kept.
    void SetOverlays(Loading* loading, TimeToAd* timeToAd) { _loadingView = loading; _timeToAd = timeToAd; }
    bool IsTimeToAdShown() const { return _timeToAdShown; }
    float TimeToAdSeconds() const { return _timeToAdSeconds; }

protected:
    void Update() override;                                  // The back key, on release
    void LateUpdate() override;                              // The coin counter, at most once a frame

public:
    // The tournament's entries: the button, its popup and the win popup.
    Engine::Event<> TournamentButtonClicked;
    // The offline earnings' popup, through the popup queue; the offer stays readable until the
    // popup closes (tests choose through it when the scene has no popup).
    struct OfflineOffer {
        double Money = 0.0;
        std::vector<double> Resources;
        double Multiplier = 1.0;
        OfflineProgress::Confirmed Confirmed;
    };
    void ShowOfflineProgress(double money, const std::vector<double>& resources, double multiplier, OfflineProgress::Confirmed confirmed);
    void HideOfflineProgress();
    const std::deque<OfflineOffer>& OfflineOffers() const { return _offlineOffers; }
    // The first offer's choice, as its popup's buttons make it.
    void ChooseOffline(OfflineProgress::ClickAction action, glm::vec2 from) {
        if (_offlineOffers.empty()) return;
        OfflineProgress::Confirmed confirmed = _offlineOffers.front().Confirmed;
        if (confirmed) confirmed(action, from);
    }
    // With the scene's button and windows they are shown (the windows through the popup queue);
    // without them (tests) only the state is kept.
    void ShowTournament();
    void HideTournament();
    void ShowTournamentButton();
    void HideTournamentButton();
    void SetTournamentOffline(bool offline);
    // claim gets the screen position of the popup's reward text.
    void ShowTournamentWinPopup(int place, std::function<void(float, float)> claim);
    void HideTournamentWinPopup();
    bool IsTournamentPopupShow() const { return _tournamentPopupShown; }
    bool IsTournamentButtonShown() const { return _tournamentButtonShown; }
    bool IsTournamentOffline() const { return _tournamentOffline; }
    int TournamentShows() const { return _tournamentShows; }
    int TournamentWinPlace() const { return _winPlace; }                // -1 while the win popup is closed
    void ClaimTournamentWin(float x, float y) { if (auto claim = _winClaim) claim(x, y); }
    // A coin or gem flight from a screen point with the resources it carries; arrived runs as the
    // icons reach the counter.
    void PullCoins(float x, float y, std::vector<int32_t> resources, std::function<void()> arrived, PullCoinType type) {
        PullCoins(glm::vec2(x, y), resources, std::move(arrived), type);
    }

private:
    void LinkHud();
    ResourcesController* FloorIcons();
    ResourcesController* _resourcesController = nullptr;
    SoundController* Sound();
    SoundController* _sound = nullptr;
    FloorTypeWidgets _widgets;
    std::shared_ptr<Engine::Material> _blocksMaterial;
    void OnBackKey();
    void RunOpener(Opener& opener);
    AmbientMusic* Music();
    MessagePopup* Message();
    QuitConfirmPopup* Quit();
    OfflineProgress* Offline();
    TournamentButton* TournamentEntry();
    TournamentPopup* TournamentWindow();
    TournamentWinPopup* TournamentWinWindow();
    Shop* ShopWindow() const;
    NotEnoughPopup* Notice() const;
    SettingsPopup* Settings() const;
    void Record(HudCall call, int32_t index = -100, double value = 0.0) {
        ++_version;
        if (_recording) {
            _calls.push_back({call, index, value});
        }
    }

    Engine::Resolver* _resolver = nullptr;
    Localization* _localization = nullptr;
    AmbientMusic* _music = nullptr;
    MessagePopup* _messagePopup = nullptr;
    QuitConfirmPopup* _quitPopup = nullptr;
    Darker* _darkerOverUI = nullptr;
    Darker* _darkBackground = nullptr;
    Engine::Transform* _topContainer = nullptr;
    bool _isDarkerOverUIShown = false;
    std::deque<Opener> _darkerOverUIQueue;
    Engine::UI::Button* _lastHide = nullptr;
    bool _musicDown = false;
    CounterText* _counter = nullptr;
    CounterTextInt* _hardCounter = nullptr;
    bool _pointsNeedToUpdate = false;
    bool _colorAnimation = false;
    bool _bonusIconShown = false;
    glm::vec4 _ringColor{1.0f};
    Engine::Lazy<BuildQueueSystem> _buildQueue;
    Engine::Lazy<FloorTypesSystem> _floorTypes;
    Engine::Lazy<BonusesSystem> _bonuses;
    bool _constructed = false;
    FloorLoopHud* _hud = nullptr;
    bool _speedEffect = false;
    bool _speedButtonShown = false;
    bool _speedButtonRunning = false;
    bool _holdButtonShown = false;
    bool _holdButtonRunning = false;
    bool _boosterButtonsPaused = false;
    bool _doubleSpeedTimer = false;
    int _doubleSpeedTimerShows = 0;
    bool _loading = false;
    bool _holdLook = false;
    bool _globalProgressShown = true;
    bool _globalProgressHidden = false;
    bool _mapAlert = false;
    bool _screenUIHidden = false;
    GodRays* _vignette = nullptr;
    GodRays* _godRays = nullptr;
    int32_t _levelsCounter = 0;
    float _floorProgress = 0.0f;
    int32_t _currentFloorIndex = -1;
    int32_t _hard = 0;
    int32_t _notices = 0;
    int32_t _hintSlot = -1;
    int32_t _hints = 0;
    int32_t _notEnoughCoins = 0;
    int32_t _fullQueueNotices = 0;
    int32_t _lackingResource = -1;
    double _lackingHave = 0.0;
    double _lackingNeed = 0.0;
    int32_t _lastOpened = -1;
    double _points = 0.0;
    std::vector<double> _resources;
    int32_t _visibleCounters = 0;
    std::array<TypeFloor*, 5> _fastBuild{};
    std::array<Engine::UI::Image*, 5> _fastBuildIcons{};
    int32_t _fastBuildChanges = 0;
    TypeFloor* _fastUpgradeType = nullptr;
    bool _fastUpgradeAd = false;
    double _fastUpgradeMultiplier = 1.0;
    TypeFloor* _nextForUnlock = nullptr;
    std::vector<int32_t> _queueStrip;
    uint32_t _version = 0;
    bool _recording = false;
    std::vector<HudRecord> _calls;
    std::vector<std::pair<int, int>> _tutorialStarts;
    bool _timeToAdShown = false;
    float _timeToAdSeconds = 0.0f;
    OfflineProgress* _offlinePopup = nullptr;
    TournamentButton* _tournamentButton = nullptr;
    TournamentPopup* _tournamentPopup = nullptr;
    TournamentWinPopup* _tournamentWinPopup = nullptr;
    std::deque<OfflineOffer> _offlineOffers;
    bool _tournamentPopupShown = false;
    bool _tournamentButtonShown = false;
    bool _tournamentOffline = false;
    int _tournamentShows = 0;
    int _winPlace = -1;
    std::function<void(float, float)> _winClaim;
    std::vector<CoinFlight> _coinFlights;
    std::vector<std::function<void()>> _flightsInAir;
    bool _holdCoinFlights = false;
    FlyingCoins* _flights = nullptr;
    RisingTexts* _risingTexts = nullptr;
    Loading* _loadingView = nullptr;
    TimeToAd* _timeToAd = nullptr;
    std::deque<RewardPopup> _rewardPopups;
    MilestoneLandmarkPopup* RewardPopupView();
    void QueueRewardPopup();
    MilestoneLandmarkPopup* _rewardPopupView = nullptr;
    GlobalProgress* BarView();
    GlobalProgress* _globalProgressView = nullptr;
    MilestoneBar _bar;
    const TaskInfo* _shownTasks = nullptr;
    int32_t _shownTaskCount = 0;
    int32_t _taskUpdates = 0;
    int32_t _missionToasts = 0;
    bool _tasksAlert = false;
};

} // namespace Keldrin
