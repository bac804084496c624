/*
 * Turns progress values into widget sizes, positions and sprites, and runs the timed appearance of
 * the landmark marker and the badge. Start, a click on the bar and the end of the slide in Show
 * all lead to Pop, which scales both up; TimedHide then waits and shrinks them, and
 * InterruptAnimation cuts that cycle short. The stored tweens are the shared state: Pop, Show,
 * Hide and InterruptAnimation kill the ones they are about to replace. The bound widgets may be
 * null, so they are checked before use.
 */
#include "features/GlobalProgress.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/UIController.h"

#include <algorithm>
#include <cstdlib>

namespace Keldrin {

namespace {

// An index outside the list gives the nearest end, so order 0 asks for icon -1 and gets icon 0. An
// empty list gives null. The const is cast away because the icons are stored as const while the
// images take a mutable sprite.
std::shared_ptr<Engine::UI::Sprite> Clamped(const std::vector<SpritePtr>& icons, int index) {
    if (icons.empty()) return nullptr;
    const int i = std::clamp(index, 0, static_cast<int>(icons.size()) - 1);
    return std::const_pointer_cast<Engine::UI::Sprite>(icons[static_cast<size_t>(i)]);
}

void SetAlpha(Engine::UI::Text& text, float alpha) {
    glm::vec4 c = text.Color();
    c.a = alpha;
    text.SetColor(c);
}

} // namespace

void GlobalProgress::Fields(Engine::UI::Binder<GlobalProgress>& b) {
    b.Field("fill", &GlobalProgress::_fill);
    b.Field("currentImage", &GlobalProgress::_currentImage);
    b.Field("nextImage", &GlobalProgress::_nextImage);
    b.Field("nearestLandmark", &GlobalProgress::_nearestLandmark);
    b.Field("landmark", &GlobalProgress::_landmark);
    b.Field("landmarkText", &GlobalProgress::_landmarkText);
    b.Field("badge", &GlobalProgress::_badge);
    b.Field("text", &GlobalProgress::_text);
    b.Field("dashTemplate", &GlobalProgress::_dashTemplate);
    b.Field("rectTransform", &GlobalProgress::_rectTransform);
    b.Field("button", &GlobalProgress::_button);
    b.Field("mapButton", &GlobalProgress::_mapButton);
}

void GlobalProgress::Construct(ResourcesController& resources, UIController& ui) {
    _resources = &resources;
    _ui = &ui;
}

void GlobalProgress::Start() {
    // A second call must not add the click handlers again, or one click would run them twice.
    if (_started) return;
    _started = true;
    if (_button) _button->OnClick().Add([this] {
        // A detached or inactive bar ignores the click, so no animation starts on it.
        if (IsAttached() && GetGameObject().ActiveInHierarchy()) Pop();
    });
    if (_mapButton) _mapButton->OnClick().Add([this] {
        if (_ui) _ui->OpenMap();
    });
    Pop();
}

// The tweens' callbacks hold this object or raw pointers to its widgets, so they must not outlive
// it.
void GlobalProgress::OnDestroy() {
    _tween.Kill();
    _landmarkTween.Kill();
    _badgeTween.Kill();
    _textTween.Kill();
}

float GlobalProgress::BarHeight() const { return _rectTransform ? _rectTransform->Size().y : 0.0f; }

// Estimates the longer line of a text broken in two at the space nearest the middle. For "12
// floors left", 14 long, mid is 7 and the spaces stand at 2 and 9; 9 is nearer, so the width is 16
// × 9 + 20 = 164. On false, width is left unwritten.
bool GlobalProgress::BadgeWidth(std::string_view text, float& width) {
    const int len = static_cast<int>(text.size());
    const int mid = (len + 1) / 2;
    int last = 0;
    for (int i = 0; i < len; ++i) {
        if (text[static_cast<size_t>(i)] != ' ') continue;
        if (i <= mid) {
            last = i;
            continue;
        }
        // A break at the earlier space leaves two parts, and the longer one counts: with length
        // 20, spaces at 9 and 15 and mid 10, the parts are 9 and 10, which gives 180. On a tie the
        // later space wins.
        const int characters = std::abs(mid - last) < std::abs(i - mid) ? std::max(last, len - 1 - last) : i;
        width = 16.0f * static_cast<float>(characters) + 20.0f;
        return true;
    }
    return false;
}

void GlobalProgress::SetProgress(float progress, std::string_view text) {
    const float p = std::clamp(progress, 0.0f, 1.0f);
    const float h = BarHeight();
    if (_fill) {
        glm::vec2 offset = _fill->OffsetMax();
        // The top edge moves linearly from -(h - 35) at zero to -26 at full. On a bar 500 high
        // that is -465 at 0, -245.5 at 0.5 and -26 at 1.
        offset.y = p * (h - 61.0f) - (h - 35.0f);
        _fill->SetOffsetMax(offset);
    }
    if (_text) _text->SetText(text);
    float width = 0.0f;
    if (_badge && BadgeWidth(text, width)) _badge->SetSize({width, _badge->Size().y});
}

// The current icon is the one before the order and the next icon is the order itself; at order 0
// both show the first icon because of the clamping.
void GlobalProgress::SetNextIcon(int order) {
    if (!_resources) return;
    const auto& icons = _resources->MilestonesIcons();
    if (_currentImage) _currentImage->SetSprite(Clamped(icons, order - 1));
    if (_nextImage) _nextImage->SetSprite(Clamped(icons, order));
}

void GlobalProgress::SetLandmarkIcon(int index, float height) {
    // Pop and TimedHide read this flag, so the marker takes part from the next Pop on.
    _isLandmarkShown = true;
    if (_landmark && _resources) _landmark->SetSprite(Clamped(_resources->LandmarksIcons(), index));
    if (_nearestLandmark) _nearestLandmark->SetAnchoredPosition({-2.0f, BarPosition(BarHeight(), height)});
}

void GlobalProgress::SetLandmarkText(std::string_view text) {
    if (_landmarkText) _landmarkText->SetText(text);
}

void GlobalProgress::HideLandmarkIcon() {
    // Cleared before the animation so that a later Pop leaves the marker out; the badge is hidden
    // along with it this time.
    _isLandmarkShown = false;
    InterruptAnimation();
}

// Dashes are pooled: existing ones are moved, missing ones are cloned and surplus ones are
// switched off for later use. With three dashes and one height, the first is placed and the other
// two go inactive.
void GlobalProgress::UpdateLandmarks(const std::vector<float>& heights) {
    const size_t count = std::max(heights.size(), _dashes.size());
    const float h = BarHeight();
    for (size_t i = 0; i < count; ++i) {
        if (i >= _dashes.size()) {
            // Reached after all existing dashes have been handled, so leaving here skips just the
            // new ones.
            if (!_dashTemplate || !_rectTransform) return;
            Engine::GameObject& dash = Engine::GameObject::Instantiate(*_dashTemplate, &_rectTransform->GetGameObject());
            // Stored even when null, so that the index of a dash keeps matching the index of its
            // height.
            _dashes.push_back(dash.GetComponent<Engine::UI::RectTransform>());
        }
        Engine::UI::RectTransform* dash = _dashes[i];
        if (!dash) continue;
        if (i < heights.size()) {
            dash->GetGameObject().SetActive(true);
            dash->SetAnchoredPosition({-16.0f, BarPosition(h, heights[i])});
        } else {
            dash->GetGameObject().SetActive(false);
        }
    }
}

void GlobalProgress::Pop() {
    if (_isLandmarkShown && _nearestLandmark) {
        _landmarkTween.Kill();
        Engine::Transform& t = _nearestLandmark->GetTransform();
        _nearestLandmark->GetGameObject().SetActive(true);
        t.SetLocalScale(glm::vec3(0.0f));
        _landmarkTween = Engine::TweenScale(t, 1.0f, 0.3f).SetEase(Engine::Ease::OutBack).SetTarget(&t);
    }
    if (!_badge) return;
    _badgeTween.Kill();
    _textTween.Kill();
    // The caption stays hidden while the badge grows; TimedHide fades it in afterwards.
    if (_text) _text->GetGameObject().SetActive(false);
    Engine::Transform& t = _badge->GetTransform();
    _badge->GetGameObject().SetActive(true);
    t.SetLocalScale(glm::vec3(0.0f));
    _badgeTween = Engine::TweenScale(t, 1.0f, 0.3f).SetEase(Engine::Ease::OutBack).SetTarget(&t).OnComplete([this] { TimedHide(); });
}

// Runs once the badge has reached full size. The marker waits 2 s and shrinks by 2.3 s, while the
// badge needs 0.2 + 2 + 0.2 s for its text and then 0.3 s to shrink, 2.7 s in all.
void GlobalProgress::TimedHide() {
    if (_isLandmarkShown && _nearestLandmark) {
        Engine::Transform& t = _nearestLandmark->GetTransform();
        Engine::GameObject* marker = &_nearestLandmark->GetGameObject();
        _landmarkTween = Engine::TweenScale(t, 0.0f, 0.3f).SetEase(Engine::Ease::InBack).SetDelay(2.0f).SetTarget(&t)
            .OnComplete([marker] { marker->SetActive(false); });
    }
    if (!_badge) return;
    Engine::Transform& badge = _badge->GetTransform();
    Engine::GameObject* badgeObject = &_badge->GetGameObject();
    Engine::UI::Text* text = _text;
    if (text) {
        text->GetGameObject().SetActive(true);
        SetAlpha(*text, 0.0f);
    }
    Engine::Sequence s;
    s.Append(Engine::TweenValue(0.0f, 1.0f, 0.2f, [text](float a) { if (text) SetAlpha(*text, a); }));
    s.AppendInterval(2.0f);
    s.Append(Engine::TweenValue(1.0f, 0.0f, 0.2f, [text](float a) { if (text) SetAlpha(*text, a); }));
    s.AppendCallback([this, text, &badge, badgeObject] {
        if (text) text->GetGameObject().SetActive(false);
        // Stored in the member, so Pop or InterruptAnimation can still stop the shrinking that
        // begins here.
        _badgeTween = Engine::TweenScale(badge, 0.0f, 0.3f).SetEase(Engine::Ease::InBack).SetTarget(&badge)
            .OnComplete([badgeObject] { badgeObject->SetActive(false); });
    });
    _textTween = s.AsTween().SetTarget(this);
}

void GlobalProgress::InterruptAnimation() {
    _landmarkTween.Kill();
    if (_nearestLandmark && _nearestLandmark->GetGameObject().ActiveSelf()) {
        Engine::Transform& t = _nearestLandmark->GetTransform();
        Engine::GameObject* marker = &_nearestLandmark->GetGameObject();
        _landmarkTween = Engine::TweenScale(t, 0.0f, 0.3f).SetEase(Engine::Ease::InBack).SetTarget(&t)
            .OnComplete([marker] { marker->SetActive(false); });
    }
    if (_badge && _badge->GetGameObject().ActiveSelf()) {
        _badgeTween.Kill();
        _textTween.Kill();
        Engine::UI::Text* text = _text;
        if (text) {
            // Fading from the present alpha avoids a jump when the text is caught halfway. It
            // takes 0.15 s, so the text is gone before the badge finishes shrinking in 0.2 s.
            const float from = text->Color().a;
            _textTween = Engine::TweenValue(from, 0.0f, 0.15f, [text](float a) { SetAlpha(*text, a); })
                .OnComplete([text] { text->GetGameObject().SetActive(false); }).SetTarget(this);
        }
        Engine::Transform& t = _badge->GetTransform();
        Engine::GameObject* badgeObject = &_badge->GetGameObject();
        _badgeTween = Engine::TweenScale(t, 0.0f, 0.2f).SetEase(Engine::Ease::InBack).SetTarget(&t)
            .OnComplete([badgeObject] { badgeObject->SetActive(false); });
    }
}

// Slides from wherever the bar stands, so a half-finished Hide is reversed without a jump. Pop
// waits for the end of the slide. Does nothing after HideForever.
void GlobalProgress::Show() {
    if (_isForeverHided || !_rectTransform) return;
    _tween.Kill();
    Engine::UI::RectTransform* rect = _rectTransform;
    const glm::vec2 from = rect->AnchoredPosition();
    // The height is read again at each step, so a change of y during the slide is kept.
    _tween = Engine::TweenValue(from.x, ShownX, 0.3f, [rect](float x) { rect->SetAnchoredPosition({x, rect->AnchoredPosition().y}); })
        .SetTarget(&rect->GetTransform()).OnComplete([this] { Pop(); });
}

void GlobalProgress::Hide() {
    if (!_rectTransform) return;
    _tween.Kill();
    Engine::UI::RectTransform* rect = _rectTransform;
    const glm::vec2 from = rect->AnchoredPosition();
    _tween = Engine::TweenValue(from.x, HiddenX, 0.6f, [rect](float x) { rect->SetAnchoredPosition({x, rect->AnchoredPosition().y}); })
        .SetTarget(&rect->GetTransform());
    InterruptAnimation();
}

void GlobalProgress::HideForever() {
    if (_isForeverHided) return;
    _isForeverHided = true;
    Hide();
}

void GlobalProgress::ShowForever() {
    // The flag has to be cleared before the call below, because Show returns at once while it is
    // set.
    if (!_isForeverHided) return;
    _isForeverHided = false;
    Show();
}

} // namespace Keldrin
