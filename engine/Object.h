#pragma once
// Scene objects, their transforms and components, and the scenes that own them.
//
// Hooks run in this order for every component: constructed → injected (`Construct`, while a scope
// is built) → Awake (created) → OnEnable/OnDisable (on every activation change) → Start (once,
// before its first Update) → Update → LateUpdate → OnDestroy. A frame calls Update and LateUpdate
// only on components whose class overrides them.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine {

class GameObject;
class Scene;
class Transform;
class RoutineRunner;
class ObjectHandle;

// Base of everything attached to a scene object.
class Component {
public:
    Component() = default;
    // A copy (when a template is cloned) starts a fresh life: no owner, no hooks run yet.
    Component(const Component& other) : _enabled(other._enabled), _executionOrder(other._executionOrder) {}
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    GameObject& GetGameObject() const { return *_gameObject; }   // The object this is attached to
    bool IsAttached() const { return _gameObject != nullptr; }   // False for a component not on any object
    Transform& GetTransform() const;                             // The object's transform
    bool IsEnabled() const { return _enabled; }                  // The component's own switch
    void SetEnabled(bool enabled);                               // Runs OnEnable/OnDisable when that changes
    bool IsActiveAndEnabled() const;                             // Enabled and its object active in the hierarchy
    bool IsDestroyed() const { return _destroyed; }
    bool HasStarted() const { return _started; }
    int ExecutionOrder() const { return _executionOrder; }       // Lower runs earlier in each phase
    void SetExecutionOrder(int order);

    // Application events, sent to every active component.
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationFocus(bool focused) { (void)focused; }
    virtual void OnApplicationQuit() {}

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Lifecycle;
    friend class FrameLoop;

    // The per-frame hooks a class overrides: a frame calls only those (bits of _hooks).
    static constexpr uint8_t UpdateHook = 1;
    static constexpr uint8_t LateUpdateHook = 2;
    template <typename T>
    static constexpr uint8_t OverriddenHooks();

    GameObject* _gameObject = nullptr;
    std::unique_ptr<Component> (*_clone)(const Component&) = nullptr;
    uint64_t _serial = 0;
    uint8_t _hooks = 0;
    bool _enabled = true;
    bool _awoken = false;
    bool _enableCalled = false;
    bool _startQueued = false;
    bool _started = false;
    bool _destroyed = false;
    int _executionOrder = 0;
};

enum class Space { Self, World };

// Position, rotation and scale of an object relative to its parent, and the hierarchy.
class Transform {
public:
    explicit Transform(GameObject& owner) : _owner(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& GetGameObject() const { return *_owner; }

    glm::vec3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(const glm::vec3& p) { _localPosition = p; }
    glm::quat LocalRotation() const { return _localRotation; }
    void SetLocalRotation(const glm::quat& q) { _localRotation = q; }
    glm::vec3 LocalScale() const { return _localScale; }
    void SetLocalScale(const glm::vec3& s) { _localScale = s; }
    glm::vec3 LocalEulerAngles() const;                          // Degrees, applied z, then x, then y
    void SetLocalEulerAngles(const glm::vec3& degrees);

    glm::vec3 Position() const;                                   // World position
    void SetPosition(const glm::vec3& p);
    glm::quat Rotation() const;                                   // World rotation
    void SetRotation(const glm::quat& q);
    glm::vec3 EulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);
    glm::vec3 LossyScale() const;                                 // World scale, ignoring shear

    glm::mat4 LocalMatrix() const;                                // Parent space from local space
    glm::mat4 LocalToWorldMatrix() const;
    glm::mat4 WorldToLocalMatrix() const;
    glm::vec3 TransformPoint(const glm::vec3& p) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& p) const;
    glm::vec3 TransformDirection(const glm::vec3& d) const;       // Rotation only
    glm::vec3 InverseTransformDirection(const glm::vec3& d) const;

    glm::vec3 Forward() const;                                    // World +z of the object
    glm::vec3 Right() const;                                      // World +x
    glm::vec3 Up() const;                                         // World +y
    void LookAt(const glm::vec3& target, const glm::vec3& up = {0, 1, 0}); // Points +z at the target
    void Rotate(const glm::vec3& eulerDegrees, Space space = Space::Self);
    void Rotate(const glm::vec3& axis, float degrees, Space space = Space::Self);
    void Translate(const glm::vec3& delta, Space space = Space::Self);

    Transform* Parent() const;
    void SetParent(Transform* parent, bool worldPositionStays = true);
    size_t ChildCount() const;
    Transform& GetChild(size_t index) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    Transform* Find(std::string_view name) const;                 // A direct child by name ("a/b" walks down)

