/*
 * Turns the enabled scene components into a flat list of draw items and hands that list to the
 * renderer once per enabled camera. A frame applies the light, turns the billboards, gathers the
 * items and only then draws, so each camera sees the same poses. The items hold raw pointers to
 * meshes and materials, so they are good only while their owners live.
 */
#include "engine/render/RenderSystem.h"

#include "engine/FrameLoop.h"
#include "engine/platform/Screen.h"
#include "engine/render/Animator.h"
#include "engine/render/Billboard.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PostEffect.h"

namespace Engine {

RenderSystem::RenderSystem(std::unique_ptr<Renderer> renderer) : _renderer(std::move(renderer)) { _items.reserve(1024); }

RenderSystem::~RenderSystem() { Detach(); }

// Detaching first keeps a second call from leaving two hooks. The hook captures this, so the
// destructor has to remove it.
void RenderSystem::Attach(FrameLoop& loop) {
    Detach();
    _loop = &loop;
    _hook = loop.AddHook(FramePhase::Render, [this] { RenderFrame(); });
}

void RenderSystem::Detach() {
    if (_loop != nullptr) {
        _loop->RemoveHook(_hook);
        _loop = nullptr;
    }
}

void RenderSystem::Gather(const glm::quat& facing) {
    _items.clear();
    for (MeshRenderer* r : MeshRenderer::Enabled()) {
        const Mesh* mesh = r->DrawnMesh();
        const Material* material = r->DrawnMaterial();
        if (mesh == nullptr || material == nullptr || !r->IsActiveAndEnabled()) {
            continue;
        }
        const GameObject& object = r->GetGameObject();
        glm::mat4 world = object.GetTransform().LocalToWorldMatrix();
        if (dynamic_cast<const SkinnedMeshRenderer*>(r) != nullptr) {
            if (const Animator* animator = object.GetComponentInParent<Animator>()) {
                // A skinned renderer below an animator takes the posed matrix instead of its plain
                // transform.
                world = animator->PosedWorld(world);
            }
        }
        // The layer becomes one bit to test against a camera's culling mask: layer 3 gives 8.
        _items.push_back({mesh, material, world, 1u << (object.Layer() & 31), r->CastShadows(), r->ReceiveShadows()});
    }
    for (ParticleSystem* p : ParticleSystem::Enabled()) {
        if (p->ParticleCount() == 0 || !p->GetMaterial()) {
            continue;
        }
        const Mesh& mesh = p->BuildMesh(facing);
        // Particle vertices are already in world space, hence the identity matrix.
        _items.push_back({&mesh, p->GetMaterial().get(), glm::mat4(1.0f), 1u << (p->GetGameObject().Layer() & 31)});
    }
}

void RenderSystem::RenderFrame() {
    _renderer->BeginFrame(Screen::Width(), Screen::Height());
    RenderSettings& settings = RenderSettings::Active();
    // Without an enabled light the settings keep the light values they had.
    if (const Light* light = Light::FirstEnabled()) {
        light->ApplyTo(settings);
    }
    const Camera* main = Camera::Main();
    // Billboards and particles face the main camera even when another camera draws them; without a
    // main camera they take the identity rotation.
    const glm::quat facing = main ? main->GetTransform().Rotation() : glm::quat(1, 0, 0, 0);
    for (Billboard* b : Billboard::Enabled()) {
        b->Face(facing);
    }
    Gather(facing);
    for (const Camera* camera : Camera::Enabled()) {
        CameraDraw draw;
        draw.view = camera->View();
        draw.backgroundColor = camera->BackgroundColor();
        draw.clearColor = camera->ClearFlags() == CameraClearFlags::SolidColor;
        draw.clearDepth = camera->ClearFlags() != CameraClearFlags::Nothing;
        draw.cullingMask = camera->CullingMask();
        draw.target = camera->TargetTexture().get();
        const PostEffect* effect = camera->GetGameObject().GetComponent<PostEffect>();
        if (effect != nullptr && effect->IsActiveAndEnabled() && effect->GetMaterial()) {
            draw.postEffect = effect->GetMaterial().get();
        }
        _renderer->DrawCamera(draw, _items, settings);
    }
    _renderer->EndFrame();
}

} // namespace Engine
