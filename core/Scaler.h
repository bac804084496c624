#pragma once
// A short scale pop: Add grows the object to 1.2 and it shrinks back to 1 over 0.2 s of game time.

#include "engine/Object.h"

namespace Keldrin {

class Scaler : public Engine::Component {
public:
    void Add() { _scale = 1.2f; }                           // Starts a pop
    float Scale() const { return _scale; }

protected:
    void Update() override;

private:
    float _scale = 1.0f;
};

} // namespace Keldrin
