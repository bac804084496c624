/*
 * Exercises the pool over both whole objects and single components. In normal mode an instance
 * counts as free while its object is inactive, so the caller claims it by activating it and gives
 * it back by deactivating it. Fast mode ignores that state and walks the list by index until it is
 * turned off. The last test covers what a hand-out does to handles taken earlier.
 */
#include "core/Pool.h"

#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

// Gives the component pool a type to hand out; the tests tell instances apart by address, not by
// id.
class Cube : public Engine::Component {
public:
    int id = 0;
};

// Builds the inactive origin that pools copy and the parent that holds the copies, anew for each
// test.
class PoolTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        origin = &Engine::GameObject::Create("Cube");
        origin->AddComponent<Cube>();
        origin->SetActive(false);
        parent = &Engine::GameObject::Create("Blocks");
    }
    Engine::GameObject* origin = nullptr;
    Engine::GameObject* parent = nullptr;
};

TEST_F(PoolTest, HandsOutInactiveInstancesAndGrowsWhenAllAreInUse) {
    Keldrin::Pool<> pool(*origin, parent->GetTransform(), nullptr);
    pool.PrepopulateBlockPool(2);
    ASSERT_EQ(pool.AsList().size(), 2u);
    EXPECT_FALSE(pool.AsList()[0]->ActiveSelf());
    EXPECT_EQ(pool.AsList()[0]->Parent(), parent);

    Engine::GameObject& a = pool.GetCubeFromPool();
    EXPECT_EQ(&a, pool.AsList()[0]);
    // Returned unchanged: until the caller activates it, the same instance comes back.
    EXPECT_EQ(&pool.GetCubeFromPool(), &a);
    // Activation is what claims the instance; without it the next call would return a again.
    a.SetActive(true);
    Engine::GameObject& b = pool.GetCubeFromPool();
    EXPECT_EQ(&b, pool.AsList()[1]);
    b.SetActive(true);
    // All in use: every hand-out grows the pool by one.
    Engine::GameObject& c = pool.GetCubeFromPool();
    EXPECT_EQ(pool.AsList().size(), 3u);
    EXPECT_FALSE(c.ActiveSelf());
    c.SetActive(true);
    // c is active by now, so this call finds nothing free either and the list goes from 3 to 4.
    pool.GetCubeFromPool().SetActive(true);
    EXPECT_EQ(pool.AsList().size(), 4u);
}

TEST_F(PoolTest, SearchesFromTheLastIndexThenFromTheStart) {
    Keldrin::Pool<> pool(*origin, parent->GetTransform(), nullptr);
    pool.PrepopulateBlockPool(4);
    // Activating each result pushes the search on, so indices 0 to 3 come out in turn and the last
    // index ends at 3.
    for (int i = 0; i < 4; ++i) {
        pool.GetCubeFromPool().SetActive(true);
    }
    auto& list = pool.AsList();
    // Last handed out is index 3; freeing 1 makes the search wrap to the start and find it.
    list[1]->SetActive(false);
    EXPECT_EQ(&pool.GetCubeFromPool(), list[1]);
    list[1]->SetActive(true);
    list[0]->SetActive(false);
    list[2]->SetActive(false);
    // From index 1 on: 2 comes before 0.
    EXPECT_EQ(&pool.GetCubeFromPool(), list[2]);
    // Instances 1 and 3 are still active here, so the loop below has something to prove.
    pool.HideAll();
    for (auto* o : pool) {
        EXPECT_FALSE(o->ActiveSelf());
    }
}

TEST_F(PoolTest, PoolWithoutParentMakesItsOwnContainer) {
    Keldrin::Pool<> pool(*origin, nullptr);
    EXPECT_EQ(pool.Container->GetGameObject().Name(), "Pool");
    // The container made by the pool is a root object, and new instances go under it.
    EXPECT_EQ(pool.Container->GetGameObject().Parent(), nullptr);
    EXPECT_EQ(pool.GetCubeFromPool().Parent(), &pool.Container->GetGameObject());
    // A count of zero is refused with an exception, not treated as nothing to do.
    EXPECT_THROW(pool.PrepopulateBlockPool(0), std::invalid_argument);
}

