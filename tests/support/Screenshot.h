#pragma once
// Offscreen screenshots read back for pixel checks.

#include "engine/FrameLoop.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/platform/GameHost.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UIRenderer.h"

#include <gtest/gtest.h>

#include <stb_image.h>

#include <glm/glm.hpp>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <memory>
#include <unistd.h>
#include <string>
#include <functional>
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

// Share of the pixels of a box (fractions of the picture, y from the top) that match.
inline float ShareFromTop(const Png& png, glm::vec2 from, glm::vec2 to, const std::function<bool(glm::vec3)>& match) {
    int count = 0, total = 0;
    const auto w = static_cast<float>(png.width), h = static_cast<float>(png.height);
    for (float y = from.y * h; y < to.y * h; y += 1.0f) {
        for (float x = from.x * w; x < to.x * w; x += 1.0f) {
            ++total;
            if (match(png.At({x, h - 1.0f - y}))) ++count;
        }
    }
    return total ? static_cast<float>(count) / static_cast<float>(total) : 0.0f;
}

inline float Luma(const glm::vec3& c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

// A real window drawing offscreen into a PNG named after `name`, removed afterwards unless
// KELDRIN_KEEP_SCREENSHOTS is set.
class UiShotFixture : public ::testing::Test {
protected:
    explicit UiShotFixture(const std::string& name)
        : _file(std::filesystem::temp_directory_path() / ("keldrin-" + name + "-" + std::to_string(::getpid()) + ".png")) {}
    void TearDown() override {
        Engine::SceneManager::Reset();
        _ui.reset();
        _host.Stop();
        if (!std::getenv("KELDRIN_KEEP_SCREENSHOTS")) std::filesystem::remove(_file);
        Engine::UI::Layout::ClearCaches();
    }
    // Shipped resources, a real clock and the UI renderer attached; false (with error) when no GL context can be made.
    bool Start(int width, int height, long frames, std::string& error) {
        PinGlDriver();
        // The pop-ins run on real time: a manual clock left by another test would hold them at scale 0.
        Engine::Time::SetClock(std::make_shared<Engine::SteadyClock>());
        Engine::Time::Reset();
        Engine::Resources::SetRoot(std::getenv("KELDRIN_RESOURCES"));
        if (!_host.Start(OffscreenShot(width, height, frames, _file.string()), error)) return false;
        _ui = std::make_unique<Engine::UI::UIRenderer>(_host.Render().GetRenderer());
        _ui->Attach(_loop);
        return true;
    }
    static glm::vec3 Pixel(const Png& png, int x, int yFromBottom) {
        size_t i = (size_t(png.height - 1 - yFromBottom) * size_t(png.width) + size_t(x)) * 4;
        return glm::vec3(png.rgba[i], png.rgba[i + 1], png.rgba[i + 2]) / 255.0f;
    }

    Engine::FrameLoop _loop;
    Engine::GameHost _host{_loop};
    std::unique_ptr<Engine::UI::UIRenderer> _ui;
    std::filesystem::path _file;
};

} // namespace TestSupport
