#pragma once
// The milestone and landmark reward popup: what it shows and its button; the look comes with the scene.

#include "engine/Container.h"
#include "features/Landmark.h"
#include "features/Milestones.h"

#include <array>
#include <functional>
#include <string>

#include <glm/vec2.hpp>

namespace Keldrin {

class MilestonesSystem;

class MilestoneLandmarkPopup : public Engine::Injectable<MilestoneLandmarkPopup> {
public:
    using Clicked = std::function<void(glm::vec2)>;
    using Closed = std::function<void()>;

    void Construct(MilestonesSystem& milestonesSystem);
    void Show(const Milestones::Milestone& milestone, Clicked clicked, Closed closed);
    void Show(const Landmark& landmark, Clicked clicked, Closed closed);
    void PressButton();                 // Hands the reward text's position to the click action, then hides
    void Hide();                        // Deactivates and reports the close

    bool IsShown() const { return _shown; }
    bool ShowsMilestone() const { return _milestoneVariant; }
    const std::array<int, 3>& MilestoneIcons() const { return _milestoneIcons; }   // Previous, current, next
    int LandmarkIcon() const { return _landmarkIcon; }
    const std::string& Name() const { return _name; }
    const std::string& Description() const { return _description; }
    const std::string& RewardText() const { return _rewardText; }
    glm::vec2 _rewardTextPosition{0.0f};   // Screen position of the reward text, where the gems start

private:
    void Activate(Clicked clicked, Closed closed, int reward);

    MilestonesSystem* _milestonesSystem = nullptr;
    Clicked _clicked;
    Closed _closed;
    bool _shown = false;
    bool _milestoneVariant = false;
    std::array<int, 3> _milestoneIcons{};
    int _landmarkIcon = 0;
    std::string _name;
    std::string _description;
    std::string _rewardText;
};

} // namespace Keldrin
