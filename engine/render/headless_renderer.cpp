// The null renderer: no GL at all, but the same draw order and counts as the GL one.
#include "engine/render/Renderer.h"

namespace Engine {
namespace {

// The only result a frame leaves is _stats; both read calls report failure because no pixels
// exist.
class HeadlessRenderer final : public Renderer {
public:
    const char* Name() const override { return "headless"; }
    bool IsHeadless() const override { return true; }

    void BeginFrame(int, int) override {
        // Counters restart here and then add up over the frame's cameras: two cameras that each
        // keep 3 items of 12 triangles give 6 draw calls and 72 triangles.
        _stats = {};
        _releasedScratch.clear();
        Mesh::TakeReleased(_releasedScratch);
        Texture::TakeReleased(_releasedScratch);
    }

    void DrawCamera(const CameraDraw& camera, const std::vector<RenderItem>& items, const RenderSettings&) override {
        ++_stats.cameras;
        _stats.postEffects += camera.postEffect != nullptr ? 1 : 0;
        SortDrawOrder(items, camera.view.position, _order, _distances);
        // _order holds indices into items, and erasing keeps their sorted order. An item stays if
        // it shares at least one layer bit with the camera.
        std::erase_if(_order, [&](uint32_t i) { return (items[i].layerMask & camera.cullingMask) == 0; });
        for (uint32_t i : _order) {
            ++_stats.drawCalls;
            _stats.triangles += int64_t(items[i].mesh->TriangleCount());
        }
    }

    void EndFrame() override {}
    bool ReadScreen(Image&) override { return false; }
    bool ReadTexture(const RenderTexture&, Image&) override { return false; }

private:
    std::vector<uint64_t> _releasedScratch;
};

} // namespace

std::unique_ptr<Renderer> CreateHeadlessRenderer() { return std::make_unique<HeadlessRenderer>(); }

} // namespace Engine
