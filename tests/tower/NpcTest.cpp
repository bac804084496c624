/*
 * Checks how single figures walk, idle, pass doors, animate and wear their extras on a ten by ten
 * kitchen floor. The controller places a figure and queues a path search; Deliver waits for that
 * search and hands its path over, and stepped frames then move the figure by game time. Walker
 * skips ahead to an idle figure with a path chosen by the test. Scripted random values are queued
 * before the calls that draw them, so their order must match the order in which figures are placed
 * and woken. The gait numbers are checked by arithmetic alone, without a floor.
 */
#include "tower/Npc.h"

#include "NpcFixture.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "tower/Door.h"
#include "tower/FigurePoses.h"
#include "tower/MeshController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <future>

namespace {

using namespace KeldrinTest;
using Keldrin::Npc;
using Keldrin::NpcType;

class NpcTest : public NpcFixture {
protected:
    void SetUp() override {
        NpcFixture::SetUp();
        // The base SetUp has to come first, as it makes the map and the controller. The plate
        // covers squares 0 to 9 both ways, and the walk map is generated only once Cur points at
        // this floor.
        floor = Floor("kitchen", 0, 0, 10, 10);
        map->Cur = floor.get();
        controller->GenerateMapAndFreeCellsByBlockSequence(*floor);
    }
    void TearDown() override {
        // Cur is a plain pointer into floor, and floor belongs to the derived class, so it is
        // destroyed before the base's map. Clearing Cur first keeps the map from holding a dead
        // floor.
        map->Cur = nullptr;
        NpcFixture::TearDown();
    }
    // A shown figure at (x, 1, z) whose first path has arrived, idle with its path set to path.
    Npc& Walker(int x, int z, std::vector<Keldrin::GridVector> path, const char* name = "npc") {
        Npc& npc = controller->GenerateNpcInRandomPlaceWithTarget(x, 1, z, Keldrin::Name::Intern(name), "");
        npc.GetGameObject().SetActive(true);
        Deliver();
        // Set after Deliver, or the result of the search begun at placement would replace this
        // path. Deliver's frame takes no game time, so the figure has not moved yet.
        npc.SetPath(std::move(path));
        return npc;
    }
    Engine::Animator& AnimatorOf(Npc& npc) {
        Engine::Animator* a = npc.GetGameObject().GetComponent<Engine::Animator>();
        EXPECT_NE(a, nullptr);
        return *a;
    }
    Keldrin::Door& MakeDoor() {
        Engine::GameObject& o = Engine::GameObject::Create("Door");
        return o.AddComponent<Keldrin::Door>();   // Shown: it closes itself
    }

