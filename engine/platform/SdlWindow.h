#pragma once
// The desktop platform: an SDL2 window with an OpenGL ES 3.0 context, its events (touches, mouse, keys,
// pause, focus, quit) and the frame limiter. Works with SDL_VIDEODRIVER=offscreen where there is no display.

#include "engine/FrameLoop.h"
#include "engine/platform/PointerTranslator.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {

struct WindowOptions {
    int width = 540;                                        // Portrait 9:19.5 by default
    int height = 1170;
    std::string title = "Keldrin";
    bool resizable = true;
    bool vsync = false;                                     // The frame limiter paces frames instead
};

class SdlWindow final : public PlatformBackend {
public:
    SdlWindow();
    ~SdlWindow() override;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    bool Open(const WindowOptions& options, std::string& error); // Window and current GL ES 3 context; false with the reason
    void Close();
    bool IsOpen() const;
    int PixelWidth() const { return _pixelWidth; }
    int PixelHeight() const { return _pixelHeight; }
    void RequestQuit() { _quit = true; }
    void SetPauseHandler(std::function<void(bool)> handler) { _onPause = std::move(handler); } // Told before the components

    void PollEvents() override;
    bool QuitRequested() const override { return _quit; }
    bool IsPaused() const override { return _paused; }
    void WaitWhilePaused() override;
    void Present() override;
    void WaitForNextFrame(double targetSeconds, double frameStartedAt) override;

private:
    void UpdateSize();
    void SetPaused(bool paused);

    struct Native;
    std::unique_ptr<Native> _native;
    PointerTranslator _pointer;
    int _pixelWidth = 0, _pixelHeight = 0;
    bool _quit = false;
    bool _paused = false;
    bool _focused = true;
    std::function<void(bool)> _onPause;
};

} // namespace Engine
