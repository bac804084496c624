/*
 * Moves one icon towards _target in Update while _isFly is set, with _velocity carrying the
 * damping from frame to frame. The SetImage overloads place and show it, the Fly methods set the
 * target, and _isEnd marks a flight that finishes by hiding the icon and calling back. The one
 * _scaleTween is killed before a new one starts, so two never drive the scale together.
 */
#include "ui/FlyingImage.h"

#include "engine/Mathf.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <limits>

namespace Keldrin {

void FlyingImage::Awake() {
    _rect = GetGameObject().GetComponent<Engine::UI::RectTransform>();
    if (!_rect) _rect = &GetGameObject().AddComponent<Engine::UI::RectTransform>();
    _image = GetGameObject().GetComponent<Engine::UI::Image>();
    if (!_image) _image = &GetGameObject().AddComponent<Engine::UI::Image>();
    // Keeps the icon from catching taps meant for what lies under it.
    _image->SetRaycastTarget(false);
}

void FlyingImage::Place(glm::vec2 position) {
    const float z = GetTransform().Position().z;
    GetTransform().SetPosition({position.x, position.y, z});
}

void FlyingImage::SetImage(std::shared_ptr<const Engine::UI::Sprite> sprite, glm::vec2 position) {
    _image->SetSprite(std::const_pointer_cast<Engine::UI::Sprite>(sprite));
    Place(position);
    _scaleTween.Kill();
    GetTransform().SetLocalScale(glm::vec3(1.0f));
    GetGameObject().SetActive(true);
}

void FlyingImage::SetImage(std::shared_ptr<const Engine::UI::Sprite> sprite, glm::vec2 position, glm::vec2 size) {
    GetGameObject().SetActive(true);
    _image->SetSprite(std::const_pointer_cast<Engine::UI::Sprite>(sprite));
    Place(position);
    const float own = _rect->GetRect().width;
    _scaleTween.Kill();
    // A size.x of 60 on an icon 120 wide starts at scale 0.5; a width of 0 starts at 1, with no
    // division.
    GetTransform().SetLocalScale(glm::vec3(own > 0.0f ? size.x / own : 1.0f));
    _scaleTween = Engine::TweenScale(GetTransform(), 1.0f, 0.2f).SetTarget(&GetTransform());
}

// Leaves _velocity alone, so a new target in mid-flight bends the path without a jolt.
void FlyingImage::FlyTo(glm::vec2 target) {
    _target = target;
    _isFly = true;
}

void FlyingImage::FlyFrom(glm::vec2 position, glm::vec2 size, glm::vec2 target, std::shared_ptr<const Engine::UI::Sprite> sprite) {
    _target = target;
    SetImage(std::move(sprite), position, size);
    _isFly = true;
}

void FlyingImage::FlyToEnd(glm::vec2 position, Callback callback) {
    _target = position;
    _isFly = true;
    _isEnd = true;
    _callback = std::move(callback);
    // A second call before landing keeps the first strip as the parent to return to. The sibling
    // index just after the strip's draws the icon over it.
    if (!_tempParent) {
        Engine::Transform* strip = GetTransform().Parent();
        if (strip && strip->Parent()) {
            _tempParent = strip;
            GetTransform().SetParent(strip->Parent(), true);
            GetTransform().SetSiblingIndex(strip->SiblingIndex() + 1);
        }
    }
    _scaleTween.Kill();
    _scaleTween = Engine::TweenScale(GetTransform(), 0.75f, 0.2f).SetTarget(&GetTransform());
}

void FlyingImage::Update() {
    if (!_isFly) return;
    const glm::vec3 here = GetTransform().Position();
    const glm::vec2 next = Engine::Mathf::SmoothDamp(glm::vec2(here), _target, _velocity, SmoothTime,
        std::numeric_limits<float>::infinity(), Engine::Time::DeltaTime());
    const glm::vec2 d = next - _target;
    // Compares squares, so it stops about 0.45 units away: an offset of (0.3, 0.3) gives 0.18 and
    // snaps to the target, (0.4, 0.3) gives 0.25 and flies on.
    if (d.x * d.x + d.y * d.y >= StopDistanceSquared) {
        Place(next);
        return;
    }
    Place(_target);
    _isFly = false;
    _velocity = glm::vec2(0.0f);
    if (!_isEnd) return;
    // Taken out first and called last, so the callback finds the icon hidden and back in its
    // strip, and may start another flight without this code wiping its callback.
    Callback landed = std::move(_callback);
    _callback = nullptr;
    if (_tempParent) {
        GetTransform().SetParent(_tempParent, true);
        _tempParent = nullptr;
    }
    GetGameObject().SetActive(false);
    if (landed) landed(*this);
}

// Also runs when a landing hides the icon, which is where _isEnd is cleared.
void FlyingImage::OnDisable() {
    _isFly = false;
    _isEnd = false;
    _scaleTween.Kill();
}

void FlyingImage::OnDestroy() { _scaleTween.Kill(); }

} // namespace Keldrin
