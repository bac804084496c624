#pragma once
// A door block that opens and closes by turning 90 degrees about its hinge, with a door sound.
// A door model is placed open and closes itself when it is first shown.

#include "core/SoundController.h"
#include "engine/Container.h"
#include "engine/ObjectHandle.h"

#include <cstdint>

namespace Keldrin {

class MeshController;

class Door : public Engine::Injectable<Door> {
public:
    enum class State : int32_t { Opened = 0, Closed = 1, Opening = 2, Closing = 3 };

    static constexpr float Dir = 90.0f;                 // Degrees of a door's turn
    static constexpr float TurnRate = 5.0f;             // Turns per second: a turn takes 0.2 s

    void Construct(MeshController& mesh) { _mesh = &mesh; }

    void Open();
    void Close(bool isSound, bool isAnimated);
    bool IsOpened() const { return _state == State::Opened; }
    bool IsClosed() const { return _state == State::Closed; }
    State GetState() const { return _state; }

    // Fits a pooled block object for the block it now shows: a fresh door (injected when there is
    // a resolver) for a door block, none for any other; a door it carried before is removed, so a
    // reused object never brings back an old door's state. Returns the door, or none.
    static Door* Refit(Engine::GameObject& object, bool isDoor, Engine::Resolver* resolver);

protected:
    void OnEnable() override;
    void Update() override;

private:
    void StartTurn(float grad, State final);
    void TurnStep();

    MeshController* _mesh = nullptr;
    State _state = State::Opened;
    bool _turning = false;
    bool _turnDone = false;
    float _turnStart = 0.0f;
    float _turnGrad = 0.0f;
    float _turnA = 0.0f;
    State _turnFinal = State::Opened;
};

// A door kept in a table (the doors grid): resolves to the door only while its object is in
// service, that is neither destroyed, nor handed out again, nor hidden, and still carries it.
class DoorRef {
public:
    DoorRef() = default;
    explicit DoorRef(Door& door) : _door(&door), _object(Engine::ObjectHandle::Of(door.GetGameObject())) {}

    Door* Get() const;

private:
    Door* _door = nullptr;
    Engine::ObjectHandle _object;
};

} // namespace Keldrin
