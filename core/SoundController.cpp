/*
 * Loads two sets of clips in Awake and plays them through a pool of reusable audio sources. Group
 * clips come from a comma-separated list and are played by group name; effect clips come from a
 * JSON table and fill one member each. Both kinds end in PlayClip or PlayLoopClip, which take an
 * idle source from the pool, or a new one, and set it up for the next sound. The mute state is
 * shared: a change goes to the pooled sources and the drone, and a source that joins later takes
 * it over at that moment. Until Awake has run there are no clips to play.
 */
#include "core/SoundController.h"

#include "core/AmbientMusic.h"
#include "core/Constants.h"
#include "core/Extensions.h"
#include "core/LocalSettings.h"
#include "engine/Log.h"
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
    // The handler captures this, so its handle is kept for OnDestroy to remove; otherwise a
    // settings change after destruction would call into a dead object.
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
    // Using <= lets an empty list or a trailing comma give one last empty entry, which is skipped
    // below. Entries are not trimmed, so a space or line break in the list becomes part of the
    // clip path.
    while (start <= list.size()) {
        size_t comma = list.find(Constants::Comma, start);
        std::string entry = list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (!entry.empty()) {
            // The clip is loaded under its full name but filed under the name without digits.
            // Clips keep the order of the list within a group, which decides the one Play(name)
            // picks.
            _sounds[Extensions::RemoveIntegers(entry)].push_back(Engine::AudioClip::Load("Sounds/" + entry));
        }
        if (comma == std::string::npos) {
            break;
        }
        start = comma + 1;
    }
}

std::span<const SoundController::EffectClip> SoundController::EffectClips() {
    // Static storage keeps the returned span valid after the call, and lets MissingClip hold the
    // Field pointers without copying the text. A new effect needs a row here, or its member stays
    // null and no warning is logged for it.
    static constexpr EffectClip clips[] = {
        {"_addToBuildQueue", &SoundController::_addToBuildQueue}, {"_floorBuilt", &SoundController::_floorBuilt},
        {"_openMenu", &SoundController::_openMenu}, {"_upgrade", &SoundController::_upgrade},
        {"_evolve", &SoundController::_evolve}, {"_bigUnlock", &SoundController::_bigUnlock},
        {"_inactiveButton", &SoundController::_inactiveButton}, {"_dialog", &SoundController::_dialog},
        {"_closeMenu", &SoundController::_closeMenu}, {"_chestShaking", &SoundController::_chestShaking},
        {"_goldenChestOpen", &SoundController::_goldenChestOpen}, {"_tv", &SoundController::_tv},
        {"_empty", &SoundController::_empty}, {"_droneTap", &SoundController::_droneTap},
        {"_photoShoot", &SoundController::_photoShoot}, {"_collectReward", &SoundController::_collectReward},
        {"_chestOpen", &SoundController::_chestOpen}, {"_tapChallengeStart", &SoundController::_tapChallengeStart},
        {"_goldenChestReveal", &SoundController::_goldenChestReveal},
        {"_tapChallengeWin", &SoundController::_tapChallengeWin},
        {"_tapChallengeFail", &SoundController::_tapChallengeFail}, {"_doorOpen", &SoundController::_doorOpen},
        {"_doorClose", &SoundController::_doorClose}, {"_missionCompleted", &SoundController::_missionCompleted},
        {"_imposters", &SoundController::_imposters}, {"_wheelRotation", &SoundController::_wheelRotation},
        {"_tada", &SoundController::_tada},
    };
    return clips;
}

// The clips of the play operations come from a table of ours, field name to clip path. A clip that
// is missing plays nothing; its first play says so.
void SoundController::ReadEffectClips() {
    Engine::Json table = Engine::Resources::LoadJson("Sounds/effects");
    _missingClips.clear();
    for (const EffectClip& effect : EffectClips()) {
        auto it = table.find(effect.Field);
        // A missing entry or one of another type costs only its own clip; the loop goes on, so one
        // bad row doesn't silence the other effects.
        if (it == table.end() || !it->is_string()) {
            this->*effect.Clip = nullptr;
            _missingClips.push_back({effect.Field, "is not in Sounds/effects.json"});
            continue;
        }
        std::string path = "Sounds/" + it->get<std::string>();
        // The member is set even when loading gives null, so a failed clip is skipped by PlayClip
        // just like one absent from the table.
        this->*effect.Clip = Engine::AudioClip::Load(path);
        if (!(this->*effect.Clip)) {
            _missingClips.push_back({effect.Field, "names " + path + ", which is not a clip"});
        }
    }
}

