#pragma once
// The HUD's coin and gem counters: a new value pops the counter to 1.2 that shrinks back at 1 per
// second. The coin counter writes the short K/M/B form in its own builder, so a redraw allocates nothing.

#include "core/TextBuilder.h"
#include "engine/Object.h"

#include <cstdint>

namespace Engine::UI {
class Text;
}

namespace Keldrin {

class CounterText : public Engine::Component {
public:
    static constexpr float PopScale = 1.2f;

    void Add(double value);
    float Scale() const { return _scale; }
    int32_t Redraws() const { return _redraws; }

protected:
    void Awake() override;
    void Update() override;

private:
    Engine::UI::Text* _text = nullptr;
    float _scale = 1.0f;
    TextBuilder _sb{16};
    int32_t _redraws = 0;
};

class CounterTextInt : public Engine::Component {
public:
    void Add(int32_t value);
    float Scale() const { return _scale; }

protected:
    void Awake() override;
    void Update() override;

private:
    Engine::UI::Text* _text = nullptr;
    float _scale = 1.0f;
    TextBuilder _sb{16};
};

} // namespace Keldrin
