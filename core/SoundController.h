#pragma once
// One-shot sound effects on a growing pool of sources: one play operation per game event, a random
// clip of a material's group for block landings, and the door sounds.

#include "engine/Container.h"
#include "engine/Event.h"

#include <glm/glm.hpp>

#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine {
class AudioClip;
class AudioSource;
} // namespace Engine

namespace Keldrin {

class AmbientMusic;

enum class DoorSound { Open = 0, Close = 1 };

using ClipPtr = std::shared_ptr<const Engine::AudioClip>;

class SoundController : public Engine::Injectable<SoundController> {
public:
    SoundController() = default;
    SoundController(const SoundController&) = delete;

    void Construct(AmbientMusic& ambient);

    void PlayClip(const ClipPtr& clip, float pitch, bool isCommonVolume, float volume, const glm::vec3& position);
    Engine::AudioSource* PlayLoopClip(const ClipPtr& clip, float pitch, bool isCommonVolume, const glm::vec3& position);
    void PlayClipForMaterial(const std::string& sound, float pitch, const glm::vec3& position);
    void Play(const std::string& name);                     // The first clip of a group; throws for an unknown group
    void Play(DoorSound sound);
    void SetSoundsEnabled(bool enabled);
    void SetDroneSource(Engine::AudioSource* drone);        // The drone's own source, muted with the effects

    void PlayAddToQueue();
    void PlaySettings();
    void PlayFloorBuilt();
    void PlayOpenMenu();
    void PlayCloseMenu();
    void PlayUpgrade(bool isEvolve);
    void PlayBigUnlock();
    void PlayInactiveButton();
    void PlayDialog();
    void StopDialog();
    void PlayChestShaking();
    void PlayGoldenChestOpen();
    void PlayGoldenChestReveal();
    void PlayTv();
    void PlayEmpty();
    void PlayDroneTap();
    void PlayChestOpen();
    void PlayPhotoShoot();
    void PlayCollectReward();
    void PlayTapChallengeStart();
    void PlayTapChallengeWin();
    void PlayTapChallengeFail();
    void PlayMissionCompleted();
    void PlayImposters();
    void PlayTaDa();
    void PlayWheelRotation();

    const std::vector<Engine::AudioSource*>& SoundPool() const { return _soundPool; }
    const std::map<std::string, std::vector<ClipPtr>>& Sounds() const { return _sounds; }
    ClipPtr GetRandomClipForMaterial(const std::string& sound) const;
    bool Muted() const { return _muted; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // A clip of a play operation: its field in "Sounds/effects.json" and the member it loads into.
    struct EffectClip {
        const char* Field;
        ClipPtr SoundController::*Clip;
    };
    struct MissingClip {
        const char* Field;
        std::string Reason;
        bool Reported = false;
    };
    static std::span<const EffectClip> EffectClips();

    void ReadSounds();
    void ReadEffectClips();
    void PlayEffect(ClipPtr SoundController::*clip, float pitch = 1.0f, float volume = 1.0f);
    void ReportMissing(ClipPtr SoundController::*clip);  // One warning per clip, at its first play
    Engine::AudioSource& GetAudioSourceFromPool();
    Engine::AudioSource& CreateSoundPoolObject();
    static float RandomPitch();

    AmbientMusic* _ambient = nullptr;
    Engine::GameObject* _soundPoolContainer = nullptr;
    std::vector<Engine::AudioSource*> _soundPool;
    std::map<std::string, std::vector<ClipPtr>> _sounds;
    bool _muted = false;
    ClipPtr _addToBuildQueue, _floorBuilt, _openMenu, _upgrade, _evolve, _bigUnlock, _inactiveButton, _dialog,
        _closeMenu, _chestShaking, _goldenChestOpen, _tv, _empty, _droneTap, _photoShoot, _collectReward, _chestOpen;
    Engine::AudioSource* _drone = nullptr;
    ClipPtr _tapChallengeStart, _goldenChestReveal, _tapChallengeWin, _tapChallengeFail, _doorOpen, _doorClose,
        _missionCompleted, _imposters, _wheelRotation, _tada;
    Engine::AudioSource* _dialogPlayer = nullptr;
    std::vector<MissingClip> _missingClips;
    Engine::EventHandle _soundHandler;
};

// Lets the chest's animation play the shaking sound.
class AnimationEvents : public Engine::Injectable<AnimationEvents> {
public:
    void Construct(SoundController& sound) { _sound = &sound; }
    void ChestIdleStart();

private:
    SoundController* _sound = nullptr;
};

} // namespace Keldrin