    std::unique_ptr<Keldrin::FloorType> floor;
};

TEST_F(NpcTest, WalksItsPathThenIdlesAndAsksForTheNextFromTheLastWaypoint) {
    Npc& npc = Walker(0, 0, {{0.0f, 0.0f}, {3.0f, 0.0f}});
    npc.OnTheGround();
    ASSERT_TRUE(npc.IsWalking());
    EXPECT_TRUE(AnimatorOf(npc).IsTriggerSet("Walking"));
    // Counted before the walk, so the one extra search found at the end is the one asked for on
    // arrival.
    const int pending = controller->PendingSearches();
    int frames = 0;
    // The cap only stops a figure that never arrives: at the slowest human speed, 1.4, three units
    // take about 2.1 seconds, or 43 frames.
    while (npc.IsWalking() && frames < 100) {
        Frames(1, 0.05);
        ++frames;
        // Never faster than its speed.
        ASSERT_LE(npc.GetTransform().Position().x, 3.0f + 0.5f);
    }
    ASSERT_FALSE(npc.IsWalking());
    const glm::vec3 p = npc.GetTransform().Position();
    // Both sides are squared: arrival counts within 0.1, with 0.05 of slack, so the figure may
    // stop about 0.39 units short of the waypoint.
    EXPECT_LT((p.x - 3.0f) * (p.x - 3.0f) + p.z * p.z, 0.1f + 0.05f);
    EXPECT_NEAR(frames * 0.05f, 3.0f / npc.Speed(), 0.5f);
    // The idle time is drawn from 2 to 5 seconds; the lower bound gives way by one frame, which
    // may already have been taken off.
    EXPECT_GE(npc.IdleTime(), 2.0f - 0.05f);
    EXPECT_LE(npc.IdleTime(), 5.0f);
    EXPECT_EQ(npc.Current(), 0);
    EXPECT_FALSE(npc.IsGenerated());
    EXPECT_EQ(controller->PendingSearches(), pending + 1);
    EXPECT_EQ(npc.Path().size(), 2u) << "the old path stays until the new one comes";
    // The new path comes; once the idle time runs out it walks again.
    Deliver();
    EXPECT_TRUE(npc.IsGenerated());
    // 110 frames are 5.5 seconds, longer than the longest idle time. A short second path may
    // already be finished by then, so a fresh idle time passes as well.
    Frames(110, 0.05);
    EXPECT_TRUE(npc.IsWalking() || npc.IdleTime() > 0.0f);
}

TEST_F(NpcTest, CreateNewPathWhileItsSearchRunsDoesNothing) {
    Npc& npc = controller->GenerateNpcInRandomPlaceWithTarget(2, 1, 2, Keldrin::Name::Intern("npc"), "");
    // Placement has already queued a search, and without a Deliver its path is not handed over, so
    // the figure still counts as waiting for one.
    ASSERT_FALSE(npc.IsGenerated());
    const int pending = controller->PendingSearches();
    npc.CreateNewPath();
    EXPECT_EQ(controller->PendingSearches(), pending);
    EXPECT_EQ(npc.IdleTime(), 0.0f);
    EXPECT_FALSE(npc.IsWalking());
}

TEST_F(NpcTest, AFigureThatLandsBeforeItsFirstPathWalksOnceThePathComes) {
    // The searches wait behind a gate, so the path surely comes only after the landing.
    std::promise<void> gate;
    std::shared_future<void> opened = gate.get_future().share();
    // This task occupies the executor until the gate opens, which holds back the search queued
    // after it.
    controller->Executor().Execute([opened] { opened.wait(); });
    // Opens the gate from its destructor too, so a failed ASSERT that leaves the test early still
    // releases the queued search before TearDown waits for the executor. The flag is needed
    // because a second set_value on the same promise throws.
    struct Opener {
        std::promise<void>& gate;
        bool open = false;
        void Open() {
            if (!open) gate.set_value();
            open = true;
        }
        ~Opener() { Open(); }
    } opener{gate};
    // Placed falling: its first frame uses up the idle time and it asks, in vain, for a path.
    random->Push({0.0, 99.0});
    Npc& npc = controller->GenerateNpcInRandomPlaceWithTarget(0, 2, 0, Keldrin::Name::Intern("npc"), "");
    npc.GetGameObject().SetActive(true);
    Frames(1, 0.05);
    EXPECT_TRUE(npc.IsWalking());
    npc.OnTheGround();   // Lands with an empty path: idle, its idle time below 0
    EXPECT_FALSE(npc.IsWalking());
    // Below zero means the wait is already over, so the figure can set off when the path comes
    // instead of idling for another two to five seconds.
    EXPECT_LT(npc.IdleTime(), 0.0f);
    opener.Open();
    Deliver();
    ASSERT_FALSE(npc.Path().empty());
    Frames(20, 0.05);
    EXPECT_TRUE(npc.IsWalking());
    const glm::vec3 p = npc.GetTransform().Position();
    // The 0.5 is a squared distance, about 0.71 units. Twenty frames are one second, in which even
    // the slowest human covers 1.4 units of path.
    EXPECT_GT(p.x * p.x + p.z * p.z, 0.5f) << "it left its landing square";
}

TEST_F(NpcTest, AFigureWithNoPathAtAllStaysPut) {
    // The rectangle's upper bounds are exclusive, so 0 to 0 sets no square of the plate and the
    // search has nowhere to lead.
    auto empty = Floor("kitchen", 0, 0, 0, 0);
    map->Cur = empty.get();
    controller->GenerateMapAndFreeCellsByBlockSequence(*empty);
    Npc& npc = controller->GenerateNpcInRandomPlaceWithTarget(4, 1, 4, Keldrin::Name::Intern("npc"), "");
    npc.GetGameObject().SetActive(true);
    Frames(1, 0.05);
    npc.OnTheGround();
    Deliver();
    Frames(40, 0.05);
    EXPECT_FALSE(npc.IsWalking());
    EXPECT_EQ(npc.GetTransform().Position(), glm::vec3(4.0f, 1.0f, 4.0f));
    // The local floor dies at the end of this test, so Cur goes back to the fixture's floor first.
    map->Cur = floor.get();
}

TEST_F(NpcTest, AClosedDoorAheadOpensAndStopsItAndAnOpenOneBehindCloses) {
    Keldrin::Door& ahead = MakeDoor();
    Keldrin::Door& behind = MakeDoor();
    ASSERT_TRUE(ahead.IsClosed());
    behind.Open();
    // Half a second lets the door finish opening; the check needs it fully open before the figure
    // passes.
    Frames(10, 0.05);
    ASSERT_TRUE(behind.IsOpened());
    Npc& npc = Walker(2, 2, {{2.0f, 2.0f}, {2.0f, 8.0f}});
    npc.SetWalk(true);
    npc.GetTransform().SetPosition({2.0f, 1.0f, 2.2f});
    npc.GetTransform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));   // Facing +z
    // One square ahead of z 2.2 is 3.2, square 3; 1.5 behind is 0.7, square 1.
    std::vector<glm::ivec3> asked;
    // The door lookup is a replaceable function. This one records its queries, so the squares
    // asked for and their order can be checked, ahead before behind.
    npc.GetAsDoor = [&](int32_t x, int32_t y, int32_t z) -> Keldrin::Door* {
        asked.emplace_back(x, y, z);
        if (x == 2 && z == 3) return &ahead;
        if (x == 2 && z == 1) return &behind;
        return nullptr;
    };
    npc.CheckDoor();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0], glm::ivec3(2, 0, 3));
    EXPECT_EQ(asked[1], glm::ivec3(2, 0, 1));
    EXPECT_EQ(ahead.GetState(), Keldrin::Door::State::Opening);
    EXPECT_FALSE(npc.IsWalking());
    // A door that has to be opened costs a fixed half second, not the two to five seconds of an
    // ordinary stop.
    EXPECT_FLOAT_EQ(npc.IdleTime(), 0.5f);
    EXPECT_EQ(behind.GetState(), Keldrin::Door::State::Closing);
    // After half a second it walks on.
    npc.GetAsDoor = [](int32_t, int32_t, int32_t) -> Keldrin::Door* { return nullptr; };
    // Eleven frames are 0.55 seconds, one frame more than the wait.
    Frames(11, 0.05);
    EXPECT_TRUE(npc.IsWalking());
    EXPECT_TRUE(ahead.IsOpened());
    EXPECT_TRUE(behind.IsClosed());
}

