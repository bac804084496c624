#include "tower/Door.h"

#include "core/Pool.h"
#include "support/EngineFixture.h"
#include "tower/LandingRecorder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

namespace {

using Keldrin::Door;
using Keldrin::DoorRef;
using Keldrin::DoorSound;
using State = Keldrin::Door::State;

// Same orientation, whichever of the two quaternions of it.
bool SameYaw(const Engine::Transform& t, float yaw) {
    glm::quat want = Engine::EulerToQuat({0.0f, yaw, 0.0f});
    return std::fabs(glm::dot(t.LocalRotation(), want)) > 0.99999f;
}

Door& DoorOf(const Engine::GameObject& o) {
    Door* door = o.GetComponent<Door>();
    if (!door) {
        throw std::logic_error("\"" + o.Name() + "\" has no door");
    }
    return *door;
}

class DoorTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Frames(1, 1.0 / 60.0);                       // A frame time for turns begun outside a frame
    }
    // A door placed open at the given yaw, shown at once: it closes itself by 90 degrees.
    Door& Shown(float yaw) {
        Engine::GameObject& o = Engine::GameObject::Create("door");
        o.SetActive(false);
        o.GetTransform().SetLocalEulerAngles({0.0f, yaw, 0.0f});
        Door::Refit(o, true, nullptr);
        Door& door = DoorOf(o);
        door.Construct(mesh);
        o.SetActive(true);
        return door;
    }
    // Runs a turn to its end: returns the frames it stayed in the moving state.
    int RunTurn(Door& door, double dt) {
        State moving = door.GetState();
        int frames = 0;
        while (door.GetState() == moving && frames < 100) {
            Frames(1, dt);
            ++frames;
        }
        return frames;
    }
    TestSupport::LandingRecorder mesh;
};

TEST_F(DoorTest, PlacedOpenClosesItselfSilentlyWhenFirstShown) {
    Door& door = Shown(90.0f);
    EXPECT_TRUE(door.IsClosed());
    EXPECT_TRUE(SameYaw(door.GetTransform(), 0.0f));
    EXPECT_TRUE(mesh.doorClips.empty());
    // Shown again, a closed door stays as it is.
    door.GetGameObject().SetActive(false);
    door.GetGameObject().SetActive(true);
    EXPECT_TRUE(SameYaw(door.GetTransform(), 0.0f));
}

// What each request does in each state: only Open from Closed and Close from Opened act.
TEST_F(DoorTest, RequestsByState) {
    enum class Request { Open, CloseSoundAnimated, CloseSoundAtOnce, CloseSilentAnimated, CloseSilentAtOnce };
    struct Case {
        State from;
        Request request;
        State after;
        std::vector<DoorSound> clips;
    } cases[] = {
        {State::Closed, Request::Open, State::Opening, {DoorSound::Open}},
        {State::Opened, Request::Open, State::Opened, {}},
        {State::Opening, Request::Open, State::Opening, {}},
        {State::Closing, Request::Open, State::Closing, {}},
        {State::Opened, Request::CloseSoundAnimated, State::Closing, {DoorSound::Close}},
        {State::Opened, Request::CloseSoundAtOnce, State::Closed, {DoorSound::Close}},
        {State::Opened, Request::CloseSilentAnimated, State::Closing, {}},
        {State::Opened, Request::CloseSilentAtOnce, State::Closed, {}},
        {State::Closed, Request::CloseSoundAnimated, State::Closed, {}},
        {State::Opening, Request::CloseSoundAtOnce, State::Opening, {}},
        {State::Closing, Request::CloseSoundAnimated, State::Closing, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << int(c.from) << " request " << int(c.request));
        Door& door = Shown(90.0f);
        // Into the starting state: Closed as shown; Opening and Opened by an open; Closing from there.
        if (c.from != State::Closed) {
            door.Open();
            if (c.from != State::Opening) {
                RunTurn(door, 1.0 / 60.0);
                if (c.from == State::Closing) {
                    door.Close(false, true);
                }
            }
        }
        ASSERT_EQ(door.GetState(), c.from);
        mesh.doorClips.clear();
        switch (c.request) {
        case Request::Open: door.Open(); break;
        case Request::CloseSoundAnimated: door.Close(true, true); break;
        case Request::CloseSoundAtOnce: door.Close(true, false); break;
        case Request::CloseSilentAnimated: door.Close(false, true); break;
        case Request::CloseSilentAtOnce: door.Close(false, false); break;
        }
        EXPECT_EQ(door.GetState(), c.after);
        EXPECT_EQ(mesh.doorClips, c.clips);
        EXPECT_EQ(door.IsOpened(), c.after == State::Opened);
        EXPECT_EQ(door.IsClosed(), c.after == State::Closed);
    }
}