private:
    friend class GameObject;
    GameObject* _owner;
    glm::vec3 _localPosition{0.0f};
    glm::quat _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _localScale{1.0f};
};

// Degrees to a rotation, applied z first, then x, then y (the game's Euler convention).
glm::quat EulerToQuat(const glm::vec3& degrees);
glm::vec3 QuatToEuler(const glm::quat& q);

// Named layers of the tappable tower objects and the interface.
namespace Layers {
constexpr int Default = 0;
constexpr int UI = 5;
constexpr int BonusNpc = 8;
constexpr int Drone = 9;
constexpr int BonusChest = 10;
constexpr int Blocks = 11;                                        // Block previews drawn by their own cameras
constexpr int Teacher = 12;                                       // Drawn only by the overlay's own camera
int FromName(std::string_view name);                              // -1 for an unknown name
std::string_view ToName(int layer);                               // "" for an unnamed layer
} // namespace Layers

// The objects and components of a clone by their originals, handed to clone listeners.
class CloneMap {
public:
    GameObject* Find(const GameObject* original) const;          // The clone of an original, or none
    Component* Find(const Component* original) const;
    const std::vector<std::pair<const Component*, Component*>>& Components() const { return _components; }

private:
    friend class GameObject;
    std::vector<std::pair<const GameObject*, GameObject*>> _objects;
    std::vector<std::pair<const Component*, Component*>> _components;
};

class GameObject {
public:
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    // Creates an object under the parent, or at the root of the active scene.
    static GameObject& Create(std::string name = "GameObject", GameObject* parent = nullptr);
    // Clones a template with its children and components (copies of them), under the parent.
    static GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr);
    // Runs after every clone is made, before its Awake (interface layouts rebind the copies' fields).
    static void AddCloneListener(void (*listener)(const CloneMap& map));
    // Destroys at once: detached from its parent, disabled, OnDestroy run; the memory goes at frame end.
    static void Destroy(GameObject& object);
    static void Destroy(Component& component);
    // Moves a root object into the scene that survives scene loads.
    static void DontDestroyOnLoad(GameObject& object);
    // The first active object with this name in the loaded scenes (a path "a/b" walks children).
    static GameObject* Find(std::string_view name);

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }
    void SetLayerRecursively(int layer);                         // This object and everything under it
    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);
    bool IsDestroyed() const { return _destroyed; }
    Scene& GetScene() const { return *_scene; }
    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }

    GameObject* Parent() const { return _parent; }
    const std::vector<GameObject*>& Children() const { return _children; }
    void SetParent(GameObject* parent, bool worldPositionStays = true);

    template <typename T, typename... Args>
    T& AddComponent(Args&&... args);
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    // Routines started on this object's components, stopped when it is deactivated or destroyed.
    RoutineRunner* Routines() const { return _routines.get(); }
    RoutineRunner& EnsureRoutines();

private:
    friend class Scene;
    friend class SceneManager;
    friend class Lifecycle;
    friend class Transform;
    friend class ObjectHandle;

    GameObject(std::string name, Scene& scene);
    void AttachComponent(std::unique_ptr<Component> component, std::unique_ptr<Component> (*clone)(const Component&),
                         uint8_t hooks);
    template <typename T>
    static std::unique_ptr<Component> CloneAs(const Component& c);
    void UpdateActiveInHierarchy();                               // For this object and its subtree

    std::string _name;
    std::string _tag = "Untagged";
    int _layer = Layers::Default;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;                               // Active itself, every ancestor too, not destroyed
    bool _destroyed = false;
    Scene* _scene;
    GameObject* _parent = nullptr;
    std::vector<GameObject*> _children;
    std::vector<std::unique_ptr<Component>> _components;
    std::unique_ptr<RoutineRunner> _routines;
    Transform _transform;
    uint32_t _handleSlot = 0;                                     // Its entry in the object handle table, once a handle was taken
};

// A scene: objects built in code for a build index.
class Scene {
public:
    Scene(std::string name, int buildIndex) : _name(std::move(name)), _buildIndex(buildIndex) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& Name() const { return _name; }
    int BuildIndex() const { return _buildIndex; }
    std::vector<GameObject*> RootObjects() const;                 // In sibling order
    // The first component of type T on any object of the scene, in hierarchy order.
    template <typename T>
    T* FindComponent(bool includeInactive = true) const;
    template <typename T>
    std::vector<T*> FindComponents(bool includeInactive = true) const;
    void ForEachObject(const std::function<void(GameObject&)>& visit) const; // Hierarchy order

private:
    friend class GameObject;
    friend class SceneManager;
    friend class Lifecycle;
    friend class Transform;
    std::string _name;
    int _buildIndex;
    std::vector<std::unique_ptr<GameObject>> _objects;            // Every object, owned
    std::vector<GameObject*> _roots;
};

