/*
 * Keeps hold, speed and tap flags beside target volumes and a pitch target for three audio
 * sources. Each flag setter stores its flag and runs UpdateMusic in the same call. The target
 * getters return the stored goals, while Quiet, Rush and Tap give the sources themselves. The
 * source pointers start out null and those getters dereference them, so they must be set before
 * anything calls these getters.
 */
#pragma once
// Background music in three looping layers (calm, rush, tap) that fade with the game state, and a
// common level that covering screens turn down.

#include "engine/Container.h"
#include "engine/Event.h"

#include <array>
#include <memory>

namespace Engine {
class AudioClip;
class AudioMixer;
class AudioMixerGroup;
class AudioSource;
} // namespace Engine

namespace Keldrin {

class AmbientMusic : public Engine::Injectable<AmbientMusic> {
public:
    // Leaves _mixer null, whereas the other constructor stores the address of the caller's mixer,
    // which therefore has to outlive this object.
    AmbientMusic() = default;
    explicit AmbientMusic(Engine::AudioMixer& mixer) : _mixer(&mixer) {}
    AmbientMusic(const AmbientMusic&) = delete;

    void Construct() {}

    // There is no check for a repeated value: setting a flag that is already set still runs
    // UpdateMusic.
    void HoldOn() { _isHold = true; UpdateMusic(); }
    void HoldOff() { _isHold = false; UpdateMusic(); }
    void SpeedOn() { _isSpeed = true; UpdateMusic(); }
    void SpeedOff() { _isSpeed = false; UpdateMusic(); }
    bool IsSpeedOn() const { return _isSpeed; }
    void SetTap(bool enabled) { _isTap = enabled; UpdateMusic(); }
    void TurnDown();                                       // A covering screen opened
    void TurnUp();                                         // A covering screen closed
    void TurnLocationMusic(int index);                     // 0..3: Earth ground, 300, 600 floors, the Moon
    void SetMusic(bool enabled);                           // The music preference
    const Engine::AudioMixerGroup* Group() const { return _group; }
    Engine::AudioMixer& Mixer() const;

    // Read by tests and the settings popup.
    Engine::AudioSource& Quiet() const { return *_quiet; }
    Engine::AudioSource& Rush() const { return *_rush; }
    Engine::AudioSource& Tap() const { return *_tap; }
    float QuietTarget() const { return _quietVolume; }
    float RushTarget() const { return _rushVolume; }
    float TapTarget() const { return _tapVolume; }
    float PitchTarget() const { return _pitchLevel; }
    float CommonVolume() const { return _commonVolume; }
    float TargetVolume() const { return _targetVolume; }
    int BackgroundsCount() const { return _backgroundsCount; }
    // Stores the value without calling UpdateMusic, unlike the flag setters.
    void SetMaxPitch(float maxPitch) { _maxPitch = maxPitch; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void UpdateMusic();

    Engine::AudioMixer* _mixer = nullptr;
    float _quietVolume = 1.0f;
    float _maxPitch = 0.5f;
    Engine::AudioSource* _quiet = nullptr;
    Engine::AudioSource* _rush = nullptr;
    Engine::AudioSource* _tap = nullptr;
    std::shared_ptr<const Engine::AudioClip> _rushMusic;
    std::shared_ptr<const Engine::AudioClip> _tapMusic;
    // One slot for each index that TurnLocationMusic takes, so 3 is the last valid index.
    std::array<std::shared_ptr<const Engine::AudioClip>, 4> _locationsMusic;
    bool _isHold = false;
    bool _isSpeed = false;
    bool _isTap = false;
    float _pitchLevel = 1.0f;
    float _rushVolume = 0.0f;
    float _tapVolume = 0.0f;
    float _commonVolume = 1.0f;
    float _targetVolume = 1.0f;
    int _backgroundsCount = 0;
    const Engine::AudioMixerGroup* _group = nullptr;
    Engine::EventHandle _musicHandler;
};

} // namespace Keldrin
