/*
 * Keeps the tree of objects, transforms and components, and drives the components' hooks. A scene
 * owns its objects through _objects, while _roots and _children are plain pointers that form the
 * tree. Attaching a component registers it for the frame passes and, on an active object, runs
 * Awake and OnEnable and queues Start. Destroying runs the closing hooks at once but parks the
 * memory until SceneManager::FlushDestroyed. RunStarts has to come before the update passes, since
 * it sorts their lists and they skip components not yet started. The shared state sits in Scenes()
 * and Life(), without locks.
 */
#include "engine/Object.h"

#include "engine/Lifecycle.h"
#include "engine/Log.h"
#include "engine/ObjectHandle.h"
#include "engine/Routine.h"
#include "engine/Tween.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/matrix_decompose.hpp>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <typeinfo>

namespace Engine {
namespace {

struct RegisteredScene {
    std::string name;
    SceneBuilder build;
};

// The operation is shared with the caller of LoadSceneAsync, so it outlives whichever side lets go
// first.
struct PendingLoad {
    int buildIndex;
    std::shared_ptr<SceneLoadOperation> operation;
};

struct SceneState {
    std::map<int, RegisteredScene> registered;
    std::unique_ptr<Scene> persistent;
    std::unique_ptr<Scene> active;
    std::vector<std::unique_ptr<Scene>> unloaded;        // Kept until their objects are freed
    // Destroyed objects stay allocated here, so pointers held by running loops and hooks remain
    // valid until FlushDestroyed.
    std::vector<std::unique_ptr<GameObject>> graveyard;
    std::vector<PendingLoad> pendingLoads;
    std::map<int, std::function<void(Scene&)>> loadedListeners;
    int nextListener = 1;
};

SceneState& Scenes() {
    static SceneState state;
    return state;
}

// Lets objects be created before any scene is loaded: they land in a scene with build index -1,
// which the first LoadScene then tears down like any other active scene.
Scene& EnsureActive() {
    SceneState& s = Scenes();
    if (!s.active) {
        s.active = std::make_unique<Scene>("Untitled", -1);
    }
    return *s.active;
}

// Erasing keeps the order of the remaining siblings. A pointer that is not in the list is ignored.
void RemoveFrom(std::vector<GameObject*>& list, GameObject* o) {
    auto it = std::find(list.begin(), list.end(), o);
    if (it != list.end()) {
        list.erase(it);
    }
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Component

Component::~Component() = default;

Transform& Component::GetTransform() const { return _gameObject->GetTransform(); }

bool Component::IsActiveAndEnabled() const {
    return _enabled && !_destroyed && _gameObject && _gameObject->ActiveInHierarchy();
}

// On an inactive object only the flag changes; OnEnable then follows from
// HierarchyActivationChanged when the object becomes active. On an active one the hook runs before
// this returns, unless a DeferAwake scope holds back the activation.
void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled || _destroyed) {
        return;
    }
    _enabled = enabled;
    if (!_gameObject || !_gameObject->ActiveInHierarchy()) {
        return;
    }
    if (enabled) {
        Lifecycle::Activate(*this);
    } else if (_enableCalled) {
        // Cleared before the hook, so that destroying the component from inside OnDisable does not
        // run OnDisable a second time.
        _enableCalled = false;
        Lifecycle::Call(*this, "OnDisable", [](Component& c) { c.OnDisable(); });
    }
}

// Only marks the lists; the new order takes effect at the sort in the next RunStarts, not in the
// pass now running.
void Component::SetExecutionOrder(int order) {
    _executionOrder = order;
    Lifecycle::MarkOrderDirty(*this);
}

// ---------------------------------------------------------------------------------------------
// Euler angles: rotation about z first, then x, then y.

glm::quat EulerToQuat(const glm::vec3& degrees) {
    glm::vec3 r = glm::radians(degrees);
    glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    // QuatToEuler reads its angles out of this same product, so the order of the factors can only
    // change in both places together.
    return qy * qx * qz;
}

// Recovers x from a single matrix element, then y and z from ratios in which cos x cancels out. x
// comes back between -90 and 90 before the wrap, so angles may differ from those put in while the
// rotation is the same: (100, 0, 0) reads back as about (80, 180, 180).
glm::vec3 QuatToEuler(const glm::quat& q) {
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // m = Ry * Rx * Rz; element m[col][row].
    float sx = -m[2][1];
    // Rounding can push the element just past 1, for which asin would return NaN.
    sx = std::clamp(sx, -1.0f, 1.0f);
    float x = std::asin(sx);
    float y;
    float z;
    // Beyond about 89.2 degrees cos x is close to zero and both atan2 calls would work on rounding
    // noise.
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: fold z into y.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    glm::vec3 deg = glm::degrees(glm::vec3(x, y, z));
    // Brings each angle into [0, 360): -90 becomes 270.
    for (int i = 0; i < 3; ++i) {
        if (deg[i] < 0.0f) {
            deg[i] += 360.0f;
        }
        // A tiny negative angle such as -0.000001 plus 360 rounds to 360 in float, so it is taken
        // back to 0.
        if (deg[i] >= 360.0f) {
            deg[i] -= 360.0f;
        }
    }
    return deg;
}

// ---------------------------------------------------------------------------------------------
// Transform

glm::vec3 Transform::LocalEulerAngles() const { return QuatToEuler(_localRotation); }
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { _localRotation = EulerToQuat(degrees); }

// Translation * rotation * scale: a point is scaled first, then turned, then moved.
glm::mat4 Transform::LocalMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), _localPosition);
    m *= glm::mat4_cast(_localRotation);
    return glm::scale(m, _localScale);
}

