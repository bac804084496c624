/*
 * Draws each active canvas as one overlay pass through the renderer. A hook in the frame loop's
 * render phase calls RenderCanvases; for each canvas the draw list is rebuilt, every batch is
 * copied into the mesh and material of a slot, and all of them go to one DrawCamera call. Slots,
 * draw list and atlas textures are shared by the canvases, so one canvas is drawn before the next
 * refills them, and the last list and batch count describe only the latest canvas.
 */
#include "engine/ui/UIRenderer.h"

#include "engine/FrameLoop.h"
#include "engine/Object.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/Screen.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace Engine::UI {
namespace {

constexpr float FieldOfView = 60.0f;

// A camera whose plane z = 0 maps one unit to one pixel, origin at the bottom-left: the overlay
// pass then needs no projection of its own.
CameraView PixelCamera(int width, int height) {
    CameraView view;
    view.fieldOfView = FieldOfView;
    // At this distance the field of view spans exactly the pixel height at z = 0: for 1080 pixels
    // it is 540 / tan(30°), about 935. The near and far planes at half and twice the distance keep
    // that plane well inside.
    float distance = static_cast<float>(height) * 0.5f / std::tan(glm::radians(FieldOfView) * 0.5f);
    view.position = {static_cast<float>(width) * 0.5f, static_cast<float>(height) * 0.5f, -distance};
    view.nearClipPlane = distance * 0.5f;
    view.farClipPlane = distance * 2.0f;
    view.pixelWidth = width;
    view.pixelHeight = height;
    return view;
}

} // namespace

UIRenderer::UIRenderer(Renderer& renderer) : _renderer(renderer), _white(std::make_shared<Texture>(1, 1)) {
    _items.reserve(64);
    _slots.reserve(64);
    _white->SetName("UI white");
}

// The hook captures this object, so it must be gone before the object is. Detach calls the loop,
// which therefore has to be alive still unless Detach ran earlier.
UIRenderer::~UIRenderer() { Detach(); }

void UIRenderer::Attach(FrameLoop& loop) {
    // Attaching again first removes the old hook; otherwise its number would be lost and the
    // canvases drawn twice.
    Detach();
    _loop = &loop;
    _hook = loop.AddHook(FramePhase::Render, [this] { RenderCanvases(); });
}

void UIRenderer::Detach() {
    if (_loop) {
        _loop->RemoveHook(_hook);
        _loop = nullptr;
    }
}

std::shared_ptr<Texture> UIRenderer::TextureFor(const UITexture& t) {
    if (t.texture) {
        // Not owning: the sprite or image holding the texture outlives this frame's draw.
        return std::shared_ptr<Texture>(std::shared_ptr<Texture>(), const_cast<Texture*>(t.texture));
    }
    if (!t.atlas) return _white;
    AtlasPage* page = nullptr;
    for (AtlasPage& p : _pages) {
        if (p.atlas == t.atlas && p.page == t.page) page = &p;
    }
    if (!page) {
        int size = t.atlas->PageSize();
        _pages.push_back({t.atlas, t.page, 0, std::make_shared<Texture>(size, size)});
        // Taken after the insertion, since growing the vector may move the pages.
        page = &_pages.back();
        page->texture->SetName("UI glyph atlas");
    }
    uint64_t version = t.atlas->PageVersion(t.page);
    if (page->version != version) {
        // Coverage becomes white with that alpha; only when new glyphs were added.
        int size = t.atlas->PageSize();
        const uint8_t* src = t.atlas->PagePixels(t.page);
        _scratch.resize(static_cast<size_t>(size) * static_cast<size_t>(size) * 4);
        for (size_t i = 0, n = static_cast<size_t>(size) * static_cast<size_t>(size); i < n; ++i) {
            _scratch[i * 4 + 0] = 255;
            _scratch[i * 4 + 1] = 255;
            _scratch[i * 4 + 2] = 255;
            _scratch[i * 4 + 3] = src[i];
        }
        // The texture takes over the buffer. A moved-from vector has no specified content, so it
        // is cleared before the next use.
        page->texture->SetPixels(std::move(_scratch));
        _scratch.clear();
        page->version = version;
    }
    return page->texture;
}

