/*
 * Exercises a dependency container: types are registered with a builder, then created on demand
 * with their constructor arguments resolved from the same scope or its parent. Many of the small
 * types write to a shared log, and the tests compare it to prove when things are built, injected,
 * started and disposed. Components receive their dependencies through a Construct method instead,
 * which has to run before Awake.
 */
#include "engine/Container.h"
#include "engine/Task.h"

#include "support/EngineFixture.h"

#include <string>
#include <typeindex>
#include <vector>

namespace {

// Points at the running test's log. The types that write to it do not check for null, so the
// fixture must set it before one of them is built or called.
std::vector<std::string>* g_log = nullptr;

struct Clock {
    int ticks = 7;
};

struct Bank {
    explicit Bank(Clock& c) : clock(c) { g_log->push_back("Bank()"); }
    Clock& clock;
};

// Two services that need each other: one side takes a lazy handle.
struct Building;
struct Queue {
    explicit Queue(Engine::Lazy<Building> b) : building(std::move(b)) { g_log->push_back("Queue()"); }
    Engine::Lazy<Building> building;
};
struct Building {
    explicit Building(Queue& q) : queue(q) { g_log->push_back("Building()"); }
    Queue& queue;
};

// Each constructor needs the other object finished, so neither can be built first.
struct CycleB;
struct CycleA {
    explicit CycleA(CycleB&) {}
};
struct CycleB {
    explicit CycleB(CycleA&) {}
};

struct Missing {};
struct NeedsMissing {
    explicit NeedsMissing(Missing&) {}
};

struct Init {
    // The bank is unused here, but asking for it forces its creation, which makes visible in the
    // log when this object is built.
    explicit Init(Bank&) {}
    void Initialize() { g_log->push_back("Init.Initialize"); }
};
struct Init2 {
    void Initialize() { g_log->push_back("Init2.Initialize"); }
};
struct Starter {
    void Start() { g_log->push_back("Starter.Start"); }
};
struct Disposable {
    void Dispose() { g_log->push_back("Disposable.Dispose"); }
};

class Hud : public Engine::Injectable<Hud> {
public:
    // Stores the lazy handle without reading it, so injecting a Hud creates the bank but neither
    // the building nor the queue. The counter reveals a second injection.
    void Construct(Bank& bank, Engine::Lazy<Building> building) {
        _bank = &bank;
        _building = building;
        ++constructs;
        g_log->push_back("Hud.Construct");
    }
    void Awake() override { g_log->push_back("Hud.Awake"); }
    Bank* _bank = nullptr;
    Engine::Lazy<Building> _building;
    int constructs = 0;
};

// Inherits Construct but has a different typeid, which the scan in GameScope relies on.
class DerivedHud : public Hud {};

class Plain : public Engine::Component {};

class ContainerTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        g_log = &log;
    }
    std::vector<std::string> log;
};

TEST_F(ContainerTest, SingleInstancesAndConstructorInjection) {
    Engine::Scope scope;
    scope.Build([](Engine::ContainerBuilder& b) {
        b.Register<Clock>();
        b.Register<Bank>();
    });
    Bank& bank = scope.GetResolver().Resolve<Bank>();
    EXPECT_EQ(&bank, &scope.GetResolver().Resolve<Bank>());
    EXPECT_EQ(bank.clock.ticks, 7);
}

TEST_F(ContainerTest, LazyHandleBreaksACycleAndResolvesOnFirstRead) {
    Engine::Scope scope;
    scope.Build([](Engine::ContainerBuilder& b) {
        b.Register<Queue>();
        b.Register<Building>();
        // The handle has a registration of its own beside the type's; the queue's constructor asks
        // for the handle.
        b.RegisterLazy<Building>();
    });
    Queue& queue = scope.GetResolver().Resolve<Queue>();
    EXPECT_EQ(log, (std::vector<std::string>{"Queue()"}));
    EXPECT_FALSE(queue.building.IsValueCreated());
    // The first read creates the building, whose constructor needs the queue. That queue already
    // exists by now, so the cycle closes on the same instance, and a direct resolve returns the
    // same building too.
    Building& b = queue.building.Value();
    EXPECT_EQ(&b, &queue.building.Value());
    EXPECT_EQ(&b.queue, &queue);
    EXPECT_EQ(&b, &scope.GetResolver().Resolve<Building>());
}

