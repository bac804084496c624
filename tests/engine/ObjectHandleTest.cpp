/*
 * Checks that a handle finds its object only as long as the object is in the same service. A
 * handle goes stale when its object is reissued or destroyed, and it stays stale when its slot is
 * used again. The generation stored with the handle is what tells an old handle from a new one, so
 * the tests compare handles taken before and after each such event.
 */
#include "engine/ObjectHandle.h"

#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using Engine::GameObject;
using Engine::ObjectHandle;

class ObjectHandleTest : public TestSupport::EngineFixture {};

TEST_F(ObjectHandleTest, EmptyHandleResolvesToNothing) {
    ObjectHandle none;
    EXPECT_TRUE(none.IsEmpty());
    EXPECT_EQ(none.Get(), nullptr);
    EXPECT_FALSE(none.IsAlive());
    EXPECT_EQ(none, ObjectHandle());
}

TEST_F(ObjectHandleTest, ResolvesToItsObjectAndCopiesByValue) {
    GameObject& a = GameObject::Create("a");
    GameObject& b = GameObject::Create("b");
    ObjectHandle ha = ObjectHandle::Of(a);
    ObjectHandle copy = ha;
    EXPECT_EQ(copy.Get(), &a);
    EXPECT_EQ(ObjectHandle::Of(a), ha);              // Taken twice, the same handle
    EXPECT_NE(ObjectHandle::Of(b), ha);
    EXPECT_EQ(ObjectHandle::Of(b).Get(), &b);
    // Hiding is not leaving service: only a pool's new hand-out is.
    a.SetActive(false);
    EXPECT_EQ(ha.Get(), &a);
}

TEST_F(ObjectHandleTest, ReissueMakesEarlierHandlesStale) {
    GameObject& a = GameObject::Create("a");
    ObjectHandle first = ObjectHandle::Of(a);
    // The object itself lives on. Only the handles taken so far stop resolving, and the next one
    // carries a generation higher by one.
    ObjectHandle::Reissue(a);
    EXPECT_EQ(first.Get(), nullptr);
    ObjectHandle second = ObjectHandle::Of(a);
    EXPECT_EQ(second.Get(), &a);
    EXPECT_EQ(second.Generation(), first.Generation() + 1);
    EXPECT_NE(first, second);
}

TEST_F(ObjectHandleTest, ReissueBeforeAnyHandleLeavesLaterHandlesValid) {
    GameObject& a = GameObject::Create("a");
    // No handle exists yet that could go stale. The call must still leave the object in a state
    // from which a valid handle can be taken.
    ObjectHandle::Reissue(a);
    ObjectHandle h = ObjectHandle::Of(a);
    EXPECT_EQ(h.Get(), &a);
}

TEST_F(ObjectHandleTest, DestroyedObjectIsStaleAtOnceAndAfterItsMemoryIsGone) {
    GameObject& parent = GameObject::Create("parent");
    GameObject& child = GameObject::Create("child", &parent);
    ObjectHandle hp = ObjectHandle::Of(parent);
    ObjectHandle hc = ObjectHandle::Of(child);
    GameObject::Destroy(parent);
    EXPECT_EQ(hp.Get(), nullptr);
    EXPECT_EQ(hc.Get(), nullptr);                   // Children go with their parent
    // No new handle can be taken from a destroyed object. The reference is still usable here
    // because the memory is freed by the flush below.
    EXPECT_TRUE(ObjectHandle::Of(parent).IsEmpty());
    Engine::SceneManager::FlushDestroyed();
    // The objects are gone now, so this lookup must reach its answer without touching them.
    EXPECT_EQ(hp.Get(), nullptr);
    EXPECT_EQ(hc.Get(), nullptr);
}

TEST_F(ObjectHandleTest, ReusedSlotDoesNotReviveAnOldHandle) {
    GameObject& a = GameObject::Create("a");
    ObjectHandle old = ObjectHandle::Of(a);
    GameObject::Destroy(a);
    // The flush frees the object and its slot, so that b can take the slot over.
    Engine::SceneManager::FlushDestroyed();
    // The next object to take a handle gets the freed slot, in a newer generation.
    GameObject& b = GameObject::Create("b");
    ObjectHandle fresh = ObjectHandle::Of(b);
    EXPECT_EQ(fresh.Get(), &b);
    // Without the newer generation the old handle would now resolve to b, an unrelated object.
    EXPECT_EQ(old.Get(), nullptr);
    EXPECT_NE(old, fresh);
}

} // namespace
