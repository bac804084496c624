/*
 * Steps particle systems by hand with Simulate, so that counts, colours and lifetimes follow from
 * the numbers given and not from a clock. Playing emits a burst and then a steady rate up to a
 * cap. Ending the emission cycle leaves living particles to age out, whereas Clear or disabling
 * the object removes them at once.
 */
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

namespace {

using namespace Engine;

class ParticleSystemTest : public ::testing::Test {
protected:
    void TearDown() override { SceneManager::Reset(); }
    ParticleSystem& Make(const ParticleSettings& s) {
        GameObject& o = GameObject::Create("burst");
        ParticleSystem& p = o.AddComponent<ParticleSystem>();
        p.SetSettings(s);
        return p;
    }
};

TEST_F(ParticleSystemTest, BurstLivesItsLifetimeAndFadesOverLife) {
    ParticleSettings s;
    s.playOnEnable = false;
    s.burstCount = 12;
    // The cycle is shorter than a particle's life, so playing ends while the particles are still
    // alive.
    s.duration = 0.5f;
    s.startLifetime = 1.0f;
    s.startColor = {1, 1, 1, 1};
    s.endColor = {1, 0, 0, 0};
    ParticleSystem& p = Make(s);
    p.Play();
    EXPECT_EQ(p.ParticleCount(), 12);
    p.Simulate(0.5f);
    Color c = p.ColorAt(p.Particles()[0]);
    // At 0.5 of a 1 second life the colour is halfway from start to end: green and alpha are both
    // between 1 and 0, so 0.5.
    EXPECT_FLOAT_EQ(c.g, 0.5f);
    EXPECT_FLOAT_EQ(c.a, 0.5f);
    EXPECT_FALSE(p.IsPlaying()) << "the half-second cycle is over";
    EXPECT_TRUE(p.IsAlive());
    // The age is now 1.1 seconds, past the lifetime.
    p.Simulate(0.6f);
    EXPECT_EQ(p.ParticleCount(), 0);
    EXPECT_FALSE(p.IsAlive());
}

TEST_F(ParticleSystemTest, RateLoopAndCapAndStop) {
    ParticleSettings s;
    s.playOnEnable = false;
    s.burstCount = 0;
    s.rateOverTime = 10.0f;
    s.duration = 1.0f;
    s.looping = true;
    s.startLifetime = 10.0f;
    s.maxParticles = 15;
    ParticleSystem& p = Make(s);
    p.Play();
    for (int i = 0; i < 10; ++i) {
        p.Simulate(0.1f);
    }
    // Ten steps of 0.1 seconds at 10 a second make 10; rounding may push one particle into the
    // next step.
    EXPECT_NEAR(p.ParticleCount(), 10, 1);
    EXPECT_TRUE(p.IsPlaying());
    for (int i = 0; i < 10; ++i) {
        p.Simulate(0.1f);
    }
    // A second more would make 20, but the cap holds it at 15. No particle dies meanwhile, since
    // each lives 10 seconds.
    EXPECT_EQ(p.ParticleCount(), 15);
    // Both calls are needed: Stop ends the emission and Clear removes what is alive. With Clear
    // alone, the next second would emit again.
    p.Stop();
    p.Clear();
    p.Simulate(1.0f);
    EXPECT_EQ(p.ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, SameSeedSameParticlesAndMeshIsFourCornersEach) {
    ParticleSettings s;
    s.playOnEnable = false;
    s.burstCount = 5;
    s.coneAngle = 30.0f;
    ParticleSystem& a = Make(s);
    ParticleSystem& b = Make(s);
    a.Play();
    b.Play();
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(a.Particles()[size_t(i)].velocity, b.Particles()[size_t(i)].velocity);
        // At most 30 degrees from +y, the upward part is at least cos 30, about 0.87 of the speed.
        EXPECT_GT(a.Particles()[size_t(i)].velocity.y, 0.0f) << "inside a 30 degree cone around +y";
    }
    const Mesh& mesh = a.BuildMesh(glm::quat(1, 0, 0, 0));
    // Five particles of four corners make 20 vertices, and two triangles each make 10.
    EXPECT_EQ(mesh.VertexCount(), 20u);
    EXPECT_EQ(mesh.TriangleCount(), 10u);
    EXPECT_EQ(mesh.Colors().size(), 20u);
}

TEST_F(ParticleSystemTest, PlaysOnEnableAndClearsOnDisable) {
    ParticleSettings s;
    s.burstCount = 3;
    GameObject& o = GameObject::Create("burst");
    // Inactive while it is set up, so the settings are in place before the component is first
    // enabled.
    o.SetActive(false);
    ParticleSystem& p = o.AddComponent<ParticleSystem>();
    p.SetSettings(s);
    EXPECT_EQ(p.ParticleCount(), 0);
    o.SetActive(true);
    p.Simulate(0.0f);
    EXPECT_EQ(p.ParticleCount(), 3);
    o.SetActive(false);
    EXPECT_EQ(p.ParticleCount(), 0);
}

} // namespace
