#pragma once
// The dependency-injection container: nested scopes of single instances.
//
// Plain services get their collaborators through their constructor, scene components through one
// method, `Construct`, whose parameter types are resolved:
//
//   class Economy {
//   public:
//       Economy(TowerState& state, Engine::Lazy<FloorBuildingSystem> building);
//   };
//   class CoinCounter : public Engine::Injectable<CoinCounter> {
//   public:
//       void Construct(Economy& economy, Localization& localization);
//   };
//
//   void Configure(Engine::ContainerBuilder& builder) {
//       builder.RegisterComponentInScene<CoinCounter>();
//       builder.Register<TowerState>();
//       builder.Register<Economy>();
//       builder.RegisterLazy<FloorBuildingSystem>();
//   }
//
// A missing registration or a cycle without a lazy handle throws ResolveError naming the types.

#include "engine/Cancellation.h"
#include "engine/Object.h"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Engine {

class Resolver;
class Scope;

class ResolveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string TypeName(std::type_index type);                         // A readable name of a type

// A handle resolved on first read; every read gives the same instance.
template <typename T>
class Lazy {
public:
    Lazy() = default;
    explicit Lazy(std::function<T&()> resolve) : _resolve(std::make_shared<Slot>(std::move(resolve))) {}

    T& Value() const {
        if (!_resolve) {
            throw ResolveError("empty Lazy<" + TypeName(typeid(T)) + "> read");
        }
        if (!_resolve->value) {
            _resolve->value = &_resolve->resolve();
        }
        return *_resolve->value;
    }
    T* operator->() const { return &Value(); }
    T& operator*() const { return Value(); }
    bool IsValueCreated() const { return _resolve && _resolve->value; }
    bool IsSet() const { return _resolve != nullptr; }                // False for a default-made handle

private:
    struct Slot {
        explicit Slot(std::function<T&()> r) : resolve(std::move(r)) {}
        std::function<T&()> resolve;
        T* value = nullptr;
    };
    std::shared_ptr<Slot> _resolve;
};

template <typename T>
struct IsLazy : std::false_type {};
template <typename T>
struct IsLazy<Lazy<T>> : std::true_type {};

// A component that can be injected when only its base type is known (scene-wide injection,
// injected clones). Derive from Injectable<Self> and declare Construct.
class InjectableComponent : public Component {
public:
    InjectableComponent() = default;
    // A clone of a template starts uninjected, like the rest of its fresh life.
    InjectableComponent(const InjectableComponent& other) : Component(other) {}
    virtual void InjectWith(Resolver& resolver) = 0;
    int InjectionCount() const { return _injections; }             // Times Construct was called by a resolver
    void CountInjection() { ++_injections; }

private:
    int _injections = 0;
};

template <typename Self>
class Injectable : public InjectableComponent {
public:
    void InjectWith(Resolver& resolver) override;
};

// True when a component type can be injected; cached per type for the life of the process.
bool HasInjectMethod(const Component& component);

template <typename T>
concept HasConstruct = requires { &T::Construct; };

class Resolver {
public:
    explicit Resolver(Scope& scope) : _scope(&scope) {}

    template <typename T>
    T& Resolve();                                                   // The single instance of T
    template <typename T>
    T* TryResolve();                                                // None when T is not registered
    template <typename T>
    void Inject(T& target);                                         // Calls target.Construct with resolved collaborators
    void InjectComponent(Component& component);                   // The same, for a component of any type
    GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr); // A clone with its components injected
    void InjectGameObject(GameObject& root);                        // Injects every component of a hierarchy
    Scope& GetScope() const { return *_scope; }

    template <typename T>
    std::shared_ptr<T> Construct();                                 // A new T with constructor injection (not registered)

private:
    Scope* _scope;
};

