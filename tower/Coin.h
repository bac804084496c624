#pragma once
// A coin thrown by a landing or a tapped chest: three hops to a point on the tower, a short rest,
// then a flight into the HUD's coin counter, which credits its value.

#include "engine/Container.h"
#include "tower/CoinHops.h"

#include <glm/glm.hpp>

#include <cstdint>

namespace Engine {
class Transform;
}

namespace Keldrin {

class Economy;
class UIController;

enum class Coin2AnimationStep : int32_t { None = 0, Bounce = 1, TimeGap = 2, Flew = 3 };

class Coin : public Engine::Injectable<Coin> {
public:
    static constexpr float FirstHopExtra = 4.0f;
    static constexpr float Rest = 0.5f;
    static constexpr float FlightLimit = 2.0f;           // In flight time, which runs at twice the frame time
    static constexpr float ArrivalDistanceSq = 5.0f;

    void Construct(Economy& economy, UIController& ui) { _economy = &economy; _ui = &ui; }

    glm::vec3 Target() const { return _target; }
    void SetTarget(glm::vec3 target) { _target = target; }
    double Value() const { return _value; }
    void SetValue(double value) { _value = value; }

    static bool LinePlaneIntersection(glm::vec3& intersection, glm::vec3 linePoint, glm::vec3 lineVec,
                                      glm::vec3 planeNormal, glm::vec3 planePoint) {
        return Keldrin::LinePlaneIntersection(intersection, linePoint, lineVec, planeNormal, planePoint);
    }

    Coin2AnimationStep Step() const { return _step; }
    const CoinHops& Hops() const { return _hops; }
    float Time() const { return _time; }
    glm::vec3 EndPosition() const { return _endPosition; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Fly(float dt);
    void Arrive();

    Economy* _economy = nullptr;
    UIController* _ui = nullptr;
    glm::vec3 _target{0.0f};
    double _value = 0.0;
    glm::vec3 _startPosition{0.0f};
    glm::vec3 _endPosition{0.0f, 45.0f, 0.0f};
    Coin2AnimationStep _step = Coin2AnimationStep::None;
    CoinHops _hops;
    float _time = 0.0f;
    glm::vec3 _from{0.0f};
    glm::vec3 _up{0.0f, 0.4f, 0.0f};
};

} // namespace Keldrin
