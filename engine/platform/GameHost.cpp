/*
 * Connects window, renderer, input and audio to a frame loop and takes them off again. Start
 * builds the pieces and hooks two phases: the input phase feeds scripted touches and settles
 * input, and the end of the frame handles scripted departures, silent audio and the screenshot.
 * Run drives the loop and then reports how the screenshot went. Stop undoes Start in an order that
 * respects the GL context, and Start and the destructor both call it.
 */
#include "engine/platform/GameHost.h"

#include "engine/Clipboard.h"
#include "engine/Log.h"
#include "engine/OpenUrl.h"
#include "engine/Time.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"

#include <SDL.h>

namespace Engine {

GameHost::GameHost(FrameLoop& loop) : _loop(loop) {}

GameHost::~GameHost() { Stop(); }

bool GameHost::Start(const HostOptions& options, std::string& error) {
    Stop();
    _options = options;
    if (options.headless && !options.screenshot.empty()) {
        error = "--screenshot needs a GL context, not --headless";
        return false;
    }
    if (!options.script.empty()) {
        try {
            _script = TouchScript::Load(options.script);
        } catch (const TouchScriptError& e) {
            error = e.what();
            return false;
        }
    }
    if (options.headless) {
        // With no window to report a size, the screen takes it from the options.
        Screen::SetSize(options.width, options.height);
        _render = std::make_unique<RenderSystem>(CreateHeadlessRenderer());
    } else {
        _window = std::make_unique<SdlWindow>();
        WindowOptions wo;
        wo.width = options.width;
        wo.height = options.height;
        if (!_window->Open(wo, error)) {
            // Stop takes a non-null _window to mean that the backend, URL opener and clipboard
            // were set, so a failed start must not leave one behind.
            _window.reset();
            return false;
        }
        try {
            _render = std::make_unique<RenderSystem>(CreateGlRenderer());
        } catch (const std::exception& e) {
            error = e.what();
            _window.reset();
            return false;
        }
        _loop.SetBackend(_window.get());
        // In the background the sound stops with the frames and resumes where it was.
        _window->SetPauseHandler([this](bool paused) { _audio.SetPaused(paused); });
        SetUrlOpener([](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; });
        Clipboard::SetBackend({[](const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; },
            []() {
                char* text = SDL_GetClipboardText();
                std::string copy = text ? text : "";
                // SDL allocated the text, so SDL_free releases it once it is copied.
                SDL_free(text);
                return copy;
            }});
    }
    _loop.SetTargetFrameRate(options.targetFrameRate);
    _render->Attach(_loop);
    // The hooks capture this, so they must be removed before the host goes away.
    _inputHook = _loop.AddHook(FramePhase::Input, [this] { InputPhase(); });
    _endHook = _loop.AddHook(FramePhase::EndOfFrame, [this] { EndOfFrame(); });
    if (options.audio) {
        _audio.Open(AudioMixer::Main());
    }
    return true;
}

void GameHost::InputPhase() {
    if (_script) {
        // Applied before BeginFrame, so that scripted touches are settled in this same frame.
        _script->Apply(_loop.FramesRun(), Input::Touches());
    }
    Input::BeginFrame();
}

void GameHost::EndOfFrame() {
    if (_script && _script->LeavesAfter(_loop.FramesRun())) {
        // Away between two frames; after the last one the run ends in the background.
        FrameLoop::SendApplicationPause(true);
        // With 10 frames, a departure after frame 8 comes back at once (8 < 9), while one after
        // frame 9 stays away.
        if (!_options.frames || _loop.FramesRun() < *_options.frames - 1) {
            FrameLoop::SendApplicationPause(false);
        }
    }
    if (!_audio.IsOpen()) {
        // Without a sound card voices still move on, so one-shot sources finish and pools free up.
        AudioMixer::Main().Advance(Time::UnscaledDeltaTime());
    }
    if (_options.screenshot.empty() || _screenshotWritten) {
        return;
    }
    // Frames count from zero here: a run of 10 captures at 9, and without a frame count the first
    // frame is captured.
    const long last = _options.frames.value_or(1) - 1;
    if (_loop.FramesRun() < last) {
        return;
    }
    Image image;
    // Set before reading, so a failure is not retried on later frames; Run reports it through
    // _screenshotError.
    _screenshotWritten = true;
    if (!_render->GetRenderer().ReadScreen(image)) {
        _screenshotError = "the renderer has no frame to read";
        return;
    }
    if (SavePng(_options.screenshot, image, _screenshotError)) {
        Log::Info("[Screenshot] Wrote " + _options.screenshot);
        _screenshotError.clear();
    }
}

bool GameHost::Run(std::string& error) {
    if (_options.frames) {
        _loop.RunFrames(*_options.frames);
    } else if (!_options.screenshot.empty()) {
        _loop.RunFrames(1);
    } else {
        _loop.Run();
    }
    // Both checks are needed: the run may have ended before the capture, or the capture itself may
    // have failed.
    if (!_options.screenshot.empty() && (!_screenshotWritten || !_screenshotError.empty())) {
        error = "screenshot " + _options.screenshot + ": " +
                (_screenshotError.empty() ? std::string("no frame was drawn") : _screenshotError);
        return false;
    }
    return true;
}

void GameHost::Stop() {
    // Start adds both hooks together, so the first id stands for both.
    if (_inputHook != 0) {
        _loop.RemoveHook(_inputHook);
        _loop.RemoveHook(_endHook);
        _inputHook = _endHook = 0;
    }
    _audio.Close();
    // GL objects go while the context is still current.
    _render.reset();
    if (_window) {
        SetUrlOpener(nullptr);
        Clipboard::SetBackend({});
        // The loop holds a raw pointer to the window and must let go of it before the window is
        // destroyed.
        _loop.SetBackend(nullptr);
        _window.reset();
    }
    _script.reset();
    _screenshotWritten = false;
    _screenshotError.clear();
}

} // namespace Engine
