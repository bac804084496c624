/*
 * Turns a door between two resting states, Opened and Closed, passing through Opening or Closing.
 * Open and Close act only from the opposite resting state, so calls during a turn are ignored. An
 * animated turn is started by StartTurn and carried on by Update, one TurnStep a frame; Refit and
 * DoorRef deal with doors on reused objects.
 */
#include "tower/Door.h"

#include "engine/Object.h"
#include "engine/Time.h"
#include "tower/MeshController.h"

#include <cmath>

namespace Keldrin {

// Turns the door only while it is Opened, so showing an already closed door again does not turn it
// further.
void Door::OnEnable() { Close(false, false); }

void Door::Close(bool isSound, bool isAnimated) {
    if (_state != State::Opened) {
        return;
    }
    _state = State::Closing;
    if (isSound && _mesh) {
        _mesh->PlayDoorClip(DoorSound::Close);
    }
    if (isAnimated) {
        StartTurn(-Dir, State::Closed);
        return;
    }
    Engine::Transform& t = GetTransform();
    t.SetLocalEulerAngles({0.0f, t.LocalEulerAngles().y - Dir, 0.0f});
    _state = State::Closed;
}

void Door::Open() {
    if (_state != State::Closed) {
        return;
    }
    _state = State::Opening;
    if (_mesh) {
        _mesh->PlayDoorClip(DoorSound::Open);
    }
    StartTurn(Dir, State::Opened);
}

// Runs its first step at once, then one a frame: the turn, the exact end angle, the final state.
void Door::StartTurn(float grad, State final) {
    _turnStart = GetTransform().LocalEulerAngles().y;
    _turnGrad = grad;
    _turnA = 0.0f;
    _turnFinal = final;
    _turning = true;
    _turnDone = false;
    TurnStep();
}

void Door::TurnStep() {
    Engine::Transform& t = GetTransform();
    // Absolute values, as both angles are negative when closing. With a frame time of 0.0625 s a
    // step is 28.125 degrees: the fourth reaches 112.5, the fifth call sets exactly 90, and the
    // sixth sets the final state.
    if (std::fabs(_turnA) < std::fabs(_turnGrad)) {
        _turnA += Engine::Time::DeltaTime() * TurnRate * _turnGrad;
        t.SetLocalEulerAngles({0.0f, _turnStart + _turnA, 0.0f});
        return;
    }
    if (!_turnDone) {
        t.SetLocalEulerAngles({0.0f, _turnStart + _turnGrad, 0.0f});
        _turnDone = true;
        return;
    }
    _state = _turnFinal;
    _turning = false;
}

void Door::Update() {
    if (_turning) {
        TurnStep();
    }
}

Door* Door::Refit(Engine::GameObject& object, bool isDoor, Engine::Resolver* resolver) {
    // Relies on Destroy hiding the component from GetComponent at once; otherwise the loop would
    // not end.
    for (Door* old = object.GetComponent<Door>(); old; old = object.GetComponent<Door>()) {
        Engine::GameObject::Destroy(*old);
    }
    if (!isDoor) {
        return nullptr;
    }
    // Injected before it wakes, should the object already be shown.
    Engine::DeferAwake defer;
    Door& door = object.AddComponent<Door>();
    if (resolver) {
        resolver->Inject(door);
    }
    return &door;
}

Door* DoorRef::Get() const {
    Engine::GameObject* object = _object.Get();
    if (!object || !object->ActiveInHierarchy()) {
        return nullptr;
    }
    // Compared, never read: a door removed from the object may already be freed.
    return object->GetComponent<Door>() == _door ? _door : nullptr;
}

} // namespace Keldrin
