#pragma once
// Engine-internal: the components each phase of a frame visits, and the calls of their hooks. Update
// and LateUpdate visit only components whose class overrides them; Start only those not started yet.

#include "engine/Object.h"

#include <functional>
#include <vector>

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
    static void MarkOrderDirty(Component& c);
    static void RunStarts();
    static void RunUpdates();
    static void RunLateUpdates();
    static void Broadcast(const std::function<void(Component&)>& fn); // To every active, enabled component
    static void FlushComponents();
    static void Reset();
    static void Call(Component& c, const char* hook, void (*fn)(Component&));

private:
    static bool RunsEarlier(const Component* a, const Component* b); // Execution order, then creation order
    static void RunHook(const std::vector<Component*>& components, const char* hook, void (*fn)(Component&));
    static void DestroySubtree(GameObject& o);
    static void SortIfDirty();
};

} // namespace Engine
