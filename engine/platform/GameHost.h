#pragma once
// Puts the platform under a frame loop: the SDL window and GL renderer (or headless, with no GL at all), touch
// input and scripted touches in the input phase, drawing in the render phase, audio, and the screenshot of the
// last frame.

#include "engine/FrameLoop.h"
#include "engine/audio/AudioDevice.h"
#include "engine/platform/SdlWindow.h"
#include "engine/platform/TouchScript.h"
#include "engine/render/RenderSystem.h"

#include <memory>
#include <optional>
#include <string>

namespace Engine {

struct HostOptions {
    bool headless = false;                                  // Null renderer, no window, no GL
    int width = 540;                                        // Window size (headless: the screen size)
    int height = 1170;
    std::optional<long> frames;                             // Run this many frames, then stop
    std::string screenshot;                                 // Write the last frame here as PNG
    std::string script;                                     // Touch script to replay
    bool audio = true;                                      // Open the sound card (silent when there is none)
    int targetFrameRate = 60;
};

class GameHost {
public:
    explicit GameHost(FrameLoop& loop);
    ~GameHost();
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;

    bool Start(const HostOptions& options, std::string& error); // False with the reason (no GL context, bad script)
    bool Run(std::string& error);                           // The frames, then the screenshot; false when it could not be written
    void Stop();                                            // Detaches from the loop, closes window and audio

    RenderSystem& Render() { return *_render; }
    SdlWindow* Window() { return _window.get(); }
    bool HasAudioDevice() const { return _audio.IsOpen(); }

private:
    void InputPhase();
    void EndOfFrame();

    FrameLoop& _loop;
    HostOptions _options;
    std::unique_ptr<SdlWindow> _window;
    std::unique_ptr<RenderSystem> _render;
    std::optional<TouchScript> _script;
    AudioDevice _audio;
    std::string _screenshotError;
    bool _screenshotWritten = false;
    int _inputHook = 0;
    int _endHook = 0;
};

} // namespace Engine
