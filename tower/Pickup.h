#pragma once
// A resource pickup thrown by a landing character: the coin's three hops, a rest, then a flight
// into the counter of its resource, which credits it.

#include "engine/Container.h"
#include "engine/Routine.h"
#include "engine/render/CameraView.h"
#include "tower/CoinHops.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <functional>

namespace Engine {
class Transform;
}

namespace Keldrin {

class FloorBuildingSystem;
class UIController;

class Pickup : public Engine::Injectable<Pickup> {
public:
    static constexpr float FirstHopExtra = 4.0f;
    static constexpr float Rest = 0.5f;
    static constexpr float FlightLimit = 2.0f;
    static constexpr float ArrivalDistanceSq = 5.0f;
    static constexpr float Lift = 0.4f;

    Pickup() = default;
    Pickup(const Pickup& other);                         // A clone looks up its own transform

    void Construct(FloorBuildingSystem& building, UIController& ui) { _building = &building; _ui = &ui; }

    // Shows the pickup and starts its flight to resource counter index by way of target.
    void Pull(int32_t index, glm::vec3 target);
    // Credits the resource and hides the pickup.
    void End();
    // The same flight as a routine started on the pickup after Pull, taking the counter's ray from
    // get(index) each frame instead of the HUD (no caller in the game). The per-frame step then waits.
    Engine::RoutineHandle StartFlight(std::function<Engine::Ray(int32_t)> get);

    static bool LinePlaneIntersection(glm::vec3& intersection, glm::vec3 linePoint, glm::vec3 lineVec,
                                      glm::vec3 planeNormal, glm::vec3 planePoint) {
        return Keldrin::LinePlaneIntersection(intersection, linePoint, lineVec, planeNormal, planePoint);
    }

    double Value() const { return _value; }
    void SetValue(double value) { _value = value; }
    int32_t Index() const { return _index; }
    int32_t Phase() const { return _count; }             // 0 starting, 1 to 3 hops, 4 landed, 5 resting, 6 flying in
    bool IsFlying() const { return _flying; }
    const CoinHops& Hops() const { return _hops; }
    float Time() const { return _time; }

protected:
    void Update() override;

private:
    Engine::Transform& Cached();
    void Hop(float dt);
    template <typename Get>
    void Advance(float dt, Get&& counter);
    Engine::Routine Flight(std::function<Engine::Ray(int32_t)> get);

    FloorBuildingSystem* _building = nullptr;
    UIController* _ui = nullptr;
    glm::vec3 _target{0.0f};
    double _value = 0.0;
    glm::vec3 _startPosition{0.0f};
    glm::vec3 _endPosition{0.0f, 45.0f, 0.0f};
    int32_t _index = 0;
    CoinHops _hops;
    float _time = 0.0f;
    int32_t _count = 0;
    Engine::Transform* _cachedTransform = nullptr;
    bool _flying = false;
    bool _inRoutine = false;
};

} // namespace Keldrin
