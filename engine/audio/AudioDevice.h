#pragma once
// The sound card: plays a mixer through SDL's audio callback. Without a device the game runs silent.

#include "engine/audio/AudioMixer.h"

namespace Engine {

class AudioDevice {
public:
    AudioDevice() = default;
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool Open(AudioMixer& mixer);                           // False (logged, not an error) when there is no device
    void Close();
    bool IsOpen() const { return _device != 0; }
    void SetPaused(bool paused);                            // Holds the callback (the application in the background)

private:
    unsigned _device = 0;
    bool _subsystem = false;
};

} // namespace Engine
