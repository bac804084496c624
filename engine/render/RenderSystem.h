#pragma once
// The render phase: collects the enabled cameras, lights, renderers, billboards and particle systems of the
// loaded scenes and draws them through a renderer backend.

#include "engine/render/Renderer.h"

#include <memory>
#include <vector>

namespace Engine {

class FrameLoop;

class RenderSystem {
public:
    explicit RenderSystem(std::unique_ptr<Renderer> renderer);
    ~RenderSystem();
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    void Attach(FrameLoop& loop);                           // Draws in the loop's render phase
    void Detach();
    void RenderFrame();                                     // Draws every camera once (the render phase calls this)

    Renderer& GetRenderer() { return *_renderer; }
    const std::vector<RenderItem>& LastItems() const { return _items; } // What the last frame submitted

private:
    void Gather(const glm::quat& facing);

    std::unique_ptr<Renderer> _renderer;
    std::vector<RenderItem> _items;
    FrameLoop* _loop = nullptr;
    int _hook = 0;
};

} // namespace Engine
