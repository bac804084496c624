#include "tower/Bounce.h"

#include "engine/ObjectHandle.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "support/EngineFixture.h"
#include "tower/LandingRecorder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using Keldrin::BlockInfo;
using Keldrin::Bounce;
using Keldrin::Name;

using RecordingMesh = TestSupport::LandingRecorder;

class BounceTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        mesh.frame = &frame;
        wood.Sound = Name::Intern("wood");
        glass.Sound = Name::Intern("glass");
        object = &Engine::GameObject::Create("block");
        object->GetTransform().SetPosition({3.0f, 5.0f, 7.0f});
        bounce = &object->AddComponent<Bounce>();
        bounce->Construct(mesh);
        bounce->Type = Block(wood, 3, 2, 7, 3);
    }
    void TearDown() override {
        Engine::Random::SetSource(nullptr);
        EngineFixture::TearDown();
    }
    BlockInfo Block(Keldrin::MeshBlock& kind, int x, int y, int z, int offset) {
        BlockInfo info;
        info.Block = &kind;
        info.Parameters.X = x;
        info.Parameters.Y = y;
        info.Parameters.Z = z;
        info.Offset = offset;
        return info;
    }
    // One frame of dt; the frame number counts from 1 after the fall began.
    void Step(double dt) {
        ++frame;
        Frames(1, dt);
    }
    glm::vec3 Pos() const { return object->GetTransform().Position(); }

    int frame = 0;
    RecordingMesh mesh;
    Keldrin::MeshBlock wood, glass;
    Engine::GameObject* object = nullptr;
    Bounce* bounce = nullptr;
};

// The drop runs while 20 - 100 t is not negative, t counting from startTime: it reaches 0 (at
// rest, not yet down) on the frame that starts at t = 0.2, and touches down on the next. The
// first hop, 1.5 sin(10 t), ends on its first frame with t > pi/10; the second, 0.375 sin(20 t),
// with t > pi/20; the settled object is handed over on the frame after.
//   1/60, start 0:   t = (k-1)/60 -> down at k = 14; hop 1 at j = 19 -> 33; hop 2 at j = 10 -> 43.
//   1/30, start 0:   k = 8;  hop 1 at j = 10 -> 18; hop 2 at j = 5 -> 23.
//   1/60, start 0.1: t = 0.1 + (k-1)/60 -> k = 8; 27; 37.
//   1/30, start 0.1: k = 5; 15; 20.
TEST_F(BounceTest, DropAndHopsByFrame) {
    struct Case {
        double dt;
        float startTime;
        int touchDown, firstHopEnd, secondHopEnd;
    } cases[] = {
        {1.0 / 60.0, 0.0f, 14, 33, 43},
        {1.0 / 30.0, 0.0f, 8, 18, 23},
        {1.0 / 60.0, 0.1f, 8, 27, 37},
        {1.0 / 30.0, 0.1f, 5, 15, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "dt " << c.dt << " start " << c.startTime);
        frame = 0;
        mesh.hits.clear();
        mesh.handed.clear();
        object->GetTransform().SetPosition({3.0f, 5.0f, 7.0f});
        bounce->Fall(false, c.startTime, true);
        EXPECT_EQ(bounce->Target, glm::vec3(3.0f, 5.0f, 7.0f));
        EXPECT_FLOAT_EQ(Pos().y, 25.0f);
        EXPECT_TRUE(bounce->IsEnabled());

        Step(c.dt);
        EXPECT_NEAR(Pos().y, 5.0f + 20.0f - 100.0f * c.startTime, 1e-4f);
        std::vector<int> hopEnds;
        int count = bounce->Count();
        while (mesh.handed.empty() && frame < 200) {
            Step(c.dt);
            EXPECT_FLOAT_EQ(Pos().x, 3.0f);
            EXPECT_FLOAT_EQ(Pos().z, 7.0f);
            EXPECT_GE(Pos().y, 5.0f);
            if (bounce->Count() != count) {
                count = bounce->Count();
                hopEnds.push_back(frame);
                EXPECT_FLOAT_EQ(Pos().y, 5.0f);   // Each phase ends at rest
            }
        }
        ASSERT_EQ(mesh.hits.size(), 1u);
        EXPECT_EQ(mesh.hits[0].frame, c.touchDown);
        EXPECT_NEAR(mesh.hits[0].position.y, 5.0f, 1e-4f);
        EXPECT_EQ(mesh.hits[0].sound, wood.Sound);
        ASSERT_EQ(hopEnds, (std::vector<int>{c.touchDown, c.firstHopEnd, c.secondHopEnd}));
        ASSERT_EQ(mesh.handed.size(), 1u);
        EXPECT_EQ(mesh.handed[0].frame, c.secondHopEnd + 1);
        EXPECT_EQ(mesh.handed[0].object, object);
        EXPECT_TRUE(mesh.handed[0].disable);
        EXPECT_EQ(mesh.handed[0].info.Parameters.X, 3);
        EXPECT_FLOAT_EQ(Pos().y, 5.0f);
        EXPECT_FALSE(bounce->IsEnabled());
        EXPECT_TRUE(object->ActiveSelf());           // Hiding a single block is the controller's call
        EXPECT_EQ(object->GetTransform().Rotation(), glm::quat(1, 0, 0, 0));
        Step(c.dt);
        EXPECT_EQ(mesh.handed.size(), 1u);           // Once
    }
}