// A turn adds dt * 5 * 90 degrees a frame while it is short of 90: at 1/60 s the first 7.5 in the
// call, 11 more frames reach 90, the 12th sets the end angle, the 13th the state. At 1/30 s: 15
// in the call, 5 frames, then the end angle on the 6th and the state on the 7th.
TEST_F(DoorTest, TurnTakesAFifthOfASecond) {
    struct Case {
        double dt;
        int frames;
        float firstStep;
    } cases[] = {{1.0 / 60.0, 13, 7.5f}, {1.0 / 30.0, 7, 15.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "dt " << c.dt);
        Frames(1, c.dt);
        Door& door = Shown(90.0f);
        door.Open();
        EXPECT_TRUE(SameYaw(door.GetTransform(), c.firstStep));
        EXPECT_EQ(RunTurn(door, c.dt), c.frames);
        EXPECT_TRUE(door.IsOpened());
        EXPECT_TRUE(SameYaw(door.GetTransform(), 90.0f));

        door.Close(true, true);
        EXPECT_TRUE(SameYaw(door.GetTransform(), 90.0f - c.firstStep));
        EXPECT_EQ(RunTurn(door, c.dt), c.frames);
        EXPECT_TRUE(door.IsClosed());
        EXPECT_TRUE(SameYaw(door.GetTransform(), 0.0f));
    }
}

TEST_F(DoorTest, TurnStandsStillAtTimeScaleZero) {
    Door& door = Shown(90.0f);
    door.Open();
    Engine::Time::SetTimeScale(0.0f);
    Frames(50, 1.0 / 60.0);
    EXPECT_EQ(door.GetState(), State::Opening);
    EXPECT_TRUE(SameYaw(door.GetTransform(), 7.5f));
}

// A pooled custom-mesh object that was a door and comes back as something else.
class PooledDoorTest : public DoorTest {
protected:
    void SetUp() override {
        DoorTest::SetUp();
        custom = &Engine::GameObject::Create("customCube");
        custom->SetActive(false);
        pool = std::make_unique<Keldrin::Pool<>>(*custom, nullptr);
    }
    // What the controller does for a block of its own mesh: hand out, place, fit, show.
    Engine::GameObject& HandOut(float yaw, bool isDoor) {
        Engine::GameObject& o = pool->GetCubeFromPool();
        o.GetTransform().SetLocalEulerAngles({0.0f, yaw, 0.0f});
        if (Door* door = Door::Refit(o, isDoor, nullptr)) {
            door->Construct(mesh);
        }
        o.SetActive(true);
        return o;
    }
    size_t Doors(const Engine::GameObject& o) const {
        size_t n = 0;
        for (const auto& c : o.Components()) {
            n += dynamic_cast<Door*>(c.get()) && !c->IsDestroyed() ? 1 : 0;
        }
        return n;
    }
    Engine::GameObject* custom = nullptr;
    std::unique_ptr<Keldrin::Pool<>> pool;
};

