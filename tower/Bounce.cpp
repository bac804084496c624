/*
 * Animates a block object frame by frame in one of two modes picked by Fall. PlayBounce takes the
 * current position as the resting place, and UpdateBounce then runs a straight drop and two sine
 * hops before Settle hands the blocks to the mesh controller. Falling reads Target as a sideways
 * velocity instead, and UpdateFalling moves and spins the object until it is switched off. Both
 * modes arm and enable the component, and both endings disable it.
 */
#include "tower/Bounce.h"

#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "tower/MeshController.h"

#include <cmath>

namespace Keldrin {

// Every field but _cachedTransform is listed by hand, so a field added to the class must be added
// here too, or clones start with its default.
Bounce::Bounce(const Bounce& other)
    : Engine::Injectable<Bounce>(other), Target(other.Target), Type(other.Type), _mesh(other._mesh),
      _currentTime(other._currentTime), _types(other._types), _notify(other._notify), _ampl(other._ampl),
      _count(other._count), _h(other._h), _speedX(other._speedX), _speedY(other._speedY), _speedZ(other._speedZ),
      _rot(other._rot), _step(other._step), _armed(other._armed) {}

void Bounce::Awake() { Cached(); }

Engine::Transform& Bounce::Cached() {
    if (!_cachedTransform) {
        _cachedTransform = &GetTransform();
    }
    return *_cachedTransform;
}

void Bounce::Fall(bool isFalling, float startTime, bool notify) {
    _notify = notify;
    if (isFalling) {
        Falling();
    } else {
        PlayBounce(startTime);
    }
}

void Bounce::PlayBounce(float startTime) {
    Engine::Transform& t = Cached();
    // The object must already stand at its resting place when this is called.
    Target = t.Position();
    _ampl = FirstAmplitude;
    _count = 0;
    _h = DropHeight;
    _currentTime = startTime;
    _step = BounceAnimation::Bounce;
    t.SetPosition(Target + glm::vec3(0.0f, DropHeight, 0.0f));
    _armed = true;
    SetEnabled(true);
}

void Bounce::Falling() {
    Cached();
    _speedX = Target.x;
    _speedY = ThrowUpSpeed;
    _speedZ = Target.z;
    // A throw straight along one axis tumbles away from the tower about the other one.
    float x = Target.x != 0.0f ? Engine::Random::Range(-0.2f, 0.2f) : (Target.z < 0.0f ? -1.0f : 1.0f);
    float y = Engine::Random::Range(-0.2f, 0.2f);
    float z = Target.z != 0.0f ? Engine::Random::Range(-0.2f, 0.2f) : (Target.x < 0.0f ? -1.0f : 1.0f);
    _rot = {x, y, z};
    _step = BounceAnimation::Falling;
    _armed = true;
    SetEnabled(true);
}

void Bounce::Update() {
    if (!_armed) {
        return;
    }
    float dt = Engine::Time::DeltaTime();
    if (_step == BounceAnimation::Falling) {
        UpdateFalling(dt);
    } else {
        UpdateBounce(dt);
    }
}

void Bounce::UpdateBounce(float dt) {
    Engine::Transform& t = Cached();
    glm::vec3 p = t.Position();
    if (_count >= 3) {
        t.SetPosition({p.x, Target.y, p.z});
        Settle();
        return;
    }
    if (_count == 0) {
        // From startTime 0 the height reaches zero after 20 / 100 = 0.2 seconds; a startTime above
        // 0.2 touches down in the first update.
        _h = DropHeight - DropSpeed * _currentTime;
        if (_h >= 0.0f) {
            t.SetPosition({p.x, Target.y + _h, p.z});
            _currentTime += dt;
            return;
        }
        TouchDown(p);
        HopStep(dt);
        return;
    }
    // HopStep has already cut the amplitude, so hop 1 peaks at 6 x 0.25 = 1.5 and lasts pi / 10,
    // about 0.31 seconds; hop 2 peaks at 0.375 and lasts half as long. A negative sine marks the
    // landing.
    _h = _ampl * std::sin(_currentTime * static_cast<float>(_count) * 10.0f);
    if (_h >= 0.0f) {
        t.SetPosition({p.x, Target.y + _h, p.z});
        _currentTime += dt;
        return;
    }
    HopStep(dt);
}

void Bounce::TouchDown(glm::vec3 position) {
    if (!_notify || !_mesh) {
        return;
    }
    if (_types.empty()) {
        _mesh->FirstHitOfObject(*this, position, Type.Block ? Type.Block->Sound : Name());
        return;
    }
    // By index: a report may end the floor, which can empty the list under us.
    for (size_t i = 0; i < _types.size(); ++i) {
        Type = _types[i];
        const BlockType& at = Type.Parameters;
        glm::vec3 cell(static_cast<float>(at.X), static_cast<float>(at.Y + Type.Offset), static_cast<float>(at.Z));
        _mesh->FirstHitOfObject(*this, cell, Type.Block ? Type.Block->Sound : Name());
    }
}

void Bounce::Settle() {
    if (_notify && _mesh) {
        Engine::GameObject& self = GetGameObject();
        if (_types.empty()) {
            const BlockInfo type = Type;
            _mesh->AddToMesh(self, type, true);
        } else {
            for (size_t i = 0; i < _types.size(); ++i) {
                // Copied so that the argument stays valid even if the call changes _types.
                const BlockInfo block = _types[i];
                _mesh->AddToMesh(self, block, false);
            }
            self.SetActive(false);
        }
    }
    SetEnabled(false);
}

void Bounce::HopStep(float dt) {
    _currentTime = 0.0f;
    _count += 1;
    _h = 0.0f;
    _ampl *= 0.25f;
    Engine::Transform& t = Cached();
    glm::vec3 p = t.Position();
    t.SetPosition({p.x, Target.y, p.z});
    // The new hop starts one frame in, so the next update does not repeat height zero.
    _currentTime += dt;
}

void Bounce::UpdateFalling(float dt) {
    Engine::Transform& t = Cached();
    // Going from 30 up to 100 down at 98 per second squared takes about 130 / 98 = 1.33 seconds.
    if (_speedY <= ThrowEndSpeed) {
        SetEnabled(false);
        GetGameObject().SetActive(false);
        return;
    }
    _speedY += dt * Gravity;
    // Tumbles about the block's centre; a zero spin axis (never drawn) would not turn it.
    glm::vec3 p = t.Position();
    glm::vec3 pivot = p + glm::vec3(0.5f);
    if (glm::dot(_rot, _rot) > 0.0f) {
        glm::quat q = glm::angleAxis(glm::radians(dt * ThrowSpin), glm::normalize(_rot));
        // Position and rotation take the same turn; changing the rotation alone would swing the
        // block about its origin.
        t.SetPosition(pivot + q * (p - pivot));
        t.SetRotation(q * t.Rotation());
    }
    t.SetPosition(t.Position() + dt * glm::vec3(_speedX, _speedY, _speedZ));
}

} // namespace Keldrin
