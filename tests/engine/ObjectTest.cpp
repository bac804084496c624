/*
 * Checks the life of game objects and components: when each hook runs, in which order, and what
 * happens when objects are created, moved, switched off or destroyed in the middle of a frame.
 * Small component classes write "tag.Hook" entries to a list through g_events, the fixture runs
 * whole frames, and the tests compare the list with the exact sequence. Many tests clear the list
 * after setup, so that it holds just the part in question. Others cover transforms, cloning and
 * scene loading.
 */
#include "engine/Object.h"

#include "support/EngineFixture.h"

#include <glm/gtc/epsilon.hpp>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

// Set by the fixture to the running test's list. The hooks write through it unchecked, so it has
// to be valid whenever a component might get one.
std::vector<std::string>* g_events = nullptr;

// Names itself in the events it records.
class Tagged : public Engine::Component {
public:
    explicit Tagged(std::string tag) : _tag(std::move(tag)) {}
    std::string _tag;
};

class Recorder : public Tagged {
public:
    explicit Recorder(std::string tag = "r") : Tagged(std::move(tag)) {}

protected:
    void Awake() override { g_events->push_back(_tag + ".Awake"); }
    void OnEnable() override { g_events->push_back(_tag + ".OnEnable"); }
    void OnDisable() override { g_events->push_back(_tag + ".OnDisable"); }
    void Start() override { g_events->push_back(_tag + ".Start"); }
    void Update() override { g_events->push_back(_tag + ".Update"); }
    void LateUpdate() override { g_events->push_back(_tag + ".LateUpdate"); }
    void OnDestroy() override { g_events->push_back(_tag + ".OnDestroy"); }
};

// Creates another component from its own Awake: that one must still get its hooks in order.
class Spawner : public Engine::Component {
protected:
    void Awake() override {
        g_events->push_back("spawner.Awake");
        // Runs while this component's own Awake is still in progress, so the new component is
        // created in the middle of a pass over hooks.
        GetGameObject().AddComponent<Recorder>("child");
    }
};

class ObjectTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        g_events = &events;
    }
    void TearDown() override {
        // The base is torn down first, while g_events still points to the list. A hook that runs
        // during that teardown would otherwise write through a null pointer.
        EngineFixture::TearDown();
        g_events = nullptr;
    }
    std::vector<std::string> events;
};

TEST_F(ObjectTest, HooksRunInTheirOrderAcrossFrames) {
    auto& o = Engine::GameObject::Create("a");
    o.AddComponent<Recorder>("a");
    Frames(2);
    Engine::GameObject::Destroy(o);
    // Awake, OnEnable and Start appear once, the two updates once per frame. No frame follows
    // Destroy, so OnDisable and OnDestroy must have run inside that call.
    EXPECT_EQ(events, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate",
                                                "a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(ObjectTest, DeferAwakeHoldsHooksUntilTheOutermostEnds) {
    {
        Engine::DeferAwake outer;
        auto& o = Engine::GameObject::Create("a");
        o.AddComponent<Recorder>("a");
        {
            // The end of the inner scope must not release the hooks. "injected" is logged after it
            // and still comes before Awake, which leaves room to hand a component what it needs
            // first.
            Engine::DeferAwake inner;
        }
        events.push_back("injected");
    }
    EXPECT_EQ(events, (std::vector<std::string>{"injected", "a.Awake", "a.OnEnable"}));
}

TEST_F(ObjectTest, ComponentCreatedInAwakeGetsItsOwnHooks) {
    auto& o = Engine::GameObject::Create("a");
    o.AddComponent<Spawner>();
    Frames(1);
    // The child is awake and enabled before the first frame and then starts and updates like any
    // other component.
    EXPECT_EQ(events, (std::vector<std::string>{"spawner.Awake", "child.Awake", "child.OnEnable", "child.Start",
                                                "child.Update", "child.LateUpdate"}));
}

TEST_F(ObjectTest, InactiveParentDelaysAwakeUntilActivated) {
    auto& parent = Engine::GameObject::Create("p");
    parent.SetActive(false);
    auto& child = Engine::GameObject::Create("c", &parent);
    child.AddComponent<Recorder>("c");
    // Even Awake waits for the first activation, not just OnEnable.
    EXPECT_TRUE(events.empty());
    // The child's own flag stays true. It is inactive through its parent, which the next line
    // tells apart.
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy());
    parent.SetActive(true);
    parent.SetActive(false);
    // Activating the parent wakes and enables the child in one go, and switching it off again only
    // disables it.
    EXPECT_EQ(events, (std::vector<std::string>{"c.Awake", "c.OnEnable", "c.OnDisable"}));
}

