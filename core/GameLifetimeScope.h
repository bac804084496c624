#pragma once
// The game scene's scope: registers the scene's components and the running game's services, then
// injects every other scene component that asks for injection. Its parent is the root scope; a game
// scene started on its own registers the app-wide services itself.

#include "engine/Container.h"

#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Keldrin {

class GameLifetimeScope : public Engine::LifetimeScope {
public:
    static constexpr size_t SceneComponentCount = 56;
    static constexpr size_t LazyHandleCount = 12;

    // Whether a component's type takes injection (declares or inherits Construct); cached per type.
    static bool HasInjectMethod(const Engine::Component& component);
    static size_t HasInjectMethodLookups();                // Types looked up so far, for the cache's tests

    const std::unordered_set<std::type_index>& RegisteredComponents() const { return _registeredComponents; }

protected:
    void Configure(Engine::ContainerBuilder& builder) override;

private:
    template <typename T>
    void RegisterSceneComponent(Engine::ContainerBuilder& builder);
    template <typename T>
    void RegisterLazy(Engine::ContainerBuilder& builder);
    void InjectOtherSceneComponents(Engine::Resolver& resolver);

    std::unordered_set<std::type_index> _registeredComponents;
    std::vector<Engine::Component*> _components;          // Reused while injecting
    static std::unordered_map<std::type_index, bool> _hasInjectMethod;
};

} // namespace Keldrin