namespace Detail {

// Converts to any collaborator type by resolving it; the parameter of T's own type is excluded so
// copy and move constructors are never picked.
template <typename Owner>
struct AnyArg {
    Resolver* resolver;
    template <typename U, typename = std::enable_if_t<!std::is_same_v<std::remove_cv_t<U>, Owner>>>
    operator U&() const {
        return resolver->Resolve<std::remove_cv_t<U>>();
    }
};

template <typename T, size_t... I>
constexpr bool ConstructibleWith(std::index_sequence<I...>) {
    return std::is_constructible_v<T, decltype((void)I, AnyArg<T>{})...>;
}

template <typename T, size_t N>
constexpr size_t Arity() {
    if constexpr (ConstructibleWith<T>(std::make_index_sequence<N>{})) {
        return N;
    } else if constexpr (N == 0) {
        return static_cast<size_t>(-1);
    } else {
        return Arity<T, N - 1>();
    }
}

template <typename T, size_t... I>
std::shared_ptr<T> Make(Resolver& r, std::index_sequence<I...>) {
    return std::make_shared<T>(((void)I, AnyArg<T>{&r})...);
}

template <typename T, typename R, typename... Args>
void CallConstruct(T& target, Resolver& r, R (T::*method)(Args...)) {
    (target.*method)(r.Resolve<std::remove_cvref_t<Args>>()...);
}

template <typename T, typename Base, typename R, typename... Args>
void CallConstruct(T& target, Resolver& r, R (Base::*method)(Args...)) {
    (static_cast<Base&>(target).*method)(r.Resolve<std::remove_cvref_t<Args>>()...);
}

template <typename T>
concept HasInitialize = requires(T& t) { t.Initialize(); };
template <typename T>
concept HasStartMethod = requires(T& t) { t.Start(); };
template <typename T>
concept HasDispose = requires(T& t) { t.Dispose(); };
template <typename T>
concept HasStartAsyncWithToken = requires(T& t, CancellationToken token) { t.StartAsync(token); };

} // namespace Detail

// One registration of a scope: how to make (or find) the instance and what it also serves as.
struct Registration {
    std::type_index type = typeid(void);
    std::function<std::shared_ptr<void>(Resolver&)> create;     // Plain services
    void* existing = nullptr;                                   // Registered instances and components
    std::function<void(void*, Resolver&)> inject;               // Injection of a registered component
    std::function<void(void*)> dispose;
    std::shared_ptr<void> instance;
    bool resolving = false;
};

class ContainerBuilder {
public:
    explicit ContainerBuilder(Scope& scope) : _scope(&scope) {}

    template <typename T>
    void Register();                                                // A single instance made by constructor injection
    template <typename T, typename Factory>
    void Register(Factory factory);                                 // A single instance made by a factory(Resolver&)
    template <typename T>
    void RegisterInstance(T& instance);                             // An existing object, not owned
    template <typename T>
    void RegisterInstance(std::shared_ptr<T> instance);             // An existing object, owned with the scope
    template <typename T>
    void RegisterComponent(T& component);                           // A scene component, injected when the scope is built
    template <typename T>
    bool RegisterComponentInScene(Scene& scene);                    // The first component of type T in the scene; false when none
    template <typename T>
    void RegisterLazy();                                            // Lazy<T> as a single instance
    template <typename T>
    void RegisterInitializer();                                     // Also runs T::Initialize once after the build, in order
    template <typename T>
    void RegisterEntryPoint();                                      // Also runs T::Start once after the initialisers
    template <typename T>
    void RegisterAsyncEntryPoint();                                 // Also runs T::StartAsync once after the start entry points,
                                                                    // given the scope's disposal token when it takes one
    void RegisterBuildCallback(std::function<void(Resolver&)> callback);

private:
    Scope* _scope;
};

// A scope of single instances with an optional parent to resolve from.
class Scope {
public:
    explicit Scope(Scope* parent = nullptr);
    ~Scope();                                                       // Disposes its instances, newest first
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    Scope* Parent() const { return _parent; }
    Resolver& GetResolver() { return _resolver; }
    // Configures and builds: injects registered components, runs build callbacks, initialisers,
    // start entry points and async start entry points, in that order.
    void Build(const std::function<void(ContainerBuilder&)>& configure);
    bool IsBuilt() const { return _built; }
    // Cancelled when the scope is disposed, before its instances go; async entry points receive it.
    CancellationToken DisposalToken() const { return _disposal.Token(); }