TEST_F(ObjectTest, DestroyDetachesAtOnce) {
    auto& parent = Engine::GameObject::Create("p");
    auto& child = Engine::GameObject::Create("c", &parent);
    Engine::GameObject::Destroy(child);
    EXPECT_TRUE(parent.Children().empty());
    EXPECT_TRUE(child.IsDestroyed());
    // Runs a frame with the destroyed child still waiting to be freed.
    Frames(1);
}

TEST_F(ObjectTest, DestroyInsideUpdateIsSafe) {
    struct Killer : Engine::Component {
        Engine::GameObject* victim = nullptr;
        void Update() override {
            if (victim) {
                Engine::GameObject::Destroy(*victim);
                // The pointer is dropped after use, because b is freed before the second frame
                // would read it again.
                victim = nullptr;
            }
        }
    };
    auto& a = Engine::GameObject::Create("a");
    auto& b = Engine::GameObject::Create("b");
    // The killer is added before the recorder, so at equal execution order its Update runs first.
    a.AddComponent<Killer>().victim = &b;
    b.AddComponent<Recorder>("b");
    Frames(2);
    // b started in the first frame but was destroyed before its Update.
    EXPECT_EQ(events, (std::vector<std::string>{"b.Awake", "b.OnEnable", "b.Start", "b.OnDisable", "b.OnDestroy"}));
}

TEST_F(ObjectTest, SetLayerRecursivelyReachesEveryDescendantAndNothingAbove) {
    auto& parent = Engine::GameObject::Create("parent");
    auto& chest = Engine::GameObject::Create("chest", &parent);
    auto& lid = Engine::GameObject::Create("lid", &chest);
    auto& inner = Engine::GameObject::Create("inner", &lid);
    chest.SetLayerRecursively(Engine::Layers::Teacher);
    // The parent above the starting object keeps its layer. The change goes down three levels and
    // never up.
    EXPECT_EQ(parent.Layer(), Engine::Layers::Default);
    for (auto* o : {&chest, &lid, &inner}) {
        EXPECT_EQ(o->Layer(), Engine::Layers::Teacher) << o->Name();
    }
    EXPECT_EQ(Engine::Layers::FromName("Teacher"), 12);
    EXPECT_EQ(Engine::Layers::ToName(12), "Teacher");
}

TEST_F(ObjectTest, InstantiateClonesComponentsAndChildren) {
    auto& original = Engine::GameObject::Create("template");
    original.SetLayer(Engine::Layers::BonusChest);
    original.GetTransform().SetLocalPosition({1, 2, 3});
    original.AddComponent<Recorder>("t");
    Engine::GameObject::Create("child", &original).AddComponent<Recorder>("tc");
    // Drops the hooks of the originals, so that what follows comes from the clones.
    events.clear();
    auto& copy = Engine::GameObject::Instantiate(original);
    ASSERT_EQ(copy.Children().size(), 1u);
    EXPECT_EQ(copy.Layer(), Engine::Layers::BonusChest);
    EXPECT_EQ(copy.GetTransform().LocalPosition(), glm::vec3(1, 2, 3));
    ASSERT_NE(copy.GetComponent<Recorder>(), nullptr);
    EXPECT_NE(copy.GetComponent<Recorder>(), original.GetComponent<Recorder>());
    // The clones carry the tags of their originals, so the tag was copied too, and parent hooks
    // come before child hooks.
    EXPECT_EQ(events, (std::vector<std::string>{"t.Awake", "t.OnEnable", "tc.Awake", "tc.OnEnable"}));
}

