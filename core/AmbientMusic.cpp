/*
 * Plays the background music on three looping layers and fades between them. UpdateMusic turns the
 * tap, speed and hold flags into target volumes and a pitch, and Update moves the layers toward
 * these each time it runs. Awake has to create the layers before Start, SetMusic or
 * TurnLocationMusic use them. TurnDown and TurnUp steer a separate overall volume, which Update
 * writes to the mixer.
 */
#include "core/AmbientMusic.h"

#include "core/Extensions.h"
#include "core/LocalSettings.h"
#include "engine/Time.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"

#include <stdexcept>
#include <string>

namespace Keldrin {
namespace {

// The position is the index TurnLocationMusic takes, and Start plays the first. Awake reads one
// path per slot of _locationsMusic, so the table must not be shorter.
constexpr const char* kLocationTracks[] = {"Sounds/Music/earth_ground", "Sounds/Music/earth_300",
                                           "Sounds/Music/earth_600", "Sounds/Music/moon"};

Engine::AudioSource& MakeLayer(Engine::GameObject& parent, const char* name, Engine::AudioMixer& mixer) {
    return Engine::GameObject::Create(name, &parent).AddComponent<Engine::AudioSource>(mixer);
}

} // namespace

Engine::AudioMixer& AmbientMusic::Mixer() const { return _mixer ? *_mixer : Engine::AudioMixer::Main(); }

void AmbientMusic::Awake() {
    _musicHandler = LocalSettings::MusicChanged.Add([this](bool enabled) { SetMusic(enabled); });
    Engine::AudioMixer& mixer = Mixer();
    _quiet = &MakeLayer(GetGameObject(), "Quiet", mixer);
    _rush = &MakeLayer(GetGameObject(), "Rush", mixer);
    _tap = &MakeLayer(GetGameObject(), "Tap", mixer);
    for (size_t i = 0; i < _locationsMusic.size(); ++i) {
        _locationsMusic[i] = Engine::AudioClip::Load(kLocationTracks[i]);
    }
    _rushMusic = Engine::AudioClip::Load("Sounds/Music/rush");
    _tapMusic = Engine::AudioClip::Load("Sounds/Music/tap");
    _group = mixer.FindGroup("Master");
    _quiet->SetOutputGroup(_group);
    _rush->SetOutputGroup(_group);
}

void AmbientMusic::Start() {
    for (Engine::AudioSource* layer : {_quiet, _rush, _tap}) {
        layer->SetLoop(true);
    }
    _quiet->SetVolume(1.0f);
    _rush->SetVolume(0.0f);
    _tap->SetVolume(0.0f);
    _quiet->SetClip(_locationsMusic[0]);
    _rush->SetClip(_rushMusic);
    _tap->SetClip(_tapMusic);
    _quiet->Play();
}

// The handler captures this, so leaving it registered would let a later change call into a
// destroyed object.
void AmbientMusic::OnDestroy() { LocalSettings::MusicChanged.Remove(_musicHandler); }

void AmbientMusic::UpdateMusic() {
    // Tap overrides the other flags and leaves _pitchLevel as it was.
    if (_isTap) {
        _quietVolume = 0.0f;
        _rushVolume = 0.0f;
        _tapVolume = 1.0f;
        return;
    }
    _tapVolume = 0.0f;
    if (_isSpeed) {
        // With speed, hold swaps quiet for rush; without it, hold only raises the pitch.
        _quietVolume = _isHold ? 0.0f : 1.0f;
        _rushVolume = _isHold ? 1.0f : 0.0f;
        _pitchLevel = 1.0f + _maxPitch;
    } else {
        _quietVolume = 1.0f;
        _rushVolume = 0.0f;
        _pitchLevel = _isHold ? 1.0f + _maxPitch : 1.0f;
    }
}

void AmbientMusic::Update() {
    Extensions::VolumeLerp(*_quiet, _quietVolume, true);
    Extensions::VolumeLerp(*_rush, _rushVolume, false);
    Extensions::PitchLerp(*_quiet, _pitchLevel);
    Extensions::VolumeLerp(*_tap, _tapVolume, false);
    if (_commonVolume != _targetVolume) {
        _commonVolume = Extensions::Lerp(_commonVolume, _targetVolume);
        // Maps 1 to 0 and the lowered 0.85 to about -12.
        Mixer().SetFloat("Volume", (_commonVolume - 1.0f) * 80.0f);
    }
}

void AmbientMusic::TurnDown() {
    _targetVolume = 0.85f;
    ++_backgroundsCount;
}

void AmbientMusic::TurnUp() {
    --_backgroundsCount;
    // Two TurnDown calls need two TurnUp calls before the volume rises; the reset to 0 keeps a
    // surplus TurnUp from offsetting a later TurnDown.
    if (_backgroundsCount <= 0) {
        _targetVolume = 1.0f;
        _backgroundsCount = 0;
    }
}

void AmbientMusic::TurnLocationMusic(int index) {
    if (index < 0 || index >= static_cast<int>(_locationsMusic.size())) {
        throw std::out_of_range("location music " + std::to_string(index) + " does not exist");
    }
    _quiet->SetClip(_locationsMusic[static_cast<size_t>(index)]);
    _quiet->Play();
}

void AmbientMusic::SetMusic(bool enabled) {
    for (Engine::AudioSource* layer : {_quiet, _rush, _tap}) {
        layer->SetMute(!enabled);
    }
}

} // namespace Keldrin
