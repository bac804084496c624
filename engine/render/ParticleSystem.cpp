/*
 * Simulates particles in world space on the CPU and turns them into camera-facing quads. Each
 * update ages and moves the living ones, drops the expired, then emits from the accumulated rate
 * and from bursts. Enabling registers the system in a shared list and only requests playback,
 * which the next simulation step starts. The mesh is rebuilt on demand from the current particles,
 * reusing its arrays.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/Time.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

std::vector<ParticleSystem*>& Registry() {
    static std::vector<ParticleSystem*> systems;
    return systems;
}

} // namespace

ParticleSystem::ParticleSystem() : _random(_settings.seed) {
    _mesh.MarkDynamic();
    _mesh.SetName("particles");
}

// Copies settings and shares the material, but not live particles or playback state; the random
// sequence restarts from the seed.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Component(other), _settings(other._settings), _material(other._material), _random(other._settings.seed) {
    _mesh.MarkDynamic();
    _mesh.SetName("particles");
}

ParticleSystem::~ParticleSystem() { Unregister(); }

void ParticleSystem::SetSettings(const ParticleSettings& settings) {
    _settings = settings;
    // Xorshift maps zero to zero forever, so a zero seed is replaced by 1.
    _random = settings.seed != 0 ? settings.seed : 1u;
    const auto most = size_t(std::max(settings.maxParticles, 0));
    _particles.reserve(most);
    // The quads of a full system, so drawing never grows the mesh.
    _mesh.EditVertices().reserve(most * 4);
    _mesh.EditUVs().reserve(most * 4);
    _mesh.EditColors().reserve(most * 4);
    _mesh.EditTriangles().reserve(most * 6);
}

float ParticleSystem::Random01() {
    // xorshift32: cheap, seeded, and the same on every platform.
    _random ^= _random << 13;
    _random ^= _random >> 17;
    _random ^= _random << 5;
    // The top 24 bits fit a float exactly, so the result runs from 0 up to but not including 1.
    return float(_random >> 8) / float(1u << 24);
}

// Restarts the cycle and drops any fractional emission, but leaves living particles alone.
void ParticleSystem::Play() {
    _playPending = false;
    _playing = true;
    _cycleTime = 0.0f;
    _emitDebt = 0.0f;
    Emit(_settings.burstCount);
}

void ParticleSystem::Stop() { _playing = _playPending = false; }

void ParticleSystem::Clear() { _particles.clear(); }

void ParticleSystem::Emit(int count) {
    const Transform& t = GetTransform();
    const glm::vec3 origin = t.Position();
    const glm::quat rotation = t.Rotation();
    // The angle is measured from the axis: 90 gives a cosine of 0 and so a half sphere, 180 gives
    // -1 and the full sphere.
    const float cosMax = std::cos(glm::radians(std::clamp(_settings.coneAngle, 0.0f, 180.0f)));
    // At the particle limit the rest of the request is dropped, not queued.
    for (int i = 0; i < count && int(_particles.size()) < _settings.maxParticles; ++i) {
        // Uniform over the spherical cap around +y.
        float cosTheta = 1.0f - Random01() * (1.0f - cosMax);
        float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
        float phi = Random01() * glm::two_pi<float>();
        glm::vec3 dir(sinTheta * std::cos(phi), cosTheta, sinTheta * std::sin(phi));
        // Position and velocity are fixed in world space here, so moving the object later does not
        // drag particles along.
        _particles.push_back({origin, rotation * dir * _settings.startSpeed, 0.0f, _settings.startLifetime, _settings.startSize});
    }
}

void ParticleSystem::Simulate(float seconds) {
    // Comes before the time check, so a pending start happens even on a step of zero seconds.
    if (_playPending) {
        Play();
    }
    if (seconds <= 0.0f) {
        return;
    }
    for (Particle& p : _particles) {
        p.age += seconds;
        // Velocity is updated before position, so this step's gravity already affects this step's
        // movement.
        p.velocity += _settings.gravity * seconds;
        p.position += p.velocity * seconds;
    }
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
    // A stopped system gets this far, so its remaining particles still move and die out.
    if (!_playing) {
        return;
    }
    _cycleTime += seconds;
    // Carries fractions between steps: at rate 10 and 0.25 s, 2.5 emits 2 and keeps 0.5, and the
    // next step reaches 3.0 and emits 3.
    _emitDebt += _settings.rateOverTime * seconds;
    int due = int(_emitDebt);
    _emitDebt -= float(due);
    Emit(due);
    if (_cycleTime >= _settings.duration) {
        if (_settings.looping) {
            _cycleTime = 0.0f;
            Emit(_settings.burstCount);
        } else {
            _playing = false;
        }
    }
}

Color ParticleSystem::ColorAt(const Particle& p) const {
    // A lifetime of zero or less would break the division, so it counts as fully aged and shows
    // the end colour.
    float t = p.lifetime > 0.0f ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 1.0f;
    return Color::Lerp(_settings.startColor, _settings.endColor, t);
}

// The returned mesh is a member that the next call overwrites, so it holds one camera's view at a
// time.
const Mesh& ParticleSystem::BuildMesh(const glm::quat& cameraRotation) {
    // Half-length axes, so a particle of size 2 reaches 1 unit each way from its centre and its
    // quad is 2 wide.
    const glm::vec3 right = cameraRotation * glm::vec3(0.5f, 0.0f, 0.0f);
    const glm::vec3 up = cameraRotation * glm::vec3(0.0f, 0.5f, 0.0f);
    auto& vertices = _mesh.EditVertices();
    auto& uvs = _mesh.EditUVs();
    auto& colors = _mesh.EditColors();
    auto& triangles = _mesh.EditTriangles();
    vertices.clear();
    uvs.clear();
    colors.clear();
    triangles.clear();
    for (const Particle& p : _particles) {
        const auto base = uint32_t(vertices.size());
        const glm::vec3 r = right * p.size, u = up * p.size;
        vertices.push_back(p.position - r - u);
        vertices.push_back(p.position + r - u);
        vertices.push_back(p.position - r + u);
        vertices.push_back(p.position + r + u);
        uvs.insert(uvs.end(), {glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(0, 1), glm::vec2(1, 1)});
        const Color c = ColorAt(p);
        colors.insert(colors.end(), {c, c, c, c});
        // Clockwise seen from the camera, which looks along +z.
        triangles.insert(triangles.end(), {base, base + 2, base + 1, base + 2, base + 3, base + 1});
    }
    // The Edit accessors update neither bounds nor version, so both are done by hand; without the
    // new version the renderer would keep the old quads.
    _mesh.RecalculateBounds();
    _mesh.MarkModified();
    return _mesh;
}

const std::vector<ParticleSystem*>& ParticleSystem::Enabled() { return Registry(); }

void ParticleSystem::OnEnable() {
    if (!_registered) {
        Registry().push_back(this);
        _registered = true;
    }
    // Deferred to the first update, so settings given right after AddComponent are the ones played.
    _playPending = _settings.playOnEnable;
}

// Unlike Stop, this also discards living particles, so enabling again begins empty.
void ParticleSystem::OnDisable() {
    Unregister();
    _playing = _playPending = false;
    _particles.clear();
}

void ParticleSystem::OnDestroy() { Unregister(); }

void ParticleSystem::Update() { Simulate(Time::DeltaTime()); }

// Reached from disable, destroy and the destructor; the flag makes repeated calls do nothing and
// guarantees that find has an entry to return.
void ParticleSystem::Unregister() {
    if (_registered) {
        auto& list = Registry();
        list.erase(std::find(list.begin(), list.end(), this));
        _registered = false;
    }
}

} // namespace Engine