    Registration* Find(std::type_index type);                       // Here or in a parent
    Registration* FindLocal(std::type_index type);                  // Here only
    Registration& Add(std::type_index type);
    // Types registered here, each at its first registration.
    const std::vector<std::type_index>& RegistrationOrder() const { return _order; }
    // Types whose Initialize, Start or StartAsync the build has run, in the order it ran them.
    const std::vector<std::type_index>& RunOrder() const { return _runOrder; }

private:
    friend class ContainerBuilder;
    friend class Resolver;
    void* Instance(Registration& reg);

    // An initialiser or entry point: the type it belongs to and how to run it.
    struct EntryPoint {
        std::type_index type;
        std::function<void(Resolver&)> run;
    };
    void Run(std::vector<EntryPoint>& entryPoints);

    Scope* _parent;
    Resolver _resolver;
    std::unordered_map<std::type_index, std::unique_ptr<Registration>> _registrations;
    std::vector<std::type_index> _order;
    std::vector<std::function<void(Resolver&)>> _buildCallbacks;
    std::vector<EntryPoint> _initializers;
    std::vector<EntryPoint> _startables;
    std::vector<EntryPoint> _asyncStartables;
    std::vector<std::type_index> _runOrder;
    std::vector<std::shared_ptr<void>> _keepAlive;                  // What async entry points returned
    CancellationTokenSource _disposal;
    std::vector<Registration*> _created;                            // Creation order, for disposal
    std::vector<std::type_index> _resolving;                        // The chain being built, for cycle errors
    bool _built = false;
};

// A scene component that owns a scope. A scope is built when its scene has been built (before any
// Awake), with the scope on top of the parent queue as its parent.
class LifetimeScope : public Component, public SceneBuildListener {
public:
    ~LifetimeScope() override;
    void OnSceneBuilt(Scene& scene) override;
    void Build();                                                   // Builds now (when not built yet)
    Scope* GetScopeObject() const { return _scope.get(); }
    Resolver& GetResolver();
    bool IsBuilt() const { return _scope && _scope->IsBuilt(); }

    // While the returned guard lives, scopes built take `parent` as their parent.
    class ParentGuard {
    public:
        explicit ParentGuard(LifetimeScope& parent);
        ~ParentGuard();
        ParentGuard(const ParentGuard&) = delete;
        ParentGuard& operator=(const ParentGuard&) = delete;
    };
    static ParentGuard EnqueueParent(LifetimeScope& parent) { return ParentGuard(parent); }
    static LifetimeScope* QueuedParent();

protected:
    virtual void Configure(ContainerBuilder& builder) = 0;
    void OnDestroy() override;
    Scope* ParentScope() const { return _parentScope; }

private:
    std::unique_ptr<Scope> _scope;
    Scope* _parentScope = nullptr;
};

// ---------------------------------------------------------------------------------------------
// Template definitions

template <typename Self>
void Injectable<Self>::InjectWith(Resolver& resolver) {
    resolver.Inject(static_cast<Self&>(*this));
}

template <typename T>
T& Resolver::Resolve() {
    if constexpr (std::is_same_v<T, Resolver>) {
        return *this;                                               // Components that make injected copies take the container
    } else if constexpr (IsLazy<T>::value) {
        Registration* reg = _scope->Find(typeid(T));
        if (!reg) {
            throw ResolveError("Lazy<...> not registered: " + TypeName(typeid(T)));
        }
        return *static_cast<T*>(_scope->Instance(*reg));
    } else {
        Registration* reg = _scope->Find(typeid(T));
        if (!reg) {
            throw ResolveError("No registration for " + TypeName(typeid(T)));
        }
        return *static_cast<T*>(_scope->Instance(*reg));
    }
}

template <typename T>
T* Resolver::TryResolve() {
    Registration* reg = _scope->Find(typeid(T));
    return reg ? static_cast<T*>(_scope->Instance(*reg)) : nullptr;
}