// Multiplies each ancestor in on the left, from the parent up to the root. Nothing is cached, so
// the cost grows with the depth of the tree and a change to an ancestor shows at once.
glm::mat4 Transform::LocalToWorldMatrix() const {
    glm::mat4 m = LocalMatrix();
    for (GameObject* p = _owner->_parent; p; p = p->_parent) {
        m = p->_transform.LocalMatrix() * m;
    }
    return m;
}

// Needs a non-zero scale on every level of the chain, as a matrix that flattens an axis has no
// inverse.
glm::mat4 Transform::WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }

glm::vec3 Transform::Position() const {
    if (!_owner->_parent) {
        return _localPosition;
    }
    // The parent's matrix is enough: an object's own rotation and scale do not move its origin.
    return glm::vec3(_owner->_parent->_transform.LocalToWorldMatrix() * glm::vec4(_localPosition, 1.0f));
}

void Transform::SetPosition(const glm::vec3& p) {
    if (!_owner->_parent) {
        _localPosition = p;
        return;
    }
    _localPosition = glm::vec3(_owner->_parent->_transform.WorldToLocalMatrix() * glm::vec4(p, 1.0f));
}

// Combines rotations only, so scale, including a mirroring negative one, plays no part in the
// result.
glm::quat Transform::Rotation() const {
    glm::quat q = _localRotation;
    for (GameObject* p = _owner->_parent; p; p = p->_parent) {
        q = p->_transform._localRotation * q;
    }
    return q;
}

void Transform::SetRotation(const glm::quat& q) {
    if (!_owner->_parent) {
        _localRotation = q;
        return;
    }
    // World rotation is parent * local, so the local part is the inverse of the parent's rotation
    // times q.
    _localRotation = glm::inverse(_owner->_parent->_transform.Rotation()) * q;
}

glm::vec3 Transform::EulerAngles() const { return QuatToEuler(Rotation()); }
void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(EulerToQuat(degrees)); }

// A per-axis product that ignores rotations in between. Under a parent scaled (2, 1, 1), a child
// of scale 1 turned 90 degrees about z still reports (2, 1, 1), though it is its y axis that is
// stretched.
glm::vec3 Transform::LossyScale() const {
    glm::vec3 s = _localScale;
    for (GameObject* p = _owner->_parent; p; p = p->_parent) {
        s *= p->_transform._localScale;
    }
    return s;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& p) const {
    return glm::vec3(LocalToWorldMatrix() * glm::vec4(p, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
    return glm::vec3(WorldToLocalMatrix() * glm::vec4(p, 1.0f));
}

// Directions are turned but neither scaled nor moved, so their length stays, unlike with
// TransformPoint.
glm::vec3 Transform::TransformDirection(const glm::vec3& d) const { return Rotation() * d; }
glm::vec3 Transform::InverseTransformDirection(const glm::vec3& d) const { return glm::inverse(Rotation()) * d; }

glm::vec3 Transform::Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::Right() const { return Rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::Up() const { return Rotation() * glm::vec3(0, 1, 0); }

void Transform::LookAt(const glm::vec3& target, const glm::vec3& up) {
    glm::vec3 dir = target - Position();
    // A target at the object's own position gives no direction to normalise; the rotation is left
    // alone.
    if (glm::dot(dir, dir) < 1e-12f) {
        return;
    }
    dir = glm::normalize(dir);
    glm::vec3 u = up;
    // With up almost parallel to the view direction the cross product below would be near zero.
    // Another axis takes over: looking straight up with up = (0, 1, 0) falls back to +z.
    if (std::abs(glm::dot(dir, glm::normalize(u))) > 0.9999f) {
        u = std::abs(dir.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(0, 0, 1);
    }
    // Columns: right = up × forward, up' = forward × right, forward (left-handed, +z forward).
    glm::vec3 right = glm::normalize(glm::cross(u, dir));
    glm::vec3 upOrtho = glm::cross(dir, right);
    glm::mat3 m(right, upOrtho, dir);
    SetRotation(glm::quat_cast(m));
}

void Transform::Rotate(const glm::vec3& eulerDegrees, Space space) {
    glm::quat q = EulerToQuat(eulerDegrees);
    if (space == Space::Self) {
        // Multiplying on the right turns about the object's own axes; the world case multiplies on
        // the left of the world rotation and lets SetRotation convert back to local.
        _localRotation = _localRotation * q;
    } else {
        SetRotation(q * Rotation());
    }
}

void Transform::Rotate(const glm::vec3& axis, float degrees, Space space) {
    glm::quat q = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    if (space == Space::Self) {
        _localRotation = _localRotation * q;
    } else {
        SetRotation(q * Rotation());
    }
}

void Transform::Translate(const glm::vec3& delta, Space space) {
    if (space == Space::Self) {
        // Moves along the object's own axes in world units, as TransformDirection leaves scale
        // out.
        SetPosition(Position() + TransformDirection(delta));
    } else {
        SetPosition(Position() + delta);
    }
}

Transform* Transform::Parent() const { return _owner->_parent ? &_owner->_parent->_transform : nullptr; }

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    _owner->SetParent(parent ? &parent->GetGameObject() : nullptr, worldPositionStays);
}

size_t Transform::ChildCount() const { return _owner->_children.size(); }

Transform& Transform::GetChild(size_t index) const {
    if (index >= _owner->_children.size()) {
        throw std::out_of_range("child " + std::to_string(index) + " of \"" + _owner->_name + "\" does not exist");
    }
    return _owner->_children[index]->_transform;
}

// Roots are counted within their scene. An object already unlinked by DestroyObject is in no list
// and gives -1.
int Transform::SiblingIndex() const {
    const std::vector<GameObject*>& list = _owner->_parent ? _owner->_parent->_children : _owner->_scene->_roots;
    auto it = std::find(list.begin(), list.end(), _owner);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void Transform::SetSiblingIndex(int index) {
    std::vector<GameObject*>& list = _owner->_parent ? _owner->_parent->_children : _owner->_scene->_roots;
    RemoveFrom(list, _owner);
    // The object has left the list by now, so the index counts the others: moving A to 1 in [A, B,
    // C] gives [B, A, C]. The size itself is a valid index and means the end.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, _owner);
}

// Relies on the clamp in SetSiblingIndex, which turns the oversized index into the end of the
// list.
void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(ChildCount() + 1000000)); }

// Resolves one path part per level among direct children, inactive ones included. The first child
// with a matching name decides: for "A/B", if that A has no B, a second child named A is not
// tried.
Transform* Transform::Find(std::string_view name) const {
    size_t slash = name.find('/');
    std::string_view head = name.substr(0, slash);
    for (GameObject* child : _owner->_children) {
        if (child->_name == head) {
            if (slash == std::string_view::npos) {
                return &child->_transform;
            }
            return child->_transform.Find(name.substr(slash + 1));
        }
    }
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Layers

namespace Layers {
namespace {
constexpr std::pair<int, std::string_view> kNames[] = {
    {Default, "Default"}, {UI, "UI"}, {BonusNpc, "BonusNpc"}, {Drone, "Drone"}, {BonusChest, "BonusChest"},
    {Blocks, "Blocks"}, {Teacher, "Teacher"},
};
} // namespace

int FromName(std::string_view name) {
    for (auto [layer, n] : kNames) {
        if (n == name) {
            return layer;
        }
    }
    return -1;
}

std::string_view ToName(int layer) {
    for (auto [l, n] : kNames) {
        if (l == layer) {
            return n;
        }
    }
    return {};
}
} // namespace Layers

// ---------------------------------------------------------------------------------------------
// GameObject

GameObject::GameObject(std::string name, Scene& scene) : _name(std::move(name)), _scene(&scene), _transform(*this) {}

// Also covers objects that are freed together with their scene without passing through
// DestroySubtree.
GameObject::~GameObject() { ObjectHandle::Retire(*this); }

// A child is owned by its parent's scene, a root by the active one. The object is allocated on its
// own, so the returned reference stays valid while the scene's vector grows or the object changes
// scene.
GameObject& GameObject::Create(std::string name, GameObject* parent) {
    Scene& scene = parent ? *parent->_scene : EnsureActive();
    auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name), scene));
    GameObject& ref = *object;
    scene._objects.push_back(std::move(object));
    if (parent) {
        ref._parent = parent;
        ref._activeInHierarchy = parent->_activeInHierarchy;
        parent->_children.push_back(&ref);
    } else {
        scene._roots.push_back(&ref);
    }
    return ref;
}

