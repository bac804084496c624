#pragma once
// The milestone and landmark reward popup: the milestone variant shows three milestone icons and a
// phrase, the landmark variant the building with its name and description; both pay on the button.

#include "core/Localization.h"
#include "engine/Container.h"
#include "engine/Tween.h"
#include "engine/ui/LayoutBinding.h"
#include "features/Landmark.h"
#include "features/Milestones.h"
#include "tower/ResourcesController.h"

#include <array>
#include <functional>
#include <string>

#include <glm/vec2.hpp>

namespace Engine::UI {
class Button;
class Image;
class RectTransform;
class Text;
} // namespace Engine::UI

namespace Keldrin {

class MilestonesSystem;

class MilestoneLandmarkPopup : public Engine::Injectable<MilestoneLandmarkPopup> {
public:
    using Clicked = std::function<void(glm::vec2)>;
    using Closed = std::function<void()>;

    static void Fields(Engine::UI::Binder<MilestoneLandmarkPopup>& b);
    void Construct(MilestonesSystem& milestonesSystem, Localization& localization, ResourcesController& resources);
    void Show(const Milestones::Milestone& milestone, Clicked clicked, Closed closed);
    void Show(const Landmark& landmark, Clicked clicked, Closed closed);
    void PressButton();                 // Hands the reward text's position to the click action, then hides
    void Hide();                        // Slides out, then deactivates and reports the close
    Engine::UI::Button* Button() const { return _button; }

    bool IsShown() const { return _shown; }
    bool ShowsMilestone() const { return _milestoneVariant; }
    const std::array<int, 3>& MilestoneIcons() const { return _milestoneIcons; }   // Previous, current, next
    int LandmarkIcon() const { return _landmarkIcon; }
    const std::string& Name() const { return _name; }
    const std::string& Description() const { return _description; }
    const std::string& RewardText() const { return _rewardText; }
    glm::vec2 _rewardTextPosition{0.0f};   // Without a layout: where the gems start

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Activate(Clicked clicked, Closed closed, int reward);
    void Enter();
    void PlayIcon();
    void KillTweens();
    void Finish();
    glm::vec2 RewardPosition() const;

    MilestonesSystem* _milestonesSystem = nullptr;
    Localization* _localization = nullptr;
    ResourcesController* _resources = nullptr;
    Engine::UI::RectTransform* _panel = nullptr;
    Engine::UI::Button* _button = nullptr;
    Engine::UI::Text* _buttonText = nullptr;
    Engine::UI::Text* _higherThan = nullptr;
    Engine::UI::Text* _nameText = nullptr;
    Engine::UI::Text* _descriptionText = nullptr;
    Engine::UI::Text* _phraseText = nullptr;
    Engine::UI::Text* _reward = nullptr;
    std::array<Engine::UI::Image*, 3> _milestoneImages{};
    Engine::GameObject* _landmarkContainer = nullptr;
    Engine::UI::Image* _landmarkImage = nullptr;
    Engine::GameObject* _landmarkTexts = nullptr;
    Clicked _clicked;
    Closed _closed;
    bool _shown = false;
    bool _hiding = false;
    bool _listening = false;
    bool _started = false;
    bool _milestoneVariant = false;
    std::array<int, 3> _milestoneIcons{};
    int _landmarkIcon = 0;
    std::string _name;
    std::string _description;
    std::string _rewardText;
    Engine::Tween _move, _scale, _icon, _hide;
};

} // namespace Keldrin
