/*
 * Shows a reward popup in a milestone or a landmark variant, slides it in, and runs the caller's
 * actions on claim and close. Both Show overloads set their own texts and icons and then meet in
 * Activate, which stores the two callbacks and starts the entry animation. From there control goes
 * through PressButton, Hide and Finish, guarded by the shown and hiding flags. The layout pointers
 * are tested before use, so the state and callbacks work without a layout too.
 */
#include "features/MilestoneLandmarkPopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/MilestonesSystem.h"
#include "tower/ResourcesController.h"

#include <algorithm>

namespace Keldrin {

namespace {

// Out-of-range indices are clamped to the nearest icon, since the previous and next neighbours can
// fall off the list. With seven icons, milestone 6 asks for 5, 6 and 7, and the 7 becomes 6. An
// empty list gives null.
std::shared_ptr<Engine::UI::Sprite> Icon(const std::vector<SpritePtr>& icons, int index) {
    if (icons.empty()) return nullptr;
    const int clamped = std::clamp(index, 0, static_cast<int>(icons.size()) - 1);
    return std::const_pointer_cast<Engine::UI::Sprite>(icons[static_cast<size_t>(clamped)]);
}

} // namespace

void MilestoneLandmarkPopup::Fields(Engine::UI::Binder<MilestoneLandmarkPopup>& b) {
    b.Field("panel", &MilestoneLandmarkPopup::_panel);
    b.Field("button", &MilestoneLandmarkPopup::_button);
    b.Field("buttonText", &MilestoneLandmarkPopup::_buttonText);
    b.Field("higherThan", &MilestoneLandmarkPopup::_higherThan);
    b.Field("name", &MilestoneLandmarkPopup::_nameText);
    b.Field("description", &MilestoneLandmarkPopup::_descriptionText);
    b.Field("phrase", &MilestoneLandmarkPopup::_phraseText);
    b.Field("reward", &MilestoneLandmarkPopup::_reward);
    b.Field("milestoneIcons", &MilestoneLandmarkPopup::_milestoneImages);
    b.Field("landmark", &MilestoneLandmarkPopup::_landmarkContainer);
    b.Field("landmarkIcon", &MilestoneLandmarkPopup::_landmarkImage);
    b.Field("landmarkTexts", &MilestoneLandmarkPopup::_landmarkTexts);
}

void MilestoneLandmarkPopup::Construct(MilestonesSystem& milestonesSystem, Localization& localization, ResourcesController& resources) {
    _milestonesSystem = &milestonesSystem;
    _localization = &localization;
    _resources = &resources;
}

void MilestoneLandmarkPopup::Start() {
    // Activate calls this directly as well, so the flag keeps the labels from being set twice.
    if (_started) return;
    _started = true;
    if (_localization) {
        if (_buttonText) _buttonText->SetText((*_localization)["nice"]);
        if (_higherThan) _higherThan->SetText((*_localization)["higher_than"]);
    }
}

// The tweens hold raw pointers to the panel and to this popup, so they must not outlive it.
void MilestoneLandmarkPopup::OnDestroy() { KillTweens(); }

void MilestoneLandmarkPopup::Show(const Milestones::Milestone& milestone, Clicked clicked, Closed closed) {
    _milestoneVariant = true;
    _milestoneIcons = {milestone.Id - 1, milestone.Id, milestone.Id + 1};
    _name = milestone.Name;
    _description.clear();
    if (_landmarkContainer) _landmarkContainer->SetActive(false);
    if (_landmarkTexts) _landmarkTexts->SetActive(false);
    if (_phraseText) {
        _phraseText->GetGameObject().SetActive(true);
        if (_localization) _phraseText->SetText(_localization->GetMilestoneReachedPhrase(milestone.Id).View());
    }
    const std::vector<SpritePtr>* icons = _resources ? &_resources->MilestonesIcons() : nullptr;
    for (size_t i = 0; i < _milestoneImages.size(); ++i) {
        if (!_milestoneImages[i]) continue;
        _milestoneImages[i]->GetGameObject().SetActive(true);
        if (icons) _milestoneImages[i]->SetSprite(Icon(*icons, _milestoneIcons[i]));
    }
    Activate(std::move(clicked), std::move(closed), milestone.Reward);
}

void MilestoneLandmarkPopup::Show(const Landmark& landmark, Clicked clicked, Closed closed) {
    _milestoneVariant = false;
    // Landmark ids are offset by 200 from their icons: id 203 picks icon 3.
    _landmarkIcon = landmark.Id - 200;
    _name = landmark.Name + "!";
    _description = landmark.Description;
    if (_phraseText) _phraseText->GetGameObject().SetActive(false);
    for (Engine::UI::Image* image : _milestoneImages) {
        if (image) image->GetGameObject().SetActive(false);
    }
    if (_landmarkContainer) _landmarkContainer->SetActive(true);
    if (_landmarkTexts) _landmarkTexts->SetActive(true);
    if (_nameText) _nameText->SetText(_name);
    if (_descriptionText) _descriptionText->SetText(_description);
    if (_landmarkImage && _resources) _landmarkImage->SetSprite(Icon(_resources->LandmarksIcons(), _landmarkIcon));
    Activate(std::move(clicked), std::move(closed), landmark.Reward);
}

// Common tail of both Show overloads. Callbacks of an earlier showing are replaced without being
// called, and clearing the hiding flag lets the popup be shown again while it still slides out.
void MilestoneLandmarkPopup::Activate(Clicked clicked, Closed closed, int reward) {
    _rewardText = std::to_string(reward) + "<sprite=2>";
    if (_reward) _reward->SetText(_rewardText);
    _clicked = std::move(clicked);
    _closed = std::move(closed);
    _shown = true;
    _hiding = false;
    // The popup is shown many times but the listener is added once; otherwise listeners would pile
    // up on the button with every showing.
    if (_button && !_listening) {
        _listening = true;
        _button->OnClick().Add([this] { PressButton(); });
    }
    if (IsAttached()) {
        GetGameObject().SetActive(true);
        Start();
    }
    Enter();
}

void MilestoneLandmarkPopup::KillTweens() {
    _move.Kill();
    _scale.Kill();
    _icon.Kill();
    _hide.Kill();
}

void MilestoneLandmarkPopup::Enter() {
    if (!_panel) return;
    // A slide-out still running would otherwise reach Finish and deactivate the popup that was
    // just shown again.
    KillTweens();
    Engine::UI::RectTransform* panel = _panel;
    Engine::Transform& t = panel->GetTransform();
    panel->SetAnchoredPosition({0.0f, -100.0f});
    t.SetLocalScale(glm::vec3(0.5f));
    _move = Engine::TweenValue(-100.0f, 0.0f, 0.5f, [panel](float y) { panel->SetAnchoredPosition({0.0f, y}); }).SetTarget(&t);
    _scale = Engine::TweenScale(t, 1.0f, 0.5f).SetEase(Engine::Ease::OutBack).SetTarget(&t);
    PlayIcon();
}

// Wiggles the centrepiece: the middle of the three milestone icons, which is the current one, or
// the whole landmark container.
void MilestoneLandmarkPopup::PlayIcon() {
    Engine::GameObject* featured = nullptr;
    if (_milestoneVariant) {
        if (_milestoneImages[1]) featured = &_milestoneImages[1]->GetGameObject();
    } else {
        featured = _landmarkContainer;
    }
    if (!featured) return;
    Engine::Transform& icon = featured->GetTransform();
    // An earlier wiggle may have been killed halfway, leaving the icon tilted or enlarged, so it
    // starts from a neutral pose.
    icon.SetLocalEulerAngles(glm::vec3(0.0f));
    icon.SetLocalScale(glm::vec3(1.0f));
    Engine::Sequence s;
    s.AppendInterval(0.4f);
    s.Append(Engine::TweenRotate(icon, {0.0f, 0.0f, -10.0f}, 0.15f));
    Engine::Transform* scaled = &icon;
    // Growing to 1.3 runs beside the first tilt. The bounce back to 1 is a separate tween started
    // on completion, so it overlaps the later swings instead of delaying them.
    s.Join(Engine::TweenScale(icon, 1.3f, 0.2f).OnComplete([scaled] {
        Engine::TweenScale(*scaled, 1.0f, 0.7f).SetEase(Engine::Ease::OutBounce).SetTarget(scaled);
    }));
    s.Append(Engine::TweenRotate(icon, {0.0f, 0.0f, 20.0f}, 0.2f));
    s.Append(Engine::TweenRotate(icon, {0.0f, 0.0f, 0.0f}, 0.4f).SetEase(Engine::Ease::OutBack));
    _icon = s.AsTween().SetTarget(&icon);
}

glm::vec2 MilestoneLandmarkPopup::RewardPosition() const {
    if (!_reward) return _rewardTextPosition;
    const glm::vec3 p = _reward->GetTransform().Position();
    return {p.x, p.y};
}

void MilestoneLandmarkPopup::PressButton() {
    // Once per showing: a second press while it slides out would pay twice.
    if (!_shown || _hiding) {
        return;
    }
    if (_clicked) {
        // The action is taken out of the member before it runs, so a nested press cannot find it
        // again. The explicit null is needed because a moved-from std::function has an unspecified
        // value.
        Clicked clicked = std::move(_clicked);
        _clicked = nullptr;
        clicked(RewardPosition());
    }
    Hide();
}

void MilestoneLandmarkPopup::Hide() {
    if (!_shown || _hiding) {
        return;
    }
    _hiding = true;
    // With no visible panel there is nothing to slide, so the close is reported at once, within
    // this call.
    if (!_panel || !IsAttached() || !GetGameObject().ActiveInHierarchy()) {
        Finish();
        return;
    }
    KillTweens();
    Engine::UI::RectTransform* panel = _panel;
    Engine::Transform& t = panel->GetTransform();
    // Starts from wherever the panel is now, so hiding during the entry does not jump: a panel
    // caught at -40 slides from -40 to -100.
    const float y = panel->AnchoredPosition().y;
    _move = Engine::TweenValue(y, -100.0f, 0.3f, [panel](float v) { panel->SetAnchoredPosition({0.0f, v}); }).SetTarget(&t);
    _hide = Engine::TweenScale(t, 0.0f, 0.3f).SetEase(Engine::Ease::InBack).SetTarget(&t).OnComplete([this] { Finish(); });
}

// Flags are reset and the object deactivated before the callback runs, so the callback may show
// the next popup without this method undoing it. Moving the callback to a local lets that Show
// store a new one while the old is still executing.
void MilestoneLandmarkPopup::Finish() {
    _shown = false;
    _hiding = false;
    if (IsAttached()) GetGameObject().SetActive(false);
    Closed closed = std::move(_closed);
    _closed = nullptr;
    if (closed) {
        closed();
    }
}

} // namespace Keldrin
