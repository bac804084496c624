/*
 * Loads the game scene on its own and checks the dependency scope that comes with it: what is
 * registered and in which order, what runs after the build, and which components get injected.
 * LoadGame installs the services, registers a scene builder that can append extra objects, and
 * loads it, so the injection happens inside that call. The tests then compare addresses, type
 * lists and injection counts in the live scene. Small widget types play the components that the
 * scope's table doesn't list, and the last two tests make the load itself fail and look at the
 * error.
 */
#include "core/GameLifetimeScope.h"

#include "core/StartupFixture.h"

#include <stdexcept>
#include <typeindex>
#include <vector>

namespace Keldrin {
namespace {

// Its exact type differs from Drone's, so registering Drone doesn't cover it, yet it inherits what
// makes a Drone injectable.
class DerivedDrone : public Drone {};

// Keeps what Construct received so that a test can compare it with the scene's own objects. One
// dependency is asked for directly and one through a lazy handle.
class ExtraWidget : public Engine::Injectable<ExtraWidget> {
public:
    void Construct(UIController& ui, Engine::Lazy<MeshController> mesh) {
        _ui = &ui;
        _mesh = std::move(mesh);
    }
    // Stays null until the injection has run.
    UIController* _ui = nullptr;
    Engine::Lazy<MeshController> _mesh;
};

// Has no Construct and no injectable base, so HasInjectMethod has to answer false for it.
class PlainWidget : public Engine::Component {};

// Throws from Construct, which places the failure in the middle of the injection.
class BrokenWidget : public Engine::Injectable<BrokenWidget> {
public:
    void Construct(UIController&) { throw std::runtime_error("widget wiring broken"); }
};

class GameLifetimeScopeTest : public StartupFixture {
protected:
    // The game scene on its own, with extra objects after the built ones.
    Engine::Scene& LoadGame(std::function<void(Engine::Scene&)> extra = {}) {
        Install();
        // The builder is stored with the scene and may be called after this function's argument is
        // gone, so it captures its own copy of extra.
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
    // No parent scope exists when the scene is loaded this way, so the two app-wide services below
    // must be found in this scope itself; FindLocal doesn't ask a parent.
    EXPECT_EQ(scope->Parent(), nullptr);
    EXPECT_NE(scope->FindLocal(typeid(AppIdentity)), nullptr);
    EXPECT_NE(scope->FindLocal(typeid(ServerTimeClient)), nullptr);
    EXPECT_FALSE(Game<AppIdentity>().Value);   // no loading flow ran
    EXPECT_EQ(GameScope().RegisteredComponents().size(), GameLifetimeScope::SceneComponentCount);
}

TEST_F(GameLifetimeScopeTest, TheHudOwnsTheLocationMap) {
    auto& scene = LoadGame();
    // Compares addresses: the HUD has to hold the scene's map, not an equal second one.
    EXPECT_EQ(&Game<UIController>().GetMap(), scene.FindComponent<Map>());
}

TEST_F(GameLifetimeScopeTest, RegistersInTheOrderOfItsTable) {
    LoadGame();
    // On its own the scope first registers the app-wide services; then the table, group by group.
    const std::vector<std::type_index> expected = {
        typeid(AppIdentity), typeid(ServerTimeClient),
        // Scene components
        typeid(GameController), typeid(LevelsController), typeid(UIController), typeid(MeshController), typeid(TowerEnvironment),
        typeid(TutorialController), typeid(SoundController), typeid(AmbientMusic), typeid(SkinsController), typeid(ResourcesController),
        typeid(Localization), typeid(NotificationController), typeid(LightController), typeid(NpcController), typeid(CameraForwardSmooth),
        typeid(MaxAdsService), typeid(AppsFlyerAnalyticsServiceImplementor), typeid(Drone), typeid(CakeBonus), typeid(CatBonus),
        typeid(ChestBonus), typeid(DroneBonus), typeid(DuckgirlBonus), typeid(EndPortalBonus), typeid(HoldManagerBonus),
        typeid(ImpostersBonus), typeid(NewCharacterBonus), typeid(SpeedBonus), typeid(UserInputCameraControl), typeid(TapProgress),
        typeid(TasksPopup), typeid(Shop), typeid(CharactersMenu), typeid(SettingsPopup), typeid(TournamentPopup),
        typeid(TournamentWinPopup), typeid(FloorTypeUpgrades), typeid(Map), typeid(DoubleMoneyPopup), typeid(BuildMenu),
        typeid(MilestoneLandmarkPopup), typeid(NotEnoughPopup), typeid(FastUpgrade), typeid(TapChallengePopup), typeid(DoubleMoneyButton),
        typeid(GlobalProgress), typeid(TournamentButton), typeid(DoubleSpeedTimer), typeid(NewFloorType), typeid(OfflineProgress),
        typeid(AndroidRateUsPopup), typeid(QuitConfirmPopup), typeid(MessagePopup), typeid(NoInternet), typeid(ConsentPopup),
        typeid(MissionCompletedToast),
        // The start entry point
        typeid(RemoteConfigLoader),
        // Single instances and initialisers
        typeid(MapGenerator), typeid(Sequence), typeid(HoldManagerFeature), typeid(SpeedFeature), typeid(DroneFeature),
        typeid(DoubleMoneyFeature), typeid(DoubleSpeedFeature), typeid(BoosterFeatures), typeid(TournamentFeature), typeid(TowerState),
        typeid(SaveStorage), typeid(Economy), typeid(FloorTypesSystem), typeid(BuildQueueSystem), typeid(GameClock),
        typeid(InterstitialPolicy), typeid(MilestonesSystem), typeid(BonusesSystem), typeid(FloorBuildingSystem),
        typeid(OfflineProgressSystem), typeid(TasksSystem), typeid(ShopSystem), typeid(TapChallengeSystem), typeid(TournamentFlow),
        // Lazy handles
        typeid(Engine::Lazy<BonusesSystem>), typeid(Engine::Lazy<BuildQueueSystem>), typeid(Engine::Lazy<DoubleSpeedFeature>),
        typeid(Engine::Lazy<FloorBuildingSystem>), typeid(Engine::Lazy<FloorTypesSystem>), typeid(Engine::Lazy<HoldManagerFeature>),
        typeid(Engine::Lazy<LevelsController>), typeid(Engine::Lazy<MeshController>), typeid(Engine::Lazy<MessagePopup>),
        typeid(Engine::Lazy<Sequence>), typeid(Engine::Lazy<SpeedFeature>), typeid(Engine::Lazy<TutorialController>),
    };
    // Two app-wide services, the scene components, one entry point, 24 single instances and the
    // lazy handles. A row added to the scope without one in this list shows up here or in the next
    // check as a plain count, before the comparison by position.
    ASSERT_EQ(expected.size(), 2u + GameLifetimeScope::SceneComponentCount + 1u + 24u + GameLifetimeScope::LazyHandleCount);
    const auto& order = GameScope().GetScopeObject()->RegistrationOrder();
    // Must stop the test on a mismatch, because the loop reads both lists with the same index.
    ASSERT_EQ(order.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(order[i], expected[i]) << i << ": " << Engine::TypeName(order[i]) << " instead of " << Engine::TypeName(expected[i]);
    }
}

TEST_F(GameLifetimeScopeTest, RunsItsInitialisersInRegistrationOrderThenTheStart) {
    LoadGame();
    // RemoteConfigLoader is registered ahead of the other five but runs after them: the start
    // entry point comes once the initialisers are through. Those five keep their order from the
    // table.
    const std::vector<std::type_index> expected = {typeid(FloorTypesSystem), typeid(BuildQueueSystem), typeid(TasksSystem),
                                                   typeid(ShopSystem), typeid(TournamentFlow), typeid(RemoteConfigLoader)};
    EXPECT_EQ(GameScope().GetScopeObject()->RunOrder(), expected);
}

TEST_F(GameLifetimeScopeTest, LazyHandlesGiveTheOneInstance) {
    auto& scene = LoadGame();
    auto& lazyMesh = Game<Engine::Lazy<MeshController>>();
    EXPECT_EQ(&lazyMesh.Value(), scene.FindComponent<MeshController>());
    auto& lazySequence = Game<Engine::Lazy<Sequence>>();
    EXPECT_EQ(&lazySequence.Value(), &Game<Sequence>());
    // The feature can be reached through its own handle and through BoosterFeatures. Both ways
    // must end at one object, or a booster switched on through one would look off through the
    // other.
    EXPECT_EQ(&Game<Engine::Lazy<SpeedFeature>>().Value(), &Game<BoosterFeatures>().Speed());
}

TEST_F(GameLifetimeScopeTest, InitialisersRunOnceAfterTheBuild) {
    LoadGame();
    EXPECT_TRUE(Game<FloorTypesSystem>().IsInitialized());
    EXPECT_TRUE(Game<BuildQueueSystem>().IsInitialized());
    EXPECT_TRUE(Game<TournamentFlow>().IsInitialized());
    // The shop listens for a lack of gems: it opens at its gems.
    EXPECT_FALSE(Game<GameController>().MinusGems(5));
    // The new game has fewer than 5 gems, so the spending is refused. The open shop shows that its
    // initialiser had subscribed to that refusal.
    EXPECT_TRUE(Game<UIController>().IsShopOpen());
    EXPECT_TRUE(Game<RemoteConfigLoader>().HasStarted());
}

TEST_F(GameLifetimeScopeTest, ARegisteredComponentIsNotInjectedASecondTime) {
    GameController* second = nullptr;
    // Has exactly the registered type but is created after the built scene, so the scene lookup
    // below finds the built controller first.
    auto& scene = LoadGame([&](Engine::Scene&) { second = &Engine::GameObject::Create("Second").AddComponent<GameController>(); });
    auto* first = scene.FindComponent<GameController>();
    ASSERT_NE(first, second);
    // The registered controller is injected once although the callback meets it again among the
    // scene's objects. The second one is passed over because its type is registered, and so stays
    // without dependencies.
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
        // Hidden before the component is added, and nested under another object: the callback has
        // to reach inactive children too.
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
    // Taken after the first question, since the count is static and other tests may have asked
    // about the same types already. A second object of a known type must leave it unchanged.
    size_t lookups = GameLifetimeScope::HasInjectMethodLookups();
    EXPECT_FALSE(GameLifetimeScope::HasInjectMethod(b));
    EXPECT_EQ(GameLifetimeScope::HasInjectMethodLookups(), lookups);
    EXPECT_TRUE(GameLifetimeScope::HasInjectMethod(c));
    EXPECT_TRUE(GameLifetimeScope::HasInjectMethod(c));
}

TEST_F(GameLifetimeScopeTest, AnInjectionFailureReachesTheLoad) {
    // Construct runs inside LoadScene, so its exception has to come out of the load with its type
    // kept instead of ending in a log line.
    EXPECT_THROW(LoadGame([](Engine::Scene&) { Engine::GameObject::Create("Broken").AddComponent<BrokenWidget>(); }), std::runtime_error);
}

TEST_F(GameLifetimeScopeTest, AMissingSceneComponentIsNamed) {
    Install();
    // The scene holds nothing but the scope, so the first scene component of the table,
    // GameController, is the one reported as missing.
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