TEST_F(NpcTest, DoorLookupsOffTheGridFindNothing) {
    Npc& npc = Walker(0, 0, {});
    EXPECT_EQ(npc.GetAsDoor(-1, 0, 0), nullptr);
    npc.GetTransform().SetPosition({0.0f, 1.0f, 0.0f});
    // Half a turn about y makes it face -z, which puts the square ahead off the grid while the one
    // behind stays on it.
    npc.GetTransform().SetRotation(glm::angleAxis(glm::pi<float>(), glm::vec3(0.0f, 1.0f, 0.0f)));
    npc.CheckDoor();   // Ahead (0, -1): the default lookup finds none
    EXPECT_FALSE(npc.IsWalking());
}

TEST_F(NpcTest, SpeedsAndPlaybackByKind) {
    // Two entries serve three figures: the cow takes none, so the second entry is still there for
    // the imposter placed after it.
    building.next = {nullptr, MakeCharacter("red", "imposter")};
    random->Push({0.0, 0.0});              // Skin and goal of the human
    Npc& human = controller->GenerateNpcInRandomPlaceWithTarget(1, 1, 1, Keldrin::Name::Intern("npc"), "");
    random->Push(0.0);                     // Goal of the cow
    Npc& cow = controller->GenerateNpcInRandomPlaceWithTarget(5, 1, 5, Keldrin::Name::Intern("cow"), "");
    random->Push(0.0);                     // Goal of the imposter
    Npc& imposter = controller->GenerateNpcInRandomPlaceWithTarget(2, 1, 2, Keldrin::Name::Intern("npc"), "");
    // Speeds are drawn before each first frame, in the order the figures wake.
    for (Npc* n : {&human, &cow, &imposter}) n->GetGameObject().SetActive(false);
    random->Push({2.0, 1.0, 3.0});
    // Empties only the record of past draws; the three values just pushed stay queued. The first
    // three records are then the speed ranges.
    random->ClearDraws();
    human.GetGameObject().SetActive(true);
    cow.GetGameObject().SetActive(true);
    imposter.GetGameObject().SetActive(true);
    Frames(1, 0.0);
    EXPECT_FLOAT_EQ(human.Speed(), 2.0f);
    EXPECT_FLOAT_EQ(cow.Speed(), 1.0f);
    EXPECT_FLOAT_EQ(imposter.Speed(), 3.0f);
    // Playback is speed over 1.6, the pace at which the walk cycle carries the body: 2.0 gives
    // 1.25. An imposter's is scaled by a further 0.7, so 3.0 gives 1.3125.
    EXPECT_FLOAT_EQ(AnimatorOf(human).Speed(), 2.0f / 1.6f);
    EXPECT_FLOAT_EQ(AnimatorOf(cow).Speed(), 1.0f / 1.6f);
    EXPECT_FLOAT_EQ(AnimatorOf(imposter).Speed(), 0.7f * 3.0f / 1.6f);
    const auto& draws = random->Draws();
    ASSERT_GE(draws.size(), 3u);
    // Compared as floats because 1.4 has no exact binary form and its float and double values
    // differ; 2.0 and 3.0 are exact and need no cast.
    EXPECT_FLOAT_EQ(static_cast<float>(draws[0].min), 1.4f);
    EXPECT_FLOAT_EQ(static_cast<float>(draws[0].max), 2.5f);
    EXPECT_FLOAT_EQ(static_cast<float>(draws[1].min), 0.8f);
    EXPECT_FLOAT_EQ(static_cast<float>(draws[1].max), 1.2f);
    EXPECT_EQ(draws[2].min, 2.0);
    EXPECT_EQ(draws[2].max, 3.0);
}

