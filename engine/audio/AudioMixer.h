#pragma once
// Our own mixer on the audio callback: voices with per-voice pitch (by resampling), volume and mute, the group
// "Master" with its exposed "Volume" in decibels, and the listener pause. The callback thread calls Mix; every
// other call comes from the main thread. Both take the mixer's lock, which Mix holds only while it mixes.

#include "engine/audio/AudioClip.h"

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class AudioMixer;

// A mixer group: its volume applies to every voice routed to it.
class AudioMixerGroup {
public:
    const std::string& Name() const { return _name; }

private:
    friend class AudioMixer;
    explicit AudioMixerGroup(std::string name) : _name(std::move(name)) {}
    std::string _name;
    float _gain = 1.0f;
};

// One sound in a mixer: a clip with its position, pitch, volume and route.
class AudioVoice {
public:
    explicit AudioVoice(AudioMixer& mixer) : _mixer(mixer) {}
    AudioVoice(const AudioVoice&) = delete;
    AudioVoice& operator=(const AudioVoice&) = delete;

    void SetClip(std::shared_ptr<const AudioClip> clip);     // Stops the voice and rewinds
    std::shared_ptr<const AudioClip> Clip() const;
    void Play();                                            // From the start
    void Stop();                                            // Rewinds
    void Pause();                                           // Keeps the position
    void UnPause();                                         // Resumes at the paused position
    bool IsPlaying() const;                                 // Playing and not paused
    void SetLoop(bool loop);
    bool Loop() const;
    void SetVolume(float volume);                           // 0..1
    float Volume() const;
    void SetPitch(float pitch);                             // 1 is the clip's own speed; 0.5 an octave lower
    float Pitch() const;
    void SetMute(bool mute);
    bool Mute() const;
    void SetGroup(const AudioMixerGroup* group);            // None: straight to the output
    const AudioMixerGroup* Group() const;
    float Time() const;                                     // Seconds into the clip

private:
    friend class AudioMixer;
    AudioMixer& _mixer;
    std::shared_ptr<const AudioClip> _clip;
    const AudioMixerGroup* _group = nullptr;
    double _position = 0.0;                                 // In clip frames
    float _volume = 1.0f;
    float _pitch = 1.0f;
    bool _playing = false;
    bool _paused = false;
    bool _loop = false;
    bool _mute = false;
};

class AudioMixer {
public:
    static constexpr float SilentDecibels = -80.0f;         // At or below this a group is silent

    explicit AudioMixer(int outputRate = 48000);
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    static AudioMixer& Main();                              // The mixer the audio device plays

    std::shared_ptr<AudioVoice> CreateVoice();              // A new voice, routed to no group
    void DestroyVoice(const std::shared_ptr<AudioVoice>& voice);
    AudioMixerGroup* FindGroup(std::string_view name);      // "Master"; none for another name
    bool SetFloat(std::string_view parameter, float value); // "Volume" (dB) of "Master"; false for another name
    bool GetFloat(std::string_view parameter, float& value) const;
    void SetListenerPaused(bool paused);                    // Silences everything and holds every position
    bool ListenerPaused() const;

    void Mix(float* stereo, int frames);                    // Fills interleaved stereo output (the audio callback)
    void Advance(double seconds);                           // Moves voices on without output (no device)
    int OutputRate() const { return _outputRate; }
    static float DecibelsToGain(float decibels);

private:
    friend class AudioVoice;
    void MixLocked(float* stereo, int frames);

    mutable std::mutex _mutex;
    int _outputRate;
    std::vector<std::shared_ptr<AudioVoice>> _voices;
    AudioMixerGroup _master{"Master"};
    float _masterDecibels = 0.0f;
    bool _listenerPaused = false;
    std::vector<float> _scratch;
};

} // namespace Engine
