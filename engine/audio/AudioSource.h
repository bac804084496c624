#pragma once
// A scene object's sound: plays a clip through a voice of the mixer, to the group "Master" or straight out.

#include "engine/Object.h"
#include "engine/audio/AudioMixer.h"

#include <memory>

namespace Engine {

class AudioSource : public Component {
public:
    AudioSource();                                          // A voice of the main mixer
    explicit AudioSource(AudioMixer& mixer);
    AudioSource(const AudioSource& other);                  // Same clip and settings, not playing
    ~AudioSource() override;

    void SetClip(std::shared_ptr<const AudioClip> clip) { _voice->SetClip(std::move(clip)); }
    std::shared_ptr<const AudioClip> Clip() const { return _voice->Clip(); }
    void Play() { _voice->Play(); }
    void Stop() { _voice->Stop(); }
    void Pause() { _voice->Pause(); }
    void UnPause() { _voice->UnPause(); }                   // Resumes where it paused
    bool IsPlaying() const { return _voice->IsPlaying(); }
    void SetLoop(bool loop) { _voice->SetLoop(loop); }
    bool Loop() const { return _voice->Loop(); }
    void SetVolume(float volume) { _voice->SetVolume(volume); }
    float Volume() const { return _voice->Volume(); }
    void SetPitch(float pitch) { _voice->SetPitch(pitch); }
    float Pitch() const { return _voice->Pitch(); }
    void SetMute(bool mute) { _voice->SetMute(mute); }
    bool Mute() const { return _voice->Mute(); }
    void SetOutputGroup(const AudioMixerGroup* group) { _voice->SetGroup(group); } // None: the default output
    const AudioMixerGroup* OutputGroup() const { return _voice->Group(); }
    float Time() const { return _voice->Time(); }

protected:
    void OnDisable() override { _voice->Stop(); }

private:
    AudioMixer& _mixer;
    std::shared_ptr<AudioVoice> _voice;
};

// The listener: pausing it silences every source and holds their positions.
class AudioListener {
public:
    static void SetPause(bool paused) { AudioMixer::Main().SetListenerPaused(paused); }
    static bool Pause() { return AudioMixer::Main().ListenerPaused(); }
};

} // namespace Engine
