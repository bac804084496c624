#pragma once
// Draws the canvases after the cameras, through the renderer: each canvas becomes batches of
// textured, vertex-coloured quads drawn in order by an overlay pass at one pixel per unit.

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UIDrawList.h"

#include <memory>
#include <vector>

namespace Engine {
class FrameLoop;
}

namespace Engine::UI {

class Canvas;
class GlyphAtlas;

class UIRenderer {
public:
    explicit UIRenderer(Renderer& renderer);
    ~UIRenderer();
    UIRenderer(const UIRenderer&) = delete;
    UIRenderer& operator=(const UIRenderer&) = delete;

    void Attach(FrameLoop& loop);                    // Draws in the render phase, after the cameras attached before it
    void Detach();
    void RenderCanvases();                           // Every active canvas, lowest sorting order first
    void RenderCanvas(Canvas& canvas, RenderTexture* target = nullptr);
    const UIDrawList& LastList() const { return _list; } // What the last canvas drew (tests)
    int LastBatchCount() const { return _lastBatches; }

private:
    struct Slot {
        Mesh mesh;
        Material material;
    };
    struct AtlasPage {
        const GlyphAtlas* atlas = nullptr;
        int page = 0;
        uint64_t version = 0;
        std::shared_ptr<Texture> texture;
    };
    std::shared_ptr<Texture> TextureFor(const UITexture& t);
    void Fill(Slot& slot, const UIBatch& batch);

    Renderer& _renderer;
    FrameLoop* _loop = nullptr;
    int _hook = 0;
    UIDrawList _list;
    std::vector<std::unique_ptr<Slot>> _slots;
    std::vector<RenderItem> _items;
    std::vector<AtlasPage> _pages;
    std::vector<uint8_t> _scratch;
    std::shared_ptr<Texture> _white;
    int _lastBatches = 0;
};

} // namespace Engine::UI