RoutineRunner& GameObject::EnsureRoutines() {
    if (!_routines) {
        _routines = std::make_unique<RoutineRunner>();
    }
    return *_routines;
}

// The clone function and hook bits are stored on the component because Instantiate hands them on
// to the copy. The fields are filled and the component registered before Activate, since Awake may
// already use its object. On an inactive object Awake waits for the first activation.
void GameObject::AttachComponent(std::unique_ptr<Component> component,
                                 std::unique_ptr<Component> (*clone)(const Component&), uint8_t hooks) {
    if (_destroyed) {
        throw std::logic_error("AddComponent on destroyed object \"" + _name + "\"");
    }
    Component* c = component.get();
    c->_gameObject = this;
    c->_clone = clone;
    c->_hooks = hooks;
    _components.push_back(std::move(component));
    Lifecycle::Register(*c);
    if (_activeInHierarchy) {
        Lifecycle::Activate(*c);
    }
}

// The whole subtree is settled before any hook runs, so a hook sees every object as it now is.
void GameObject::UpdateActiveInHierarchy() {
    bool now = _activeSelf && !_destroyed && (!_parent || _parent->_activeInHierarchy);
    // Descendants depend on this object through this one flag, so an unchanged value ends the
    // walk.
    if (now == _activeInHierarchy) {
        return;
    }
    _activeInHierarchy = now;
    for (GameObject* child : _children) {
        child->UpdateActiveInHierarchy();
    }
}