TEST_F(NpcTest, SetWalkSwitchesTheTriggersOnlyOnAChange) {
    Npc& npc = Walker(1, 1, {});
    Engine::Animator& a = AnimatorOf(npc);
    Frames(1, 0.0);
    // Both triggers are cleared by hand, so one found set below was set by the SetWalk call just
    // before it.
    a.ResetTrigger("Walking");
    a.ResetTrigger("Idle");
    npc.SetWalk(false);   // Already idle after its empty path
    EXPECT_FALSE(a.IsTriggerSet("Idle"));
    npc.SetWalk(true);
    EXPECT_TRUE(a.IsTriggerSet("Walking"));
    npc.SetWalk(false);
    EXPECT_FALSE(a.IsTriggerSet("Walking"));
    EXPECT_TRUE(a.IsTriggerSet("Idle"));
}

TEST_F(NpcTest, GlowAndShadowsFollowTheCharacter) {
    building.next = {MakeCharacter("builder", "human"), MakeCharacter("tabby", "cat"), MakeCharacter("red", "imposter")};
    Npc& human = controller->GenerateNpcInRandomPlaceWithTarget(1, 1, 1, Keldrin::Name::Intern("npc"), "");
    Npc& cat = controller->GenerateNpcInRandomPlaceWithTarget(2, 1, 1, Keldrin::Name::Intern("npc"), "");
    Npc& imposter = controller->GenerateNpcInRandomPlaceWithTarget(3, 1, 1, Keldrin::Name::Intern("npc"), "");
    // An imposter has a glow object too, but hidden, and keeps its shadows; the glowing kinds give
    // theirs up. The cat's glow is half as high.
    const struct { Npc* npc; bool glow; glm::vec3 scale; bool shadows; } cases[] = {
        {&human, true, {3, 3, 3}, false}, {&cat, true, {3, 1.5f, 3}, false}, {&imposter, false, {3, 3, 3}, true}};
    for (const auto& c : cases) {
        ASSERT_NE(c.npc->Glow(), nullptr);
        EXPECT_EQ(c.npc->Glow()->ActiveSelf(), c.glow);
        EXPECT_EQ(c.npc->Glow()->GetTransform().Parent(), &c.npc->GetTransform());
        EXPECT_EQ(c.npc->Glow()->GetTransform().LocalPosition(), glm::vec3(0.0f));
        EXPECT_EQ(c.npc->Glow()->GetTransform().LocalScale(), c.scale);
        for (const auto* r : c.npc->Renderers()) {
            EXPECT_EQ(r->CastShadows(), c.shadows);
            EXPECT_EQ(r->ReceiveShadows(), c.shadows);
        }
    }
    // Placed again as a plain figure: the glow goes, the shadows come back.
    Engine::GameObject* glow = human.Glow();
    // Without a character the glow is hidden, not destroyed, so the pointer saved above stays
    // usable.
    human.SetCharacter(std::nullopt);
    EXPECT_FALSE(glow->ActiveSelf());
    for (const auto* r : human.Renderers()) EXPECT_TRUE(r->CastShadows());
    // A character without Info still counts as one and brings the glow back.
    human.SetCharacter(Keldrin::Character{});
    EXPECT_EQ(human.Glow(), glow) << "made once";
    EXPECT_TRUE(glow->ActiveSelf());
}

