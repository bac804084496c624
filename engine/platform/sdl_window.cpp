// The SDL2 desktop backend. SDL types stay in this file.
#include "engine/platform/SdlWindow.h"

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"

#include <SDL.h>

namespace Engine {

// Owned by the window and released in Close; null pointers and a false flag mean there is nothing
// to release.
struct SdlWindow::Native {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool videoInitialised = false;
};

SdlWindow::SdlWindow() : _native(std::make_unique<Native>()), _pointer(Input::Touches()) {}

SdlWindow::~SdlWindow() { Close(); }

bool SdlWindow::IsOpen() const { return _native->window != nullptr; }

bool SdlWindow::Open(const WindowOptions& options, std::string& error) {
    // Opening again starts from a clean slate, so an earlier window and context are not leaked.
    Close();
    // Touches come through finger events; mouse events SDL makes up from them would press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Asks SDL for a real OpenGL ES driver where it could otherwise use the ES profile of a
    // desktop GL driver.
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("SDL video: ") + SDL_GetError();
        return false;
    }
    // Set only once the init has succeeded, because SDL counts subsystem inits and Close must
    // match each one with a single quit.
    _native->videoInitialised = true;
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // With high DPI allowed, the drawable can have more pixels than the window has units;
    // UpdateSize reads both.
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | (options.resizable ? SDL_WINDOW_RESIZABLE : 0);
    _native->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                       options.height, flags);
    if (_native->window == nullptr) {
        // The message is copied before Close, whose own SDL calls could replace the last error.
        error = std::string("SDL window: ") + SDL_GetError();
        Close();
        return false;
    }
    _native->context = SDL_GL_CreateContext(_native->window);
    if (_native->context == nullptr) {
        error = std::string("GL ES 3.0 context: ") + SDL_GetError();
        Close();
        return false;
    }
    SDL_GL_MakeCurrent(_native->window, _native->context);
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    if (Screen::NeverSleep()) {
        SDL_DisableScreenSaver();
    }
    // Needs the window, and gives Screen and the pointer translator real sizes before the first
    // frame; later changes arrive as size events.
    UpdateSize();
    Log::Info(std::string("[Window] ") + std::to_string(_pixelWidth) + "x" + std::to_string(_pixelHeight) + " on " +
              SDL_GetCurrentVideoDriver());
    return true;
}

// Releases in reverse order of creation: the context, then its window, then the video subsystem.
// Each part is tested and reset, so this also cleans up after an Open that failed halfway, and a
// second call does nothing.
void SdlWindow::Close() {
    if (_native->context != nullptr) {
        SDL_GL_DeleteContext(_native->context);
        _native->context = nullptr;
    }
    if (_native->window != nullptr) {
        SDL_DestroyWindow(_native->window);
        _native->window = nullptr;
    }
    if (_native->videoInitialised) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        _native->videoInitialised = false;
    }
}

// Window units and drawable pixels differ on high DPI screens: a 540x1170 window at scale 2 has
// 1080x2340 pixels. The translator gets both sizes, Screen only the pixels.
void SdlWindow::UpdateSize() {
    int w = 0, h = 0;
    SDL_GetWindowSize(_native->window, &w, &h);
    SDL_GL_GetDrawableSize(_native->window, &_pixelWidth, &_pixelHeight);
    _pointer.SetWindowSize(w, h, _pixelWidth, _pixelHeight);
    Screen::SetSize(_pixelWidth, _pixelHeight);
}

// Several events can report the same change, such as minimized and hidden, so only a real change
// goes further. The state is stored and the touches are cancelled before the handler runs, and the
// components are told last.
void SdlWindow::SetPaused(bool paused) {
    if (_paused == paused) {
        return;
    }
    _paused = paused;
    if (paused) {
        _pointer.CancelAll();
    }
    if (_onPause) {
        _onPause(paused);
    }
    FrameLoop::SendApplicationPause(paused);
}

void SdlWindow::PollEvents() {
    if (_native->window == nullptr) {
        return;
    }
    // Compared on each poll, so a SetNeverSleep made while running takes effect at the next one,
    // and SDL is called only when the two differ.
    const bool saverWanted = !Screen::NeverSleep();
    if (saverWanted != bool(SDL_IsScreenSaverEnabled())) {
        saverWanted ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
    }
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            _quit = true;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            SetPaused(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            SetPaused(false);
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN:
                SetPaused(true);
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_MAXIMIZED:
                SetPaused(false);
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                // _focused starts out true, so the first gain after opening sends nothing; only a
                // gain that follows a loss does.
                if (!_focused) {
                    _focused = true;
                    FrameLoop::SendApplicationFocus(true);
                }
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                if (_focused) {
                    _focused = false;
                    // The lift may happen while another window has the focus and never arrive
                    // here, which would leave the finger down. Losing focus does not pause.
                    _pointer.CancelAll();
                    FrameLoop::SendApplicationFocus(false);
                }
                break;
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                UpdateSize();
                break;
            default:
                break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            // Skips mouse events that SDL makes from touches, which also arrive as finger events.
            // Only the left button acts as a finger.
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
                _pointer.MouseDown(float(e.button.x), float(e.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID) {
                _pointer.MouseMove(float(e.motion.x), float(e.motion.y));
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
                _pointer.MouseUp(float(e.button.x), float(e.button.y));
            }
            break;
        case SDL_FINGERDOWN:
            // Finger positions come as fractions of the window from 0 to 1, unlike the mouse's
            // window units, so they take a separate path through the translator.
            _pointer.FingerDown(int64_t(e.tfinger.fingerId), e.tfinger.x, e.tfinger.y);
            break;
        case SDL_FINGERMOTION:
            _pointer.FingerMove(int64_t(e.tfinger.fingerId), e.tfinger.x, e.tfinger.y);
            break;
        case SDL_FINGERUP:
            _pointer.FingerUp(int64_t(e.tfinger.fingerId), e.tfinger.x, e.tfinger.y);
            break;
        case SDL_KEYDOWN:
            // A held key sends repeated key-downs, and only the first counts as a press. The back
            // key of a device acts as Escape.
            if (e.key.repeat == 0 && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)) {
                Input::PressKey(KeyCode::Escape);
            }
            break;
        case SDL_KEYUP:
            if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) {
                Input::ReleaseKey(KeyCode::Escape);
            }
            break;
        default:
            break;
        }
    }
}

void SdlWindow::WaitWhilePaused() {
    // A null event leaves whatever arrives in the queue for PollEvents to handle. The 100 ms limit
    // lets the caller look at its state again even when nothing happens.
    SDL_WaitEventTimeout(nullptr, 100);
}

void SdlWindow::Present() {
    if (_native->window != nullptr) {
        SDL_GL_SwapWindow(_native->window);
    }
}

void SdlWindow::WaitForNextFrame(double targetSeconds, double frameStartedAt) {
    double remaining = targetSeconds - (Time::GetClock().Now() - frameStartedAt);
    // SDL_Delay sleeps in whole milliseconds and may overshoot; the last millisecond is left to the next frame.
    if (remaining > 0.001) {
        // The cast drops the fraction: with a target of 16.7 ms and 5 ms already used, 11.7 ms
        // remain and the delay is 11. A late frame has a negative remainder, which the test above
        // keeps away from the unsigned cast.
        SDL_Delay(Uint32(remaining * 1000.0));
    }
}

} // namespace Engine
