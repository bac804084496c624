/*
 * Keeps a process-wide list of enabled renderers and decides which material and mesh each one
 * draws. Enabling adds a renderer to the list; disabling, destroying or destructing removes it,
 * with a flag keeping the entry single.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/MeshFilter.h"

#include <algorithm>

namespace Engine {
namespace {

std::vector<MeshRenderer*>& Registry() {
    static std::vector<MeshRenderer*> renderers;
    return renderers;
}

} // namespace

// The private material is cloned, so edits on one renderer don't show on the other. The copy
// starts unregistered and joins the list through its own OnEnable.
MeshRenderer::MeshRenderer(const MeshRenderer& other)
    : Component(other), _shared(other._shared),
      _own(other._own ? std::make_shared<Material>(*other._own) : nullptr), _castShadows(other._castShadows),
      _receiveShadows(other._receiveShadows) {}

MeshRenderer::~MeshRenderer() { Unregister(); }

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    _shared = std::move(material);
    _own.reset();
}

Material* MeshRenderer::GetMaterial() {
    if (!_own) {
        _own = _shared ? std::make_shared<Material>(*_shared) : std::make_shared<Material>();
    }
    return _own.get();
}

const Mesh* MeshRenderer::DrawnMesh() const {
    const MeshFilter* filter = GetGameObject().GetComponent<MeshFilter>();
    return filter ? filter->GetMesh() : nullptr;
}

const std::vector<MeshRenderer*>& MeshRenderer::Enabled() { return Registry(); }

void MeshRenderer::OnEnable() {
    if (!_registered) {
        Registry().push_back(this);
        _registered = true;
    }
}

void MeshRenderer::OnDisable() { Unregister(); }
void MeshRenderer::OnDestroy() { Unregister(); }

void MeshRenderer::Unregister() {
    if (_registered) {
        auto& list = Registry();
        // The erase relies on _registered: without an entry, find would return end, which erase
        // must not be given.
        list.erase(std::find(list.begin(), list.end(), this));
        _registered = false;
    }
}

} // namespace Engine