TEST_F(NpcTest, AnImpostersHatHidesUnderALowCeiling) {
    // A height of 3 makes the ceiling low enough to matter; with 4, further down, the hat is left
    // alone.
    floor->Size = {10, 3, 10};
    building.next = {MakeCharacter("red", "imposter")};
    Npc& imposter = controller->GenerateNpcInRandomPlaceWithTarget(4, 1, 4, Keldrin::Name::Intern("npc"), "");
    ASSERT_NE(imposter.ImposterHat(), nullptr);
    Keldrin::MeshBlock kind;
    // A block at height 4 over the figure's square is the ceiling. It points at a local, so the
    // cell must be cleared before the test ends, as the sequence outlives it.
    sequence->Cubes(4, 4, 4).Block = &kind;
    imposter.GetTransform().SetPosition({4.2f, 1.0f, 3.6f});   // Square (4, 4)
    imposter.CheckImposterHat();
    EXPECT_FALSE(imposter.ImposterHat()->GetGameObject().ActiveSelf());
    sequence->Cubes(4, 4, 4).Block = nullptr;
    imposter.CheckImposterHat();   // Same square: not looked at again
    EXPECT_FALSE(imposter.ImposterHat()->GetGameObject().ActiveSelf());
    // No block hangs over square (5, 4), and the change of square makes the check look again.
    imposter.GetTransform().SetPosition({5.0f, 1.0f, 4.0f});
    imposter.CheckImposterHat();
    EXPECT_TRUE(imposter.ImposterHat()->GetGameObject().ActiveSelf());
    // Off the grid there is no ceiling; on a taller floor the hat stays as it is.
    imposter.GetTransform().SetPosition({-3.0f, 1.0f, 40.0f});
    imposter.CheckImposterHat();
    EXPECT_TRUE(imposter.ImposterHat()->GetGameObject().ActiveSelf());
    floor->Size = {10, 4, 10};
    sequence->Cubes(6, 4, 6).Block = &kind;
    imposter.GetTransform().SetPosition({6.0f, 1.0f, 6.0f});
    imposter.CheckImposterHat();
    EXPECT_TRUE(imposter.ImposterHat()->GetGameObject().ActiveSelf());
    sequence->Cubes(6, 4, 6).Block = nullptr;
    // Reset shows it again.
    imposter.ImposterHat()->GetGameObject().SetActive(false);
    imposter.Reset();
    EXPECT_TRUE(imposter.ImposterHat()->GetGameObject().ActiveSelf());
}