TEST_F(ObjectTest, ReparentingKeepsTheWorldPose) {
    auto& parent = Engine::GameObject::Create("p");
    parent.GetTransform().SetPosition({10, 0, 0});
    parent.GetTransform().SetLocalEulerAngles({0, 90, 0});
    auto& child = Engine::GameObject::Create("c");
    child.GetTransform().SetPosition({10, 0, 5});
    child.SetParent(&parent);
    EXPECT_TRUE(glm::all(glm::epsilonEqual(child.GetTransform().Position(), glm::vec3(10, 0, 5), 1e-4f)));
    // The child lies 5 ahead of the parent in world space. The parent is turned by 90 degrees,
    // which takes forward to right, so undoing the turn takes (0, 0, 5) to (-5, 0, 0).
    EXPECT_TRUE(glm::all(glm::epsilonEqual(child.GetTransform().LocalPosition(), glm::vec3(-5, 0, 0), 1e-4f)));
    // With false the local position is kept in place of the world pose, so the local (-5, 0, 0)
    // becomes the world position.
    child.SetParent(nullptr, false);
    EXPECT_TRUE(glm::all(glm::epsilonEqual(child.GetTransform().Position(), glm::vec3(-5, 0, 0), 1e-4f)));
}

TEST_F(ObjectTest, YawOfNinetyTurnsForwardIntoRight) {
    auto& o = Engine::GameObject::Create("o");
    o.GetTransform().SetEulerAngles({0, 90, 0});
    EXPECT_TRUE(glm::all(glm::epsilonEqual(o.GetTransform().Forward(), glm::vec3(1, 0, 0), 1e-5f)));
    o.GetTransform().SetEulerAngles({30, 45, 10});
    // Three different angles would show a wrong rotation order, which a turn about a single axis
    // could not.
    EXPECT_TRUE(glm::all(glm::epsilonEqual(o.GetTransform().EulerAngles(), glm::vec3(30, 45, 10), 1e-3f)));
    o.GetTransform().SetPosition({0, 0, 0});
    // Looking straight back is a half turn, where the new direction is exactly opposite to the
    // default one.
    o.GetTransform().LookAt({0, 0, -5});
    EXPECT_TRUE(glm::all(glm::epsilonEqual(o.GetTransform().Forward(), glm::vec3(0, 0, -1), 1e-5f)));
}

TEST_F(ObjectTest, SiblingOrderAndFind) {
    auto& root = Engine::GameObject::Create("root");
    auto& a = Engine::GameObject::Create("a", &root);
    auto& b = Engine::GameObject::Create("b", &root);
    Engine::GameObject::Create("deep", &b);
    b.GetTransform().SetAsFirstSibling();
    EXPECT_EQ(root.Children().front(), &b);
    // Moving b to the front pushes a from index 0 to 1.
    EXPECT_EQ(a.GetTransform().SiblingIndex(), 1);
    // The transform's search starts below root, so its path leaves out the root name. The global
    // search includes it.
    EXPECT_NE(root.GetTransform().Find("b/deep"), nullptr);
    EXPECT_NE(Engine::GameObject::Find("root/b/deep"), nullptr);
    EXPECT_EQ(Engine::GameObject::Find("nothing"), nullptr);
}

