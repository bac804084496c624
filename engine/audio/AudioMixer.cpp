/*
 * Turns voices into sound: an output frame is the sum of the playing voices, resampled by linear
 * interpolation, scaled by volume and group gain, and clamped to -1..1. Control calls write voice
 * fields under the mixer's mutex and Mix reads them under the same one, so a change is heard from
 * the next mixed block. Mix and Advance share MixLocked, which moves positions on and ends
 * finished voices; Advance discards the samples. The mixer's list holds a reference to a voice
 * until DestroyVoice removes it.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace Engine {

// ---------------------------------------------------------------------------------------------
// AudioVoice: every accessor takes the mixer's lock, since the callback reads the same fields.

void AudioVoice::SetClip(std::shared_ptr<const AudioClip> clip) {
    std::lock_guard lock(_mixer._mutex);
    _clip = std::move(clip);
    _playing = _paused = false;
    // The old position counts frames of the old clip and could lie past the end of a shorter one,
    // where MixLocked would index without a check.
    _position = 0.0;
}

std::shared_ptr<const AudioClip> AudioVoice::Clip() const {
    std::lock_guard lock(_mixer._mutex);
    return _clip;
}

void AudioVoice::Play() {
    std::lock_guard lock(_mixer._mutex);
    _position = 0.0;
    _paused = false;
    // A clip with no frames does not start, so MixLocked can read frame 0 of a playing voice.
    _playing = _clip != nullptr && _clip->Frames() > 0;
}

void AudioVoice::Stop() {
    std::lock_guard lock(_mixer._mutex);
    _playing = _paused = false;
    _position = 0.0;
}

void AudioVoice::Pause() {
    std::lock_guard lock(_mixer._mutex);
    if (_playing) {
        _paused = true;
    }
}

void AudioVoice::UnPause() {
    std::lock_guard lock(_mixer._mutex);
    // On a stopped voice this starts nothing, because _playing stays false.
    _paused = false;
}

bool AudioVoice::IsPlaying() const {
    std::lock_guard lock(_mixer._mutex);
    return _playing && !_paused;
}

void AudioVoice::SetLoop(bool loop) {
    std::lock_guard lock(_mixer._mutex);
    _loop = loop;
}

bool AudioVoice::Loop() const {
    std::lock_guard lock(_mixer._mutex);
    return _loop;
}

void AudioVoice::SetVolume(float volume) {
    std::lock_guard lock(_mixer._mutex);
    _volume = std::clamp(volume, 0.0f, 1.0f);
}

float AudioVoice::Volume() const {
    std::lock_guard lock(_mixer._mutex);
    return _volume;
}

void AudioVoice::SetPitch(float pitch) {
    std::lock_guard lock(_mixer._mutex);
    // A pitch of zero or below would freeze or reverse the voice; NaN would poison the position.
    _pitch = std::isfinite(pitch) ? std::clamp(pitch, 0.01f, 3.0f) : 1.0f;
}

float AudioVoice::Pitch() const {
    std::lock_guard lock(_mixer._mutex);
    return _pitch;
}

void AudioVoice::SetMute(bool mute) {
    std::lock_guard lock(_mixer._mutex);
    _mute = mute;
}

bool AudioVoice::Mute() const {
    std::lock_guard lock(_mixer._mutex);
    return _mute;
}

void AudioVoice::SetGroup(const AudioMixerGroup* group) {
    std::lock_guard lock(_mixer._mutex);
    _group = group;
}

const AudioMixerGroup* AudioVoice::Group() const {
    std::lock_guard lock(_mixer._mutex);
    return _group;
}

float AudioVoice::Time() const {
    std::lock_guard lock(_mixer._mutex);
    // The position is in clip frames, so pitch is already in it: frame 24000 of a 48000 Hz clip
    // reads 0.5 at any pitch.
    return _clip ? float(_position / double(_clip->SampleRate())) : 0.0f;
}

// ---------------------------------------------------------------------------------------------
// AudioMixer

AudioMixer::AudioMixer(int outputRate) : _outputRate(outputRate) {
    _voices.reserve(64);
    // 2048 floats are 1024 stereo frames, the largest block Advance mixes at once.
    _scratch.resize(2048);
}

AudioMixer& AudioMixer::Main() {
    static AudioMixer mixer;
    return mixer;
}

std::shared_ptr<AudioVoice> AudioMixer::CreateVoice() {
    auto voice = std::make_shared<AudioVoice>(*this);
    std::lock_guard lock(_mutex);
    _voices.push_back(voice);
    return voice;
}

void AudioMixer::DestroyVoice(const std::shared_ptr<AudioVoice>& voice) {
    std::lock_guard lock(_mutex);
    // Drops the mixer's reference; a caller that still holds the pointer keeps the object, but it
    // is no longer mixed.
    std::erase(_voices, voice);
}

AudioMixerGroup* AudioMixer::FindGroup(std::string_view name) { return name == _master.Name() ? &_master : nullptr; }

float AudioMixer::DecibelsToGain(float decibels) {
    if (!std::isfinite(decibels) || decibels <= SilentDecibels) {
        return 0.0f;
    }
    // Capped at 20 dB, a gain of 10. 0 dB gives 1, and -20 dB gives 0.1.
    return std::pow(10.0f, std::min(decibels, 20.0f) / 20.0f);
}

bool AudioMixer::SetFloat(std::string_view parameter, float value) {
    if (parameter != "Volume") {
        return false;
    }
    std::lock_guard lock(_mutex);
    // Keeps the value as given, so after setting 30 GetFloat returns 30 although the gain stops at
    // 10.
    _masterDecibels = value;
    _master._gain = DecibelsToGain(value);
    return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& value) const {
    if (parameter != "Volume") {
        return false;
    }
    std::lock_guard lock(_mutex);
    value = _masterDecibels;
    return true;
}

void AudioMixer::SetListenerPaused(bool paused) {
    std::lock_guard lock(_mutex);
    _listenerPaused = paused;
}

bool AudioMixer::ListenerPaused() const {
    std::lock_guard lock(_mutex);
    return _listenerPaused;
}

void AudioMixer::Mix(float* stereo, int frames) {
    std::lock_guard lock(_mutex);
    MixLocked(stereo, frames);
}

void AudioMixer::Advance(double seconds) {
    std::lock_guard lock(_mutex);
    // At 48000 Hz, 0.05 s is 2400 frames, mixed as 1024, 1024 and 352. Zero or negative time mixes
    // nothing.
    long frames = std::lround(seconds * double(_outputRate));
    const long chunk = long(_scratch.size() / 2);
    while (frames > 0) {
        long n = std::min(frames, chunk);
        MixLocked(_scratch.data(), int(n));
        frames -= n;
    }
}

// The caller must hold _mutex. It is not recursive, so this code reads voice fields directly
// instead of through the locking accessors.
void AudioMixer::MixLocked(float* stereo, int frames) {
    std::fill(stereo, stereo + size_t(frames) * 2, 0.0f);
    if (_listenerPaused) {
        return;
    }
    for (const auto& ptr : _voices) {
        AudioVoice& v = *ptr;
        if (!v._playing || v._paused || !v._clip) {
            continue;
        }
        const AudioClip& clip = *v._clip;
        const std::vector<float>& s = clip.Samples();
        const size_t length = clip.Frames();
        const int channels = clip.Channels();
        // Clip frames per output frame: a 44100 Hz clip at pitch 1 into 48000 Hz output moves
        // 0.91875 frames each time.
        const double step = double(v._pitch) * double(clip.SampleRate()) / double(_outputRate);
        // A muted voice still runs through the loop with zero gain, so it keeps its place and ends
        // on time.
        const float gain = v._mute ? 0.0f : v._volume * (v._group ? v._group->_gain : 1.0f);
        double pos = v._position;
        for (int f = 0; f < frames; ++f) {
            const auto i0 = size_t(pos);
            size_t i1 = i0 + 1;
            if (i1 >= length) {
                // The last frame has no successor: a looping voice blends into frame 0, another
                // one holds its last sample.
                i1 = v._loop ? 0 : i0;
            }
            const float frac = float(pos - double(i0));
            float left, right;
            if (channels == 1) {
                left = right = s[i0] + (s[i1] - s[i0]) * frac;
            } else {
                left = s[i0 * 2] + (s[i1 * 2] - s[i0 * 2]) * frac;
                right = s[i0 * 2 + 1] + (s[i1 * 2 + 1] - s[i0 * 2 + 1]) * frac;
            }
            stereo[f * 2] += left * gain;
            stereo[f * 2 + 1] += right * gain;
            pos += step;
            if (pos >= double(length)) {
                if (v._loop) {
                    // Keeps the fraction past the end, so loops stay in time: 100.5 in a 100-frame
                    // clip becomes 0.5. fmod also copes with a step longer than the clip.
                    pos = std::fmod(pos, double(length));
                } else {
                    v._playing = false;
                    pos = 0.0;
                    break;
                }
            }
        }
        v._position = pos;
    }
    for (int i = 0; i < frames * 2; ++i) {
        stereo[i] = std::clamp(stereo[i], -1.0f, 1.0f);
    }
}

} // namespace Engine