template <typename T>
void Resolver::Inject(T& target) {
    if constexpr (HasConstruct<T>) {
        Detail::CallConstruct(target, *this, &T::Construct);
        if constexpr (std::is_base_of_v<InjectableComponent, T>) {
            target.CountInjection();
        }
    }
}

template <typename T>
std::shared_ptr<T> Resolver::Construct() {
    if constexpr (std::is_aggregate_v<T>) {
        return std::make_shared<T>();
    } else {
        constexpr size_t n = Detail::Arity<T, 16>();
        static_assert(n != static_cast<size_t>(-1), "no constructor of T takes only collaborators");
        return Detail::Make<T>(*this, std::make_index_sequence<n>{});
    }
}

template <typename T>
void ContainerBuilder::Register() {
    Registration& reg = _scope->Add(typeid(T));
    reg.create = [](Resolver& r) -> std::shared_ptr<void> { return r.Construct<T>(); };
    if constexpr (Detail::HasDispose<T>) {
        reg.dispose = [](void* p) { static_cast<T*>(p)->Dispose(); };
    }
}

template <typename T, typename Factory>
void ContainerBuilder::Register(Factory factory) {
    Registration& reg = _scope->Add(typeid(T));
    reg.create = [factory](Resolver& r) -> std::shared_ptr<void> { return std::shared_ptr<T>(factory(r)); };
    if constexpr (Detail::HasDispose<T>) {
        reg.dispose = [](void* p) { static_cast<T*>(p)->Dispose(); };
    }
}

template <typename T>
void ContainerBuilder::RegisterInstance(T& instance) {
    Registration& reg = _scope->Add(typeid(T));
    reg.existing = &instance;
}

template <typename T>
void ContainerBuilder::RegisterInstance(std::shared_ptr<T> instance) {
    Registration& reg = _scope->Add(typeid(T));
    reg.existing = instance.get();
    reg.instance = std::move(instance);
}

template <typename T>
void ContainerBuilder::RegisterComponent(T& component) {
    Registration& reg = _scope->Add(typeid(T));
    reg.existing = &component;
    reg.inject = [](void* p, Resolver& r) { r.Inject(*static_cast<T*>(p)); };
}

template <typename T>
bool ContainerBuilder::RegisterComponentInScene(Scene& scene) {
    T* found = scene.FindComponent<T>(true);
    if (!found) {
        return false;
    }
    RegisterComponent<T>(*found);
    return true;
}

template <typename T>
void ContainerBuilder::RegisterLazy() {
    Registration& reg = _scope->Add(typeid(Lazy<T>));
    reg.create = [](Resolver& r) -> std::shared_ptr<void> {
        Resolver* resolver = &r;
        return std::make_shared<Lazy<T>>([resolver]() -> T& { return resolver->Resolve<T>(); });
    };
}

template <typename T>
void ContainerBuilder::RegisterInitializer() {
    if (!_scope->FindLocal(typeid(T))) {
        Register<T>();
    }
    _scope->_initializers.push_back({typeid(T), [](Resolver& r) { r.Resolve<T>().Initialize(); }});
}

template <typename T>
void ContainerBuilder::RegisterEntryPoint() {
    if (!_scope->FindLocal(typeid(T))) {
        Register<T>();
    }
    _scope->_startables.push_back({typeid(T), [](Resolver& r) { r.Resolve<T>().Start(); }});
}

template <typename T>
void ContainerBuilder::RegisterAsyncEntryPoint() {
    if (!_scope->FindLocal(typeid(T))) {
        Register<T>();
    }
    Scope* scope = _scope;
    _scope->_asyncStartables.push_back({typeid(T), [scope](Resolver& r) {
        auto start = [&]() -> decltype(auto) {
            if constexpr (Detail::HasStartAsyncWithToken<T>) {
                return r.Resolve<T>().StartAsync(scope->DisposalToken());
            } else {
                return r.Resolve<T>().StartAsync();
            }
        };
        using Result = decltype(start());
        if constexpr (std::is_void_v<Result>) {
            start();
        } else {
            scope->_keepAlive.push_back(std::make_shared<Result>(start()));
        }
    }});
}

} // namespace Engine
