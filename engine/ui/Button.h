#pragma once
// A button: click listeners, interactable (also through canvas groups), normal, pressed and
// disabled looks by colour tint or sprite swap, and a programmatic press.

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Sprite.h"

#include <glm/vec4.hpp>

#include <memory>

namespace Engine::UI {

class Graphic;

enum class ButtonTransition { None, ColorTint, SpriteSwap };
enum class ButtonState { Normal, Pressed, Disabled };

class Button : public Component,
               public Selectable,
               public PointerDownHandler,
               public PointerUpHandler,
               public PointerClickHandler,
               public PointerEnterHandler,
               public PointerExitHandler {
public:
    Button() = default;
    Button(const Button& other);                                 // Looks and settings; not the listeners

    Event<>& OnClick() { return _onClick; }                      // Raised by a click while interactable
    void InvokeClick() { _onClick.Raise(); }                     // Runs the listeners whether or not interactable
    bool Interactable() const { return _interactable; }          // Its own switch
    void SetInteractable(bool on);
    bool IsInteractable() const;                                 // Its switch and every canvas group above it
    ButtonState State() const;

    ButtonTransition Transition() const { return _transition; }
    void SetTransition(ButtonTransition t) { _transition = t; }
    void SetTargetGraphic(Graphic* graphic) { _target = graphic; } // None: the graphic on its own object
    Graphic* TargetGraphic() const { return _target; }           // The one set, or none
    void SetColors(glm::vec4 normal, glm::vec4 pressed, glm::vec4 disabled);
    void SetSprites(std::shared_ptr<Sprite> pressed, std::shared_ptr<Sprite> disabled);

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerClick(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;

protected:
    void OnEnable() override { ApplyLook(); }
    void LateUpdate() override { ApplyLook(); }

private:
    Graphic* Target() const;
    void ApplyLook();

    Event<> _onClick;
    bool _interactable = true;
    bool _down = false;
    bool _inside = false;
    ButtonTransition _transition = ButtonTransition::ColorTint;
    Graphic* _target = nullptr;
    glm::vec4 _normalColor{1.0f};
    glm::vec4 _pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    glm::vec4 _disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    std::shared_ptr<Sprite> _normalSprite;
    std::shared_ptr<Sprite> _pressedSprite;
    std::shared_ptr<Sprite> _disabledSprite;
    bool _normalSpriteKnown = false;
};

} // namespace Engine::UI
