/*
 * Holds the interface state that game systems push in, and opens queued popups one at a time over
 * a dim layer. The floor-loop setters store their values and call Record, which raises the version
 * number that tells widgets to redraw and, while recording is on, logs the call. A popup arrives
 * as an opener whose returned button becomes the back key's target, and closing it must end in
 * HideDarkerOverUI, which starts the next one or lifts the dim layer. Update handles the ring
 * colour and the back key, and LateUpdate then hands the coin balance to its counter.
 */
#include "ui/UIController.h"

#include "core/AmbientMusic.h"
#include "core/Localization.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "features/BonusesSystem.h"
#include "tower/BuildQueueSystem.h"
#include "tower/FloorTypesSystem.h"
#include "tower/TypeFloor.h"
#include "ui/CounterText.h"
#include "ui/Darker.h"
#include "ui/FloorLoopHud.h"
#include "ui/MessagePopup.h"
#include "ui/QuitConfirmPopup.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <string>

namespace Keldrin {

void UIController::Construct(Engine::Resolver& resolver, Localization& localization, Engine::Lazy<BuildQueueSystem> buildQueue,
    Engine::Lazy<FloorTypesSystem> floorTypes, Engine::Lazy<BonusesSystem> bonuses) {
    _resolver = &resolver;
    _localization = &localization;
    _buildQueue = std::move(buildQueue);
    _floorTypes = std::move(floorTypes);
    _bonuses = std::move(bonuses);
    _constructed = true;
    LinkHud();
}

// Construct and SetHud both call this, so they may come in either order: the link is made by
// whichever comes second. A later SetHud with another HUD links that one too.
void UIController::LinkHud() {
    if (_hud && _constructed) {
        _hud->Link(*this, _buildQueue, _floorTypes, _bonuses);
    }
}

void UIController::SetHud(FloorLoopHud* hud) {
    _hud = hud;
    LinkHud();
}

// The lookup result is cached once found. A failed lookup is not remembered, so the next call
// tries again and can find an object registered later.
AmbientMusic* UIController::Music() {
    if (!_music && _resolver) _music = _resolver->TryResolve<AmbientMusic>();
    return _music;
}

MessagePopup* UIController::Message() {
    if (!_messagePopup && _resolver) _messagePopup = _resolver->TryResolve<MessagePopup>();
    return _messagePopup;
}

QuitConfirmPopup* UIController::Quit() {
    if (!_quitPopup && _resolver) _quitPopup = _resolver->TryResolve<QuitConfirmPopup>();
    return _quitPopup;
}

void UIController::ShowOverDarkerOverUI(Opener opener) { ShowOverDarkerOverUI(std::move(opener), glm::vec4(0.0f, 0.0f, 0.0f, 1.0f)); }

// The colour counts just for the popup that starts a run. One that has to wait is queued without
// it and opens over the layer as it already is.
void UIController::ShowOverDarkerOverUI(Opener opener, const glm::vec4& color) {
    if (_isDarkerOverUIShown) {
        _darkerOverUIQueue.push_back(std::move(opener));
        return;
    }
    // Set before the opener runs, so a popup requested from inside that opener joins the queue
    // instead of opening on top.
    _isDarkerOverUIShown = true;
    if (!_musicDown) {
        _musicDown = true;
        if (auto* music = Music()) music->TurnDown();
    }
    if (_darkerOverUI) _darkerOverUI->Show(color);
    RunOpener(opener);
}

void UIController::RunOpener(Opener& opener) {
    try {
        _lastHide = opener ? opener() : nullptr;
        return;
    } catch (const std::exception& e) {
        Engine::Log::Exception(e, "[UIController] A popup failed to open:");
    } catch (...) {
        Engine::Log::Error("[UIController] A popup failed to open");
    }
    // A popup that never opened never closes: go on as if it had, so the dim layer and the queue move on.
    _lastHide = nullptr;
    // Called after the catch blocks, so the exception is already released. This and
    // HideDarkerOverUI call each other until an opener succeeds or the queue is empty: with two
    // failing openers queued, both are logged and then the layer goes.
    HideDarkerOverUI();
}

void UIController::HideDarkerOverUI() {
    if (!_isDarkerOverUIShown) return;
    if (!_darkerOverUIQueue.empty()) {
        Opener next = std::move(_darkerOverUIQueue.front());
        // Removed before it runs, so if it fails, the nested HideDarkerOverUI takes the following
        // opener and not this one again.
        _darkerOverUIQueue.pop_front();
        RunOpener(next);
        return;
    }
    _lastHide = nullptr;
    _isDarkerOverUIShown = false;
    if (_musicDown) {
        _musicDown = false;
        if (auto* music = Music()) music->TurnUp();
    }
    if (_darkerOverUI) _darkerOverUI->Hide();
}

namespace {

// The colour of hue h (0 to 1) at full saturation and value.
glm::vec4 Hue(float h) {
    // Stretches the hue over six sections, and each channel is a clamped ramp over them. Hue 0
    // gives x = 0 and red (1, 0, 0); hue 0.5 gives x = 3, so r = 0, g = 1, b = 1, which is cyan.
    const float x = h * 6.0f;
    const float r = std::clamp(std::abs(x - 3.0f) - 1.0f, 0.0f, 1.0f);
    const float g = std::clamp(2.0f - std::abs(x - 2.0f), 0.0f, 1.0f);
    const float b = std::clamp(2.0f - std::abs(x - 4.0f), 0.0f, 1.0f);
    return {r, g, b, 1.0f};
}

} // namespace

void UIController::UpdateCurrentFloorProgress(int32_t index) {
    _currentFloorIndex = index;
    _bonusIconShown = index == -1;
    _colorAnimation = index == -1;
    if (!_colorAnimation) _ringColor = glm::vec4(1.0f);
    Record(HudCall::UpdateCurrentFloorProgress, index);
}

void UIController::Update() {
    if (_colorAnimation) {
        // Up the hues in half a second, back down in the next half.
        const float t = static_cast<float>(std::fmod(2.0 * Engine::Time::TimeSinceStart(), 2.0));
        _ringColor = Hue(t > 1.0f ? 2.0f - t : t);
        // The animated colour changes without a Record call, so the version is raised here for
        // widgets to notice it.
        ++_version;
    }
    auto* events = Engine::UI::EventSystem::Current();
    if (events && events->ConsumeBackKey()) OnBackKey();
}

// The order sets the priority: an open message popup goes first, even while BlockLastHide is set,
// then the current close button, and last the quit question.
void UIController::OnBackKey() {
    if (auto* message = Message(); message && message->IsShown()) {
        message->Close();
        return;
    }
    if (BlockLastHide) return;
    if (_lastHide) {
        Engine::UI::Button* button = _lastHide;
        // Cleared before the click, because the click may open the next popup and store its button
        // here; clearing afterwards would erase that new target.
        _lastHide = nullptr;
        button->InvokeClick();
        return;
    }
    ShowOverDarkerOverUI([this]() -> Engine::UI::Button* {
        QuitConfirmPopup* quit = Quit();
        // RunOpener catches this and logs it, then closes the dim layer or moves on to the next
        // popup.
        if (!quit) throw std::runtime_error("no quit confirmation in the scene");
        quit->Show([this]() { HideDarkerOverUI(); });
        return quit->YesButton();
    });
}

void UIController::LateUpdate() {
    if (!_pointsNeedToUpdate) return;
    _pointsNeedToUpdate = false;
    // Passes the whole stored balance, not the change. Several UpdatePoints calls before this
    // point end in one call with the last value.
    if (_counter) _counter->Add(_points);
}

void UIController::UpdateHard(int32_t gems) {
    _hard = gems;
    ++_version;
    if (_hardCounter) _hardCounter->Add(gems);
}

void UIController::RemoveFirstFromTheQueue(bool animated) {
    (void)animated;
    if (!_queueStrip.empty()) {
        _queueStrip.erase(_queueStrip.begin());
    }
    // Recorded even when the strip was already empty, so the version rises either way.
    Record(HudCall::RemoveFirstFromTheQueue);
}

void UIController::AddToFloorsQueue(int32_t index, Engine::UI::Image* icon, bool isAnim) {
    (void)icon, (void)isAnim;
    _queueStrip.push_back(index);
    Record(HudCall::AddToFloorsQueue, index);
}

void UIController::Reset() {
    _tasksAlert = false;
    _queueStrip.clear();
    _mapAlert = false;
    _visibleCounters = 0;
    ++_version;
}

void UIController::ShowNotEnoughResources(int32_t index, double count, double need) {
    ++_notices;
    _lackingResource = index;
    _lackingHave = count;
    _lackingNeed = need;
    Record(HudCall::ShowNotEnoughResources, index, need);
}

void UIController::UpdateTypes(const std::vector<std::shared_ptr<TypeFloor>>& types, const std::vector<ManagedDouble>& resources,
    double multiplier) {
    (void)resources, (void)multiplier;
    // Counters are shown up to the highest open type, whatever is closed below it: with types 0
    // and 3 open the result is 4. With none open, -1 + 1 gives 0.
    int32_t highest = -1;
    for (const auto& type : types) {
        if (type && type->IsOpen && type->Index > highest) {
            highest = type->Index;
        }
    }
    _visibleCounters = highest + 1;
    Record(HudCall::UpdateTypes, _visibleCounters);
}

void UIController::UpdateResources(const std::vector<ManagedDouble>& resources) {
    size_t count = resources.size();
    if (count > static_cast<size_t>(Count)) {
        Engine::Log::Warning("[UIController] " + std::to_string(count) + " resource amounts for 10 counters: the rest are not shown");
        count = static_cast<size_t>(Count);
    }
    // Also shrinks the list, so amounts left from a longer earlier update do not stay behind.
    _resources.resize(count);
    for (size_t i = 0; i < count; ++i) {
        _resources[i] = resources[i].Value;
    }
    Record(HudCall::UpdateResources);
}

void UIController::UpdateResource(int32_t index, double value, const std::vector<ManagedDouble>& resources) {
    // Fills the list first when it is shorter than the given amounts, so that the single value
    // below has a slot to go into. This adds an UpdateResources record before the UpdateResource
    // one.
    if (_resources.size() < resources.size()) {
        UpdateResources(resources);
    }
    if (index < 0 || index >= Count) {
        Engine::Log::Warning("[UIController] No resource counter " + std::to_string(index));
        return;
    }
    if (static_cast<size_t>(index) < _resources.size()) {
        _resources[static_cast<size_t>(index)] = value;
    }
    Record(HudCall::UpdateResource, index, value);
}

void UIController::UpdateCanBuy(int32_t index, const std::vector<ManagedDouble>& resources,
    const std::vector<std::shared_ptr<TypeFloor>>& types) {
    (void)resources, (void)types;
    Record(HudCall::UpdateCanBuy, index);
}

void UIController::UpdateCanBuy(const std::vector<ManagedDouble>& resources, const std::vector<std::shared_ptr<TypeFloor>>& types) {
    (void)resources, (void)types;
    Record(HudCall::UpdateCanBuyAll);
}

void UIController::UpdateFastUpgrade(TypeFloor& min, double pointsMultiplier, bool isAd) {
    // Keeps the address, not a copy, so the type must outlive its use through FastUpgradeType.
    _fastUpgradeType = &min;
    _fastUpgradeMultiplier = pointsMultiplier;
    _fastUpgradeAd = isAd;
    Record(HudCall::UpdateFastUpgrade, min.Index, isAd ? 1.0 : 0.0);
}

void UIController::UpdateNextForUnlock(TypeFloor* floor) {
    _nextForUnlock = floor;
    Record(HudCall::UpdateNextForUnlock, floor ? floor->Index : -100);
}

void UIController::FirstOpen(int32_t index, TypeFloor& type, double pointsMultiplier) {
    (void)type, (void)pointsMultiplier;
    // Only raises the count: opening index 2 with five counters visible leaves five, while index 5
    // makes it six. A negative index leaves it alone but is still stored as the last opened.
    if (index >= 0 && index + 1 > _visibleCounters) {
        _visibleCounters = index + 1;
    }
    _lastOpened = index;
    Record(HudCall::FirstOpen, index);
}

void UIController::ChangeFastBuildButtons(const std::array<TypeFloor*, 5>& types) {
    _fastBuild = types;
    ++_fastBuildChanges;
    Record(HudCall::ChangeFastBuildButtons);
}

} // namespace Keldrin
