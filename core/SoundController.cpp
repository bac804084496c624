#include "core/SoundController.h"

#include "core/AmbientMusic.h"
#include "core/Constants.h"
#include "core/Extensions.h"
#include "core/LocalSettings.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"

#include <cmath>
#include <stdexcept>

namespace Keldrin {

void SoundController::Construct(AmbientMusic& ambient) { _ambient = &ambient; }

void SoundController::Awake() {
    _soundHandler = LocalSettings::SoundChanged.Add([this](bool enabled) { SetSoundsEnabled(enabled); });
    _soundPoolContainer = &Engine::GameObject::Create("SoundPool");
    ReadSounds();
    ReadEffectClips();
}

void SoundController::OnDestroy() { LocalSettings::SoundChanged.Remove(_soundHandler); }

// "wood1,wood2,glass" makes the group wood with two clips and the group glass with one.
void SoundController::ReadSounds() {
    std::string list = Engine::Resources::LoadText("Sounds/sounds");
    size_t start = 0;
    while (start <= list.size()) {
        size_t comma = list.find(Constants::Comma, start);
        std::string entry = list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (!entry.empty()) {
            _sounds[Extensions::RemoveIntegers(entry)].push_back(Engine::AudioClip::Load("Sounds/" + entry));
        }
        if (comma == std::string::npos) {
            break;
        }
        start = comma + 1;
    }
}

// The clips of the play operations come from a table of ours, field name to clip path.
void SoundController::ReadEffectClips() {
    Engine::Json table = Engine::Resources::LoadJson("Sounds/effects");
    auto clip = [&](const char* field) -> ClipPtr {
        auto it = table.find(field);
        if (it == table.end() || !it->is_string()) {
            return nullptr;
        }
        return Engine::AudioClip::Load("Sounds/" + it->get<std::string>());
    };
    _addToBuildQueue = clip("_addToBuildQueue");
    _floorBuilt = clip("_floorBuilt");
    _openMenu = clip("_openMenu");
    _upgrade = clip("_upgrade");
    _evolve = clip("_evolve");
    _bigUnlock = clip("_bigUnlock");
    _inactiveButton = clip("_inactiveButton");
    _dialog = clip("_dialog");
    _closeMenu = clip("_closeMenu");
    _chestShaking = clip("_chestShaking");
    _goldenChestOpen = clip("_goldenChestOpen");
    _tv = clip("_tv");
    _empty = clip("_empty");
    _droneTap = clip("_droneTap");
    _photoShoot = clip("_photoShoot");
    _collectReward = clip("_collectReward");
    _chestOpen = clip("_chestOpen");
    _tapChallengeStart = clip("_tapChallengeStart");
    _goldenChestReveal = clip("_goldenChestReveal");
    _tapChallengeWin = clip("_tapChallengeWin");
    _tapChallengeFail = clip("_tapChallengeFail");
    _doorOpen = clip("_doorOpen");
    _doorClose = clip("_doorClose");
    _missionCompleted = clip("_missionCompleted");
    _imposters = clip("_imposters");
    _wheelRotation = clip("_wheelRotation");
    _tada = clip("_tada");
}

Engine::AudioSource& SoundController::GetAudioSourceFromPool() {
    for (Engine::AudioSource* source : _soundPool) {
        if (!source->IsPlaying()) {
            return *source;
        }
    }
    return CreateSoundPoolObject();
}

Engine::AudioSource& SoundController::CreateSoundPoolObject() {
    Engine::GameObject& object = Engine::GameObject::Create("Audio", _soundPoolContainer);
    auto& source = _ambient ? object.AddComponent<Engine::AudioSource>(_ambient->Mixer())
                            : object.AddComponent<Engine::AudioSource>();
    source.SetMute(_muted);
    _soundPool.push_back(&source);
    return source;
}

float SoundController::RandomPitch() { return 1.0f + Engine::Random::Range(-0.5f, 0.2f); }

void SoundController::PlayClip(const ClipPtr& clip, float pitch, bool isCommonVolume, float volume,
                               const glm::vec3& position) {
    if (!clip) {
        return;
    }
    Engine::AudioSource& source = GetAudioSourceFromPool();
    source.GetTransform().SetPosition(position);
    if (std::isnan(pitch)) {
        pitch = RandomPitch();
    }
    source.SetPitch(pitch);
    source.SetClip(clip);
    source.SetLoop(false);
    source.SetVolume(volume);
    source.SetOutputGroup(isCommonVolume && _ambient ? _ambient->Group() : nullptr);
    source.Play();
}

Engine::AudioSource* SoundController::PlayLoopClip(const ClipPtr& clip, float pitch, bool isCommonVolume,
                                                   const glm::vec3& position) {
    if (!clip) {
        return nullptr;
    }
    Engine::AudioSource& source = GetAudioSourceFromPool();
    source.GetTransform().SetPosition(position);
    if (std::isnan(pitch)) {
        pitch = RandomPitch();
    }
    source.SetPitch(pitch);
    source.SetClip(clip);
    source.SetLoop(true);
    source.SetOutputGroup(isCommonVolume && _ambient ? _ambient->Group() : nullptr);
    source.Play();
    return &source;
}

ClipPtr SoundController::GetRandomClipForMaterial(const std::string& sound) const {
    auto it = _sounds.find(sound);
    if (it == _sounds.end() || it->second.empty()) {
        return nullptr;
    }
    int index = Engine::Random::Range(0, static_cast<int>(it->second.size()));
    return it->second[static_cast<size_t>(index)];
}

void SoundController::PlayClipForMaterial(const std::string& sound, float pitch, const glm::vec3& position) {
    PlayClip(GetRandomClipForMaterial(sound), pitch, true, 1.0f, position);
}

void SoundController::Play(const std::string& name) {
    auto it = _sounds.find(name);
    if (it == _sounds.end()) {
        throw std::out_of_range("no sound group \"" + name + "\"");
    }
    PlayClip(it->second.empty() ? nullptr : it->second.front(), NAN, true, 1.0f, glm::vec3(0.0f));
}

void SoundController::Play(DoorSound sound) {
    PlayClip(sound == DoorSound::Open ? _doorOpen : _doorClose, NAN, false, 1.0f, glm::vec3(0.0f));
}

void SoundController::SetSoundsEnabled(bool enabled) {
    if (_muted == !enabled) {
        return;
    }
    _muted = !enabled;
    for (Engine::AudioSource* source : _soundPool) {
        source->SetMute(_muted);
    }
    if (_drone) {
        _drone->SetMute(_muted);
    }
}

void SoundController::SetDroneSource(Engine::AudioSource* drone) {
    _drone = drone;
    if (_drone) {
        _drone->SetMute(_muted);
    }
}

namespace {
constexpr glm::vec3 kOrigin{0.0f};
} // namespace

void SoundController::PlayAddToQueue() { PlayClip(_addToBuildQueue, 1.0f, false, 1.0f, kOrigin); }
void SoundController::PlaySettings() { PlayClip(_addToBuildQueue, 1.0f, false, 1.0f, kOrigin); }
void SoundController::PlayFloorBuilt() { PlayClip(_floorBuilt, 1.0f, false, 1.0f, kOrigin); }
void SoundController::PlayOpenMenu() { PlayClip(_openMenu, 1.0f, false, 1.0f, kOrigin); }
void SoundController::PlayCloseMenu() { PlayClip(_closeMenu, 1.0f, false, 1.0f, kOrigin); }
void SoundController::PlayUpgrade(bool isEvolve) { PlayClip(isEvolve ? _evolve : _upgrade, 1.0f, false, 1.0f, kOrigin); }
void SoundController::PlayBigUnlock() { PlayClip(_bigUnlock, 1.0f, false, 1.0f, kOrigin); }
void SoundController::PlayInactiveButton() { PlayClip(_inactiveButton, 1.0f, false, 1.0f, kOrigin); }

void SoundController::PlayDialog() {
    // A reused source keeps its last volume; a dialog loop plays at full volume.
    _dialogPlayer = PlayLoopClip(_dialog, 1.0f, false, kOrigin);
    if (_dialogPlayer) {
        _dialogPlayer->SetVolume(1.0f);
    }
}

void SoundController::StopDialog() {
    if (_dialogPlayer) {
        _dialogPlayer->Stop();
        _dialogPlayer = nullptr;
    }
}

void SoundController::PlayChestShaking() { PlayClip(_chestShaking, 1.0f, false, 0.5f, kOrigin); }
void SoundController::PlayGoldenChestOpen() { PlayClip(_goldenChestOpen, 1.0f, false, 1.0f, kOrigin); }
void SoundController::PlayGoldenChestReveal() { PlayClip(_goldenChestReveal, 1.0f, false, 1.0f, kOrigin); }
void SoundController::PlayTv() { PlayClip(_tv, 1.0f, false, 1.0f, kOrigin); }
void SoundController::PlayEmpty() { PlayClip(_empty, 1.0f, false, 1.0f, kOrigin); }
void SoundController::PlayDroneTap() { PlayClip(_droneTap, 1.0f, false, 1.0f, kOrigin); }
void SoundController::PlayChestOpen() { PlayClip(_chestOpen, 1.0f, false, 1.0f, kOrigin); }
void SoundController::PlayPhotoShoot() { PlayClip(_photoShoot, 1.0f, false, 1.0f, kOrigin); }
void SoundController::PlayCollectReward() { PlayClip(_collectReward, 1.0f, false, 1.0f, kOrigin); }
void SoundController::PlayTapChallengeStart() { PlayClip(_tapChallengeStart, 1.0f, false, 1.0f, kOrigin); }
void SoundController::PlayTapChallengeWin() { PlayClip(_tapChallengeWin, 1.0f, false, 1.0f, kOrigin); }
void SoundController::PlayTapChallengeFail() { PlayClip(_tapChallengeFail, 1.0f, false, 1.0f, kOrigin); }
void SoundController::PlayMissionCompleted() { PlayClip(_missionCompleted, 1.0f, false, 1.0f, kOrigin); }
void SoundController::PlayImposters() { PlayClip(_imposters, 1.0f, false, 1.0f, kOrigin); }
void SoundController::PlayTaDa() { PlayClip(_tada, 1.0f, false, 1.0f, kOrigin); }
void SoundController::PlayWheelRotation() { PlayClip(_wheelRotation, 1.0f, false, 1.0f, kOrigin); }

void AnimationEvents::ChestIdleStart() {
    if (_sound) {
        _sound->PlayChestShaking();
    }
}

} // namespace Keldrin
