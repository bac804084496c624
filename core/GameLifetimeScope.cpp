/*
 * Fills the game scene's container in two passes. The first finds each listed component in the
 * scene and registers that instance, then registers the plain services and the lazy handles; a
 * listed component that is absent ends it with an exception. The second runs as a build callback:
 * it walks the scene's objects and injects the remaining components whose type asks for it. The
 * set of registered types, filled in the first pass, tells the second what to skip, and a static
 * cache spares it repeated casts.
 */
#include "core/GameLifetimeScope.h"

#include "core/GameSceneTypes.h"
#include "engine/Log.h"

#include <string>

namespace Keldrin {

// Shared by all scopes and kept between scene loads. An entry can't go stale, because a class's
// bases are fixed when the program is built.
std::unordered_map<std::type_index, bool> GameLifetimeScope::_hasInjectMethod;

// Looks the runtime type up in the cache first and pays for the dynamic_cast just once per type. A
// false answer is cached as well, so plain components are also cheap the second time.
bool GameLifetimeScope::HasInjectMethod(const Engine::Component& component) {
    // Applied to a reference to a polymorphic object, typeid gives the most derived type, so two
    // components seen through the same base reference still get separate entries.
    std::type_index type = typeid(component);
    auto it = _hasInjectMethod.find(type);
    if (it != _hasInjectMethod.end()) {
        return it->second;
    }
    // A type takes injection when it or a base derives from Injectable<>, which carries Construct.
    bool answer = dynamic_cast<const Engine::InjectableComponent*>(&component) != nullptr;
    _hasInjectMethod.emplace(type, answer);
    return answer;
}

size_t GameLifetimeScope::HasInjectMethodLookups() { return _hasInjectMethod.size(); }

// T must exist in the scene before the container is built: the container gets the scene's own
// instance and creates none itself.
template <typename T>
void GameLifetimeScope::RegisterSceneComponent(Engine::ContainerBuilder& builder) {
    // Recorded so that InjectOtherSceneComponents passes this type over.
    _registeredComponents.insert(typeid(T));
    T* found = GetGameObject().GetScene().FindComponent<T>(true);
    // Failing here names the missing type at once, instead of leaving a null to surface later in
    // some service.
    if (!found) {
        throw Engine::ResolveError("[GameLifetimeScope] The game scene has no " + Engine::TypeName(typeid(T)));
    }
    // Chosen at compile time from T's bases, the same condition HasInjectMethod tests at run time.
    if constexpr (std::is_base_of_v<Engine::InjectableComponent, T>) {
        builder.RegisterComponent<T>(*found);
    } else {
        // Wired by its owner, not by the container.
        builder.RegisterInstance<T>(*found);
    }
}

template <typename T>
void GameLifetimeScope::RegisterLazy(Engine::ContainerBuilder& builder) {
    builder.RegisterLazy<T>();
}

// The order of the component calls doesn't matter to the lookups, since each one searches the
// scene by itself. The whole scene has to be built before this runs.
void GameLifetimeScope::Configure(Engine::ContainerBuilder& builder) {
    // Starts from an empty set, so a repeated configuration doesn't carry over types from the one
    // before.
    _registeredComponents.clear();
    // Registered first but run later: the sweep relies on the set that the calls below fill.
    builder.RegisterBuildCallback([this](Engine::Resolver& resolver) { InjectOtherSceneComponents(resolver); });
    // With a parent scope the app-wide services come from there, and registering them again would
    // give this scene a second set.
    if (!ParentScope()) {
        ProjectServices::Register(builder);
    }

    // One call for each of 56 distinct types, which is the number SceneComponentCount states.
    // Adding or removing a call means changing that constant too.
    RegisterSceneComponent<GameController>(builder);
    RegisterSceneComponent<LevelsController>(builder);
    RegisterSceneComponent<UIController>(builder);
    RegisterSceneComponent<MeshController>(builder);
    RegisterSceneComponent<TowerEnvironment>(builder);
    RegisterSceneComponent<TutorialController>(builder);
    RegisterSceneComponent<SoundController>(builder);
    RegisterSceneComponent<AmbientMusic>(builder);
    RegisterSceneComponent<SkinsController>(builder);
    RegisterSceneComponent<ResourcesController>(builder);
    RegisterSceneComponent<Localization>(builder);
    RegisterSceneComponent<NotificationController>(builder);
    RegisterSceneComponent<LightController>(builder);
    RegisterSceneComponent<NpcController>(builder);
    RegisterSceneComponent<CameraForwardSmooth>(builder);
    RegisterSceneComponent<MaxAdsService>(builder);
    RegisterSceneComponent<AppsFlyerAnalyticsServiceImplementor>(builder);
    RegisterSceneComponent<Drone>(builder);
    RegisterSceneComponent<CakeBonus>(builder);
    RegisterSceneComponent<CatBonus>(builder);
    RegisterSceneComponent<ChestBonus>(builder);
    RegisterSceneComponent<DroneBonus>(builder);
    RegisterSceneComponent<DuckgirlBonus>(builder);
    RegisterSceneComponent<EndPortalBonus>(builder);
    RegisterSceneComponent<HoldManagerBonus>(builder);
    RegisterSceneComponent<ImpostersBonus>(builder);
    RegisterSceneComponent<NewCharacterBonus>(builder);
    RegisterSceneComponent<SpeedBonus>(builder);
    RegisterSceneComponent<UserInputCameraControl>(builder);
    RegisterSceneComponent<TapProgress>(builder);
    RegisterSceneComponent<TasksPopup>(builder);
    RegisterSceneComponent<Shop>(builder);
    RegisterSceneComponent<CharactersMenu>(builder);
    RegisterSceneComponent<SettingsPopup>(builder);
    RegisterSceneComponent<TournamentPopup>(builder);
    RegisterSceneComponent<TournamentWinPopup>(builder);
    RegisterSceneComponent<FloorTypeUpgrades>(builder);
    RegisterSceneComponent<Map>(builder);
    RegisterSceneComponent<DoubleMoneyPopup>(builder);
    RegisterSceneComponent<BuildMenu>(builder);
    RegisterSceneComponent<MilestoneLandmarkPopup>(builder);
    RegisterSceneComponent<NotEnoughPopup>(builder);
    RegisterSceneComponent<FastUpgrade>(builder);
    RegisterSceneComponent<TapChallengePopup>(builder);
    RegisterSceneComponent<DoubleMoneyButton>(builder);
    RegisterSceneComponent<GlobalProgress>(builder);
    RegisterSceneComponent<TournamentButton>(builder);
    RegisterSceneComponent<DoubleSpeedTimer>(builder);
    RegisterSceneComponent<NewFloorType>(builder);
    RegisterSceneComponent<OfflineProgress>(builder);
    RegisterSceneComponent<AndroidRateUsPopup>(builder);
    RegisterSceneComponent<QuitConfirmPopup>(builder);
    RegisterSceneComponent<MessagePopup>(builder);
    RegisterSceneComponent<NoInternet>(builder);
    RegisterSceneComponent<ConsentPopup>(builder);
    RegisterSceneComponent<MissionCompletedToast>(builder);

    builder.RegisterEntryPoint<RemoteConfigLoader>();
    builder.Register<MapGenerator>();
    builder.Register<Sequence>();
    builder.Register<HoldManagerFeature>();
    builder.Register<SpeedFeature>();
    builder.Register<DroneFeature>();
    builder.Register<DoubleMoneyFeature>();
    builder.Register<DoubleSpeedFeature>();
    builder.Register<BoosterFeatures>();
    builder.Register<TournamentFeature>();
    builder.Register<TowerState>();
    // The files come from the storage's own default, not from the container.
    builder.Register<SaveStorage>([](Engine::Resolver& r) {
        // Both arguments are scene components registered above, so the storage works with the
        // instances in the scene.
        return std::make_shared<SaveStorage>(r.Resolve<Localization>(), r.Resolve<MessagePopup>());
    });
    builder.Register<Economy>();
    builder.RegisterInitializer<FloorTypesSystem>();
    builder.RegisterInitializer<BuildQueueSystem>();
    builder.Register<GameClock>();
    builder.Register<InterstitialPolicy>();
    builder.Register<MilestonesSystem>();
    builder.Register<BonusesSystem>();
    builder.Register<FloorBuildingSystem>();
    builder.Register<OfflineProgressSystem>();
    builder.RegisterInitializer<TasksSystem>();
    builder.RegisterInitializer<ShopSystem>();
    builder.Register<TapChallengeSystem>();
    builder.RegisterInitializer<TournamentFlow>();

    // Twelve handles, matching LazyHandleCount. Each type is also registered above; the handle
    // lets a consumer such as LevelsController be constructed before the service it names is
    // resolved.
    RegisterLazy<BonusesSystem>(builder);
    RegisterLazy<BuildQueueSystem>(builder);
    RegisterLazy<DoubleSpeedFeature>(builder);
    RegisterLazy<FloorBuildingSystem>(builder);
    RegisterLazy<FloorTypesSystem>(builder);
    RegisterLazy<HoldManagerFeature>(builder);
    RegisterLazy<LevelsController>(builder);
    RegisterLazy<MeshController>(builder);
    RegisterLazy<MessagePopup>(builder);
    RegisterLazy<Sequence>(builder);
    RegisterLazy<SpeedFeature>(builder);
    RegisterLazy<TutorialController>(builder);
}

void GameLifetimeScope::InjectOtherSceneComponents(Engine::Resolver& resolver) {
    size_t injected = 0;
    for (Engine::GameObject* root : GetGameObject().GetScene().RootObjects()) {
        // Replaced for each root object, so the pointers are good just for the loop that follows.
        _components = root->GetComponentsInChildren<Engine::Component>(true);
        for (Engine::Component* c : _components) {
            if (!c) {
                continue;
            }
            const Engine::Component& component = *c;
            // The set is asked first, so registered types don't reach the cache from here. The
            // match is by type and not by instance: a second object carrying a registered type is
            // skipped as well.
            if (!_registeredComponents.contains(typeid(component)) && HasInjectMethod(component)) {
                resolver.InjectComponent(*c);
                ++injected;
            }
        }
    }
    Engine::Log::Info("[GameLifetimeScope] " + std::to_string(_registeredComponents.size()) + " scene components registered, " +
        std::to_string(injected) + " more injected");
}

} // namespace Keldrin