TEST_F(BounceTest, HopHeights) {
    bounce->Fall(false, 0.0f, true);
    std::vector<float> peaks(3, 0.0f);
    while (mesh.handed.empty() && frame < 100) {
        Step(1.0 / 60.0);
        if (bounce->Count() >= 1 && bounce->Count() <= 2) {
            peaks[static_cast<size_t>(bounce->Count())] = std::max(peaks[static_cast<size_t>(bounce->Count())], Pos().y - 5.0f);
        }
    }
    // 1.5 and 0.375 at the top of the sine, which the frames meet within a hair.
    EXPECT_NEAR(peaks[1], 1.5f, 0.01f);
    EXPECT_NEAR(peaks[2], 0.375f, 0.01f);
}

TEST_F(BounceTest, BatchReportsEveryBlockAtItsCellThenHidesItsObject) {
    object->GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
    bounce->Types() = {Block(wood, 1, 2, 3, 10), Block(glass, 4, 0, 6, 10), Block(wood, 7, 1, 9, 13)};
    bounce->Fall(false, 0.0f, true);
    while (mesh.handed.empty() && frame < 100) {
        Step(1.0 / 60.0);
    }
    ASSERT_EQ(mesh.hits.size(), 3u);
    const glm::vec3 cells[] = {{1, 12, 3}, {4, 10, 6}, {7, 14, 9}};
    const Name sounds[] = {wood.Sound, glass.Sound, wood.Sound};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(mesh.hits[i].frame, 14);
        EXPECT_EQ(mesh.hits[i].position, cells[i]);
        EXPECT_EQ(mesh.hits[i].sound, sounds[i]);
        EXPECT_EQ(mesh.hits[i].type.Parameters, bounce->Types()[i].Parameters);  // Type follows the block reported
    }
    ASSERT_EQ(mesh.handed.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(mesh.handed[i].frame, 44);
        EXPECT_FALSE(mesh.handed[i].disable);
        EXPECT_EQ(mesh.handed[i].info.Parameters, bounce->Types()[i].Parameters);
    }
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_FALSE(bounce->IsEnabled());
}

TEST_F(BounceTest, WithoutNotifyBouncesTheSameAndReportsNothing) {
    bounce->Fall(false, 0.0f, false);
    for (int i = 0; i < 60; ++i) {
        Step(1.0 / 60.0);
        if (frame == 13) {
            EXPECT_NEAR(Pos().y, 5.0f, 1e-4f);
        }
    }
    EXPECT_TRUE(mesh.hits.empty());
    EXPECT_TRUE(mesh.handed.empty());
    EXPECT_FALSE(bounce->IsEnabled());
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_FLOAT_EQ(Pos().y, 5.0f);
}