TEST_F(PooledDoorTest, ObjectReusedForAnotherBlockCarriesNoDoor) {
    Engine::GameObject& o = HandOut(90.0f, true);
    Door& door = DoorOf(o);
    door.Open();
    RunTurn(door, 1.0 / 60.0);
    ASSERT_TRUE(door.IsOpened());
    o.SetActive(false);                              // Back in the pool, the door open
    Frames(1, 1.0 / 60.0);

    // Reused for a chair: no door, and the chair keeps its yaw when shown.
    ASSERT_EQ(&HandOut(45.0f, false), &o);
    EXPECT_EQ(Doors(o), 0u);
    EXPECT_TRUE(SameYaw(o.GetTransform(), 45.0f));
    Frames(20, 1.0 / 60.0);
    EXPECT_TRUE(SameYaw(o.GetTransform(), 45.0f));
}

TEST_F(PooledDoorTest, ObjectReusedAsADoorGetsOneFreshDoor) {
    struct Case {
        bool leftOpen;       // The old door's state when its object went back
        bool turning;
    } cases[] = {{false, false}, {true, false}, {true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "open " << c.leftOpen << " turning " << c.turning);
        Engine::GameObject& o = HandOut(90.0f, true);
        Door& old = DoorOf(o);
        if (c.leftOpen) {
            old.Open();
            if (!c.turning) {
                RunTurn(old, 1.0 / 60.0);
            }
        }
        o.SetActive(false);
        ASSERT_EQ(&HandOut(180.0f, true), &o);
        EXPECT_EQ(Doors(o), 1u);
        EXPECT_TRUE(DoorOf(o).IsClosed());               // Placed open, closed itself once
        EXPECT_TRUE(SameYaw(o.GetTransform(), 90.0f));
        Frames(20, 1.0 / 60.0);
        EXPECT_TRUE(SameYaw(o.GetTransform(), 90.0f));  // Nothing left of an old turn
        o.SetActive(false);
        Frames(1, 1.0 / 60.0);
    }
}

TEST_F(PooledDoorTest, DoorRefGivesNoDoorOnceItsObjectLeftService) {
    Engine::GameObject& o = HandOut(90.0f, true);
    DoorRef ref(DoorOf(o));
    EXPECT_EQ(ref.Get(), &DoorOf(o));
    EXPECT_EQ(DoorRef().Get(), nullptr);

    o.SetActive(false);                              // Hidden: back in the pool
    EXPECT_EQ(ref.Get(), nullptr);
    Frames(1, 1.0 / 60.0);

    // Handed out again, even as a door again: the old entry stays empty.
    HandOut(0.0f, true);
    EXPECT_EQ(ref.Get(), nullptr);
    DoorRef now(DoorOf(o));
    EXPECT_EQ(now.Get(), &DoorOf(o));

    // The door taken off its object (a door placed without a fall becoming a plain object).
    Engine::GameObject::Destroy(DoorOf(o));
    EXPECT_EQ(now.Get(), nullptr);
    Frames(1, 1.0 / 60.0);
    EXPECT_EQ(now.Get(), nullptr);

    Engine::GameObject& other = HandOut(0.0f, true);
    DoorRef last(DoorOf(other));
    Engine::GameObject::Destroy(other);
    Frames(1, 1.0 / 60.0);
    EXPECT_EQ(last.Get(), nullptr);
}

TEST_F(PooledDoorTest, RefitInjectsTheNewDoor) {
    Engine::Scope scope;
    scope.Build([&](Engine::ContainerBuilder& builder) { builder.RegisterInstance<Keldrin::MeshController>(mesh); });
    Engine::GameObject& o = pool->GetCubeFromPool();
    Door::Refit(o, true, &scope.GetResolver());
    Door& door = DoorOf(o);
    EXPECT_EQ(door.InjectionCount(), 1);
    o.SetActive(true);
    door.Open();
    EXPECT_EQ(mesh.doorClips, std::vector<DoorSound>{DoorSound::Open});
}

} // namespace
