/*
 * Hands out copies of one template, using the active flag alone to tell which instances are in
 * use. GetCubeFromPool takes an inactive instance or adds a new one and returns it still inactive.
 * Until the caller activates it, the next call may return the same object.
 */
#include "core/Pool.h"

namespace Keldrin {
namespace Detail {

Engine::GameObject& MakePoolObject(const Engine::GameObject& origin, Engine::Transform& container, Engine::Resolver* resolver) {
    Engine::GameObject& object = resolver ? resolver->Instantiate(origin, &container.GetGameObject())
                                          : Engine::GameObject::Instantiate(origin, &container.GetGameObject());
    object.SetActive(false);
    return object;
}

Engine::Transform& MakePoolContainer() { return Engine::GameObject::Create("Pool").GetTransform(); }

} // namespace Detail

Pool<void>::Pool(const Engine::GameObject& origin, Engine::Resolver* resolver)
    : Pool<void>(origin, Detail::MakePoolContainer(), resolver) {}

// Only addresses are kept, so the template, container and any resolver must outlive their use by
// the pool.
Pool<void>::Pool(const Engine::GameObject& origin, Engine::Transform& parent, Engine::Resolver* resolver)
    : Container(&parent), _origin(&origin), _resolver(resolver) {}

// The count is added to the instances held: with 3 held, 5 ends at 8, while 2 throws.
void Pool<void>::PrepopulateBlockPool(int count) {
    if (count < static_cast<int>(_pool.size())) {
        throw std::invalid_argument("PrepopulateBlockPool(" + std::to_string(count) + ") below the " +
                                    std::to_string(_pool.size()) + " instances held");
    }
    _pool.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        CreatePoolObject();
    }
}

Engine::GameObject& Pool<void>::GetCubeFromPool() {
    // The search wraps round: with 5 instances and last index 3 it tries 3, 4, 0, 1, 2.
    int found = Detail::FindInactive(_pool.size(), _lastIndex, [this](size_t i) -> Engine::GameObject& { return *_pool[i]; });
    Engine::GameObject& object = found >= 0 ? *_pool[static_cast<size_t>(found)] : CreatePoolObject();
    Engine::ObjectHandle::Reissue(object);
    return object;
}

void Pool<void>::HideAll() {
    for (Engine::GameObject* object : _pool) {
        object->SetActive(false);
    }
}

Engine::GameObject& Pool<void>::CreatePoolObject() {
    Engine::GameObject& object = Detail::MakePoolObject(*_origin, *Container, _resolver);
    _pool.push_back(&object);
    return object;
}

} // namespace Keldrin