void GameObject::SetLayerRecursively(int layer) {
    _layer = layer;
    for (GameObject* child : _children) {
        child->SetLayerRecursively(layer);
    }
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active || _destroyed) {
        return;
    }
    // Hooks depend on the effective state: switching an object on under an inactive parent flips
    // its own flag but runs nothing.
    bool was = _activeInHierarchy;
    _activeSelf = active;
    UpdateActiveInHierarchy();
    if (was != _activeInHierarchy) {
        Lifecycle::HierarchyActivationChanged(*this, _activeInHierarchy);
    }
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == _parent) {
        return;
    }
    // Walks up from the new parent; meeting this object there would close the tree into a loop,
    // and the upward walks elsewhere would not end. The check comes before any change, so a throw
    // leaves the tree intact.
    for (GameObject* p = parent; p; p = p->_parent) {
        if (p == this) {
            throw std::logic_error("cannot parent \"" + _name + "\" under its own descendant");
        }
    }
    // Taken before relinking, because the matrix depends on the old chain of parents.
    glm::mat4 world = _transform.LocalToWorldMatrix();
    bool was = _activeInHierarchy;

    if (_parent) {
        RemoveFrom(_parent->_children, this);
    } else {
        RemoveFrom(_scene->_roots, this);
    }
    // Detaching to no parent keeps the object in its present scene.
    Scene& target = parent ? *parent->_scene : *_scene;
    if (&target != _scene) {
        Lifecycle::MoveToScene(*this, target);
    }
    _parent = parent;
    if (parent) {
        parent->_children.push_back(this);
    } else {
        _scene->_roots.push_back(this);
    }

    if (worldPositionStays) {
        // Solves parentWorld * local = world for the new local matrix.
        glm::mat4 local = parent ? glm::inverse(parent->_transform.LocalToWorldMatrix()) * world : world;
        glm::vec3 scale;
        glm::quat rotation;
        glm::vec3 translation;
        glm::vec3 skew;
        glm::vec4 perspective;
        // Skew is dropped, so a rotated object under a non-uniformly scaled parent keeps its shape
        // only approximately. If the matrix cannot be decomposed, the old local values stay.
        if (glm::decompose(local, scale, rotation, translation, skew, perspective)) {
            _transform._localPosition = translation;
            _transform._localRotation = glm::normalize(rotation);
            _transform._localScale = scale;
        }
    }
    // Comes after the links and transform are final, so hooks run by a change of activation see
    // the object in its new place.
    UpdateActiveInHierarchy();
    if (was != _activeInHierarchy) {
        Lifecycle::HierarchyActivationChanged(*this, _activeInHierarchy);
    }
}

namespace {
// Registrations last for the whole run: SceneManager::Reset does not clear them.
std::vector<void (*)(const CloneMap&)>& CloneListeners() {
    static std::vector<void (*)(const CloneMap&)> listeners;
    return listeners;
}
} // namespace

// Null means the original lies outside the cloned tree, which lets a listener tell internal
// references from external ones.
GameObject* CloneMap::Find(const GameObject* original) const {
    for (const auto& [from, to] : _objects) {
        if (from == original) return to;
    }
    return nullptr;
}

Component* CloneMap::Find(const Component* original) const {
    for (const auto& [from, to] : _components) {
        if (from == original) return to;
    }
    return nullptr;
}

void GameObject::AddCloneListener(void (*listener)(const CloneMap& map)) {
    auto& listeners = CloneListeners();
    if (std::find(listeners.begin(), listeners.end(), listener) == listeners.end()) listeners.push_back(listener);
}

// Copies the tree depth first, parent before children, recording each original with its copy. The
// DeferAwake scope holds back Awake and OnEnable until the whole tree exists and the clone
// listeners have run; within an outer scope they wait for that one to end.
GameObject& GameObject::Instantiate(const GameObject& original, GameObject* parent) {
    DeferAwake defer;
    CloneMap map;
    std::function<GameObject&(const GameObject&, GameObject*)> clone = [&](const GameObject& src, GameObject* under) -> GameObject& {
        GameObject& copy = Create(src._name, under);
        map._objects.emplace_back(&src, &copy);
        copy._tag = src._tag;
        copy._layer = src._layer;
        copy._activeSelf = src._activeSelf;
        // Settled before components are attached, since AttachComponent decides by this flag
        // whether to activate them.
        copy.UpdateActiveInHierarchy();
        copy._transform._localPosition = src._transform._localPosition;
        copy._transform._localRotation = src._transform._localRotation;
        copy._transform._localScale = src._transform._localScale;
        for (const auto& c : src._components) {
            if (c->_destroyed) {
                continue;
            }
            std::unique_ptr<Component> cc = c->_clone ? c->_clone(*c) : nullptr;
            if (!cc) {
                throw std::logic_error(std::string("component ") + typeid(*c).name() + " of \"" + src._name +
                                       "\" cannot be cloned (not copyable)");
            }
            map._components.emplace_back(c.get(), cc.get());
            copy.AttachComponent(std::move(cc), c->_clone, c->_hooks);
        }
        for (GameObject* child : src._children) {
            clone(*child, &copy);
        }
        return copy;
    };
    GameObject& root = clone(original, parent);
    if (!map._components.empty()) {
        // The scope above is still open here, so listeners can change the copies before their
        // Awake.
        for (auto* listener : CloneListeners()) listener(map);
    }
    return root;
}

void GameObject::Destroy(GameObject& object) { Lifecycle::DestroyObject(object); }

void GameObject::Destroy(Component& component) { Lifecycle::DestroyComponent(component); }

// Moves the whole tree that holds the object, from its root down, into a scene that LoadScene does
// not tear down.
void GameObject::DontDestroyOnLoad(GameObject& object) {
    GameObject* root = &object;
    while (root->_parent) {
        root = root->_parent;
    }
    SceneState& s = Scenes();
    if (!s.persistent) {
        s.persistent = std::make_unique<Scene>("DontDestroyOnLoad", -1);
    }
    if (root->_scene == s.persistent.get()) {
        return;
    }
    RemoveFrom(root->_scene->_roots, root);
    Lifecycle::MoveToScene(*root, *s.persistent);
    s.persistent->_roots.push_back(root);
}