TEST_F(PoolTest, ComponentPoolHandsOutComponents) {
    Cube& cube = *origin->GetComponent<Cube>();
    // This constructor takes a count and fills the pool at once, so no PrepopulateBlockPool call
    // is needed.
    Keldrin::Pool<Cube> pool(cube, parent->GetTransform(), 3, nullptr);
    ASSERT_EQ(pool.AsList().size(), 3u);
    Cube& first = pool.GetCubeFromPool();
    EXPECT_EQ(&first, pool.AsList()[0]);
    // The origin serves only as the pattern: it is not handed out as the first instance.
    EXPECT_NE(&first, &cube);
    first.GetGameObject().SetActive(true);
    EXPECT_EQ(&pool.GetCubeFromPool(), pool.AsList()[1]);
}

TEST_F(PoolTest, FastModeHandsOutInIndexOrderAndHidesTheRestWhenTurnedOff) {
    Cube& cube = *origin->GetComponent<Cube>();
    Keldrin::Pool<Cube> pool(cube, parent->GetTransform(), 5, nullptr);
    // With all five active, a normal search would find nothing free and grow the pool; fast mode
    // must reuse them.
    for (Cube* c : pool.AsList()) {
        c->GetGameObject().SetActive(true);
    }
    pool.TurnFast(true);
    for (size_t i = 0; i < 3; ++i) {
        // Active or not, the next index comes out.
        EXPECT_EQ(&pool.GetCubeFromPool(), pool.AsList()[i]);
    }
    // Leaving fast mode hides what this pass did not reach: three were handed out, so 0 to 2 stay
    // active while 3 and 4 are hidden.
    pool.TurnFast(false);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(pool.AsList()[i]->GetGameObject().ActiveSelf(), i < 3) << i;
    }
}

TEST_F(PoolTest, FastModePastTheEndMakesInstancesAtThatIndex) {
    Cube& cube = *origin->GetComponent<Cube>();
    Keldrin::Pool<Cube> pool(cube, parent->GetTransform(), 1, nullptr);
    pool.TurnFast(true);
    EXPECT_EQ(&pool.GetCubeFromPool(), pool.AsList()[0]);
    // The only instance went out in the call before, so index 1 does not exist yet and is created
    // on demand.
    Cube& made = pool.GetCubeFromPool();
    ASSERT_EQ(pool.AsList().size(), 2u);
    EXPECT_EQ(&made, pool.AsList()[1]);
    // The pass again: the same instances in the same order.
    pool.TurnFast(false);
    // Turning fast mode on again restarts the walk at index 0, and the instance added in the first
    // pass is now part of it.
    pool.TurnFast(true);
    EXPECT_EQ(&pool.GetCubeFromPool(), pool.AsList()[0]);
    EXPECT_EQ(&pool.GetCubeFromPool(), pool.AsList()[1]);
    pool.TurnFast(false);
}

} // namespace

namespace {

// Stateless component, there so that the same handle rule can be checked on a component pool.
class Marker : public Engine::Component {};

class PoolHandleTest : public TestSupport::EngineFixture {};

// An object given back and handed out again is another object to whoever kept a handle to it.
TEST_F(PoolHandleTest, HandOutMakesHandlesToTheInstanceStale) {
    Engine::GameObject& origin = Engine::GameObject::Create("Cube");
    origin.AddComponent<Marker>();
    Engine::GameObject& parent = Engine::GameObject::Create("Blocks");

    Keldrin::Pool<> objects(origin, parent.GetTransform(), nullptr);
    Engine::GameObject& a = objects.GetCubeFromPool();
    a.SetActive(true);
    Engine::ObjectHandle kept = Engine::ObjectHandle::Of(a);
    a.SetActive(false);
    EXPECT_EQ(kept.Get(), &a);                       // Hidden, not yet reused
    // This hand-out, not the SetActive(false) before it, is what ends the old handle. The address
    // stays the same, so a raw pointer could not show the reuse, while a handle taken afterwards
    // resolves again.
    ASSERT_EQ(&objects.GetCubeFromPool(), &a);
    EXPECT_EQ(kept.Get(), nullptr);
    EXPECT_EQ(Engine::ObjectHandle::Of(a).Get(), &a);

    Keldrin::Pool<Marker> markers(*origin.GetComponent<Marker>(), parent.GetTransform(), 1, nullptr);
    Marker& m = markers.GetCubeFromPool();
    Engine::ObjectHandle keptMarker = Engine::ObjectHandle::Of(m.GetGameObject());
    ASSERT_EQ(&markers.GetCubeFromPool(), &m);       // Still inactive: the same instance again
    EXPECT_EQ(keptMarker.Get(), nullptr);
}

} // namespace
