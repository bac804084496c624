#pragma once
// Pools of reusable scene objects: instances are handed out inactive and given back by deactivating them.

#include "engine/Container.h"
#include "engine/Object.h"
#include "engine/ObjectHandle.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

namespace Keldrin {

namespace Detail {

// Copies the template under the container (injected when there is a resolver) and deactivates the copy.
Engine::GameObject& MakePoolObject(const Engine::GameObject& origin, Engine::Transform& container, Engine::Resolver* resolver);
Engine::Transform& MakePoolContainer();                    // A new root object named "Pool"

// The normal hand-out: the first inactive instance from the last index handed out, then from the
// start; index of the instance or -1 when all are in use. Updates lastIndex as it goes.
template <typename Get>
int FindInactive(size_t count, int& lastIndex, Get get) {
    if (lastIndex < 0 || static_cast<size_t>(lastIndex) >= count) {
        lastIndex = 0;
    }
    const int start = lastIndex;
    for (size_t i = static_cast<size_t>(start); i < count; ++i) {
        if (!get(i).ActiveSelf()) {
            lastIndex = static_cast<int>(i);
            return lastIndex;
        }
    }
    if (start > 0) {
        for (int i = 0; i < start; ++i) {
            if (!get(static_cast<size_t>(i)).ActiveSelf()) {
                lastIndex = i;
                return lastIndex;
            }
        }
        lastIndex = 0;
    }
    return -1;
}

} // namespace Detail

template <typename T = void>
class Pool;

// Pool<T>: a pool of a component type: the list holds the T of each instance. Fast mode hands out in strict index order.
template <typename T>
class Pool {
public:
    Pool(const T& origin, Engine::Resolver* resolver)
        : Pool(origin, Detail::MakePoolContainer(), 0, resolver) {}
    Pool(const T& origin, Engine::Transform& parent, int count, Engine::Resolver* resolver)
        : Container(&parent), _origin(&origin), _resolver(resolver) {
        _pool.reserve(static_cast<size_t>(std::max(0, count)));
        for (int i = 0; i < count; ++i) {
            CreatePoolObject();
        }
    }

    void PrepopulateBlockPool(int count) {
        if (count < static_cast<int>(_pool.size())) {
            throw std::invalid_argument("PrepopulateBlockPool(" + std::to_string(count) + ") below the " +
                                        std::to_string(_pool.size()) + " instances held");
        }
        _pool.reserve(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) {
            CreatePoolObject();
        }
    }

    // Handles taken to the instance before go stale: it now stands for something else.
    T& GetCubeFromPool() {
        T& t = TakeInstance();
        Engine::ObjectHandle::Reissue(t.GetGameObject());
        return t;
    }

    // On: hand-outs take index 0, 1, 2 ... whether active or not. Off: instances the pass did not
    // reach are deactivated and the normal hand-out resumes.
    void TurnFast(bool enabled) {
        if (enabled) {
            _fast = true;
            _lastIndex = -1;
            return;
        }
        _fast = false;
        for (size_t i = static_cast<size_t>(_lastIndex + 1); i < _pool.size(); ++i) {
            if (_pool[i]->GetGameObject().ActiveSelf()) {
                _pool[i]->GetGameObject().SetActive(false);
            }
        }
        _lastIndex = 0;
    }

    void HideAll() {
        for (T* t : _pool) {
            t->GetGameObject().SetActive(false);
        }
    }
    std::vector<T*>& AsList() { return _pool; }
    bool IsFast() const { return _fast; }

    Engine::Transform* Container;

private:
    T& TakeInstance() {
        if (_fast) {
            ++_lastIndex;
            if (static_cast<size_t>(_lastIndex) < _pool.size()) {
                return *_pool[static_cast<size_t>(_lastIndex)];
            }
            return CreatePoolObject();
        }
        int found = Detail::FindInactive(_pool.size(), _lastIndex,
                                         [this](size_t i) -> Engine::GameObject& { return _pool[i]->GetGameObject(); });
        return found >= 0 ? *_pool[static_cast<size_t>(found)] : CreatePoolObject();
    }

    T& CreatePoolObject() {
        Engine::GameObject& object = Detail::MakePoolObject(_origin->GetGameObject(), *Container, _resolver);
        T* component = object.GetComponent<T>();
        if (!component) {
            throw std::logic_error(std::string("pool template \"") + _origin->GetGameObject().Name() + "\" has no " +
                                   typeid(T).name());
        }
        _pool.push_back(component);
        return *component;
    }

    std::vector<T*> _pool;
    const T* _origin;
    Engine::Resolver* _resolver;
    int _lastIndex = 0;
    bool _fast = false;
};

// Pool<>: a pool of plain scene objects copied from one template. Instances are never destroyed; the list only grows.
template <>
class Pool<void> {
public:
    Pool(const Engine::GameObject& origin, Engine::Resolver* resolver);                      // Under a new "Pool" root object
    Pool(const Engine::GameObject& origin, Engine::Transform& parent, Engine::Resolver* resolver); // Under the given container

    void PrepopulateBlockPool(int count);                  // Room for count, then count new inactive instances
    Engine::GameObject& GetCubeFromPool();                 // An inactive instance, made when all are in use; the caller activates it;
                                                           // handles taken to it before go stale
    void HideAll();                                        // Deactivates every instance
    std::vector<Engine::GameObject*>& AsList() { return _pool; }
    auto begin() { return _pool.begin(); }
    auto end() { return _pool.end(); }

    Engine::Transform* Container;                          // Where instances are made

private:
    Engine::GameObject& CreatePoolObject();

    std::vector<Engine::GameObject*> _pool;
    const Engine::GameObject* _origin;
    Engine::Resolver* _resolver;
    int _lastIndex = 0;
};

} // namespace Keldrin
