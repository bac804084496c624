#pragma once
// The scenery around the tower of the current location.

#include "engine/Container.h"

namespace Keldrin {

class TowerState;
struct ShaderVariant;

class TowerEnvironment : public Engine::Injectable<TowerEnvironment> {
public:
    void Construct(TowerState& towerState);

    // The tower moved down by offset (negative) units: the scenery follows.
    void Translate(float offset) { _translated += offset; }
    // The asteroids around the Moon's tower move down by offset units.
    void ShiftAsteroids(float offset) { _asteroidsShift += offset; }
    // The scenery's shaders of one quality level.
    void SetQualityShaders(const ShaderVariant& quality) { _quality = &quality; }
    float Translated() const { return _translated; }
    float AsteroidsShift() const { return _asteroidsShift; }
    const ShaderVariant* Quality() const { return _quality; }

private:
    TowerState* _towerState = nullptr;
    float _translated = 0.0f;
    float _asteroidsShift = 0.0f;
    const ShaderVariant* _quality = nullptr;
};

} // namespace Keldrin
