/*
 * Holds the player's preferences in one lazily created instance that reads its values from a
 * settings store. Each setter ignores an unchanged value; otherwise it updates the field, saves it
 * and then passes the change on to the vibration switch, the renderer or the event listeners,
 * where there are any. SetStore has to come before the first Get, because loading happens only
 * then.
 */
#include "core/LocalSettings.h"

#include "core/Vibration.h"
#include "engine/render/RenderSettings.h"
#include "engine/SettingsStore.h"
#include "ui/ColorCorrection.h"

#include <memory>

namespace Keldrin {
namespace {

Engine::SettingsStore* g_store = nullptr;
std::unique_ptr<LocalSettings> g_instance;

Engine::SettingsStore& Store() {
    if (!g_store) {
        // Without a store, values go to one static in-memory store, so they are shared by later
        // calls and outlive ResetForTests.
        static Engine::SettingsStore memory;
        return memory;
    }
    return *g_store;
}

} // namespace

Engine::Event<bool> LocalSettings::SoundChanged;
Engine::Event<bool> LocalSettings::MusicChanged;
Engine::Event<int> LocalSettings::QualityChanged;

void LocalSettings::SetStore(Engine::SettingsStore* store) { g_store = store; }

LocalSettings& LocalSettings::Get() {
    if (!g_instance) {
        g_instance.reset(new LocalSettings());
        // Load runs after g_instance is set, so a listener that calls Get while values load
        // receives this instance instead of starting a second one.
        g_instance->Load();
    }
    return *g_instance;
}

void LocalSettings::ResetForTests() { g_instance.reset(); }

// Every value goes through its setter, so only a stored value that differs from the start writes
// or raises anything.
void LocalSettings::Load() {
    Engine::SettingsStore& store = Store();
    SetVibrations(store.GetInt(VibrationKey, 0) == 1);
    SetSound(store.GetInt(SoundKey, 1) == 1);
    SetMusic(store.GetInt(MusicKey, 1) == 1);
    SetLastRatedLevel(store.GetInt(LastRatedLevelKey, 0));
    SetQuality(store.GetInt(QualityKey, 1));
}

void LocalSettings::Write(const char* key, int value) {
    Engine::SettingsStore& store = Store();
    store.SetInt(key, value);
    store.Save();
}

void LocalSettings::SetVibrations(bool value) {
    if (_vibration == value) {
        return;
    }
    _vibration = value;
    Write(VibrationKey, value ? 1 : 0);
    Vibration::Enabled = value;
}

void LocalSettings::SetSound(bool value) {
    if (_sound == value) {
        return;
    }
    _sound = value;
    Write(SoundKey, value ? 1 : 0);
    // Raised after the field and the store are updated, so a listener that reads Sound() sees the
    // new value.
    SoundChanged.Raise(value);
}

void LocalSettings::SetMusic(bool value) {
    if (_music == value) {
        return;
    }
    _music = value;
    Write(MusicKey, value ? 1 : 0);
    MusicChanged.Raise(value);
}

void LocalSettings::SetLastRatedLevel(int value) {
    if (_lastRatedLevel == value) {
        return;
    }
    _lastRatedLevel = value;
    Write(LastRatedLevelKey, value);
}

void LocalSettings::SetQuality(int value) {
    if (_quality == value) {
        return;
    }
    _quality = value;
    Write(QualityKey, value);
    ApplyQualitySettings(value);
}

// Applies a level without storing it. Levels other than 0 and 1 leave shadows and colour
// correction as they are, but listeners are still told.
void LocalSettings::ApplyQualitySettings(int quality) {
    if (quality == 0) {
        Engine::RenderSettings::Active().shadows = Engine::ShadowQuality::Off;
        ColorCorrection::RemoveFromMainCamera();
    } else if (quality == 1) {
        Engine::RenderSettings::Active().shadows = Engine::ShadowQuality::Hard;
        ColorCorrection::AddToMainCamera();
    }
    QualityChanged.Raise(quality);
}

} // namespace Keldrin
