#pragma once
// Offscreen screenshots read back for pixel checks.

#include "engine/platform/GameHost.h"

#include <stb_image.h>

#include <glm/glm.hpp>

#include <algorithm>
#include <cstdint>
#include <dlfcn.h>
#include <string>
#include <vector>

namespace TestSupport {

// Mesa's GL driver keeps allocations in its statics; unloading it when the context goes makes them look
// leaked to LeakSanitizer. Pinning the driver libraries keeps them reachable. Missing ones are ignored.
inline void PinGlDriver() {
    for (const char* library : {"libEGL_mesa.so.0", "libglapi.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"}) {
        dlopen(library, RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
    }
}

struct Png {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;

    // Loads a PNG; false when there is none or it does not decode.
    bool Load(const std::string& file) {
        int channels = 0;
        stbi_uc* data = stbi_load(file.c_str(), &width, &height, &channels, 4);
        if (!data) {
            return false;
        }
        rgba.assign(data, data + size_t(width) * size_t(height) * 4);
        stbi_image_free(data);
        return true;
    }
    // y from the bottom, as screen points are.
    glm::vec3 At(glm::vec2 screen) const {
        int x = std::clamp(int(screen.x), 0, width - 1);
        int y = std::clamp(height - 1 - int(screen.y), 0, height - 1);
        const uint8_t* p = &rgba[(size_t(y) * size_t(width) + size_t(x)) * 4];
        return {float(p[0]) / 255.0f, float(p[1]) / 255.0f, float(p[2]) / 255.0f};
    }
};

// A windowed run drawn offscreen, silent and unpaced, whose last frame is written to file.
inline Engine::HostOptions OffscreenShot(int width, int height, long frames, const std::string& file) {
    Engine::HostOptions options;
    options.width = width;
    options.height = height;
    options.frames = frames;
    options.screenshot = file;
    options.audio = false;
    options.targetFrameRate = 0;
    return options;
}

inline float Luma(const glm::vec3& c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

} // namespace TestSupport
