/*
 * Creates single instances on demand, injects scene components and tears a scope down in reverse
 * order of creation. A build fills the registrations, injects components, then runs callbacks and
 * entry points; whatever these resolve goes through Scope::Instance, which makes a missing
 * instance in the owning scope and records it for disposal. LifetimeScope ties a scope to a scene
 * component and takes its parent from a shared stack. Scopes hold plain pointers to their parents,
 * so a parent must outlive its children.
 */
#include "engine/Container.h"

#include "engine/Log.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

namespace Engine {

std::string TypeName(std::type_index type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    // The demangled name is allocated with malloc, hence free, which also accepts the null of a
    // failed call.
    std::free(demangled);
    return name;
}

bool HasInjectMethod(const Component& component) {
    static std::unordered_map<std::type_index, bool> cache;
    std::type_index type = typeid(component);
    auto it = cache.find(type);
    if (it != cache.end()) {
        return it->second;
    }
    bool answer = dynamic_cast<const InjectableComponent*>(&component) != nullptr;
    cache.emplace(type, answer);
    return answer;
}

// ---------------------------------------------------------------------------------------------

void Resolver::InjectComponent(Component& component) {
    if (auto* injectable = dynamic_cast<InjectableComponent*>(&component)) {
        injectable->InjectWith(*this);
    }
}

void Resolver::InjectGameObject(GameObject& root) {
    for (const auto& c : root.Components()) {
        if (!c->IsDestroyed() && HasInjectMethod(*c)) {
            InjectComponent(*c);
        }
    }
    // The loop walks its own vector, so a Construct that adds children to this object cannot
    // disturb it.
    std::vector<GameObject*> children = root.Children();
    for (GameObject* child : children) {
        InjectGameObject(*child);
    }
}

GameObject& Resolver::Instantiate(const GameObject& original, GameObject* parent) {
    DeferAwake defer;
    GameObject& copy = GameObject::Instantiate(original, parent);
    InjectGameObject(copy);
    return copy;
}

// ---------------------------------------------------------------------------------------------

void ContainerBuilder::RegisterBuildCallback(std::function<void(Resolver&)> callback) {
    _scope->_buildCallbacks.push_back(std::move(callback));
}

// ---------------------------------------------------------------------------------------------

Scope::Scope(Scope* parent) : _parent(parent), _resolver(*this) {}

Scope::~Scope() {
    // Running entry points see the cancellation while everything they use still exists.
    _disposal.Cancel();
    _keepAlive.clear();
    for (auto it = _created.rbegin(); it != _created.rend(); ++it) {
        // Each Dispose runs before the first instance is released, so a service may still use its
        // collaborators there. Registered existing objects are not in this list and get no
        // Dispose.
        Registration* reg = *it;
        if (reg->dispose && reg->instance) {
            try {
                reg->dispose(reg->instance.get());
            } catch (const std::exception& e) {
                // Logged and swallowed so the remaining services are still disposed; an exception
                // leaving a destructor would end the program.
                Log::Exception(e, "[Scope] dispose of " + TypeName(reg->type) + ":");
            }
        }
    }
    // Instances go newest first, so none outlives what it was built from.
    for (auto it = _created.rbegin(); it != _created.rend(); ++it) {
        (*it)->instance.reset();
    }
}

Registration* Scope::FindLocal(std::type_index type) {
    auto it = _registrations.find(type);
    return it == _registrations.end() ? nullptr : it->second.get();
}

Registration* Scope::Find(std::type_index type) {
    // The nearest scope wins, so a child's registration hides its parent's for the same type.
    for (Scope* s = this; s; s = s->_parent) {
        if (Registration* reg = s->FindLocal(type)) {
            return reg;
        }
    }
    return nullptr;
}

Registration& Scope::Add(std::type_index type) {
    auto& slot = _registrations[type];
    // Registering a type again replaces its registration but keeps its place: A, B, A gives the
    // order A, B.
    if (!slot) {
        _order.push_back(type);
    }
    slot = std::make_unique<Registration>();
    slot->type = type;
    return *slot;
}

void* Scope::Instance(Registration& reg) {
    // A registered component is returned as it is, even if the build has not injected it yet.
    if (reg.existing) {
        return reg.existing;
    }
    if (reg.instance) {
        return reg.instance.get();
    }
    // Build in the scope that owns the registration, so its collaborators come from there.
    Scope* owner = this;
    while (owner && owner->FindLocal(reg.type) != &reg) {
        owner = owner->_parent;
    }
    if (!owner) {
        owner = this;
    }
    // The flag is still set only while create is running further up the stack. If A needs B and B
    // needs A, the message reads A -> B -> A.
    if (reg.resolving) {
        std::string chain;
        for (const auto& t : owner->_resolving) {
            chain += TypeName(t) + " -> ";
        }
        chain += TypeName(reg.type);
        throw ResolveError("Circular dependency: " + chain + " (take a Lazy<> handle on one side)");
    }
    reg.resolving = true;
    owner->_resolving.push_back(reg.type);
    try {
        reg.instance = reg.create(owner->_resolver);
    } catch (const ResolveError& e) {
        reg.resolving = false;
        owner->_resolving.pop_back();
        std::string message = e.what();
        // Only the innermost level adds its name: if A needs B and B lacks C, the text ends "while
        // building B" and A's level leaves it alone.
        if (message.find("while building") == std::string::npos) {
            message += " while building " + TypeName(reg.type);
        }
        throw ResolveError(message);
    } catch (...) {
        // Cleared on failure too, or the next resolve would report a cycle that is not there.
        reg.resolving = false;
        owner->_resolving.pop_back();
        throw;
    }
    reg.resolving = false;
    owner->_resolving.pop_back();
    // Recorded only after create returns, so collaborators come before their user and the reverse
    // walk disposes the user first.
    owner->_created.push_back(&reg);
    return reg.instance.get();
}

void Scope::Build(const std::function<void(ContainerBuilder&)>& configure) {
    ContainerBuilder builder(*this);
    configure(builder);
    // Registered components are injected in registration order.
    for (const auto& type : _order) {
        Registration& reg = *_registrations[type];
        // Plain services have no inject and are skipped; they are created when first resolved.
        if (reg.inject && reg.existing) {
            reg.inject(reg.existing, _resolver);
        }
    }
    for (auto& callback : _buildCallbacks) {
        callback(_resolver);
    }
    // Set before the entry points run, so they already see IsBuilt as true.
    _built = true;
    Run(_initializers);
    Run(_startables);
    Run(_asyncStartables);
}

void Scope::Run(std::vector<EntryPoint>& entryPoints) {
    for (EntryPoint& e : entryPoints) {
        e.run(_resolver);
        _runOrder.push_back(e.type);
    }
}

// ---------------------------------------------------------------------------------------------

namespace {
std::vector<LifetimeScope*>& ParentQueue() {
    static std::vector<LifetimeScope*> queue;
    return queue;
}
} // namespace

LifetimeScope::ParentGuard::ParentGuard(LifetimeScope& parent) { ParentQueue().push_back(&parent); }

LifetimeScope::ParentGuard::~ParentGuard() {
    // Pops the top entry, not necessarily its own, so guards must end in reverse order of
    // creation.
    if (!ParentQueue().empty()) {
        ParentQueue().pop_back();
    }
}

LifetimeScope* LifetimeScope::QueuedParent() { return ParentQueue().empty() ? nullptr : ParentQueue().back(); }

LifetimeScope::~LifetimeScope() = default;

void LifetimeScope::OnSceneBuilt(Scene&) { Build(); }

void LifetimeScope::Build() {
    if (_scope) {
        return;
    }
    LifetimeScope* parent = QueuedParent();
    // A queued parent that has no scope yet gives null, and the new scope becomes a root.
    _parentScope = parent && parent != this ? parent->GetScopeObject() : nullptr;
    _scope = std::make_unique<Scope>(_parentScope);
    _scope->Build([this](ContainerBuilder& builder) { Configure(builder); });
}

Resolver& LifetimeScope::GetResolver() {
    if (!_scope) {
        throw ResolveError("scope of \"" + GetGameObject().Name() + "\" is not built");
    }
    return _scope->GetResolver();
}

// Tears the scope down now instead of in the component's destructor; GetResolver throws from here
// on.
void LifetimeScope::OnDestroy() { _scope.reset(); }

} // namespace Engine
