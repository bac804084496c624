/*
 * Moves a thrown pickup through its phases and credits its resource on arrival. Pull resets the
 * phase, then Advance runs once a frame, called either by Update or by the Flight routine: hops to
 * the target, a short rest, then an eased flight to the counter. End closes the flight from inside
 * Advance.
 */
#include "tower/Pickup.h"

#include "engine/Object.h"
#include "engine/Time.h"
#include "tower/FloorBuildingSystem.h"
#include "ui/UIController.h"

namespace Keldrin {

// Flight state is left at its defaults, so a clone of a flying pickup lies still until Pull.
Pickup::Pickup(const Pickup& other)
    : Engine::Injectable<Pickup>(other), _building(other._building), _ui(other._ui), _target(other._target),
      _value(other._value), _index(other._index) {}

Engine::Transform& Pickup::Cached() {
    if (!_cachedTransform) {
        _cachedTransform = &GetTransform();
    }
    return *_cachedTransform;
}

void Pickup::Pull(int32_t index, glm::vec3 target) {
    GetGameObject().SetActive(true);
    _index = index;
    _target = target;
    _count = 0;
    _flying = true;
    _inRoutine = false;
}

void Pickup::Hop(float dt) {
    _hops.Step(dt);
    _count = _hops.Count;
    Cached().SetPosition(_hops.Place(_startPosition, _target, Lift));
}

void Pickup::Update() {
    // While the routine runs it does the stepping; otherwise the flight would advance twice a
    // frame.
    if (!_flying || _inRoutine) {
        return;
    }
    // Without a UI the end point stays as it was. The plane faces the ray and passes through the
    // pickup, which keeps the aim at its depth.
    Advance(Engine::Time::DeltaTime(), [this](int32_t index, glm::vec3& end, glm::vec3 at) {
        if (_ui) {
            Engine::Ray r = _ui->GetCounterPos(index);
            LinePlaneIntersection(end, r.origin, r.direction, -r.direction, at);
        }
    });
}

Engine::RoutineHandle Pickup::StartFlight(std::function<Engine::Ray(int32_t)> get) {
    return Engine::StartRoutine(*this, Flight(std::move(get)));
}

Engine::Routine Pickup::Flight(std::function<Engine::Ray(int32_t)> get) {
    _inRoutine = true;
    while (_flying) {
        Advance(Engine::Time::DeltaTime(), [&get](int32_t index, glm::vec3& end, glm::vec3 at) {
            Engine::Ray r = get(index);
            LinePlaneIntersection(end, r.origin, r.direction, -r.direction, at);
        });
        co_await Engine::NextFrame{};
    }
    _inRoutine = false;
}

// One frame of the flight; counter(index, end, at) aims end at the counter, at the depth of at.
template <typename Get>
void Pickup::Advance(float dt, Get&& counter) {
    Engine::Transform& t = Cached();
    switch (_count) {
    // The start is read here and not in Pull, so the pickup may still be placed between Pull and
    // its first step.
    case 0:
        _startPosition = t.Position();
        _hops.Start(_startPosition, _target, FirstHopExtra);
        Hop(dt);
        return;
    case 1:
    case 2:
    case 3:
        Hop(dt);
        return;
    case 4: {
        glm::vec3 p = t.Position();
        t.SetPosition({p.x, _target.y + Lift, p.z});
        _time = 0.0f;
        _count = 5;
        _startPosition = t.Position();
        return;
    }
    case 5:
        _time += dt;
        if (_time > Rest) {
            _time = 0.0f;
            _count = 6;
        }
        return;
    default: {
        // Aimed anew each frame, since the counter's ray can change during the flight.
        counter(_index, _endPosition, t.Position());
        _time += 2.0f * dt;
        t.SetPosition(_startPosition + (_endPosition - _startPosition) * EaseIn(_time));
        glm::vec3 d = t.Position() - _endPosition;
        // Arrives within about 2.24 units (the root of 5). _time runs at double speed, so the
        // limit of 2 ends the flight after about one second.
        if (glm::dot(d, d) < ArrivalDistanceSq || _time > FlightLimit) {
            End();
        }
        return;
    }
    }
}

void Pickup::End() {
    if (_building) {
        _building->ResourceFlew(_index, _value);
    }
    // Hiding stops a flight routine before it could say so itself.
    _inRoutine = false;
    GetGameObject().SetActive(false);
    _flying = false;
}

} // namespace Keldrin