TEST(FigurePoses, AWalkAtPlaybackOneCarriesTheBodyAtItsWalkingSpeed) {
    // A stance leg sweeps 2 a in half a cycle: its foot moves 2 L sin a while the body moves 1.6 T / 2.
    const struct { const char* kind; float period; float leg; float degrees; } cases[] = {
        {"Human", 0.75f, 0.66f, 27.04f}, {"Cat", 0.3f, 0.22f, 33.05f}, {"Cow", 0.6f, 0.45f, 32.23f}, {"Imposter", 0.45f, 0.3f, 36.87f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const Keldrin::Gait g = Keldrin::GaitOf(c.kind);
        EXPECT_FLOAT_EQ(g.Period, c.period);
        EXPECT_FLOAT_EQ(g.LegLength, c.leg);
        EXPECT_NEAR(g.SwingDegrees(), c.degrees, 0.01f);
        const float stride = 2.0f * g.LegLength * std::sin(glm::radians(g.SwingDegrees()));
        // For the imposter the stride is 2 * 0.3 * 0.6 = 0.36 units in 0.225 seconds, which is 1.6
        // a second.
        EXPECT_NEAR(stride / (g.Period / 2.0f), 1.6f, 1e-4f);
        // A quarter cycle in, the legs are at their widest, opposite each other, arms against them.
        const Keldrin::LimbAngles a = Keldrin::FigureLimbPose(c.kind, "Walking", g.Period / 4.0f);
        EXPECT_NEAR(a.LegL, c.degrees, 0.01f);
        EXPECT_NEAR(a.LegR, -c.degrees, 0.01f);
        EXPECT_LT(a.ArmL, 0.0f);
        const Keldrin::LimbAngles idle = Keldrin::FigureLimbPose(c.kind, "Idle", g.Period / 4.0f);
        EXPECT_EQ(idle.LegL, 0.0f);
    }
}

TEST_F(NpcTest, TheLimbsSwingWhileWalking) {
    Npc& npc = Walker(1, 1, {{1.0f, 1.0f}, {8.0f, 1.0f}});
    npc.OnTheGround();
    // Three frames are 0.15 seconds, at most about 0.23 of the 0.75 second cycle at the fastest
    // human playback, so the leg has not yet swung back through zero at the half cycle.
    Frames(3, 0.05);
    Engine::Transform* leg = npc.GetTransform().Find("LegL");
    ASSERT_NE(leg, nullptr);
    EXPECT_GT(std::abs(glm::angle(leg->LocalRotation())), 0.01f);
    npc.SetWalk(false);
    // One frame after the stop is enough: the idle pose puts the leg straight back to rest.
    Frames(1, 0.05);
    EXPECT_NEAR(glm::angle(leg->LocalRotation()), 0.0f, 1e-4f);
}

} // namespace
