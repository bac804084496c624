#pragma once
// A small particle system: bursts and a steady rate, lifetime, speed, gravity, and colour over life.
// Particles live in world space and are drawn as camera-facing quads from one dynamic mesh.

#include "engine/Object.h"
#include "engine/render/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

struct ParticleSettings {
    float duration = 1.0f;                                  // Seconds of one emission cycle
    bool looping = false;                                   // Starts the cycle again when it ends
    bool playOnEnable = true;                               // Plays at the first update after each enable
    int burstCount = 30;                                    // Emitted at once when a cycle starts
    float rateOverTime = 0.0f;                              // Further particles per second during the cycle
    float startLifetime = 1.0f;                             // Seconds a particle lives
    float startSpeed = 4.0f;                                // Units per second, in a random direction of the cone
    float startSize = 0.25f;
    float coneAngle = 180.0f;                               // Half-angle around the object's +y; 180 is a sphere
    glm::vec3 gravity{0.0f, -9.81f, 0.0f};
    Color startColor = Color::White();                      // Colour over life runs from here...
    Color endColor{1.0f, 1.0f, 1.0f, 0.0f};                 // ...to here
    int maxParticles = 256;
    uint32_t seed = 12345;
};

class ParticleSystem : public Component {
public:
    struct Particle {
        glm::vec3 position;
        glm::vec3 velocity;
        float age;
        float lifetime;
        float size;
    };

    ParticleSystem();
    ParticleSystem(const ParticleSystem& other);
    ~ParticleSystem() override;

    const ParticleSettings& Settings() const { return _settings; }
    void SetSettings(const ParticleSettings& settings);
    const std::shared_ptr<Material>& GetMaterial() const { return _material; }
    void SetMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }

    void Play();                                            // Starts a cycle (its burst at once)
    void Stop();                                            // Stops emitting; living particles die out
    void Clear();                                           // Removes every particle
    void Emit(int count);                                   // That many particles now
    void Simulate(float seconds);                           // Advances emission and particles (Update does this with the frame time)
    bool IsPlaying() const { return _playing; }
    bool IsAlive() const { return _playing || !_particles.empty(); }
    int ParticleCount() const { return int(_particles.size()); }
    const std::vector<Particle>& Particles() const { return _particles; }
    Color ColorAt(const Particle& p) const;                 // Colour over life

    const Mesh& BuildMesh(const glm::quat& cameraRotation); // Camera-facing quads of the living particles
    static const std::vector<ParticleSystem*>& Enabled();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    float Random01();
    void Unregister();

    ParticleSettings _settings;
    std::shared_ptr<Material> _material;
    std::vector<Particle> _particles;
    Mesh _mesh;
    float _cycleTime = 0.0f;
    float _emitDebt = 0.0f;
    uint32_t _random;
    bool _playing = false;
    bool _playPending = false;
    bool _registered = false;
};

} // namespace Engine
