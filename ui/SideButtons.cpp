/*
 * Keeps visible buttons packed in a column of slots. Each SideButton reports being enabled or
 * disabled through OnVisible, and the column answers with Push or Pop, which only change the slot
 * table and raise a flag. LateUpdate then runs Tighten, which closes the gaps and sends every
 * button to its slot's height through EnsureY.
 */
#include "ui/SideButtons.h"

namespace Keldrin {

void SideButton::OnEnable() {
    // Makes the next move in EnsureY a jump, so a button that has just appeared does not glide in
    // from its old height.
    _isEnableCurrentFrame = true;
    if (OnVisible) OnVisible(*this, true);
}

void SideButton::OnDisable() {
    if (OnVisible) OnVisible(*this, false);
}

void SideButton::EnsureY(float target) {
    Engine::Transform& t = GetTransform();
    glm::vec3 p = t.LocalPosition();
    bool playing = _yTween.IsPlaying();
    if (p.y == target) {
        if (playing) _yTween.Pause();
        return;
    }
    // Already on its way there; starting again would stretch the 0.2 s glide.
    if (playing && _tweenTarget == target) return;
    if (playing) _yTween.Pause();
    if (_isEnableCurrentFrame) {
        _isEnableCurrentFrame = false;
        t.SetLocalPosition({p.x, target, p.z});
        return;
    }
    _tweenTarget = target;
    // SetAutoKill(false) below keeps the finished tween, so later moves only give it new end
    // values.
    if (_yTween.IsActive()) {
        _yTween.ChangeValues(p.y, target).Restart();
        return;
    }
    _yTween = Engine::TweenFloat([&t] { return t.LocalPosition().y; },
                                 [&t](float y) {
                                     glm::vec3 q = t.LocalPosition();
                                     t.SetLocalPosition({q.x, y, q.z});
                                 },
                                 target, 0.2f)
                  .SetAutoKill(false)
                  .SetTarget(&t);
}

void SideButtons::Start() {
    _positions.resize(static_cast<size_t>(_count));
    _buttons.assign(static_cast<size_t>(_count), nullptr);
    // Slot centres: with a step of 155 they are 77.5, 232.5, 387.5, 542.5 and 697.5.
    for (int i = 0; i < _count; ++i) _positions[static_cast<size_t>(i)] = _stepY * 0.5f + _stepY * static_cast<float>(i);
    std::vector<Engine::GameObject*> children = GetGameObject().Children();
    for (Engine::GameObject* child : children) {
        SideButton* button = child->GetComponent<SideButton>();
        if (!button) button = &child->AddComponent<SideButton>();
        button->OnVisible = [this](SideButton& b, bool visible) {
            if (visible) Push(b);
            else Pop(b);
        };
        // A child that is already active may have been enabled before its callback was set, so it
        // is pushed by hand.
        if (child->ActiveSelf()) Push(*button);
    }
}

void SideButtons::Push(SideButton& button) {
    // A button that already has a slot keeps it, so a repeated report cannot fill two.
    for (SideButton*& slot : _buttons) {
        if (slot == &button) return;
    }
    for (SideButton*& slot : _buttons) {
        if (!slot) {
            slot = &button;
            _isNeedTighten = true;
            return;
        }
    }
    // A sixth visible button stays where it is.
}

void SideButtons::Pop(SideButton& button) {
    for (SideButton*& slot : _buttons) {
        if (slot == &button) {
            slot = nullptr;
            _isNeedTighten = true;
        }
    }
}

void SideButtons::LateUpdate() {
    if (_isNeedTighten) {
        // However many buttons change in one frame, the column is packed once.
        _isNeedTighten = false;
        Tighten();
    }
}

void SideButtons::Tighten() {
    size_t n = _buttons.size();
    for (size_t i = 0; i < n; ++i) {
        if (_buttons[i]) {
            _buttons[i]->EnsureY(_positions[i]);
            continue;
        }
        // The first gap. From here k is the next free slot and j looks for buttons to move down:
        // A, empty, B, empty, C becomes A, B, C with two empty slots after it. That settles the
        // rest of the column, hence the return.
        size_t k = i;
        for (size_t j = i + 1; j < n; ++j) {
            if (!_buttons[j]) continue;
            _buttons[k] = _buttons[j];
            _buttons[j] = nullptr;
            _buttons[k]->EnsureY(_positions[k]);
            ++k;
        }
        return;
    }
}

} // namespace Keldrin
