#pragma once
// Engine-internal: the registry of live components and the calls of their hooks.

#include "engine/Object.h"

#include <functional>

namespace Engine {

class Lifecycle {
public:
    static void Register(Component& c);
    static void Activate(Component& c);                              // Awake if needed, then OnEnable
    static void HierarchyActivationChanged(GameObject& o, bool active);
    static void DestroyObject(GameObject& o);
    static void DestroyComponent(Component& c);
    static void MoveToScene(GameObject& o, Scene& target);
    static void BeginDefer();
    static void EndDefer();
    static void MarkOrderDirty();
    static void RunStarts();
    static void RunUpdates();
    static void RunLateUpdates();
    static void Broadcast(const std::function<void(Component&)>& fn); // To every active, enabled component
    static void FlushComponents();
    static size_t LiveComponentCount();
    static void Reset();
    static void Call(Component& c, const char* hook, void (*fn)(Component&));

private:
    static void DestroySubtree(GameObject& o);
    static void SortIfDirty();
};

} // namespace Engine
