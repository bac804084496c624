/*
 * Keeps a shared list of enabled billboards, which join in OnEnable and leave on disable or
 * destruction. The list holds raw pointers, so the destructor unregisters as well.
 */
#include "engine/render/Billboard.h"

#include <algorithm>

namespace Engine {
namespace {

std::vector<Billboard*>& Registry() {
    static std::vector<Billboard*> billboards;
    return billboards;
}

} // namespace

Billboard::~Billboard() { Unregister(); }

const std::vector<Billboard*>& Billboard::Enabled() { return Registry(); }

void Billboard::Face(const glm::quat& cameraRotation) { GetTransform().SetRotation(cameraRotation); }

void Billboard::OnEnable() {
    if (!_registered) {
        Registry().push_back(this);
        _registered = true;
    }
}

void Billboard::OnDisable() { Unregister(); }
void Billboard::OnDestroy() { Unregister(); }

void Billboard::Unregister() {
    // Several paths lead here; the flag lets the first one erase, as erase must not be given
    // end().
    if (_registered) {
        auto& list = Registry();
        list.erase(std::find(list.begin(), list.end(), this));
        _registered = false;
    }
}

} // namespace Engine