TEST_F(ContainerTest, CycleWithoutLazyAndMissingTypeNameTheTypes) {
    Engine::Scope scope;
    scope.Build([](Engine::ContainerBuilder& b) {
        b.Register<CycleA>();
        b.Register<CycleB>();
        b.Register<NeedsMissing>();
    });
    try {
        // CycleA asks for CycleB, which asks for the unfinished CycleA. The resolver has to detect
        // this instead of recursing, and the message must name both types so that the loop can be
        // found.
        scope.GetResolver().Resolve<CycleA>();
        FAIL();
    } catch (const Engine::ResolveError& e) {
        std::string what = e.what();
        EXPECT_NE(what.find("Circular"), std::string::npos) << what;
        EXPECT_NE(what.find("CycleA"), std::string::npos) << what;
        EXPECT_NE(what.find("CycleB"), std::string::npos) << what;
    }
    try {
        scope.GetResolver().Resolve<NeedsMissing>();
        FAIL();
    } catch (const Engine::ResolveError& e) {
        std::string what = e.what();
        EXPECT_NE(what.find("Missing"), std::string::npos) << what;
        EXPECT_NE(what.find("NeedsMissing"), std::string::npos) << what;
    }
}

// Build itself runs everything here; nothing is resolved by hand. Callbacks come first, then
// initialisers in the order registered, then Start, so Starter runs last although it was
// registered first. "Bank()" falls between the two initialisers because Init, and with it the
// bank, is created only when its turn comes.
TEST_F(ContainerTest, InitialisersRunInRegistrationOrderThenStartEntryPoints) {
    Engine::Scope scope;
    scope.Build([](Engine::ContainerBuilder& b) {
        b.RegisterEntryPoint<Starter>();
        b.Register<Clock>();
        b.Register<Bank>();
        b.RegisterInitializer<Init2>();
        b.RegisterInitializer<Init>();
        b.RegisterBuildCallback([](Engine::Resolver&) { g_log->push_back("callback"); });
    });
    EXPECT_EQ(log, (std::vector<std::string>{"callback", "Init2.Initialize", "Bank()", "Init.Initialize", "Starter.Start"}));
    using Types = std::vector<std::type_index>;
    EXPECT_EQ(scope.RunOrder(), (Types{typeid(Init2), typeid(Init), typeid(Starter)}));
    // Registration order also lists the plain types, which have no step to run.
    EXPECT_EQ(scope.RegistrationOrder(), (Types{typeid(Starter), typeid(Clock), typeid(Bank), typeid(Init2), typeid(Init)}));
}

TEST_F(ContainerTest, ChildAskedForAParentsInstanceGetsTheParentsOwn) {
    Bank* bank = nullptr;
    {
        Engine::Scope root;
        root.Build([](Engine::ContainerBuilder& b) {
            b.Register<Clock>();
            b.Register<Bank>();
            b.Register<Disposable>();
        });
        {
            Engine::Scope child(&root);
            // The child's own clock must not reach the parent's bank.
            child.Build([](Engine::ContainerBuilder& b) { b.Register<Clock>(); });
            bank = &child.GetResolver().Resolve<Bank>();
            // The request goes through the child, but the registration is the root's, so the root
            // owns the object. The log shows no disposal when the child ends, only after the root
            // does.
            child.GetResolver().Resolve<Disposable>();
            EXPECT_EQ(&bank->clock, &root.GetResolver().Resolve<Clock>());
            EXPECT_NE(&bank->clock, &child.GetResolver().Resolve<Clock>());
            EXPECT_EQ(&root.GetResolver().Resolve<Bank>(), bank);
        }
        // The parent's instances outlive the child that first asked for them.
        EXPECT_EQ(&root.GetResolver().Resolve<Bank>(), bank);
        EXPECT_EQ(log, (std::vector<std::string>{"Bank()"}));
    }
    EXPECT_EQ(log, (std::vector<std::string>{"Bank()", "Disposable.Dispose"}));
}

// The reverse of the test above: the bank is registered in the child and finds its clock in the
// parent. The child owns the disposable, so it is disposed while the root is still alive.
TEST_F(ContainerTest, ChildScopeResolvesFromItsParentAndDisposesAtEnd) {
    Engine::Scope root;
    root.Build([](Engine::ContainerBuilder& b) { b.Register<Clock>(); });
    {
        Engine::Scope child(&root);
        child.Build([](Engine::ContainerBuilder& b) {
            b.Register<Bank>();
            b.Register<Disposable>();
        });
        EXPECT_EQ(&child.GetResolver().Resolve<Bank>().clock, &root.GetResolver().Resolve<Clock>());
        child.GetResolver().Resolve<Disposable>();
    }
    EXPECT_EQ(log.back(), "Disposable.Dispose");
}