void SoundController::ReportMissing(ClipPtr SoundController::*clip) {
    for (const EffectClip& effect : EffectClips()) {
        if (effect.Clip != clip) {
            continue;
        }
        for (MissingClip& missing : _missingClips) {
            // Comparing the pointers is enough here, because both were taken from the same static
            // table in EffectClips.
            if (missing.Field == effect.Field && !missing.Reported) {
                missing.Reported = true;
                Engine::Log::Warning("[SoundController] No sound for clip " + std::string(effect.Field) + ": it " +
                                     missing.Reason);
            }
        }
        return;
    }
}

void SoundController::PlayEffect(ClipPtr SoundController::*clip, float pitch, float volume) {
    if (!(this->*clip)) {
        ReportMissing(clip);
    }
    // Called for a null clip too, as PlayClip ignores it. Effects pass false for isCommonVolume,
    // so they stay out of the ambient group that material and named sounds use.
    PlayClip(this->*clip, pitch, false, volume, glm::vec3(0.0f));
}

// Returns the first source that isn't playing. It isn't reserved in any way, so the caller must
// start it before asking for another, or the same one is handed out twice. Nothing here removes
// sources, so the pool's size follows the largest number of sounds played at once.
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
    // SetSoundsEnabled reaches only the sources already in the pool, so one created while sounds
    // are off has to be muted here.
    source.SetMute(_muted);
    _soundPool.push_back(&source);
    return source;
}

// Gives a pitch between 0.5 and 1.2, leaning towards lower than normal.
float SoundController::RandomPitch() { return 1.0f + Engine::Random::Range(-0.5f, 0.2f); }

void SoundController::PlayClip(const ClipPtr& clip, float pitch, bool isCommonVolume, float volume,
                               const glm::vec3& position) {
    if (!clip) {
        return;
    }
    Engine::AudioSource& source = GetAudioSourceFromPool();
    source.GetTransform().SetPosition(position);
    // NaN as the pitch asks for a random one. It is tested with isnan because NaN compares unequal
    // even to itself.
    if (std::isnan(pitch)) {
        pitch = RandomPitch();
    }
    source.SetPitch(pitch);
    source.SetClip(clip);
    // The source may last have played a loop, so looping is switched off explicitly; volume and
    // output group are likewise set on each play.
    source.SetLoop(false);
    source.SetVolume(volume);
    source.SetOutputGroup(isCommonVolume && _ambient ? _ambient->Group() : nullptr);
    source.Play();
}

// Starts a loop and returns its source, or null without a clip. The loop doesn't end by itself, so
// the caller must keep the pointer and stop it to free the source for the pool. Volume isn't set
// here: after a chest shaking sound the source would still be at 0.5.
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
    // The index is used unchecked, so this relies on Range leaving out its upper bound: with two
    // clips it must give 0 or 1.
    int index = Engine::Random::Range(0, static_cast<int>(it->second.size()));
    return it->second[static_cast<size_t>(index)];
}

void SoundController::PlayClipForMaterial(const std::string& sound, float pitch, const glm::vec3& position) {
    // An unknown material gives a null clip and so plays nothing, whereas Play(name) throws for an
    // unknown group.
    PlayClip(GetRandomClipForMaterial(sound), pitch, true, 1.0f, position);
}

void SoundController::Play(const std::string& name) {
    // Looks up with find, since operator[] would add an empty group for a mistyped name and hide
    // the mistake.
    auto it = _sounds.find(name);
    if (it == _sounds.end()) {
        throw std::out_of_range("no sound group \"" + name + "\"");
    }
    PlayClip(it->second.empty() ? nullptr : it->second.front(), NAN, true, 1.0f, glm::vec3(0.0f));
}

void SoundController::Play(DoorSound sound) {
    PlayEffect(sound == DoorSound::Open ? &SoundController::_doorOpen : &SoundController::_doorClose, NAN);
}

