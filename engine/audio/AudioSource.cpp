/*
 * Ties a mixer voice to a component's lifetime: constructors create one, the destructor removes
 * it.
 */
#include "engine/audio/AudioSource.h"

namespace Engine {

AudioSource::AudioSource() : AudioSource(AudioMixer::Main()) {}

AudioSource::AudioSource(AudioMixer& mixer) : _mixer(mixer), _voice(mixer.CreateVoice()) {}

// The new voice is created from _mixer, which is declared before _voice and so is already bound.
// Position and play state are not copied.
AudioSource::AudioSource(const AudioSource& other) : Component(other), _mixer(other._mixer), _voice(_mixer.CreateVoice()) {
    _voice->SetClip(other._voice->Clip());
    _voice->SetLoop(other._voice->Loop());
    _voice->SetVolume(other._voice->Volume());
    _voice->SetPitch(other._voice->Pitch());
    _voice->SetMute(other._voice->Mute());
    _voice->SetGroup(other._voice->Group());
}

AudioSource::~AudioSource() { _mixer.DestroyVoice(_voice); }

} // namespace Engine