TEST_F(ObjectTest, SceneLoadKeepsThePersistentRootAndRunsBuildListenersFirst) {
    struct Scope : Engine::Component, Engine::SceneBuildListener {
        void OnSceneBuilt(Engine::Scene&) override { g_events->push_back("scope.built"); }
    };
    Engine::SceneManager::RegisterScene(0, "Startup", [](Engine::Scene&) {
        auto& keeper = Engine::GameObject::Create("keeper");
        // Takes keeper out of the scene's fate: it must survive the next load, while temp goes.
        Engine::GameObject::DontDestroyOnLoad(keeper);
        Engine::GameObject::Create("temp");
    });
    Engine::SceneManager::RegisterScene(1, "Game", [](Engine::Scene&) {
        auto& o = Engine::GameObject::Create("game");
        o.AddComponent<Recorder>("g");
        o.AddComponent<Scope>();
    });
    Engine::SceneManager::LoadScene(0);
    auto op = Engine::SceneManager::LoadSceneAsync(1);
    // An asynchronous load has not finished when the call returns. The next frame completes it.
    EXPECT_FALSE(op->IsDone());
    Frames(1);
    ASSERT_TRUE(op->IsDone());
    EXPECT_EQ(op->LoadedScene()->Name(), "Game");
    EXPECT_NE(Engine::GameObject::Find("keeper"), nullptr);
    EXPECT_EQ(Engine::GameObject::Find("temp"), nullptr);
    ASSERT_GE(events.size(), 3u);
    // The recorder was added before the scope, yet the scope's listener runs first. Components in
    // a built scene therefore wake after the listeners have done their work.
    EXPECT_EQ(events[0], "scope.built");
    EXPECT_EQ(events[1], "g.Awake");
}

TEST_F(ObjectTest, ExecutionOrderSortsUpdates) {
    auto& a = Engine::GameObject::Create("a");
    // Added first but ordered last, so creation order alone would give the wrong result.
    a.AddComponent<Recorder>("late").SetExecutionOrder(10);
    a.AddComponent<Recorder>("early");
    Frames(1);
    // Keeps only the Update entries. The search is case-sensitive: "late.LateUpdate" is dropped
    // for its "Late", while "late.Update" stays.
    events.erase(std::remove_if(events.begin(), events.end(),
                                [](const std::string& e) { return e.find("Update") == std::string::npos || e.find("Late") != std::string::npos; }),
                 events.end());
    EXPECT_EQ(events, (std::vector<std::string>{"early.Update", "late.Update"}));
}

} // namespace

// What a frame visits: Update and LateUpdate only where a class overrides them, active in the
// hierarchy kept on each object.
namespace {

// No per-frame hooks: it starts and is destroyed like any other, and a frame passes it by.
class Quiet : public Tagged {
public:
    explicit Quiet(std::string tag) : Tagged(std::move(tag)) {}

protected:
    void Start() override { g_events->push_back(_tag + ".Start"); }
    void OnDisable() override { g_events->push_back(_tag + ".OnDisable"); }
    void OnDestroy() override { g_events->push_back(_tag + ".OnDestroy"); }
};

class LateOnly : public Tagged {
public:
    // Records no Update, so it has to be missing from that pass and present in the later one.
    explicit LateOnly(std::string tag) : Tagged(std::move(tag)) {}

protected:
    void Start() override { g_events->push_back(_tag + ".Start"); }
    void LateUpdate() override { g_events->push_back(_tag + ".LateUpdate"); }
};

// However a class declares its override, the frame finds it.
class PublicTick : public Engine::Component {
public:
    void Update() override { g_events->push_back("public.Update"); }
};
class ProtectedTick : public Engine::Component {
protected:
    void Update() override { g_events->push_back(_name + ".Update"); }
    // Read when Update runs, so the name set by a derived constructor is the one logged.
    std::string _name = "protected";
};
class InheritedTick : public ProtectedTick {
public:
    // Overrides nothing itself. Its Update is inherited, so looking only at the class's own
    // declarations would miss it.
    InheritedTick() { _name = "inherited"; }
};
class PrivateTick : public Engine::Component {
    // Private by default in a class. The virtual call from the base still reaches it, but the
    // method could not be named from outside.
    void Update() override { g_events->push_back("private.Update"); }
};
class FinalTick final : public Engine::Component {
    void LateUpdate() override { g_events->push_back("final.LateUpdate"); }
};

TEST_F(ObjectTest, OverridesAreFoundHoweverTheyAreDeclared) {
    auto& o = Engine::GameObject::Create("o");
    o.AddComponent<PublicTick>();
    o.AddComponent<ProtectedTick>();
    o.AddComponent<InheritedTick>();
    o.AddComponent<PrivateTick>();
    o.AddComponent<FinalTick>();
    Frames(1);
    // The updates come in the order of adding. FinalTick is last because LateUpdate follows after
    // all updates, not because it was added last.
    EXPECT_EQ(events, (std::vector<std::string>{"public.Update", "protected.Update", "inherited.Update",
                                                "private.Update", "final.LateUpdate"}));
}

TEST_F(ObjectTest, ExecutionOrderHoldsAcrossComponentsWithAndWithoutHooks) {
    auto& o = Engine::GameObject::Create("o");
    auto& a = o.AddComponent<Recorder>("a");
    o.AddComponent<Quiet>("b").SetExecutionOrder(-5);
    o.AddComponent<Recorder>("c").SetExecutionOrder(-5);
    o.AddComponent<Quiet>("d");
    o.AddComponent<Recorder>("e").SetExecutionOrder(10);
    o.AddComponent<LateOnly>("f").SetExecutionOrder(-10);
    // Awake and OnEnable ran as the components were added and are not of interest here.
    events.clear();
    Frames(1);
    // Orders f -10, b c -5, a d 0, e 10; ties in creation order; only the hooks each class has.
    EXPECT_EQ(events, (std::vector<std::string>{"f.Start", "b.Start", "c.Start", "a.Start", "d.Start", "e.Start",
                                                "c.Update", "a.Update", "e.Update",
                                                "f.LateUpdate", "c.LateUpdate", "a.LateUpdate", "e.LateUpdate"}));
    events.clear();
    // Changing the order after the start must re-sort both passes: a moves from behind c to the
    // front of the updates, and ahead of f at -10 in the late ones.
    a.SetExecutionOrder(-20);
    Frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"a.Update", "c.Update", "e.Update",
                                                "a.LateUpdate", "f.LateUpdate", "c.LateUpdate", "e.LateUpdate"}));
}