// Collects the hooks of components created while it lives and runs Awake/OnEnable when the
// outermost one ends; scope building and injected clones use it so injection comes first.
class DeferAwake {
public:
    DeferAwake();
    ~DeferAwake();
    DeferAwake(const DeferAwake&) = delete;
    DeferAwake& operator=(const DeferAwake&) = delete;
};

// Called after a scene's objects are built, before their Awake (a lifetime scope builds here).
class SceneBuildListener {
public:
    virtual ~SceneBuildListener() = default;
    virtual void OnSceneBuilt(Scene& scene) = 0;
};

class SceneLoadOperation {
public:
    bool IsDone() const { return _done; }
    Scene* LoadedScene() const { return _scene; }
    const std::string& Error() const { return _error; }

private:
    friend class SceneManager;
    bool _done = false;
    Scene* _scene = nullptr;
    std::string _error;
};

using SceneBuilder = std::function<void(Scene&)>;

class SceneManager {
public:
    static void RegisterScene(int buildIndex, std::string name, SceneBuilder build); // Adds a scene built in code
    static Scene& LoadScene(int buildIndex);                      // Replaces the active scene now
    static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(int buildIndex); // Loads at the start of the next frame
    static Scene& ActiveScene();                                  // Where new root objects go
    static Scene& PersistentScene();                              // Objects that survive scene loads
    static std::vector<Scene*> LoadedScenes();                    // Persistent first, then the active one
    static int AddSceneLoadedListener(std::function<void(Scene&)> listener); // After Awake of a loaded scene
    static void RemoveSceneLoadedListener(int handle);
    static void ProcessPendingLoads();                            // Called by the frame loop
    static void FlushDestroyed();                                 // Frees destroyed objects (frame end)
    static void Reset();                                          // Destroys everything (tests, shutdown)
};

// ---------------------------------------------------------------------------------------------
// Template definitions

// Named through T, a hook no class overrides is still Component's own no-op; an override is another
// class's member, or one this base cannot even name (protected or private there).
template <typename T>
constexpr uint8_t Component::OverriddenHooks() {
    constexpr bool inheritsUpdate = requires { requires std::is_same_v<decltype(&T::Update), void (Component::*)()>; };
    constexpr bool inheritsLateUpdate =
        requires { requires std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>; };
    return static_cast<uint8_t>((inheritsUpdate ? 0 : UpdateHook) | (inheritsLateUpdate ? 0 : LateUpdateHook));
}

template <typename T>
std::unique_ptr<Component> GameObject::CloneAs(const Component& c) {
    if constexpr (std::is_copy_constructible_v<T>) {
        return std::make_unique<T>(static_cast<const T&>(c));
    } else {
        return nullptr;
    }
}

template <typename T, typename... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from Engine::Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    AttachComponent(std::move(component), &GameObject::CloneAs<T>, Component::OverriddenHooks<T>());
    return ref;
}

template <typename T>
T* GameObject::GetComponent() const {
    for (const auto& c : _components) {
        if (!c->IsDestroyed()) {
            if (auto* t = dynamic_cast<T*>(c.get())) {
                return t;
            }
        }
    }
    return nullptr;
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) {
        return nullptr;
    }
    if (T* t = GetComponent<T>()) {
        return t;
    }
    for (GameObject* child : _children) {
        if (T* t = child->GetComponentInChildren<T>(includeInactive)) {
            return t;
        }
    }
    return nullptr;
}

template <typename T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->_parent) {
        if (T* t = o->GetComponent<T>()) {
            return t;
        }
    }
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    std::function<void(const GameObject&)> walk = [&](const GameObject& o) {
        if (!includeInactive && !o.ActiveInHierarchy()) {
            return;
        }
        for (const auto& c : o._components) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) {
                out.push_back(t);
            }
        }
        for (GameObject* child : o._children) {
            walk(*child);
        }
    };
    walk(*this);
    return out;
}

template <typename T>
T* Scene::FindComponent(bool includeInactive) const {
    for (GameObject* root : _roots) {
        if (T* t = root->GetComponentInChildren<T>(includeInactive)) {
            return t;
        }
    }
    return nullptr;
}

template <typename T>
std::vector<T*> Scene::FindComponents(bool includeInactive) const {
    std::vector<T*> out;
    for (GameObject* root : _roots) {
        auto part = root->GetComponentsInChildren<T>(includeInactive);
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

} // namespace Engine
