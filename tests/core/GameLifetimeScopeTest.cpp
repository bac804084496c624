#include "core/GameLifetimeScope.h"

#include "core/StartupFixture.h"

#include <stdexcept>

namespace Keldrin {
namespace {

class DerivedDrone : public Drone {};

class ExtraWidget : public Engine::Injectable<ExtraWidget> {
public:
    void Construct(UIController& ui, Engine::Lazy<MeshController> mesh) {
        _ui = &ui;
        _mesh = std::move(mesh);
    }
    UIController* _ui = nullptr;
    Engine::Lazy<MeshController> _mesh;
};

class PlainWidget : public Engine::Component {};

class BrokenWidget : public Engine::Injectable<BrokenWidget> {
public:
    void Construct(UIController&) { throw std::runtime_error("widget wiring broken"); }
};

class GameLifetimeScopeTest : public StartupFixture {
protected:
    // The game scene on its own, with extra objects after the built ones.
    Engine::Scene& LoadGame(std::function<void(Engine::Scene&)> extra = {}) {
        Install();
        Engine::SceneManager::RegisterScene(GameScenes::GameIndex, GameScenes::GameName, [extra](Engine::Scene& scene) {
            GameScenes::BuildGame(scene);
            if (extra) {
                extra(scene);
            }
        });
        return Engine::SceneManager::LoadScene(GameScenes::GameIndex);
    }
};

TEST_F(GameLifetimeScopeTest, StartedOnItsOwnRegistersTheProjectServicesItself) {
    LoadGame();
    Engine::Scope* scope = GameScope().GetScopeObject();
    ASSERT_NE(scope, nullptr);
    EXPECT_EQ(scope->Parent(), nullptr);
    EXPECT_NE(scope->FindLocal(typeid(AppIdentity)), nullptr);
    EXPECT_NE(scope->FindLocal(typeid(ServerTimeClient)), nullptr);
    EXPECT_FALSE(Game<AppIdentity>().Value);   // no loading flow ran
    EXPECT_EQ(GameScope().RegisteredComponents().size(), GameLifetimeScope::SceneComponentCount);
}

TEST_F(GameLifetimeScopeTest, TheHudOwnsTheLocationMap) {
    auto& scene = LoadGame();
    EXPECT_EQ(&Game<UIController>().GetMap(), scene.FindComponent<Map>());
}

TEST_F(GameLifetimeScopeTest, RegistersInTheOrderOfItsTable) {
    LoadGame();
    const auto& order = GameScope().RegistrationOrder();
    ASSERT_EQ(order.size(), 56u + 1u + 24u + 12u);
    struct Case {
        size_t index;
        std::type_index type;
    } cases[] = {
        {0, typeid(GameController)},
        {10, typeid(Localization)},
        {15, typeid(MaxAdsService)},
        {55, typeid(MissionCompletedToast)},
        {56, typeid(RemoteConfigLoader)},
        {57, typeid(MapGenerator)},
        {68, typeid(Economy)},
        {69, typeid(FloorTypesSystem)},
        {80, typeid(TournamentFlow)},
        {81, typeid(Engine::Lazy<BonusesSystem>)},
        {92, typeid(Engine::Lazy<TutorialController>)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(order[c.index], c.type) << c.index << ": " << Engine::TypeName(order[c.index]);
    }
}

TEST_F(GameLifetimeScopeTest, LazyHandlesGiveTheOneInstance) {
    auto& scene = LoadGame();
    auto& lazyMesh = Game<Engine::Lazy<MeshController>>();
    EXPECT_EQ(&lazyMesh.Value(), scene.FindComponent<MeshController>());
    auto& lazySequence = Game<Engine::Lazy<Sequence>>();
    EXPECT_EQ(&lazySequence.Value(), &Game<Sequence>());
    EXPECT_EQ(&Game<Engine::Lazy<SpeedFeature>>().Value(), &Game<BoosterFeatures>().Speed());
}

TEST_F(GameLifetimeScopeTest, InitialisersRunOnceAfterTheBuild) {
    LoadGame();
    EXPECT_TRUE(Game<FloorTypesSystem>().IsInitialized());
    EXPECT_TRUE(Game<BuildQueueSystem>().IsInitialized());
    EXPECT_TRUE(Game<TournamentFlow>().IsInitialized());
    // The shop listens for a lack of gems once.
    EXPECT_FALSE(Game<GameController>().MinusGems(5));
    EXPECT_EQ(Game<ShopSystem>().NotEnoughGemsSeen(), 1);
    EXPECT_TRUE(Game<RemoteConfigLoader>().HasFetched());
}

TEST_F(GameLifetimeScopeTest, ARegisteredComponentIsNotInjectedASecondTime) {
    GameController* second = nullptr;
    auto& scene = LoadGame([&](Engine::Scene&) { second = &Engine::GameObject::Create("Second").AddComponent<GameController>(); });
    auto* first = scene.FindComponent<GameController>();
    ASSERT_NE(first, second);
    EXPECT_EQ(first->InjectionCount(), 1);
    EXPECT_EQ(second->InjectionCount(), 0);
}

TEST_F(GameLifetimeScopeTest, DerivedAndUnregisteredComponentsAreInjectedByTheCallback) {
    DerivedDrone* derived = nullptr;
    ExtraWidget* widget = nullptr;
    PlainWidget* plain = nullptr;
    LoadGame([&](Engine::Scene&) {
        auto& holder = Engine::GameObject::Create("Extras");
        auto& hidden = Engine::GameObject::Create("Hidden", &holder);
        hidden.SetActive(false);
        derived = &hidden.AddComponent<DerivedDrone>();
        widget = &holder.AddComponent<ExtraWidget>();
        plain = &holder.AddComponent<PlainWidget>();
    });
    EXPECT_EQ(derived->InjectionCount(), 1);
    EXPECT_EQ(widget->InjectionCount(), 1);
    EXPECT_EQ(widget->_ui, Engine::SceneManager::ActiveScene().FindComponent<UIController>());
    EXPECT_FALSE(GameLifetimeScope::HasInjectMethod(*plain));
}

TEST_F(GameLifetimeScopeTest, HasInjectMethodLooksATypeUpOnce) {
    auto& a = Engine::GameObject::Create("a").AddComponent<PlainWidget>();
    auto& b = Engine::GameObject::Create("b").AddComponent<PlainWidget>();
    auto& c = Engine::GameObject::Create("c").AddComponent<DerivedDrone>();
    EXPECT_FALSE(GameLifetimeScope::HasInjectMethod(a));
    size_t lookups = GameLifetimeScope::HasInjectMethodLookups();
    EXPECT_FALSE(GameLifetimeScope::HasInjectMethod(b));
    EXPECT_EQ(GameLifetimeScope::HasInjectMethodLookups(), lookups);
    EXPECT_TRUE(GameLifetimeScope::HasInjectMethod(c));
    EXPECT_TRUE(GameLifetimeScope::HasInjectMethod(c));
}

TEST_F(GameLifetimeScopeTest, AnInjectionFailureReachesTheLoad) {
    EXPECT_THROW(LoadGame([](Engine::Scene&) { Engine::GameObject::Create("Broken").AddComponent<BrokenWidget>(); }), std::runtime_error);
}

TEST_F(GameLifetimeScopeTest, AMissingSceneComponentIsNamed) {
    Install();
    Engine::SceneManager::RegisterScene(GameScenes::GameIndex, GameScenes::GameName,
        [](Engine::Scene&) { Engine::GameObject::Create("Scope").AddComponent<GameLifetimeScope>(); });
    try {
        Engine::SceneManager::LoadScene(GameScenes::GameIndex);
        FAIL();
    } catch (const Engine::ResolveError& e) {
        EXPECT_NE(std::string(e.what()).find("GameController"), std::string::npos) << e.what();
    }
}

} // namespace
} // namespace Keldrin
