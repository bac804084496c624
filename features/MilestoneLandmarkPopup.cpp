#include "features/MilestoneLandmarkPopup.h"

#include "features/MilestonesSystem.h"

namespace Keldrin {

void MilestoneLandmarkPopup::Construct(MilestonesSystem& milestonesSystem) {
    _milestonesSystem = &milestonesSystem;
}

void MilestoneLandmarkPopup::Show(const Milestones::Milestone& milestone, Clicked clicked, Closed closed) {
    _milestoneVariant = true;
    _milestoneIcons = {milestone.Id - 1, milestone.Id, milestone.Id + 1};
    _name.clear();
    _description.clear();
    Activate(std::move(clicked), std::move(closed), milestone.Reward);
}

void MilestoneLandmarkPopup::Show(const Landmark& landmark, Clicked clicked, Closed closed) {
    _milestoneVariant = false;
    _landmarkIcon = landmark.Id - 200;
    _name = landmark.Name + "!";
    _description = landmark.Description;
    Activate(std::move(clicked), std::move(closed), landmark.Reward);
}

void MilestoneLandmarkPopup::Activate(Clicked clicked, Closed closed, int reward) {
    _rewardText = std::to_string(reward) + "<sprite=2>";
    _clicked = std::move(clicked);
    _closed = std::move(closed);
    _shown = true;
}

void MilestoneLandmarkPopup::PressButton() {
    if (!_shown) {
        return;
    }
    if (_clicked) {
        _clicked(_rewardTextPosition);
    }
    Hide();
}

void MilestoneLandmarkPopup::Hide() {
    if (!_shown) {
        return;
    }
    _shown = false;
    Closed closed = std::move(_closed);
    _closed = nullptr;
    if (closed) {
        closed();
    }
}

} // namespace Keldrin
