// The milestone and landmark reward popups through the popup queue.
#include "features/MilestoneLandmarkPopup.h"
#include "ui/UIController.h"

namespace Keldrin {

void UIController::ShowMilestoneLandmarkPopup(const Milestones::Milestone& milestone, std::function<void(glm::vec2)> clicked) {
    _rewardPopups.push_back({&milestone, nullptr, std::move(clicked)});
    QueueRewardPopup();
}

void UIController::ShowMilestoneLandmarkPopup(const Landmark& landmark, std::function<void(glm::vec2)> clicked) {
    _rewardPopups.push_back({nullptr, &landmark, std::move(clicked)});
    QueueRewardPopup();
}

MilestoneLandmarkPopup* UIController::RewardPopupView() {
    if (!_rewardPopupView && _resolver) _rewardPopupView = _resolver->TryResolve<MilestoneLandmarkPopup>();
    return _rewardPopupView;
}

void UIController::QueueRewardPopup() {
    MilestoneLandmarkPopup* popup = RewardPopupView();
    if (!popup) return;
    // Each queued opener shows the oldest recorded popup, so the queue and the record stay in step.
    ShowOverDarkerOverUI([this, popup]() -> Engine::UI::Button* {
        if (_rewardPopups.empty()) {
            HideDarkerOverUI();
            return _lastHide;
        }
        const RewardPopup& next = _rewardPopups.front();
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
