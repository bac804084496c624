#pragma once
// The renderer backends behind one interface: the GL ES 3 renderer and the headless (null) one.

#include "engine/render/CameraView.h"
#include "engine/render/Color.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

// What one camera draws this frame.
struct CameraDraw {
    CameraView view;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    bool clearColor = true;                                  // Otherwise draws over what is there (overlay cameras)
    bool clearDepth = true;
    uint32_t cullingMask = ~0u;                              // Layers this camera draws
    RenderTexture* target = nullptr;                         // None: the screen
    const Material* postEffect = nullptr;                    // Draws into a temporary texture, then blits it through this material
};

// RGBA8 pixels with the bottom row first, as GL reads them.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
    const uint8_t* At(int x, int y) const { return &pixels[(size_t(y) * size_t(width) + size_t(x)) * 4]; } // y from the bottom
};

// Counts of the last frame, for tests and the benchmark.
struct RenderStats {
    int cameras = 0;
    int drawCalls = 0;
    int64_t triangles = 0;
    int meshUploads = 0;
    int postEffects = 0;                                     // Cameras drawn through a post effect
    int shadowCasters = 0;                                   // Draws into the shadow map
};

class Renderer {
public:
    virtual ~Renderer() = default;

    virtual const char* Name() const = 0;
    virtual bool IsHeadless() const = 0;
    virtual void BeginFrame(int width, int height) = 0;      // The screen's drawable size in pixels
    virtual void DrawCamera(const CameraDraw& camera, const std::vector<RenderItem>& items, const RenderSettings& settings) = 0;
    virtual void EndFrame() = 0;
    virtual bool ReadScreen(Image& out) = 0;                 // The frame drawn so far (before the swap); false when there is none
    virtual bool ReadTexture(const RenderTexture& texture, Image& out) = 0; // A render texture's pixels
    const RenderStats& Stats() const { return _stats; }
    // The order of the last camera's draws, as indices into its items.
    const std::vector<uint32_t>& LastDrawOrder() const { return _order; }

protected:
    RenderStats _stats;
    std::vector<uint32_t> _order;
    std::vector<float> _distances;
};

std::unique_ptr<Renderer> CreateHeadlessRenderer();          // Draws nothing; keeps the draw order and counts
std::unique_ptr<Renderer> CreateGlRenderer();                // Needs a current GL ES 3 context; throws std::runtime_error when it cannot start

bool SavePng(const std::string& path, const Image& image, std::string& error); // Writes top row first, as viewers expect

} // namespace Engine