// Searches depth first through active objects, the persistent scene before the active one. The
// first path part may match at any depth: for "Door/Handle", a Door without a Handle does not end
// the search, which goes on among its children and then elsewhere.
GameObject* GameObject::Find(std::string_view name) {
    size_t slash = name.find('/');
    std::string_view head = name.substr(0, slash);
    std::function<GameObject*(GameObject&)> search = [&](GameObject& o) -> GameObject* {
        if (!o.ActiveInHierarchy()) {
            return nullptr;
        }
        if (o._name == head) {
            if (slash == std::string_view::npos) {
                return &o;
            }
            if (Transform* t = o._transform.Find(name.substr(slash + 1))) {
                // Transform::Find also returns inactive objects, so the end of the path is checked
                // here; an inactive one counts as not found.
                return t->GetGameObject().ActiveInHierarchy() ? &t->GetGameObject() : nullptr;
            }
        }
        for (GameObject* child : o._children) {
            if (GameObject* found = search(*child)) {
                return found;
            }
        }
        return nullptr;
    };
    for (Scene* scene : SceneManager::LoadedScenes()) {
        for (GameObject* root : scene->_roots) {
            if (GameObject* found = search(*root)) {
                return found;
            }
        }
    }
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Scene

Scene::~Scene() = default;

std::vector<GameObject*> Scene::RootObjects() const { return _roots; }

// Visits parents before children, inactive objects included. It iterates the live lists, so the
// callback must not create, destroy or reparent objects in the part being walked.
void Scene::ForEachObject(const std::function<void(GameObject&)>& visit) const {
    std::function<void(GameObject&)> walk = [&](GameObject& o) {
        visit(o);
        for (GameObject* child : o._children) {
            walk(*child);
        }
    };
    for (GameObject* root : _roots) {
        walk(*root);
    }
}

// ---------------------------------------------------------------------------------------------
// SceneManager

void SceneManager::RegisterScene(int buildIndex, std::string name, SceneBuilder build) {
    Scenes().registered[buildIndex] = RegisteredScene{std::move(name), std::move(build)};
}

// Tears down the active scene, builds the new one and then tells the listeners. An unknown index
// throws before the old scene is touched. Objects in the persistent scene are left alone.
Scene& SceneManager::LoadScene(int buildIndex) {
    SceneState& s = Scenes();
    auto it = s.registered.find(buildIndex);
    if (it == s.registered.end()) {
        throw std::out_of_range("no scene with build index " + std::to_string(buildIndex));
    }
    if (s.active) {
        // RootObjects returns a copy, which is needed because DestroyObject takes each root out of
        // the live list.
        for (GameObject* root : s.active->RootObjects()) {
            Lifecycle::DestroyObject(*root);
        }
        s.unloaded.push_back(std::move(s.active));
    }
    s.active = std::make_unique<Scene>(it->second.name, buildIndex);
    Scene& scene = *s.active;
    {
        // Held until every OnSceneBuilt has returned, so Awake hooks can find all objects of the
        // scene. They run at the closing brace, before the scene-loaded listeners.
        DeferAwake defer;
        it->second.build(scene);
        // Collected first and called afterwards, as OnSceneBuilt may create objects, which must
        // not happen during the walk.
        std::vector<SceneBuildListener*> listeners;
        scene.ForEachObject([&](GameObject& o) {
            for (const auto& c : o.Components()) {
                if (auto* l = dynamic_cast<SceneBuildListener*>(c.get())) {
                    listeners.push_back(l);
                }
            }
        });
        for (SceneBuildListener* l : listeners) {
            l->OnSceneBuilt(scene);
        }
    }
    Log::Info("Scene loaded: " + scene.Name() + " (" + std::to_string(scene.BuildIndex()) + ")");
    // Iterates a copy so that a listener can add or remove listeners. One removed during this
    // round is still called in it.
    auto listeners = s.loadedListeners;
    for (auto& [handle, listener] : listeners) {
        listener(scene);
    }
    return scene;
}

// Only queues the request; the load itself happens inside ProcessPendingLoads, on the thread that
// calls it.
std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    auto op = std::make_shared<SceneLoadOperation>();
    Scenes().pendingLoads.push_back(PendingLoad{buildIndex, op});
    return op;
}

void SceneManager::ProcessPendingLoads() {
    SceneState& s = Scenes();
    if (s.pendingLoads.empty()) {
        return;
    }
    std::vector<PendingLoad> loads;
    // Loads requested while these run go to the emptied queue and wait for the next call.
    loads.swap(s.pendingLoads);
    for (PendingLoad& load : loads) {
        try {
            load.operation->_scene = &LoadScene(load.buildIndex);
        } catch (const std::exception& e) {
            load.operation->_error = e.what();
            Log::Exception(e, "[SceneManager] Scene load failed:");
        }
        // Set after a failure too, so a waiter gets released and can then look at the error.
        load.operation->_done = true;
    }
}

Scene& SceneManager::ActiveScene() { return EnsureActive(); }

Scene& SceneManager::PersistentScene() {
    SceneState& s = Scenes();
    if (!s.persistent) {
        s.persistent = std::make_unique<Scene>("DontDestroyOnLoad", -1);
    }
    return *s.persistent;
}

std::vector<Scene*> SceneManager::LoadedScenes() {
    SceneState& s = Scenes();
    std::vector<Scene*> out;
    if (s.persistent) {
        out.push_back(s.persistent.get());
    }
    if (s.active) {
        out.push_back(s.active.get());
    }
    return out;
}