class GameScope : public Engine::LifetimeScope {
protected:
    void Configure(Engine::ContainerBuilder& b) override {
        b.Register<Clock>();
        b.Register<Bank>();
        b.Register<Queue>();
        b.Register<Building>();
        b.RegisterLazy<Building>();
        b.RegisterComponentInScene<Hud>(GetGameObject().GetScene());
        b.RegisterBuildCallback([this](Engine::Resolver& r) {
            for (Engine::GameObject* root : GetGameObject().GetScene().RootObjects()) {
                // The argument true includes inactive objects, so a component on a hidden object
                // is injected as well.
                for (Engine::Component* c : root->GetComponentsInChildren<Engine::Component>(true)) {
                    // Hud is left out because its registration above already injects it, and a
                    // second call would run Construct twice. typeid compares the exact type, so a
                    // DerivedHud is still picked up here; a dynamic_cast test would skip it.
                    if (typeid(*c) != typeid(Hud) && Engine::HasInjectMethod(*c)) {
                        r.InjectComponent(*c);
                    }
                }
            }
        });
    }
};

TEST_F(ContainerTest, SceneScopeInjectsBeforeAwakeAndNeverTwice) {
    Engine::SceneManager::RegisterScene(1, "Game", [](Engine::Scene&) {
        auto& root = Engine::GameObject::Create("root");
        root.AddComponent<GameScope>();
        root.AddComponent<Hud>();
        auto& hidden = Engine::GameObject::Create("hidden", &root);
        // Deactivated before its components are added, so their Awake does not run, yet DerivedHud
        // must still be injected.
        hidden.SetActive(false);
        hidden.AddComponent<DerivedHud>();
        hidden.AddComponent<Plain>();
    });
    Engine::Scene& scene = Engine::SceneManager::LoadScene(1);
    Hud* hud = scene.FindComponent<Hud>();
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->constructs, 1);
    EXPECT_NE(hud->_bank, nullptr);
    auto* derived = scene.FindComponent<DerivedHud>();
    ASSERT_NE(derived, nullptr);
    EXPECT_EQ(derived->constructs, 1);
    // The bank comes first because Construct needs it. Both Construct calls precede the first
    // Awake, so Awake may use the injected members.
    EXPECT_EQ(log[0], "Bank()");
    EXPECT_EQ(log[1], "Hud.Construct");
    EXPECT_EQ(log[2], "Hud.Construct");
    EXPECT_EQ(log[3], "Hud.Awake");
}

TEST_F(ContainerTest, InjectedCloneIsInjectedBeforeAwake) {
    Engine::Scope scope;
    scope.Build([](Engine::ContainerBuilder& b) {
        b.Register<Clock>();
        b.Register<Bank>();
        b.Register<Queue>();
        b.Register<Building>();
        b.RegisterLazy<Building>();
    });
    auto& templ = Engine::GameObject::Create("template");
    // Must come before AddComponent: on an active object the template's own Awake would run and
    // add a line to the log.
    templ.SetActive(false);
    templ.AddComponent<Hud>();
    // The clone starts inactive like its template, which leaves room to inject it before SetActive
    // triggers Awake.
    auto& clone = scope.GetResolver().Instantiate(templ);
    clone.SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"Bank()", "Hud.Construct", "Hud.Awake"}));
    EXPECT_FALSE(Engine::HasInjectMethod(templ.AddComponent<Plain>()));
}

} // namespace

namespace {

struct TokenWatcher {
    Engine::Task<void> StartAsync(Engine::CancellationToken token) {
        g_log->push_back("StartAsync");
        // The token ends this wait early, and the line after it must not be reached.
        co_await Engine::Tasks::Delay(10.0, token);
        g_log->push_back("never");
    }
};

// Construct does nothing; the count is kept by the base class.
struct Counted : Engine::Injectable<Counted> {
    void Construct(Clock&) {}
};

} // namespace

TEST_F(ContainerTest, AsyncEntryPointGetsATokenCancelledWhenTheScopeIsDisposed) {
    Engine::CancellationToken token;
    Engine::Task<void> running;
    {
        Engine::Scope scope;
        scope.Build([](Engine::ContainerBuilder& b) { b.RegisterAsyncEntryPoint<TokenWatcher>(); });
        // Taken out of the scope so that the cancellation can still be observed once the scope is
        // gone.
        token = scope.DisposalToken();
        EXPECT_FALSE(token.IsCancellationRequested());
        Frames(3);
    }
    EXPECT_TRUE(token.IsCancellationRequested());
    // Gives the cancelled task a frame in which it could wrongly continue.
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"StartAsync"}));
}

TEST_F(ContainerTest, InjectionCountCountsEveryConstructCall) {
    Engine::Scope scope;
    scope.Build([](Engine::ContainerBuilder& b) { b.Register<Clock>(); });
    auto& object = Engine::GameObject::Create("o");
    auto& counted = object.AddComponent<Counted>();
    EXPECT_EQ(counted.InjectionCount(), 0);
    // InjectComponent does not guard against repeats: each call runs Construct again, so avoiding
    // a double injection is up to the caller.
    scope.GetResolver().InjectComponent(counted);
    scope.GetResolver().InjectComponent(counted);
    EXPECT_EQ(counted.InjectionCount(), 2);
}
