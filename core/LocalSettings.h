#pragma once
// Per-device preferences kept in the settings store, each change written at once; the quality
// level is applied to the renderer. Not part of the save.

#include "engine/Event.h"

namespace Engine {
class SettingsStore;
}

namespace Keldrin {

class LocalSettings {
public:
    static constexpr const char* VibrationKey = "vibration";
    static constexpr const char* SoundKey = "sound";
    static constexpr const char* MusicKey = "music";
    static constexpr const char* LastRatedLevelKey = "last_rated_level";
    static constexpr const char* QualityKey = "quality";

    static Engine::Event<bool> SoundChanged;
    static Engine::Event<bool> MusicChanged;
    static Engine::Event<int> QualityChanged;

    // The store the instance reads and writes; set once at start-up, before the first Get.
    static void SetStore(Engine::SettingsStore* store);
    static LocalSettings& Get();                           // The single instance, made on the first call
    static void ResetForTests();                           // Forgets the instance (tests only)

    bool Vibrations() const { return _vibration; }
    void SetVibrations(bool value);
    bool Sound() const { return _sound; }
    void SetSound(bool value);
    bool Music() const { return _music; }
    void SetMusic(bool value);
    int LastRatedLevel() const { return _lastRatedLevel; }
    void SetLastRatedLevel(int value);
    int Quality() const { return _quality; }
    void SetQuality(int value);

    static void ApplyQualitySettings(int quality);

private:
    LocalSettings() = default;
    void Load();
    void Write(const char* key, int value);

    bool _vibration = true;
    bool _sound = true;
    int _lastRatedLevel = 0;
    bool _music = true;
    int _quality = 1;
};

} // namespace Keldrin
