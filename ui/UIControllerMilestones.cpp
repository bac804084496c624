// The milestone and landmark reward popups through the popup queue.
#include "core/Localization.h"
#include "features/GlobalProgress.h"
#include "features/Map.h"
#include "features/MilestoneLandmarkPopup.h"
#include "ui/UIController.h"

namespace Keldrin {

// Only the address of the milestone is stored, so it must stay alive and in place until its popup
// has been shown. The record is pushed before queueing because the opener reads it from
// _rewardPopups. Exactly one of the two pointers is set, and that is how the opener tells the
// kinds apart.
void UIController::ShowMilestoneLandmarkPopup(const Milestones::Milestone& milestone, std::function<void(glm::vec2)> clicked) {
    _rewardPopups.push_back({&milestone, nullptr, std::move(clicked)});
    QueueRewardPopup();
}

// The same lifetime rule applies to the landmark.
void UIController::ShowMilestoneLandmarkPopup(const Landmark& landmark, std::function<void(glm::vec2)> clicked) {
    _rewardPopups.push_back({nullptr, &landmark, std::move(clicked)});
    QueueRewardPopup();
}

// Keeps the popup once resolved; until then every call tries again.
MilestoneLandmarkPopup* UIController::RewardPopupView() {
    if (!_rewardPopupView && _resolver) _rewardPopupView = _resolver->TryResolve<MilestoneLandmarkPopup>();
    return _rewardPopupView;
}

void UIController::QueueRewardPopup() {
    MilestoneLandmarkPopup* popup = RewardPopupView();
    if (!popup) return;
    // Each queued opener shows the oldest recorded popup, so the queue and the record stay in step.
    ShowOverDarkerOverUI([this, popup]() -> Engine::UI::Button* {
        // With no record left there is nothing to show, so the layer is hidden again and the
        // current _lastHide is handed back unchanged.
        if (_rewardPopups.empty()) {
            HideDarkerOverUI();
            return _lastHide;
        }
        // This only looks at the front and removes nothing. With A and B recorded, the second
        // opener reaches B only if A has been taken off by then.
        const RewardPopup& next = _rewardPopups.front();
        // The popup gets a wrapper around PressRewardPopup, not the callback stored in the record.
        auto clicked = [this](glm::vec2 from) { PressRewardPopup(from); };
        auto closed = [this] { HideDarkerOverUI(); };
        if (next.MilestoneItem) {
            popup->Show(*next.MilestoneItem, clicked, closed);
        } else {
            popup->Show(*next.LandmarkItem, clicked, closed);
        }
        return popup->Button();
    });
}

} // namespace Keldrin

namespace Keldrin {

// Cached like the reward popup. The setters below write their values to _bar or the flags first,
// so that state is kept even while there is no view.
GlobalProgress* UIController::BarView() {
    if (!_globalProgressView && _resolver) _globalProgressView = _resolver->TryResolve<GlobalProgress>();
    return _globalProgressView;
}

// The view is updated only when _localization is also there, because progress and text go to it in
// one call.
void UIController::SetGlobalProgress(float progress, int32_t floors, int32_t milestoneId) {
    _bar.Progress = progress;
    _bar.FloorsLeft = floors;
    _bar.MilestoneId = milestoneId;
    if (GlobalProgress* bar = BarView(); bar && _localization) {
        bar->SetProgress(progress, _localization->GetMilestoneFloorsLeftText(floors, milestoneId).View());
    }
}

void UIController::SetNextGlobalProgressIcon(int32_t order) {
    _bar.NextIcon = order;
    if (GlobalProgress* bar = BarView()) bar->SetNextIcon(order);
}

void UIController::ShowNextLandmark(int32_t index, float height) {
    _bar.LandmarkIcon = index;
    _bar.LandmarkHeight = height;
    if (GlobalProgress* bar = BarView()) bar->SetLandmarkIcon(index, height);
}

void UIController::ShowNextLandmarkText(int32_t floors) {
    _bar.LandmarkFloorsLeft = floors;
    if (GlobalProgress* bar = BarView(); bar && _localization) {
        bar->SetLandmarkText(_localization->GetLandmarkFloorsLeftText(floors).View());
    }
}

void UIController::UpdateLandmarks(const std::vector<float>& heights) {
    _bar.Dashes = heights;
    if (GlobalProgress* bar = BarView()) bar->UpdateLandmarks(heights);
}

// An icon index of -1 stands for no landmark; the stored height and floors left are not touched.
void UIController::HideLandmarkIcon() {
    _bar.LandmarkIcon = -1;
    if (GlobalProgress* bar = BarView()) bar->HideLandmarkIcon();
}

void UIController::HoldOn() {
    _holdLook = true;
    _globalProgressShown = false;
    if (GlobalProgress* bar = BarView()) bar->Hide();
}

void UIController::HoldOff() {
    _holdLook = false;
    // A lasting hide outranks the end of a hold: after HideGlobalProgress, a HoldOn and HoldOff
    // pair leaves this false, otherwise it returns to true.
    _globalProgressShown = !_globalProgressHidden;
    if (GlobalProgress* bar = BarView()) bar->Show();
}

// Sets the lasting flag that HoldOff consults; ShowForeverGlobalProgress clears it.
void UIController::HideGlobalProgress() {
    _globalProgressHidden = true;
    _globalProgressShown = false;
    if (GlobalProgress* bar = BarView()) bar->HideForever();
}

void UIController::ShowForeverGlobalProgress() {
    _globalProgressHidden = false;
    _globalProgressShown = true;
    if (GlobalProgress* bar = BarView()) bar->ShowForever();
}

void UIController::OpenMap() {
    if (_map) _map->Show();
}

} // namespace Keldrin