int SceneManager::AddSceneLoadedListener(std::function<void(Scene&)> listener) {
    SceneState& s = Scenes();
    int handle = s.nextListener++;
    s.loadedListeners.emplace(handle, std::move(listener));
    return handle;
}

void SceneManager::RemoveSceneLoadedListener(int handle) { Scenes().loadedListeners.erase(handle); }

void SceneManager::FlushDestroyed() {
    SceneState& s = Scenes();
    // Runs first so that the frame lists drop their pointers to components before the objects
    // owning them are freed.
    Lifecycle::FlushComponents();
    // Freeing may run destructors that destroy more; loop until nothing is left.
    while (!s.graveyard.empty()) {
        std::vector<std::unique_ptr<GameObject>> dead;
        // Swapped out before freeing, because a destructor that destroys further objects appends
        // to the graveyard.
        dead.swap(s.graveyard);
        dead.clear();
        Lifecycle::FlushComponents();
    }
    s.unloaded.clear();
}

// Destroys everything through the normal path, so OnDisable and OnDestroy still run while their
// scenes exist. Lists and registrations are emptied only afterwards.
void SceneManager::Reset() {
    SceneState& s = Scenes();
    for (Scene* scene : LoadedScenes()) {
        for (GameObject* root : scene->RootObjects()) {
            Lifecycle::DestroyObject(*root);
        }
    }
    FlushDestroyed();
    s.active.reset();
    s.persistent.reset();
    s.pendingLoads.clear();
    s.registered.clear();
    s.loadedListeners.clear();
    Lifecycle::Reset();
}

// ---------------------------------------------------------------------------------------------
// Lifecycle: what each phase of a frame visits, and the hook calls.

namespace {

// The components of one per-frame hook: only those whose class overrides it.
struct HookList {
    std::vector<Component*> components;      // Execution order, then creation order
    bool unsorted = false;
    bool hasDead = false;
};

struct LifecycleState {
    HookList updates;
    HookList lateUpdates;
    std::vector<Component*> pendingStart;    // Enabled, not started yet
    std::vector<Component*> pendingAwake;
    std::vector<GameObject*> prunedOwners;   // Objects that lost a component of their own
    std::vector<std::unique_ptr<Component>> freeing;
    bool hasDead = false;
    uint64_t nextSerial = 1;
    // A count rather than a flag: with nested scopes, such as Instantiate inside a scene builder,
    // activation waits for the outermost one.
    int deferDepth = 0;
};

LifecycleState& Life() {
    static LifecycleState state;
    return state;
}

void Join(HookList& list, Component& c) {
    list.components.push_back(&c);
    list.unsorted |= c.ExecutionOrder() != 0;
}

} // namespace

// An exception is logged and swallowed, so one failing component does not stop the others. Flags
// set by the caller beforehand stay set, hence an Awake that throws is not tried again. Exceptions
// not derived from std::exception pass through.
void Lifecycle::Call(Component& c, const char* hook, void (*fn)(Component&)) {
    try {
        fn(c);
    } catch (const std::exception& e) {
        Log::Exception(e, std::string("[") + c._gameObject->Name() + "] " + typeid(c).name() + "." + hook + ":");
    }
}

// Serials are unique, so no two components tie; std::sort, which is not stable, still gives a
// repeatable order.
bool Lifecycle::RunsEarlier(const Component* a, const Component* b) {
    if (a->_executionOrder != b->_executionOrder) {
        return a->_executionOrder < b->_executionOrder;
    }
    return a->_serial < b->_serial;
}

void Lifecycle::Register(Component& c) {
    LifecycleState& l = Life();
    c._serial = l.nextSerial++;
    if (c._hooks & Component::UpdateHook) {
        Join(l.updates, c);
    }
    if (c._hooks & Component::LateUpdateHook) {
        Join(l.lateUpdates, c);
    }
}

void Lifecycle::MarkOrderDirty(Component& c) {
    LifecycleState& l = Life();
    l.updates.unsorted |= (c._hooks & Component::UpdateHook) != 0;
    l.lateUpdates.unsorted |= (c._hooks & Component::LateUpdateHook) != 0;
}

// Takes a component as far as its state allows: queued in a deferred scope, otherwise Awake once,
// then OnEnable if it is enabled. Awake also runs on a disabled component as long as its object is
// active.
void Lifecycle::Activate(Component& c) {
    LifecycleState& l = Life();
    if (l.deferDepth > 0) {
        l.pendingAwake.push_back(&c);
        return;
    }
    if (c._destroyed) {
        return;
    }
    if (!c._awoken) {
        // Set before the call, so that an Awake which switches its object off and on does not run
        // again.
        c._awoken = true;
        Call(c, "Awake", [](Component& x) { x.Awake(); });
    }
    // Awake may have destroyed the component or deactivated its object, so both are checked again.
    if (c._destroyed || !c._gameObject->_activeInHierarchy) {
        return;
    }
    if (c._enabled && !c._enableCalled) {
        c._enableCalled = true;
        // A component enabled, disabled and enabled again before its Start must not be queued
        // twice.
        if (!c._started && !c._startQueued) {
            c._startQueued = true;
            l.pendingStart.push_back(&c);
        }
        Call(c, "OnEnable", [](Component& x) { x.OnEnable(); });
    }
}

