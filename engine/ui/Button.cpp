/*
 * Turns pointer events and the interactable switch into a look for one graphic, and clicks into
 * listener calls. The handlers only record _down and _inside; State derives the look from these
 * and ApplyLook pushes it to the graphic. ApplyLook also runs every LateUpdate, so changes made
 * elsewhere, such as in a canvas group, show without a notification.
 */
#include "engine/ui/Button.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace Engine::UI {

// The press flags and _target keep their defaults, so a copy starts unpressed and uses the graphic
// on its own object.
Button::Button(const Button& other)
    : Component(other), _interactable(other._interactable), _transition(other._transition),
      _normalColor(other._normalColor), _pressedColor(other._pressedColor), _disabledColor(other._disabledColor),
      _normalSprite(other._normalSprite), _pressedSprite(other._pressedSprite),
      _disabledSprite(other._disabledSprite), _normalSpriteKnown(other._normalSpriteKnown) {}

void Button::SetInteractable(bool on) {
    _interactable = on;
    ApplyLook();
}

bool Button::IsInteractable() const { return _interactable && CanvasGroup::AllowsInteraction(GetGameObject()); }

ButtonState Button::State() const {
    if (!IsInteractable()) return ButtonState::Disabled;
    // Dragging off a held button shows Normal, and dragging back shows Pressed again, because
    // _down lasts until the pointer goes up.
    return _down && _inside ? ButtonState::Pressed : ButtonState::Normal;
}

void Button::SetColors(glm::vec4 normal, glm::vec4 pressed, glm::vec4 disabled) {
    _normalColor = normal;
    _pressedColor = pressed;
    _disabledColor = disabled;
}

void Button::SetSprites(std::shared_ptr<Sprite> pressed, std::shared_ptr<Sprite> disabled) {
    _pressedSprite = std::move(pressed);
    _disabledSprite = std::move(disabled);
}

Graphic* Button::Target() const { return _target ? _target : GetGameObject().GetComponent<Graphic>(); }

void Button::ApplyLook() {
    Graphic* g = Target();
    if (!g) return;
    ButtonState state = State();
    if (_transition == ButtonTransition::ColorTint) {
        g->SetRendererColor(state == ButtonState::Pressed    ? _pressedColor
                            : state == ButtonState::Disabled ? _disabledColor
                                                             : _normalColor);
    } else if (_transition == ButtonTransition::SpriteSwap) {
        auto* image = dynamic_cast<Image*>(g);
        if (!image) return;
        // The normal sprite is read once, before the first swap can replace it; reading it later
        // could pick up the pressed sprite.
        if (!_normalSpriteKnown) {
            _normalSprite = image->GetSprite();
            _normalSpriteKnown = true;
        }
        // A state without its own sprite falls back to the normal one.
        const std::shared_ptr<Sprite>& wanted = state == ButtonState::Pressed && _pressedSprite   ? _pressedSprite
                                                : state == ButtonState::Disabled && _disabledSprite ? _disabledSprite
                                                                                                    : _normalSprite;
        if (image->GetSprite() != wanted) image->SetSprite(wanted);
    }
}

void Button::OnPointerDown(PointerEventData&) {
    _down = true;
    _inside = true;
    ApplyLook();
}

void Button::OnPointerUp(PointerEventData&) {
    _down = false;
    ApplyLook();
}

void Button::OnPointerEnter(PointerEventData&) {
    _inside = true;
    ApplyLook();
}

void Button::OnPointerExit(PointerEventData&) {
    _inside = false;
    ApplyLook();
}

void Button::OnPointerClick(PointerEventData&) {
    // Checked again at click time, since the button may have been disabled after the press.
    if (IsInteractable() && IsActiveAndEnabled()) _onClick.Raise();
}

} // namespace Engine::UI