void SoundController::SetSoundsEnabled(bool enabled) {
    // Equal means the state already matches, for example enabled is true while _muted is false.
    if (_muted == !enabled) {
        return;
    }
    _muted = !enabled;
    // Sources are muted, not stopped, so a running dialog loop keeps its place in the pool and
    // StopDialog still applies to it.
    for (Engine::AudioSource* source : _soundPool) {
        source->SetMute(_muted);
    }
    if (_drone) {
        _drone->SetMute(_muted);
    }
}

// The pointer is kept and used again on later mute changes, so the source must outlive its
// registration; passing null ends it.
void SoundController::SetDroneSource(Engine::AudioSource* drone) {
    _drone = drone;
    if (_drone) {
        _drone->SetMute(_muted);
    }
}

void SoundController::PlayAddToQueue() { PlayEffect(&SoundController::_addToBuildQueue); }
// Shares the clip of PlayAddToQueue, so changing that entry in the effects table changes both
// sounds.
void SoundController::PlaySettings() { PlayEffect(&SoundController::_addToBuildQueue); }
void SoundController::PlayFloorBuilt() { PlayEffect(&SoundController::_floorBuilt); }
void SoundController::PlayOpenMenu() { PlayEffect(&SoundController::_openMenu); }
void SoundController::PlayCloseMenu() { PlayEffect(&SoundController::_closeMenu); }
void SoundController::PlayUpgrade(bool isEvolve) { PlayEffect(isEvolve ? &SoundController::_evolve : &SoundController::_upgrade); }
void SoundController::PlayBigUnlock() { PlayEffect(&SoundController::_bigUnlock); }
void SoundController::PlayInactiveButton() { PlayEffect(&SoundController::_inactiveButton); }

void SoundController::PlayDialog() {
    // A reused source keeps its last volume; a dialog loop plays at full volume.
    if (!_dialog) {
        // The dialog loops and so bypasses PlayEffect, which means a missing clip has to be
        // reported here.
        ReportMissing(&SoundController::_dialog);
    }
    _dialogPlayer = PlayLoopClip(_dialog, 1.0f, false, glm::vec3(0.0f));
    if (_dialogPlayer) {
        _dialogPlayer->SetVolume(1.0f);
    }
}

void SoundController::StopDialog() {
    if (_dialogPlayer) {
        _dialogPlayer->Stop();
        // Once stopped, the source can be handed to another sound. Clearing the pointer keeps a
        // second StopDialog from cutting that sound off.
        _dialogPlayer = nullptr;
    }
}

void SoundController::PlayChestShaking() { PlayEffect(&SoundController::_chestShaking, 1.0f, 0.5f); }
void SoundController::PlayGoldenChestOpen() { PlayEffect(&SoundController::_goldenChestOpen); }
void SoundController::PlayGoldenChestReveal() { PlayEffect(&SoundController::_goldenChestReveal); }
void SoundController::PlayTv() { PlayEffect(&SoundController::_tv); }
void SoundController::PlayEmpty() { PlayEffect(&SoundController::_empty); }
void SoundController::PlayDroneTap() { PlayEffect(&SoundController::_droneTap); }
void SoundController::PlayChestOpen() { PlayEffect(&SoundController::_chestOpen); }
void SoundController::PlayPhotoShoot() { PlayEffect(&SoundController::_photoShoot); }
void SoundController::PlayCollectReward() { PlayEffect(&SoundController::_collectReward); }
void SoundController::PlayTapChallengeStart() { PlayEffect(&SoundController::_tapChallengeStart); }
void SoundController::PlayTapChallengeWin() { PlayEffect(&SoundController::_tapChallengeWin); }
void SoundController::PlayTapChallengeFail() { PlayEffect(&SoundController::_tapChallengeFail); }
void SoundController::PlayMissionCompleted() { PlayEffect(&SoundController::_missionCompleted); }
void SoundController::PlayImposters() { PlayEffect(&SoundController::_imposters); }
void SoundController::PlayTaDa() { PlayEffect(&SoundController::_tada); }
void SoundController::PlayWheelRotation() { PlayEffect(&SoundController::_wheelRotation); }

void AnimationEvents::ChestIdleStart() {
    if (_sound) {
        _sound->PlayChestShaking();
    }
}

} // namespace Keldrin
