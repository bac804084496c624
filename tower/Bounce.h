#pragma once
// Drops a falling block object onto its place and bounces it twice, reporting the first touch-down
// and the settling to the tower controller; or throws a knocked-out block off the tower.

#include "engine/Container.h"
#include "tower/BlockInfo.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace Engine {
class Transform;
}

namespace Keldrin {

class MeshController;

enum class BounceAnimation : int32_t { Falling = 0, Bounce = 1 };

class Bounce : public Engine::Injectable<Bounce> {
public:
    static constexpr float DropHeight = 20.0f;
    static constexpr float DropSpeed = 100.0f;          // Units per second
    static constexpr float FirstAmplitude = 6.0f;       // A quarter of it is the first hop's height
    static constexpr float ThrowUpSpeed = 30.0f;
    static constexpr float Gravity = -98.0f;
    static constexpr float ThrowEndSpeed = -100.0f;     // A throw-off ends once falling this fast
    static constexpr float ThrowSpin = 180.0f;          // Degrees per second

    Bounce() = default;
    // A clone looks up its own transform.
    Bounce(const Bounce& other);

    void Construct(MeshController& mesh) { _mesh = &mesh; }

    // Re-arms the object: a throw-off when isFalling, else the drop startTime seconds in.
    void Fall(bool isFalling, float startTime, bool notify);
    void PlayBounce(float startTime);
    void Falling();

    std::vector<BlockInfo>& Types() { return _types; }  // The blocks of a plain-cube batch; empty for one block
    const std::vector<BlockInfo>& Types() const { return _types; }
    bool Notify() const { return _notify; }
    BounceAnimation Step() const { return _step; }
    int32_t Count() const { return _count; }            // 0 the drop, 1 and 2 the hops, 3 settled
    glm::vec3 Spin() const { return _rot; }             // The throw-off's spin axis
    glm::vec3 Velocity() const { return {_speedX, _speedY, _speedZ}; }

    glm::vec3 Target{0.0f};   // Resting place; for a throw-off, the direction (x, z) it flies off in
    BlockInfo Type;           // The block this object is

protected:
    void Awake() override;
    void Update() override;

private:
    Engine::Transform& Cached();
    void UpdateBounce(float dt);
    void UpdateFalling(float dt);
    void TouchDown(glm::vec3 position);
    void Settle();
    void HopStep(float dt);

    MeshController* _mesh = nullptr;
    float _currentTime = 0.0f;
    std::vector<BlockInfo> _types;
    bool _notify = true;
    float _ampl = FirstAmplitude;
    int32_t _count = 0;
    float _h = DropHeight;
    float _speedX = 0.0f;
    float _speedY = 0.0f;
    float _speedZ = 0.0f;
    glm::vec3 _rot{0.0f};
    BounceAnimation _step = BounceAnimation::Bounce;
    Engine::Transform* _cachedTransform = nullptr;
    bool _armed = false;      // Until the first Fall there is nothing to animate
};

} // namespace Keldrin