void Lifecycle::HierarchyActivationChanged(GameObject& o, bool active) {
    if (o._destroyed) {
        return;
    }
    if (active) {
        // By index over the components present now: hooks may add components (which activate
        // themselves), and activating a pooled object allocates nothing.
        const size_t count = o._components.size();
        // The second bound covers a list that shrinks while the hooks run.
        for (size_t i = 0; i < count && i < o._components.size(); ++i) {
            Activate(*o._components[i]);
        }
    } else {
        // Routines stop before the OnDisable hooks, and are not resumed on reactivation here.
        if (o._routines) {
            o._routines->StopAll();
        }
        for (size_t i = 0; i < o._components.size(); ++i) {
            Component& c = *o._components[i];
            if (c._enableCalled) {
                c._enableCalled = false;
                Call(c, "OnDisable", [](Component& x) { x.OnDisable(); });
            }
        }
    }
    // A copy, since hooks may add, move or destroy children. Destroyed ones remain allocated until
    // the flush, so the pointers can still be read.
    std::vector<GameObject*> children = o._children;
    for (GameObject* child : children) {
        // A child that is off by itself was inactive before and stays so. One that a hook has
        // moved to another parent is skipped.
        if (child->_activeSelf && child->_parent == &o) {
            HierarchyActivationChanged(*child, active);
        }
    }
}

void Lifecycle::DestroyComponent(Component& c) {
    if (c._destroyed) {
        return;
    }
    if (c._enableCalled) {
        c._enableCalled = false;
        Call(c, "OnDisable", [](Component& x) { x.OnDisable(); });
    }
    bool awoken = c._awoken;
    // Marked before OnDestroy, so destroying the component again from inside that hook returns at
    // the top. OnDestroy is reserved for components whose Awake was called.
    c._destroyed = true;
    if (awoken) {
        Call(c, "OnDestroy", [](Component& x) { x.OnDestroy(); });
    }
    LifecycleState& l = Life();
    l.hasDead = true;
    l.updates.hasDead |= (c._hooks & Component::UpdateHook) != 0;
    l.lateUpdates.hasDead |= (c._hooks & Component::LateUpdateHook) != 0;
    GameObject* owner = c._gameObject;
    // Components of a destroyed object are freed with it and need no pruning. Comparing with the
    // last entry avoids the usual repeats; other duplicates do no harm, as a second visit finds
    // nothing left to remove.
    if (!owner->_destroyed && (l.prunedOwners.empty() || l.prunedOwners.back() != owner)) {
        l.prunedOwners.push_back(owner);
    }
}

// Unlinks just the top object from its siblings; the links inside the subtree stay, and
// DestroySubtree follows them downward.
void Lifecycle::DestroyObject(GameObject& o) {
    if (o._destroyed) {
        return;
    }
    if (o._parent) {
        RemoveFrom(o._parent->_children, &o);
        o._parent = nullptr;
    } else {
        RemoveFrom(o._scene->_roots, &o);
    }
    DestroySubtree(o);
}

void Lifecycle::DestroySubtree(GameObject& o) {
    bool wasActive = o._activeSelf;
    if (o._routines) {
        o._routines->StopAll();
    }
    // OnDisable comes before the object is marked as destroyed, so these hooks can still work with
    // it.
    if (wasActive) {
        for (size_t i = 0; i < o._components.size(); ++i) {
            Component& c = *o._components[i];
            if (c._enableCalled) {
                c._enableCalled = false;
                Call(c, "OnDisable", [](Component& x) { x.OnDisable(); });
            }
        }
    }
    o._destroyed = true;
    // Spreads the inactive state through the whole subtree, so descendants already read as
    // inactive when their own hooks run.
    o.UpdateActiveInHierarchy();
    ObjectHandle::Retire(o);
    for (size_t i = 0; i < o._components.size(); ++i) {
        DestroyComponent(*o._components[i]);
    }
    if (Tweens::ActiveCount() > 0) {
        // Ends tweens aimed at the object, its transform or one of its components, since they
        // would otherwise write to freed memory after the flush.
        Tweens::KillTargets([&o](const void* target) {
            if (target == &o._transform || target == &o) {
                return true;
            }
            for (const auto& c : o._components) {
                if (target == c.get()) {
                    return true;
                }
            }
            return false;
        });
    }
    std::vector<GameObject*> children = o._children;
    for (GameObject* child : children) {
        DestroySubtree(*child);
    }
    // Ownership moves to the graveyard; memory is freed at the end of the frame.
    auto& objects = o._scene->_objects;
    auto it = std::find_if(objects.begin(), objects.end(), [&](const auto& p) { return p.get() == &o; });
    // The object may already be gone from the scene: a hook of one child can destroy a sibling
    // that is still in the copied list above, and its ownership has then moved already.
    if (it != objects.end()) {
        Scenes().graveyard.push_back(std::move(*it));
        objects.erase(it);
    }
}

// Transfers ownership and the scene pointer for the whole subtree. The root lists are not touched;
// SetParent and DontDestroyOnLoad update those themselves.
void Lifecycle::MoveToScene(GameObject& o, Scene& target) {
    Scene& source = *o._scene;
    auto it = std::find_if(source._objects.begin(), source._objects.end(), [&](const auto& p) { return p.get() == &o; });
    if (it != source._objects.end()) {
        target._objects.push_back(std::move(*it));
        source._objects.erase(it);
    }
    o._scene = &target;
    for (GameObject* child : o._children) {
        MoveToScene(*child, target);
    }
}

void Lifecycle::BeginDefer() { ++Life().deferDepth; }

