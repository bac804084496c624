#include "engine/Object.h"

#include "support/EngineFixture.h"

#include <glm/gtc/epsilon.hpp>

#include <string>
#include <vector>

namespace {

std::vector<std::string>* g_events = nullptr;

class Recorder : public Engine::Component {
public:
    explicit Recorder(std::string tag = "r") : _tag(std::move(tag)) {}
    Recorder(const Recorder&) = default;
    std::string _tag;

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
    EXPECT_EQ(events, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate",
                                                "a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(ObjectTest, DeferAwakeHoldsHooksUntilTheOutermostEnds) {
    {
        Engine::DeferAwake outer;
        auto& o = Engine::GameObject::Create("a");
        o.AddComponent<Recorder>("a");
        {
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
    EXPECT_EQ(events, (std::vector<std::string>{"spawner.Awake", "child.Awake", "child.OnEnable", "child.Start",
                                                "child.Update", "child.LateUpdate"}));
}

TEST_F(ObjectTest, InactiveParentDelaysAwakeUntilActivated) {
    auto& parent = Engine::GameObject::Create("p");
    parent.SetActive(false);
    auto& child = Engine::GameObject::Create("c", &parent);
    child.AddComponent<Recorder>("c");
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy());
    parent.SetActive(true);
    parent.SetActive(false);
    EXPECT_EQ(events, (std::vector<std::string>{"c.Awake", "c.OnEnable", "c.OnDisable"}));
}

TEST_F(ObjectTest, DestroyDetachesAtOnce) {
    auto& parent = Engine::GameObject::Create("p");
    auto& child = Engine::GameObject::Create("c", &parent);
    Engine::GameObject::Destroy(child);
    EXPECT_TRUE(parent.Children().empty());
    EXPECT_TRUE(child.IsDestroyed());
    Frames(1);
}

TEST_F(ObjectTest, DestroyInsideUpdateIsSafe) {
    struct Killer : Engine::Component {
        Engine::GameObject* victim = nullptr;
        void Update() override {
            if (victim) {
                Engine::GameObject::Destroy(*victim);
                victim = nullptr;
            }
        }
    };
    auto& a = Engine::GameObject::Create("a");
    auto& b = Engine::GameObject::Create("b");
    a.AddComponent<Killer>().victim = &b;
    b.AddComponent<Recorder>("b");
    Frames(2);
    // b started in the first frame but was destroyed before its Update.
    EXPECT_EQ(events, (std::vector<std::string>{"b.Awake", "b.OnEnable", "b.Start", "b.OnDisable", "b.OnDestroy"}));
}

TEST_F(ObjectTest, InstantiateClonesComponentsAndChildren) {
    auto& original = Engine::GameObject::Create("template");
    original.SetLayer(Engine::Layers::BonusChest);
    original.GetTransform().SetLocalPosition({1, 2, 3});
    original.AddComponent<Recorder>("t");
    Engine::GameObject::Create("child", &original).AddComponent<Recorder>("tc");
    events.clear();
    auto& copy = Engine::GameObject::Instantiate(original);
    ASSERT_EQ(copy.Children().size(), 1u);
    EXPECT_EQ(copy.Layer(), Engine::Layers::BonusChest);
    EXPECT_EQ(copy.GetTransform().LocalPosition(), glm::vec3(1, 2, 3));
    ASSERT_NE(copy.GetComponent<Recorder>(), nullptr);
    EXPECT_NE(copy.GetComponent<Recorder>(), original.GetComponent<Recorder>());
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
    EXPECT_TRUE(glm::all(glm::epsilonEqual(child.GetTransform().LocalPosition(), glm::vec3(-5, 0, 0), 1e-4f)));
    child.SetParent(nullptr, false);
    EXPECT_TRUE(glm::all(glm::epsilonEqual(child.GetTransform().Position(), glm::vec3(-5, 0, 0), 1e-4f)));
}

TEST_F(ObjectTest, YawOfNinetyTurnsForwardIntoRight) {
    auto& o = Engine::GameObject::Create("o");
    o.GetTransform().SetEulerAngles({0, 90, 0});
    EXPECT_TRUE(glm::all(glm::epsilonEqual(o.GetTransform().Forward(), glm::vec3(1, 0, 0), 1e-5f)));
    o.GetTransform().SetEulerAngles({30, 45, 10});
    EXPECT_TRUE(glm::all(glm::epsilonEqual(o.GetTransform().EulerAngles(), glm::vec3(30, 45, 10), 1e-3f)));
    o.GetTransform().SetPosition({0, 0, 0});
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
    EXPECT_EQ(a.GetTransform().SiblingIndex(), 1);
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
    EXPECT_FALSE(op->IsDone());
    Frames(1);
    ASSERT_TRUE(op->IsDone());
    EXPECT_EQ(op->LoadedScene()->Name(), "Game");
    EXPECT_NE(Engine::GameObject::Find("keeper"), nullptr);
    EXPECT_EQ(Engine::GameObject::Find("temp"), nullptr);
    ASSERT_GE(events.size(), 3u);
    EXPECT_EQ(events[0], "scope.built");
    EXPECT_EQ(events[1], "g.Awake");
}

TEST_F(ObjectTest, ExecutionOrderSortsUpdates) {
    auto& a = Engine::GameObject::Create("a");
    a.AddComponent<Recorder>("late").SetExecutionOrder(10);
    a.AddComponent<Recorder>("early");
    Frames(1);
    events.erase(std::remove_if(events.begin(), events.end(),
                                [](const std::string& e) { return e.find("Update") == std::string::npos || e.find("Late") != std::string::npos; }),
                 events.end());
    EXPECT_EQ(events, (std::vector<std::string>{"early.Update", "late.Update"}));
}

} // namespace
