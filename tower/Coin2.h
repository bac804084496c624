#pragma once
// A coin placed in a scene by itself: the three hops to its target in local coordinates, once,
// crediting nothing.

#include "engine/Object.h"
#include "engine/Routine.h"
#include "tower/CoinHops.h"

#include <glm/glm.hpp>

namespace Keldrin {

class Coin2 : public Engine::Component {
public:
    static constexpr float FirstHopExtra = 0.5f;
    static constexpr float Rest = 0.5f;

    glm::vec3 Target() const { return _target; }
    void SetTarget(glm::vec3 target) { _target = target; }
    const CoinHops& Hops() const { return _hops; }
    bool IsRunning() const { return _routine.IsRunning(); }

protected:
    void Start() override;

private:
    Engine::Routine Hop();

    glm::vec3 _target{0.0f};
    glm::vec3 _startPosition{0.0f};
    glm::vec3 _endPosition{0.0f, 45.0f, 0.0f};
    CoinHops _hops;
    Engine::RoutineHandle _routine;
};

} // namespace Keldrin
