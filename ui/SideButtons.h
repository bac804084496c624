#pragma once
// A column of side buttons that closes its gaps: visible buttons stay packed from the first slot,
// gliding into place, while a button that has just become visible jumps into its slot.

#include "engine/Object.h"
#include "engine/Tween.h"

#include <functional>
#include <vector>

namespace Keldrin {

// Put on each button of the column by SideButtons; reports its visibility to the column.
class SideButton : public Engine::Component {
public:
    SideButton() = default;
    SideButton(const SideButton& other) : Component(other) {}     // A clone reports to nobody until wired

    std::function<void(SideButton&, bool)> OnVisible;             // The button and whether it is now visible
    void EnsureY(float target);                                    // Sends the button's local y to target

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool _isEnableCurrentFrame = false;
    Engine::Tween _yTween;                                         // Kept and reused for every move
    float _tweenTarget = 0.0f;
};

class SideButtons : public Engine::Component {
public:
    float PositionOf(int slot) const { return _positions[static_cast<size_t>(slot)]; }
    const SideButton* SlotButton(int slot) const { return _buttons[static_cast<size_t>(slot)]; }

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void Push(SideButton& button);
    void Pop(SideButton& button);
    void Tighten();

    int _count = 5;
    float _stepY = 155.0f;
    std::vector<float> _positions;
    std::vector<SideButton*> _buttons;
    bool _isNeedTighten = false;
};

} // namespace Keldrin
