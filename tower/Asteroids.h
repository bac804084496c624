#pragma once
// Drifting rocks round the tower on the Moon: each flies straight across in its own time, spinning,
// and starts a new flight where the last ended. The group leaves once every rock has stopped.

#include "engine/Object.h"
#include "engine/Tween.h"

#include <functional>
#include <vector>

namespace Keldrin {

class Asteroid : public Engine::Component {
public:
    // Stops after the current flight, or at once near its ends; then runs hided.
    void Hide(std::function<void()> hided);
    bool IsStopped() const { return _isStopped; }
    const Engine::Tween& Flight() const { return _tween; }
    glm::vec3 Rotation() const { return _rotation; }

protected:
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void CalculateAsteroidPath();
    void UpdateRotation();

    glm::vec3 _rotation{0.0f};
    Engine::Tween _tween;
    bool _isStopped = false;
    std::function<void()> _hided;
};

class Asteroids : public Engine::Component {
public:
    bool IsShowing() const { return _isShowing; }
    size_t Count() const { return _asteroids.size(); }
    void Show();
    void Hide();

protected:
    void Awake() override;
    void OnEnable() override { _isShowing = true; }
    void OnDisable() override { _isShowing = false; }

private:
    void Hided();

    std::vector<Asteroid*> _asteroids;
    int32_t _counter = 0;
    bool _isShowing = false;
};

} // namespace Keldrin