TEST_F(ObjectTest, ComponentWithoutHooksStillStartsOnceEnabled) {
    auto& o = Engine::GameObject::Create("o");
    auto& q = o.AddComponent<Quiet>("q");
    // The component was enabled when it was added, so this logs OnDisable although Start has not
    // run yet.
    q.SetEnabled(false);
    Frames(1);
    EXPECT_FALSE(q.HasStarted());
    q.SetEnabled(true);
    // Two frames, so that a second Start would show up in the list.
    Frames(2);
    EXPECT_TRUE(q.HasStarted());
    EXPECT_EQ(events, (std::vector<std::string>{"q.OnDisable", "q.Start"}));
}

TEST_F(ObjectTest, ComponentAddedDuringUpdateStartsInTheNextFrame) {
    struct Adder : Engine::Component {
        bool added = false;
        void Update() override {
            g_events->push_back("adder.Update");
            if (!added) {
                // Set before adding, so the second frame does not add another recorder.
                added = true;
                GetGameObject().AddComponent<Recorder>("added");
            }
        }
    };
    auto& o = Engine::GameObject::Create("o");
    o.AddComponent<Adder>();
    o.AddComponent<Recorder>("r");
    events.clear();
    Frames(2);
    // The new component wakes inside the adder's Update, but Start and both updates wait for the
    // next frame. The first frame must also go on to r, even if the list of components grew
    // meanwhile.
    EXPECT_EQ(events, (std::vector<std::string>{"r.Start", "adder.Update", "added.Awake", "added.OnEnable", "r.Update",
                                                "r.LateUpdate",
                                                "added.Start", "adder.Update", "r.Update", "added.Update",
                                                "r.LateUpdate", "added.LateUpdate"}));
}