void UIRenderer::Fill(Slot& slot, const UIBatch& batch) {
    const auto& vertices = _list.Vertices();
    const auto& indices = _list.Indices();
    // Only the vertices between the lowest and highest index are copied, and the indices are
    // shifted to start at 0. A quad on vertices 8 to 11 gives lo = 8 and triangles 0, 1, 2 and 0,
    // 2, 3. The range holds nothing foreign because the draw list appends a batch's vertices in
    // one stretch.
    uint32_t lo = ~0u, hi = 0;
    for (uint32_t i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; ++i) {
        lo = std::min(lo, indices[i]);
        hi = std::max(hi, indices[i]);
    }
    Mesh& mesh = slot.mesh;
    auto& positions = mesh.EditVertices();
    auto& uvs = mesh.EditUVs();
    auto& colors = mesh.EditColors();
    auto& triangles = mesh.EditTriangles();
    positions.clear();
    uvs.clear();
    colors.clear();
    triangles.clear();
    mesh.EditNormals().clear();
    if (batch.indexCount > 0) {
        for (uint32_t v = lo; v <= hi; ++v) {
            const UIVertex& u = vertices[v];
            positions.push_back({u.position.x, u.position.y, 0.0f});
            uvs.push_back(u.uv);
            colors.push_back(Color::FromVec4(u.color));
        }
        for (uint32_t i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; ++i) {
            triangles.push_back(indices[i] - lo);
        }
    }
    // The arrays were changed through references, so the mesh has to be told.
    mesh.MarkModified();
}

void UIRenderer::RenderCanvas(Canvas& canvas, RenderTexture* target) {
    canvas.Build(_list);
    _items.clear();
    const auto& batches = _list.Batches();
    // Set before the early return, so an empty canvas reports 0 batches.
    _lastBatches = static_cast<int>(batches.size());
    if (batches.empty()) return;
    for (size_t i = 0; i < batches.size(); ++i) {
        if (i >= _slots.size()) {
            // Slots live on the heap because the render items hold pointers to their mesh and
            // material, which must survive growth of the slot list in this loop.
            auto slot = std::make_unique<Slot>();
            slot->material.SetShader(Shader::Find("Keldrin/UnlitTransparent"));
            slot->material.SetName("UI");
            slot->mesh.MarkDynamic();
            slot->mesh.SetName("UI batch");
            _slots.push_back(std::move(slot));
        }
        Slot& slot = *_slots[i];
        const Shader* shader = Shader::Find(batches[i].texture.grayscale ? "Keldrin/UIGrayscale" : "Keldrin/UnlitTransparent");
        // A slot may have served a batch of the other kind last time, so its shader is checked on
        // every use.
        if (&slot.material.GetShader() != shader) slot.material.SetShader(shader);
        Fill(slot, batches[i]);
        // One queue per batch keeps the canvas's order: all batches lie at the same depth.
        slot.material.SetRenderQueue(RenderQueue::Overlay + static_cast<int>(i));
        slot.material.SetMainTexture(TextureFor(batches[i].texture));
        // No transform is needed, as the vertices are already in screen pixels. The layer bit must
        // match the culling mask below.
        _items.push_back({&slot.mesh, &slot.material, glm::mat4(1.0f), 1u << Layers::UI});
    }
    CameraDraw draw;
    int width = target ? target->Width() : Screen::Width();
    int height = target ? target->Height() : Screen::Height();
    draw.view = PixelCamera(width, height);
    // Colour is kept so the interface lies over what the cameras drew; depth is cleared so that
    // nothing in the scene hides it.
    draw.clearColor = false;
    draw.clearDepth = true;
    draw.cullingMask = 1u << Layers::UI;
    draw.target = target;
    _renderer.DrawCamera(draw, _items, RenderSettings::Active());
}

void UIRenderer::RenderCanvases() {
    for (Canvas* canvas : Canvas::ActiveCanvases()) RenderCanvas(*canvas, canvas->TargetTexture());
}

} // namespace Engine::UI