void Lifecycle::EndDefer() {
    LifecycleState& l = Life();
    if (--l.deferDepth > 0) {
        return;
    }
    // An Awake may instantiate, and that inner scope works through and clears this same queue.
    // Reading size() on every round lets this loop grow with the queue or end with it.
    for (size_t i = 0; i < l.pendingAwake.size(); ++i) {
        Component* c = l.pendingAwake[i];
        // A component whose object was switched off meanwhile is passed over; activating the
        // object later runs its Awake.
        if (!c->_destroyed && c->_gameObject->_activeInHierarchy) {
            Activate(*c);
        }
    }
    l.pendingAwake.clear();
}

void Lifecycle::SortIfDirty() {
    LifecycleState& l = Life();
    for (HookList* list : {&l.updates, &l.lateUpdates}) {
        if (list->unsorted) {
            std::sort(list->components.begin(), list->components.end(), RunsEarlier);
            list->unsorted = false;
        }
    }
}

void Lifecycle::RunStarts() {
    LifecycleState& l = Life();
    // Done before the early return, so a changed execution order reaches the update passes even
    // when no Start is pending.
    SortIfDirty();
    if (l.pendingStart.empty()) {
        return;
    }
    std::sort(l.pendingStart.begin(), l.pendingStart.end(), RunsEarlier);
    // A Start may create components whose own Start must run before the first Update too. One
    // disabled again before its turn is queued anew by its next OnEnable.
    for (size_t i = 0; i < l.pendingStart.size(); ++i) {
        Component* c = l.pendingStart[i];
        c->_startQueued = false;
        // Disabled or inactive components leave the queue without a Start.
        if (!c->_started && !c->_destroyed && c->IsActiveAndEnabled()) {
            c->_started = true;
            Call(*c, "Start", [](Component& x) { x.Start(); });
        }
    }
    l.pendingStart.clear();
}

void Lifecycle::RunHook(const std::vector<Component*>& components, const char* hook, void (*fn)(Component&)) {
    // Fixed at the beginning: with five components, a sixth added by a hook waits for the next
    // pass. Access by index survives the reallocation that adding may cause.
    size_t count = components.size();
    for (size_t i = 0; i < count && i < components.size(); ++i) {
        Component* c = components[i];
        if (c->_started && !c->_destroyed && c->_enabled && c->_gameObject->_activeInHierarchy) {
            Call(*c, hook, fn);
        }
    }
}

void Lifecycle::RunUpdates() { RunHook(Life().updates.components, "Update", [](Component& x) { x.Update(); }); }

void Lifecycle::RunLateUpdates() {
    RunHook(Life().lateUpdates.components, "LateUpdate", [](Component& x) { x.LateUpdate(); });
}

void Lifecycle::Broadcast(const std::function<void(Component&)>& fn) {
    // Rare (pause, focus, quit): gathered from the scenes rather than kept in a list every frame pays for.
    std::vector<Component*> targets;
    for (Scene* scene : SceneManager::LoadedScenes()) {
        for (const auto& o : scene->_objects) {
            for (const auto& c : o->_components) {
                if (!c->_destroyed) {
                    targets.push_back(c.get());
                }
            }
        }
    }
    std::sort(targets.begin(), targets.end(), RunsEarlier);
    // The callback may destroy or disable components later in the list, so their state is tested
    // right before each call.
    for (Component* c : targets) {
        if (!c->_destroyed && c->IsActiveAndEnabled()) {
            try {
                fn(*c);
            } catch (const std::exception& e) {
                Log::Exception(e, "[" + c->_gameObject->Name() + "] application event:");
            }
        }
    }
}

void Lifecycle::FlushComponents() {
    LifecycleState& l = Life();
    auto destroyed = [](const Component* c) { return c->_destroyed; };
    while (l.hasDead) {
        // Cleared before the work, because the destructors run at the end of the pass may destroy
        // more and set it again, which brings another pass.
        l.hasDead = false;
        for (HookList* list : {&l.updates, &l.lateUpdates}) {
            if (list->hasDead) {
                std::erase_if(list->components, destroyed);
                list->hasDead = false;
            }
        }
        std::erase_if(l.pendingStart, destroyed);
        std::erase_if(l.pendingAwake, destroyed);
        // Components destroyed on their own (not with their object) leave the object's list now. Their
        // destructors run only once all are out, so what they destroy is dropped above, next pass.
        for (GameObject* o : l.prunedOwners) {
            if (!o->_destroyed) {
                for (auto& c : o->_components) {
                    if (c->_destroyed) {
                        l.freeing.push_back(std::move(c));
                    }
                }
                // Moving the pointers out left null entries behind; they are removed here and the
                // others keep their order.
                std::erase(o->_components, nullptr);
            }
        }
        // Emptied before FlushDestroyed frees any object, so no pointer to a freed owner stays
        // behind.
        l.prunedOwners.clear();
        l.freeing.clear();
    }
}

// Drops the lists without running hooks, so live components must have been destroyed and flushed
// first, as SceneManager::Reset does. The serial counter runs on.
void Lifecycle::Reset() {
    LifecycleState& l = Life();
    l.updates = {};
    l.lateUpdates = {};
    l.pendingStart.clear();
    l.pendingAwake.clear();
    l.prunedOwners.clear();
    l.hasDead = false;
    l.deferDepth = 0;
}

DeferAwake::DeferAwake() { Lifecycle::BeginDefer(); }
// Closes the scope on an exception too. The outermost one runs Awake and OnEnable from this
// destructor, where Call keeps std::exception errors from escaping.
DeferAwake::~DeferAwake() { Lifecycle::EndDefer(); }

} // namespace Engine
