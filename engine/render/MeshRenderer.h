#pragma once
// Draws the object's mesh (its MeshFilter's) with a shared material or the renderer's own copy of it.

#include "engine/Object.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <memory>
#include <vector>

namespace Engine {

class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    MeshRenderer(const MeshRenderer& other);
    ~MeshRenderer() override;

    const std::shared_ptr<Material>& SharedMaterial() const { return _shared; }
    void SetSharedMaterial(std::shared_ptr<Material> material); // Drops the renderer's own copy
    Material* GetMaterial();                                      // The renderer's own copy, made from the shared one on first use
    bool HasOwnMaterial() const { return _own != nullptr; }
    const Material* DrawnMaterial() const { return _own ? _own.get() : _shared.get(); }

    bool CastShadows() const { return _castShadows; }
    void SetCastShadows(bool cast) { _castShadows = cast; }
    bool ReceiveShadows() const { return _receiveShadows; }
    void SetReceiveShadows(bool receive) { _receiveShadows = receive; }

    virtual const Mesh* DrawnMesh() const;                        // The mesh this renderer draws, none when empty

    static const std::vector<MeshRenderer*>& Enabled();           // Every renderer that is active and enabled

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Unregister();

    std::shared_ptr<Material> _shared;
    std::shared_ptr<Material> _own;
    bool _castShadows = true;
    bool _receiveShadows = true;
    bool _registered = false;
};

// A character's renderer: its own switchable shared mesh (no filter), posed by the object's Animator.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    const std::shared_ptr<Mesh>& SharedMesh() const { return _mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { _mesh = std::move(mesh); }
    const Mesh* DrawnMesh() const override { return _mesh.get(); }

private:
    std::shared_ptr<Mesh> _mesh;
};

} // namespace Engine