TEST_F(ObjectTest, ComponentsDestroyedDuringAnUpdateMissTheRestOfTheFrame) {
    struct Killer : Engine::Component {
        std::vector<Engine::Component*> victims;
        void Update() override {
            for (Engine::Component* v : victims) {
                Engine::GameObject::Destroy(*v);
            }
            // The victims are freed before the next frame, so the pointers must not be used again.
            victims.clear();
        }
    };
    auto& o = Engine::GameObject::Create("o");
    auto& before = o.AddComponent<Recorder>("before");
    auto& killer = o.AddComponent<Killer>();
    auto& after = o.AddComponent<Recorder>("after");
    auto& quiet = o.AddComponent<Quiet>("quiet");
    o.AddComponent<Recorder>("kept");
    // The three cover different cases: one already updated in this frame, one still to come, and
    // one that the update pass does not visit.
    killer.victims = {&before, &after, &quiet};
    events.clear();
    Frames(2);
    // "before" keeps its one Update but gets no LateUpdate, and "after" gets neither. All three
    // had started, since every Start precedes the first Update.
    EXPECT_EQ(events, (std::vector<std::string>{"before.Start", "after.Start", "quiet.Start", "kept.Start",
                                                "before.Update",
                                                "before.OnDisable", "before.OnDestroy", "after.OnDisable",
                                                "after.OnDestroy", "quiet.OnDisable", "quiet.OnDestroy",
                                                "kept.Update", "kept.LateUpdate", "kept.Update", "kept.LateUpdate"}));
    // The killer and "kept" remain.
    EXPECT_EQ(o.Components().size(), 2u);
    EXPECT_EQ(o.GetComponent<Recorder>()->_tag, "kept");
}

TEST_F(ObjectTest, ComponentDestroyedWhileAnotherIsFreedIsNotVisitedAgain) {
    // Destroys another component from its destructor, which runs when the frame frees it.
    struct Chain : Engine::Component {
        Engine::Component* next = nullptr;
        // Destroying from a destructor adds to the work of the cleanup while the cleanup is
        // running, which it has to cope with.
        ~Chain() override {
            if (next) {
                Engine::GameObject::Destroy(*next);
            }
        }
    };
    auto& x = Engine::GameObject::Create("x");
    auto& y = Engine::GameObject::Create("y");
    auto& chain = x.AddComponent<Chain>();
    chain.next = &y.AddComponent<Recorder>("b");
    // Lets the recorder start, so the next frames show plain updates.
    Frames(1);
    events.clear();
    Engine::GameObject::Destroy(chain);
    Frames(2);
    // The chain is freed after b has been updated in the first of the two frames. Its destructor
    // then destroys b, so the second frame must not visit b again.
    EXPECT_EQ(events, (std::vector<std::string>{"b.Update", "b.LateUpdate", "b.OnDisable", "b.OnDestroy"}));
    EXPECT_TRUE(x.Components().empty());
    EXPECT_TRUE(y.Components().empty());
}

TEST_F(ObjectTest, ReparentingUnderAnInactiveParentDeactivatesTheSubtree) {
    auto& shelf = Engine::GameObject::Create("shelf");
    shelf.SetActive(false);
    auto& o = Engine::GameObject::Create("o");
    o.AddComponent<Recorder>("o");
    auto& child = Engine::GameObject::Create("c", &o);
    child.AddComponent<Recorder>("c");
    auto& fresh = Engine::GameObject::Create("fresh", &shelf);
    // The parent is inactive from the start, so this recorder has not even had its Awake.
    fresh.AddComponent<Recorder>("fresh");
    Frames(1);
    events.clear();

    o.SetParent(&shelf);
    // Reparenting leaves the object's own flag alone. Only the state in the hierarchy changes, for
    // the whole subtree.
    EXPECT_TRUE(o.ActiveSelf());
    EXPECT_FALSE(o.ActiveInHierarchy());
    EXPECT_FALSE(child.ActiveInHierarchy());
    Frames(1);
    // The frame in between adds nothing: neither of the two is updated any more.
    EXPECT_EQ(events, (std::vector<std::string>{"o.OnDisable", "c.OnDisable"}));
    events.clear();

    o.SetParent(nullptr);
    fresh.SetParent(nullptr);
    EXPECT_TRUE(child.ActiveInHierarchy());
    EXPECT_TRUE(fresh.ActiveInHierarchy());
    Frames(1);
    // Back at the root, o and c are just enabled again, while fresh gets Awake, OnEnable and Start
    // for the first time.
    EXPECT_EQ(events, (std::vector<std::string>{"o.OnEnable", "c.OnEnable", "fresh.Awake", "fresh.OnEnable",
                                                "fresh.Start", "o.Update", "c.Update", "fresh.Update",
                                                "o.LateUpdate", "c.LateUpdate", "fresh.LateUpdate"}));
}

