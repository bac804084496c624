/*
 * Shows the floor queue as a strip of icons over silhouettes. Add, AddFirst and RemoveFirst keep
 * _images packed from place 0, with _size as both the count and the next free place. Positions are
 * world coordinates worked out once by Build, which Start, Take and Reset call, so the strip works
 * even if it is filled before Start. Icons come from Take, which reuses inactive pool members
 * before creating new ones.
 */
#include "ui/FloorsQueue.h"

#include "engine/Log.h"
#include "engine/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/FlyingImage.h"

namespace Keldrin {

void FloorsQueue::Fields(Engine::UI::Binder<FloorsQueue>& b) {
    b.Field("silhouette", &FloorsQueue::_floorPreviewSilhouette);
    // Optional because the HUD can supply the icon later through SetCurrentFloorIcon; its uses
    // check for null.
    b.Optional("currentFloorIcon", &FloorsQueue::_currentFloorIcon);
}

void FloorsQueue::Start() { Build(); }

void FloorsQueue::Build() {
    if (_built) return;
    _built = true;
    const Engine::UI::Canvas* canvas = GetGameObject().GetComponentInParent<Engine::UI::Canvas>();
    const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    const glm::vec3 strip = GetTransform().Position();
    _pool.reserve(Count + 2);
    for (int i = 0; i < Count; ++i) {
        // Offsets are in canvas units and scaled to world units. At scale 1 the places lie 70,
        // 160, 250 and so on to the right of the strip's origin and 60 below it; at scale 2 the
        // first is 140 right and 120 down.
        _positions[static_cast<size_t>(i)] = {strip.x + (90.0f * static_cast<float>(i) + 70.0f) * scale, strip.y - 60.0f * scale};
        auto& o = Engine::GameObject::Create("silhouette", &GetGameObject());
        o.SetLayer(GetGameObject().Layer());
        auto& rect = o.AddComponent<Engine::UI::RectTransform>();
        rect.SetAnchors(_up, _up);
        rect.SetSizeDelta(_silhouetteSize);
        auto& image = o.AddComponent<Engine::UI::Image>();
        image.SetSprite(_floorPreviewSilhouette);
        image.SetRaycastTarget(false);
        o.GetTransform().SetPosition({_positions[static_cast<size_t>(i)], strip.z});
        o.GetTransform().SetLocalScale(_smallScale);
        _silhouettes[static_cast<size_t>(i)] = &image;
    }
    _silhouettes[Count - 1]->GetGameObject().SetActive(false);
}

// An inactive object marks a free icon. It is activated before being returned, so the next call
// cannot hand out the same one. An icon flying to the ring has already left _images but is not
// reused while its object is active.
FlyingImage& FloorsQueue::Take() {
    Build();
    for (FlyingImage* icon : _pool) {
        if (!icon->GetGameObject().ActiveSelf()) {
            icon->GetGameObject().SetActive(true);
            return *icon;
        }
    }
    auto& o = Engine::GameObject::Create("FlyingImage", &GetGameObject());
    o.SetLayer(GetGameObject().Layer());
    auto& rect = o.AddComponent<Engine::UI::RectTransform>();
    rect.SetAnchors(_up, _up);
    rect.SetSizeDelta(_imageSize);
    o.AddComponent<Engine::UI::Image>();
    auto& icon = o.AddComponent<FlyingImage>();
    _pool.push_back(&icon);
    return icon;
}

void FloorsQueue::Grow(int place, bool animated) {
    Engine::Transform& t = _silhouettes[static_cast<size_t>(place)]->GetTransform();
    // Stops a scale tween still running on this place, so that an earlier Shrink cannot pull
    // against the new size. SetTarget below is what lets a later KillTarget find this tween.
    Engine::Tweens::KillTarget(&t);
    if (animated) {
        Engine::TweenScale(t, _fullScale, 0.5f).SetTarget(&t);
    } else {
        t.SetLocalScale(_fullScale);
    }
}

void FloorsQueue::Shrink(int place, bool animated) {
    Engine::Transform& t = _silhouettes[static_cast<size_t>(place)]->GetTransform();
    Engine::Tweens::KillTarget(&t);
    if (animated) {
        Engine::TweenScale(t, _smallScale, 0.5f).SetTarget(&t);
    } else {
        t.SetLocalScale(_smallScale);
    }
}

void FloorsQueue::Add(std::shared_ptr<const Engine::UI::Sprite> sprite, Engine::UI::Image* from, bool isAnim) {
    const int k = _size;
    if (k >= Count) {
        // A save is outside input: more queued floors than places must not write past the strip.
        Engine::Log::Warning("[FloorsQueue] The strip is full: a seventh floor is not shown");
        return;
    }
    // Take must come before _positions is read, since on first use it runs Build, which fills
    // them.
    FlyingImage& icon = Take();
    _images[static_cast<size_t>(k)] = &icon;
    const glm::vec2 place = _positions[static_cast<size_t>(k)];
    if (isAnim && from) {
        const glm::vec2 at(from->GetTransform().Position());
        const float width = from->GetRectTransform().GetRect().width * from->GetTransform().LossyScale().x;
        const float strip = GetTransform().LossyScale().x;
        // Converts the source's world width into the strip's units so the icon starts at the size
        // seen on the button. A 180 wide image at scale 2 is 360 in world units; with a strip
        // scale of 1.5 it starts at 240 by 240.
        icon.FlyFrom(at, glm::vec2(strip > 0.0f ? width / strip : width), place, std::move(sprite));
        Grow(k, true);
    } else {
        icon.SetImage(std::move(sprite), place);
        Grow(k, false);
    }
    ++_size;
}

void FloorsQueue::AddFirst(std::shared_ptr<const Engine::UI::Sprite> sprite) {
    if (_size >= Count) {
        Engine::Log::Warning("[FloorsQueue] The strip is full: the odd floor is not shown in front");
        return;
    }
    // Shifts from back to front so that no icon is overwritten: with three queued, 2 moves to 3,
    // then 1 to 2, then 0 to 1. The size check above guarantees that the last place is free.
    for (int i = Count - 2; i >= 0; --i) {
        FlyingImage* icon = _images[static_cast<size_t>(i)];
        if (!icon) continue;
        if (!_images[static_cast<size_t>(i + 1)]) Grow(i + 1, true);
        if (i == Count - 2) _silhouettes[Count - 1]->GetGameObject().SetActive(true);
        _images[static_cast<size_t>(i + 1)] = icon;
        _images[static_cast<size_t>(i)] = nullptr;
        icon->FlyTo(_positions[static_cast<size_t>(i + 1)]);
    }
    FlyingImage& first = Take();
    _images[0] = &first;
    first.SetImage(std::move(sprite), _positions[0]);
    Grow(0, false);
    ++_size;
}

void FloorsQueue::RemoveFirst(bool animated) {
    FlyingImage* first = _images[0];
    if (!first) return;
    if (animated) {
        if (_endTransform) _end = glm::vec2(_endTransform->Position());
        // The ring takes over the icon's sprite on landing, not when the icon leaves.
        first->FlyToEnd(_end, [this](FlyingImage& landed) {
            if (_currentFloorIcon) _currentFloorIcon->SetSprite(landed.Image().GetSprite());
        });
    } else {
        first->GetGameObject().SetActive(false);
    }
    // Closes the gap by moving each icon one place forward; the last place always ends up null.
    for (int i = 0; i < Count; ++i) {
        FlyingImage* next = i + 1 < Count ? _images[static_cast<size_t>(i + 1)] : nullptr;
        _images[static_cast<size_t>(i)] = next;
        if (!next) continue;
        const glm::vec2 place = _positions[static_cast<size_t>(i)];
        if (animated) {
            next->FlyTo(place);
        } else {
            next->SetImage(next->Image().GetSprite(), place);
        }
        // The icon just left the sixth place, so its silhouette is hidden again.
        if (i == Count - 2) _silhouettes[Count - 1]->GetGameObject().SetActive(false);
    }
    --_size;
    // After the decrement _size is the index of the place just vacated: three icons become two,
    // and place 2 shrinks.
    Shrink(_size, animated);
}

void FloorsQueue::UpdateCurrentFloorIcon(std::shared_ptr<const Engine::UI::Sprite> icon) {
    if (_currentFloorIcon) _currentFloorIcon->SetSprite(std::const_pointer_cast<Engine::UI::Sprite>(icon));
}

void FloorsQueue::UpdateCurrentFloorColor(const glm::vec4& color) {
    if (_currentFloorIcon) _currentFloorIcon->SetColor(color);
}

void FloorsQueue::Reset() {
    Build();
    _size = 0;
    _images.fill(nullptr);
    // Deactivating the whole pool also covers icons still flying out, which _images no longer
    // holds, and frees them all for Take.
    for (FlyingImage* icon : _pool) icon->GetGameObject().SetActive(false);
    for (Engine::UI::Image* silhouette : _silhouettes) {
        Engine::Tweens::KillTarget(&silhouette->GetTransform());
        silhouette->GetTransform().SetLocalScale(_smallScale);
    }
    _silhouettes[Count - 1]->GetGameObject().SetActive(false);
}

} // namespace Keldrin
