// The SDL audio device behind AudioDevice.
#include "engine/audio/AudioDevice.h"

#include "engine/Log.h"

#include <SDL.h>

namespace Engine {
namespace {

// Runs on SDL's audio thread. A stereo float frame is 8 bytes, so 8192 bytes ask Mix for 1024
// frames.
void Callback(void* user, Uint8* stream, int bytes) {
    static_cast<AudioMixer*>(user)->Mix(reinterpret_cast<float*>(stream), bytes / int(2 * sizeof(float)));
}

} // namespace

AudioDevice::~AudioDevice() { Close(); }

bool AudioDevice::Open(AudioMixer& mixer) {
    // Reopening first gives back the earlier device and subsystem.
    Close();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info(std::string("[Audio] No audio: ") + SDL_GetError() + "; running silent");
        return false;
    }
    _subsystem = true;
    SDL_AudioSpec want{};
    want.freq = mixer.OutputRate();
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &Callback;
    // SDL keeps this address for the callback, so the mixer must outlive the open device.
    want.userdata = &mixer;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts to whatever the card wants, so the callback always gets float stereo.
    _device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (_device == 0) {
        Log::Info(std::string("[Audio] No audio device: ") + SDL_GetError() + "; running silent");
        // The subsystem did start, so Close has to release it even without a device.
        Close();
        return false;
    }
    // SDL opens devices paused; this starts the callback.
    SDL_PauseAudioDevice(_device, 0);
    Log::Info(std::string("[Audio] Playing on ") + SDL_GetCurrentAudioDriver());
    return true;
}

void AudioDevice::SetPaused(bool paused) {
    if (_device != 0) {
        SDL_PauseAudioDevice(_device, paused ? 1 : 0);
    }
}

// The device closes before its subsystem. Both fields are cleared, so a second call, such as the
// destructor's, does nothing.
void AudioDevice::Close() {
    if (_device != 0) {
        SDL_CloseAudioDevice(_device);
        _device = 0;
    }
    if (_subsystem) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        _subsystem = false;
    }
}

} // namespace Engine
