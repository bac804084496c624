/*
 * Writes a value to a text and enlarges the counter, then lets Update ease it back to normal size.
 * Add only sets the scale variable; the transform changes in the next Update.
 */
#include "ui/CounterText.h"

#include "core/Extensions.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace Keldrin {
namespace {

// Shrinks a popped counter back to its own size.
void Shrink(Engine::Component& counter, float& scale) {
    // At rest the transform is left alone. A pop from 1.2 lasts 0.2 s, and max stops it at exactly
    // 1.
    if (scale <= 1.0f) return;
    scale = std::max(1.0f, scale - Engine::Time::DeltaTime());
    counter.GetGameObject().GetTransform().SetLocalScale(glm::vec3(scale));
}

} // namespace

void CounterText::Awake() { _text = GetGameObject().GetComponent<Engine::UI::Text>(); }

void CounterText::Add(double value) {
    _sb.Clear();
    Extensions::AppendKMB(_sb, value);
    if (_text) _text->SetText(_sb.View());
    _scale = PopScale;
    ++_redraws;
}

void CounterText::Update() { Shrink(*this, _scale); }

void CounterTextInt::Awake() { _text = GetGameObject().GetComponent<Engine::UI::Text>(); }

void CounterTextInt::Add(int32_t value) {
    _sb.Clear().AppendInt(value);
    if (_text) _text->SetText(_sb.View());
    _scale = CounterText::PopScale;
}

void CounterTextInt::Update() { Shrink(*this, _scale); }

} // namespace Keldrin
