/*
 * Flies rocks past the tower on random straight paths, each flight starting the next when it
 * completes. Hiding the group asks each rock to stop and switches the group's object off once all
 * have reported back. A rock in the middle of its flight reports only when that flight ends, while
 * the others report at once.
 */
#include "tower/Asteroids.h"

#include "core/Extensions.h"
#include "engine/Random.h"
#include "engine/Time.h"

#include <cmath>

namespace Keldrin {

void Asteroid::OnEnable() {
    _hided = nullptr;
    _isStopped = false;
    Extensions::Stop(_tween);
    CalculateAsteroidPath();
}

void Asteroid::OnDestroy() { Extensions::Stop(_tween); }

void Asteroid::UpdateRotation() {
    _rotation = {Engine::Random::Range(-90.0f, 90.0f), Engine::Random::Range(-90.0f, 90.0f), Engine::Random::Range(-90.0f, 90.0f)};
}

void Asteroid::CalculateAsteroidPath() {
    if (_isStopped) {
        // The callback leaves the member before it runs, so it can't be called twice.
        if (auto hided = std::move(_hided)) {
            _hided = nullptr;
            hided();
        }
        return;
    }
    UpdateRotation();
    auto& transform = GetTransform();
    transform.SetLocalScale(glm::vec3(Engine::Random::Range(0.2f, 1.0f)));
    const float alpha = Engine::Random::Range(10.0f, 80.0f) * 0.017453292f;
    const bool fromX = Engine::Random::Range(0, 2) == 1;
    const float r = Engine::Random::Range(60.0f, 100.0f);
    // The path joins a point on the x axis to one on the z axis, and r is its closest distance to
    // the origin seen from above. With r = 60 and 60 degrees the points lie at 120 and about 69.
    // Keeping the angle within 10 to 80 degrees keeps both divisors well away from zero.
    const float alongX = r / std::cos(alpha);
    const float alongZ = r / std::sin(alpha);
    const float y = -0.3f * r;
    transform.SetPosition(fromX ? glm::vec3(alongX, y, 0.0f) : glm::vec3(0.0f, y, alongZ));
    const glm::vec3 end = fromX ? glm::vec3(0.0f, y, alongZ) : glm::vec3(alongX, y, 0.0f);
    // Only x and z fly: the height stays where the tower's trimming moves it.
    _tween = Engine::TweenVec3([&transform] { return transform.Position(); },
        [&transform](glm::vec3 v) {
            glm::vec3 p = transform.Position();
            p.x = v.x;
            p.z = v.z;
            transform.SetPosition(p);
        },
        end, r / 6.0f);
    _tween.SetTarget(&transform).OnComplete([this] { CalculateAsteroidPath(); });
}

void Asteroid::Update() {
    auto& transform = GetTransform();
    transform.SetLocalRotation(transform.LocalRotation() * Engine::EulerToQuat(_rotation * Engine::Time::DeltaTime() * 0.5f));
}

void Asteroid::Hide(std::function<void()> hided) {
    _isStopped = true;
    if (_tween.IsActive()) {
        const float done = _tween.ElapsedPercentage();
        // Near either end of the path the rock stops at once; in between it finishes its flight
        // first.
        if (done >= 0.1f && done <= 0.9f) {
            _hided = std::move(hided);   // Runs when this flight ends, instead of the next one
            return;
        }
        Extensions::Stop(_tween);
    }
    if (hided) {
        hided();
    }
}

void Asteroids::Awake() {
    _asteroids.clear();
    for (Engine::GameObject* child : GetGameObject().Children()) {
        if (auto* rock = child->GetComponent<Asteroid>()) {
            _asteroids.push_back(rock);
        }
    }
}

void Asteroids::Show() { GetGameObject().SetActive(true); }

void Asteroids::Hide() {
    // Reset before the loop, because a rock may report back within its own Hide call.
    _counter = 0;
    if (_asteroids.empty()) {
        // Nothing to wait for: the group would otherwise never leave.
        GetGameObject().SetActive(false);
        return;
    }
    for (Asteroid* rock : _asteroids) {
        rock->Hide([this] { Hided(); });
    }
}

void Asteroids::Hided() {
    // Relies on each rock reporting exactly once per hide.
    if (++_counter == static_cast<int32_t>(_asteroids.size())) {
        GetGameObject().SetActive(false);
    }
}

} // namespace Keldrin
