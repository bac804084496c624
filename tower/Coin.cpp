/*
 * Runs a coin through its steps in Update: hops towards the target, a rest just above it, then a
 * flight that ends in Arrive. Enabling the object restarts the whole sequence, so a coin can be
 * used again after Arrive deactivates it.
 */
#include "tower/Coin.h"

#include "core/Economy.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "ui/UIController.h"

namespace Keldrin {

void Coin::OnEnable() {
    _startPosition = GetTransform().Position();
    // The target is read here, so it must be set before the object is enabled.
    _hops.Start(_startPosition, _target, FirstHopExtra);
    _time = 0.0f;
    _step = Coin2AnimationStep::Bounce;
}

void Coin::Update() {
    float dt = Engine::Time::DeltaTime();
    Engine::Transform& t = GetTransform();
    switch (_step) {
    case Coin2AnimationStep::None:
        return;
    case Coin2AnimationStep::Bounce:
        _hops.Step(dt);
        t.SetPosition(_hops.Place(_startPosition, _target, _up.y));
        if (!_hops.Hopping()) {
            _from = _target + _up;
            t.SetPosition(_from);
            _time = 0.0f;
            _step = Coin2AnimationStep::TimeGap;
        }
        return;
    case Coin2AnimationStep::TimeGap:
        _time += dt;
        if (_time >= Rest) {
            _time = 0.0f;
            _step = Coin2AnimationStep::Flew;
        }
        return;
    case Coin2AnimationStep::Flew:
        Fly(dt);
        return;
    }
}

void Coin::Fly(float dt) {
    if (_time >= FlightLimit) {
        Arrive();
        return;
    }
    Engine::Transform& t = GetTransform();
    // The counter is found again every frame, so the coin follows a moving camera.
    if (_ui) {
        Engine::Ray r = _ui->PointsCounterPos();
        // The plane faces the ray and passes through the coin, so the end point keeps the coin's
        // current depth along that ray.
        LinePlaneIntersection(_endPosition, r.origin, r.direction, -r.direction, t.Position());
    }
    _time += 2.0f * dt;
    _from = _target + _up;
    t.SetPosition(_from + (_endPosition - _from) * EaseIn(_time));
    glm::vec3 d = t.Position() - _endPosition;
    if (glm::dot(d, d) < ArrivalDistanceSq) {
        Arrive();
    }
}

void Coin::Arrive() {
    // Update does nothing in this step, so the value is credited once per flight.
    _step = Coin2AnimationStep::None;
    if (_economy) {
        _economy->AddPoints(_value);
    }
    GetGameObject().SetActive(false);
}

} // namespace Keldrin