TEST_F(ObjectTest, SetActiveDeepInAHierarchyReachesOnlyItsSubtree) {
    constexpr int kDepth = 8;
    std::array<Engine::GameObject*, kDepth> level{};
    for (int i = 0; i < kDepth; ++i) {
        // Each object is the child of the one before, which makes a single chain from 0 to 7.
        level[i] = &Engine::GameObject::Create(std::to_string(i), i > 0 ? level[i - 1] : nullptr);
        level[i]->AddComponent<Recorder>(std::to_string(i));
    }
    Frames(1);
    events.clear();
    // Gives one digit per level, the root first, so "11100000" means that levels 0 to 2 are
    // active.
    auto activeLevels = [&] {
        std::string out;
        for (Engine::GameObject* o : level) {
            out += o->ActiveInHierarchy() ? '1' : '0';
        }
        return out;
    };

    level[3]->SetActive(false);
    EXPECT_EQ(activeLevels(), "11100000");
    EXPECT_EQ(events, (std::vector<std::string>{"3.OnDisable", "4.OnDisable", "5.OnDisable", "6.OnDisable",
                                                "7.OnDisable"}));
    events.clear();
    // Level 6 is inactive already through level 3, so clearing its own flag changes nothing
    // visible and runs no hook.
    level[6]->SetActive(false);
    EXPECT_TRUE(events.empty());
    // Activation goes down from level 3 and stops at 6, whose own flag is now off. Level 7 stays
    // inactive below it, so only 3, 4 and 5 are enabled.
    level[3]->SetActive(true);
    EXPECT_EQ(activeLevels(), "11111100");
    EXPECT_EQ(events, (std::vector<std::string>{"3.OnEnable", "4.OnEnable", "5.OnEnable"}));
    events.clear();
    Frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"0.Update", "1.Update", "2.Update", "3.Update", "4.Update", "5.Update",
                                                "0.LateUpdate", "1.LateUpdate", "2.LateUpdate", "3.LateUpdate",
                                                "4.LateUpdate", "5.LateUpdate"}));
    Engine::GameObject::Destroy(*level[1]);
    // Destroying level 1 makes everything below it inactive at once. The pointers can still be
    // read because no frame has run since to free the objects.
    EXPECT_EQ(activeLevels(), "10000000");
}

TEST_F(ObjectTest, CloneOfAnInactiveTemplateTicksOnceActivated) {
    auto& original = Engine::GameObject::Create("template");
    original.SetActive(false);
    original.AddComponent<Recorder>("t");
    original.AddComponent<Quiet>("q");
    Engine::GameObject::Create("child", &original).AddComponent<Recorder>("tc");
    auto& copy = Engine::GameObject::Instantiate(original);
    // The clone takes over the inactive flag of its template, so neither copied component wakes on
    // creation.
    EXPECT_FALSE(copy.ActiveInHierarchy());
    EXPECT_FALSE(copy.Children()[0]->ActiveInHierarchy());
    Frames(1);
    EXPECT_TRUE(events.empty());

    // Only the copy is switched on. Each entry below appears once, so the template with the same
    // tags stays silent.
    copy.SetActive(true);
    Frames(1);
    // "q" first shows up with Start because its class does not record Awake or OnEnable.
    EXPECT_EQ(events, (std::vector<std::string>{"t.Awake", "t.OnEnable", "tc.Awake", "tc.OnEnable",
                                                "t.Start", "q.Start", "tc.Start", "t.Update", "tc.Update",
                                                "t.LateUpdate", "tc.LateUpdate"}));
}

} // namespace
