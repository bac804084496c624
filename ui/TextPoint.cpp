/*
 * Shows values that rise and fade, each made of a text and a separate icon object. RisingTexts
 * takes a TextPoint from its pool, places it, fills it through Setup and activates it, in that
 * order. OnEnable resets the animation and brings the icon to the text, then Update moves both and
 * deactivates them when the fade ends. The icon is created on first need and kept for later uses
 * of the same text.
 */
#include "ui/TextPoint.h"

#include "core/Extensions.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tower/ResourcesController.h"

namespace Keldrin {
namespace {

// Puts an interface object at a screen point; laid out once first, so the layout keeps the move.
void PlaceAt(Engine::GameObject& o, glm::vec3 screen) {
    if (auto* rt = o.GetComponent<Engine::UI::RectTransform>()) rt->Apply();
    o.GetTransform().SetPosition(screen);
}

} // namespace

void TextPointIcon::Fields(Engine::UI::Binder<TextPointIcon>& b) { b.Field("image", &TextPointIcon::_image); }

void TextPointIcon::SetSprite(int32_t index) {
    // A reused icon often needs the same picture again, and this skips the lookup. The field
    // starts at -2, so a first request for the coin, -1, still gets through.
    if (index == _lastIndex) return;
    _lastIndex = index;
    if (!_resources) _resources = GetGameObject().GetScene().FindComponent<ResourcesController>(true);
    if (!_resources) return;   // the template's coin stays
    std::shared_ptr<const Engine::UI::Sprite> sprite;
    // A negative index takes the first general icon, any other the entry of that floor type. An
    // index past the end leaves the pointer null, and the icon keeps the picture it has.
    if (index < 0) {
        if (!_resources->Icons().empty()) sprite = _resources->Icons().front();
    } else if (static_cast<size_t>(index) < _resources->FloorsIcons().size()) {
        sprite = _resources->FloorsIcons()[static_cast<size_t>(index)].Resource;
    }
    if (sprite) _image->SetSprite(std::const_pointer_cast<Engine::UI::Sprite>(sprite));
}

void TextPointIcon::SetAlpha(float alpha) { _image->SetRendererAlpha(alpha); }

void TextPoint::Fields(Engine::UI::Binder<TextPoint>& b) {
    b.Field("text", &TextPoint::_text);
    b.Field("icon", &TextPoint::_iconTemplate);
}

void TextPoint::Setup(double value, int32_t sprite) {
    _sb.Clear();
    Extensions::AppendKMB(_sb, value);
    _text->SetText(_sb.View());
    _sprite = sprite;
    EnsureIcon().SetSprite(sprite);
}

// The icon is not a child of its text, so it must be moved, faded and hidden separately. Without a
// grandparent, or when that has no children, it goes beside the text under the text's own parent.
// The template must carry a TextPointIcon, since the result is dereferenced.
TextPointIcon& TextPoint::EnsureIcon() {
    if (!_icon) {
        // Under the pool's first child: icons are drawn beneath all texts.
        Engine::GameObject* pool = GetGameObject().Parent() ? GetGameObject().Parent()->Parent() : nullptr;
        Engine::GameObject* under = pool && !pool->Children().empty() ? pool->Children().front() : GetGameObject().Parent();
        Engine::GameObject& icon = Engine::GameObject::Instantiate(*_iconTemplate, under);
        _icon = icon.GetComponent<TextPointIcon>();
    }
    return *_icon;
}

// Undoes what the last run left behind: an alpha below zero and the Hide step. The text must
// already stand in its place, because the icon copies its position here.
void TextPoint::OnEnable() {
    _alpha = 1.0f;
    _time = ShowTime;
    GetTransform().SetLocalScale(glm::vec3(1.0f));
    _step = CoinAnimationStep::Show;
    _text->SetRendererAlpha(1.0f);
    TextPointIcon& icon = EnsureIcon();
    icon.SetAlpha(1.0f);
    PlaceAt(icon.GetGameObject(), GetTransform().Position());
    icon.GetGameObject().SetActive(true);
}

// The text climbs in both phases: 0.2 s at full alpha, then 1.0 / 2.0 = 0.5 s of fading. At 500
// units a second that makes about 350 units in all.
void TextPoint::Update() {
    const float dt = Engine::Time::DeltaTime();
    Engine::Transform& t = GetTransform();
    t.SetPosition(t.Position() + glm::vec3(0.0f, Speed * dt, 0.0f));
    if (_icon) _icon->GetTransform().SetPosition(t.Position());
    if (_step == CoinAnimationStep::Show) {
        _time -= dt;
        if (_time < 0.0f) _step = CoinAnimationStep::Hiding;
    } else if (_step == CoinAnimationStep::Hiding) {
        _alpha -= FadeSpeed * dt;
        if (_alpha < 0.0f) {
            _step = CoinAnimationStep::Hide;
            // The icon goes first and by its own call, as deactivating the text would not hide it.
            if (_icon) _icon->GetGameObject().SetActive(false);
            GetGameObject().SetActive(false);
            return;
        }
        _text->SetRendererAlpha(_alpha);
        if (_icon) _icon->SetAlpha(_alpha);
    }
}

void RisingTexts::Fields(Engine::UI::Binder<RisingTexts>& b) {
    b.Field("textPoint", &RisingTexts::_template);
    b.Field("texts", &RisingTexts::_texts);
}

void RisingTexts::Awake() { _pool = std::make_unique<Pool<TextPoint>>(*_template, *_texts, Prepared, nullptr); }

void RisingTexts::Show(glm::vec3 screen, double value, int32_t index) {
    // There is no pool before Awake, so an early request shows nothing.
    if (!_pool) return;
    TextPoint& point = _pool->GetCubeFromPool();
    PlaceAt(point.GetGameObject(), {screen.x, screen.y, 0.0f});
    point.Setup(value, index);
    // Last, because OnEnable places the icon from the position set above.
    point.GetGameObject().SetActive(true);
}

} // namespace Keldrin