TEST_F(BounceTest, StandsStillAtTimeScaleZero) {
    bounce->Fall(false, 0.0f, true);
    Step(1.0 / 60.0);
    Step(1.0 / 60.0);
    Engine::Time::SetTimeScale(0.0f);
    // The first still frame places the object where the last moving one left its time.
    Step(1.0 / 60.0);
    float y = Pos().y;
    EXPECT_NEAR(y, 5.0f + 20.0f - 100.0f * 2.0f / 60.0f, 1e-4f);
    for (int i = 0; i < 100; ++i) {
        Step(1.0 / 60.0);
    }
    EXPECT_FLOAT_EQ(Pos().y, y);
    EXPECT_TRUE(mesh.hits.empty());
    Engine::Time::SetTimeScale(1.0f);
    // Two frames were run before the pause: down on the 14th frame of moving time.
    frame = 2;
    while (mesh.hits.empty() && frame < 100) {
        Step(1.0 / 60.0);
    }
    EXPECT_EQ(frame, 14);
}

TEST_F(BounceTest, ReArmedAfterSettlingFallsAgain) {
    bounce->Fall(false, 0.0f, true);
    while (mesh.handed.empty() && frame < 100) {
        Step(1.0 / 60.0);
    }
    object->GetTransform().SetPosition({8.0f, 2.0f, 1.0f});
    bounce->Type = Block(glass, 8, 2, 1, 0);
    frame = 0;
    bounce->Fall(false, 0.0f, true);
    EXPECT_EQ(bounce->Target, glm::vec3(8.0f, 2.0f, 1.0f));
    while (mesh.handed.size() < 2 && frame < 100) {
        Step(1.0 / 60.0);
    }
    ASSERT_EQ(mesh.hits.size(), 2u);
    EXPECT_EQ(mesh.hits[1].frame, 14);
    EXPECT_EQ(mesh.hits[1].sound, glass.Sound);
    EXPECT_EQ(mesh.handed[1].frame, 44);
}

// A throw-off: velocity (Target.x, 30, Target.z), gravity -98 until it falls at 100 per second:
// 30 - 98 n dt <= -100 after n = 80 frames at 1/60 (79 give -99.03) and n = 40 at 1/30 (39 give
// -97.4); the frame after, the object is hidden.
TEST_F(BounceTest, ThrowOffSpinAxesAndLife) {
    struct Case {
        glm::vec3 target;
        int draws;                 // Range draws: the random parts of the axis
        glm::vec3 axis;            // With the draws 0.1 (x or y first), then -0.15, then 0.05
        double dt;
        int life;                  // Frames before the hiding one
    } cases[] = {
        {{10, -20, 0}, 2, {0.1f, -0.15f, 1.0f}, 1.0 / 60.0, 80},
        {{-10, -20, 0}, 2, {0.1f, -0.15f, -1.0f}, 1.0 / 30.0, 40},
        {{0, -20, 10}, 2, {1.0f, 0.1f, -0.15f}, 1.0 / 60.0, 80},
        {{0, -20, -10}, 2, {-1.0f, 0.1f, -0.15f}, 1.0 / 60.0, 80},
        {{0, -20, 0}, 1, {1.0f, 0.1f, 1.0f}, 1.0 / 60.0, 80},
        {{6, -20, -8}, 3, {0.1f, -0.15f, 0.05f}, 1.0 / 30.0, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "target " << c.target.x << " " << c.target.z);
        auto random = std::make_shared<Engine::ScriptedRandom>();
        random->Push({0.1, -0.15, 0.05});
        Engine::Random::SetSource(random);
        object->SetActive(true);
        object->GetTransform().SetPosition({2.0f, 4.0f, 6.0f});
        object->GetTransform().SetRotation(glm::quat(1, 0, 0, 0));
        bounce->Target = c.target;
        bounce->Fall(true, 0.0f, true);
        EXPECT_EQ(bounce->Step(), Keldrin::BounceAnimation::Falling);
        EXPECT_EQ(random->Draws().size(), static_cast<size_t>(c.draws));
        EXPECT_NEAR(bounce->Spin().x, c.axis.x, 1e-6f);
        EXPECT_NEAR(bounce->Spin().y, c.axis.y, 1e-6f);
        EXPECT_NEAR(bounce->Spin().z, c.axis.z, 1e-6f);
        EXPECT_EQ(bounce->Velocity(), glm::vec3(c.target.x, 30.0f, c.target.z));
        EXPECT_FLOAT_EQ(Pos().y, 4.0f);              // Thrown from where it stands
        mesh.hits.clear();
        for (int i = 0; i < c.life; ++i) {
            Step(c.dt);
            ASSERT_TRUE(object->ActiveSelf()) << "frame " << i + 1;
        }
        EXPECT_LE(bounce->Velocity().y, -100.0f);
        Step(c.dt);
        EXPECT_FALSE(object->ActiveSelf());
        EXPECT_FALSE(bounce->IsEnabled());
        EXPECT_TRUE(mesh.hits.empty());
        EXPECT_TRUE(mesh.handed.empty());
    }
}

// One frame of 1/60 s about the axis (1, 0, 0): 3 degrees about the block's centre p + 0.5, then
// the move by dt (0, 30 - 98/60, 10). (-0.5, -0.5, -0.5) turned: y' = -0.5 cos 3° + 0.5 sin 3° =
// -0.473147, z' = -0.5 sin 3° - 0.5 cos 3° = -0.525483; plus (0, 0.472778, 0.166667).
TEST_F(BounceTest, ThrowOffTurnsAboutTheBlockCentreAndMoves) {
    auto random = std::make_shared<Engine::ScriptedRandom>();
    random->Push({0.0, 0.0});
    Engine::Random::SetSource(random);
    object->GetTransform().SetPosition({2.0f, 4.0f, 6.0f});
    bounce->Target = {0.0f, -20.0f, 10.0f};
    bounce->Fall(true, 0.0f, true);
    Step(1.0 / 60.0);
    EXPECT_NEAR(Pos().x, 2.0f, 1e-4f);
    EXPECT_NEAR(Pos().y, 4.499631f, 1e-4f);
    EXPECT_NEAR(Pos().z, 6.141184f, 1e-4f);
    EXPECT_NEAR(bounce->Velocity().y, 28.366667f, 1e-4f);
    glm::quat q = object->GetTransform().Rotation();
    EXPECT_NEAR(glm::degrees(glm::angle(q)), 3.0f, 1e-3f);
    EXPECT_NEAR(glm::axis(q).x, 1.0f, 1e-4f);
}

// The block rides along as a value: what the controller set on it comes back at hand-over.
TEST_F(BounceTest, TypeKeepsLevelMaskObjectAndFlipThroughTheFall) {
    BlockInfo info = Block(wood, 3, 2, 7, 3);
    info.Level = 12;
    info.Mask = 2 | 16;
    info.YUp = true;
    info.Mesh = Engine::ObjectHandle::Of(*object);
    bounce->Type = info;
    info.Level = 99;                                 // The caller's copy is not the bounce's
    bounce->Fall(false, 0.0f, true);
    while (mesh.handed.empty() && frame < 100) {
        Step(1.0 / 60.0);
    }
    ASSERT_EQ(mesh.hits.size(), 1u);
    ASSERT_EQ(mesh.handed.size(), 1u);
    for (const BlockInfo& got : {mesh.hits[0].type, mesh.handed[0].info}) {
        EXPECT_EQ(got.Level, 12);
        EXPECT_EQ(got.Mask, 2 | 16);
        EXPECT_TRUE(got.YUp);
        EXPECT_EQ(got.Mesh.Get(), object);
        EXPECT_EQ(got.Offset, 3);
    }
}

TEST_F(BounceTest, NotYetArmedStaysWhereItIs) {
    Step(1.0 / 60.0);
    Step(1.0 / 60.0);
    EXPECT_EQ(Pos(), glm::vec3(3.0f, 5.0f, 7.0f));
    EXPECT_TRUE(mesh.hits.empty());
    EXPECT_TRUE(mesh.handed.empty());
}

TEST_F(BounceTest, CloneTakesItsOwnTransform) {
    object->SetActive(false);
    Engine::GameObject& copy = Engine::GameObject::Instantiate(*object);
    copy.SetActive(true);
    copy.GetTransform().SetPosition({1.0f, 1.0f, 1.0f});
    Bounce* b = copy.GetComponent<Bounce>();
    ASSERT_NE(b, nullptr);
    b->Fall(false, 0.0f, false);
    EXPECT_EQ(b->Target, glm::vec3(1.0f));
    EXPECT_FLOAT_EQ(copy.GetTransform().Position().y, 21.0f);
    EXPECT_FLOAT_EQ(Pos().y, 5.0f);                  // The template is untouched
}

} // namespace
