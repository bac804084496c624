/*
 * Checks the settings object that LocalSettings::Get fills from a key-value store, together with
 * the events, vibration switch and renderer shadows it drives. The settings, the events and the
 * render settings are static, so the fixture resets them before and after each test and attaches
 * its own store and haptics recorder. Listeners turn each event into a short string such as
 * "sound:0", which lets a test compare the whole sequence at once. The store has to be attached
 * and filled before the first Get.
 */
#include "core/LocalSettings.h"

#include "core/Vibration.h"
#include "engine/render/RenderSettings.h"
#include "engine/SettingsStore.h"
#include "engine/render/Camera.h"
#include "support/EngineFixture.h"
#include "ui/ColorCorrection.h"

#include <optional>
#include <string>
#include <vector>

namespace {

using Keldrin::LocalSettings;

class LocalSettingsTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        LocalSettings::ResetForTests();
        LocalSettings::SetStore(&store);
        // Starts switched on, so that the switch-off made by loading a fresh store can be seen.
        Keldrin::Vibration::Enabled = true;
        Keldrin::Vibration::SetHaptics(&haptics);
        Engine::RenderSettings::Active().shadows = Engine::ShadowQuality::Hard;
        _handles.push_back(LocalSettings::SoundChanged.Add([this](bool v) { events.push_back(v ? "sound:1" : "sound:0"); }));
        _music = LocalSettings::MusicChanged.Add([this](bool v) { events.push_back(v ? "music:1" : "music:0"); });
        _quality = LocalSettings::QualityChanged.Add([this](int q) { events.push_back("quality:" + std::to_string(q)); });
    }
    void TearDown() override {
        // The listeners capture this fixture while the events are static. One left behind would be
        // called with a dangling pointer in a later test.
        for (auto h : _handles) {
            LocalSettings::SoundChanged.Remove(h);
        }
        LocalSettings::MusicChanged.Remove(_music);
        LocalSettings::QualityChanged.Remove(_quality);
        // The store is a member of the fixture, so the static pointer to it is cleared before the
        // fixture is destroyed.
        LocalSettings::SetStore(nullptr);
        LocalSettings::ResetForTests();
        Keldrin::Vibration::SetHaptics(nullptr);
        Keldrin::Vibration::Enabled = true;
        Engine::RenderSettings::Active().shadows = Engine::ShadowQuality::Hard;
        EngineFixture::TearDown();
    }

    Engine::SettingsStore store;
    Keldrin::RecordingHaptics haptics;
    std::vector<std::string> events;

private:
    std::vector<Engine::EventHandle> _handles;
    Engine::EventHandle _music;
    Engine::EventHandle _quality;
};

// One start-up case: the single key found in the store, or none, and what must follow from loading
// it. The events are those raised during loading, and written lists just the keys worth checking
// for that case.
struct StoredCase {
    const char* name;
    std::optional<std::pair<const char*, int>> stored;
    bool sound;
    bool vibration;
    int quality;
    std::vector<std::string> events;
    std::vector<std::pair<const char*, int>> written;
};

TEST_F(LocalSettingsTest, StoredValuesTable) {
    // Sound stored as 2 is not 1, so it reads as off. That differs from the default of on, so
    // "sound:0" is raised and the 2 is replaced by 0. Vibration defaults to off, and a fresh
    // install writes that 0 to the store.
    const StoredCase cases[] = {
        {"fresh install", std::nullopt, true, false, 1, {}, {{"vibration", 0}}},
        {"sound 2 reads as off", std::make_pair("sound", 2), false, false, 1, {"sound:0"}, {{"sound", 0}}},
        {"quality 0", std::make_pair("quality", 0), true, false, 0, {"quality:0"}, {{"quality", 0}}},
        {"quality 2 changes nothing in the renderer", std::make_pair("quality", 2), true, false, 2, {"quality:2"}, {{"quality", 2}}},
        {"vibration 1", std::make_pair("vibration", 1), true, true, 1, {}, {{"vibration", 1}}},
    };
    for (const auto& c : cases) {
        // The cases share one fixture, so everything an earlier case may have changed is reset
        // here. The stored value goes in before Get, which reads the store.
        store.DeleteAll();
        events.clear();
        LocalSettings::ResetForTests();
        Keldrin::Vibration::Enabled = true;
        Engine::RenderSettings::Active().shadows = Engine::ShadowQuality::Hard;
        if (c.stored) {
            store.SetInt(c.stored->first, c.stored->second);
        }
        LocalSettings& settings = LocalSettings::Get();
        EXPECT_EQ(settings.Sound(), c.sound) << c.name;
        EXPECT_TRUE(settings.Music()) << c.name;
        EXPECT_EQ(settings.Vibrations(), c.vibration) << c.name;
        EXPECT_EQ(Keldrin::Vibration::Enabled, c.vibration) << c.name;
        EXPECT_EQ(settings.Quality(), c.quality) << c.name;
        EXPECT_EQ(events, c.events) << c.name;
        for (auto [key, value] : c.written) {
            // The default of -1 tells a key that was never written from one stored as 0.
            EXPECT_EQ(store.GetInt(key, -1), value) << c.name << " " << key;
        }
        EXPECT_FALSE(store.HasKey("music")) << c.name;
        EXPECT_FALSE(store.HasKey("last_rated_level")) << c.name;
        // Only quality 0 switches shadows off; 1 and 2 both leave them hard.
        auto shadows = c.quality == 0 ? Engine::ShadowQuality::Off : Engine::ShadowQuality::Hard;
        EXPECT_EQ(Engine::RenderSettings::Active().shadows, shadows) << c.name;
    }
}

TEST_F(LocalSettingsTest, UnchangedValueWritesAndRaisesNothing) {
    LocalSettings& settings = LocalSettings::Get();
    // These three values equal the defaults, so the setters must return without an event or a
    // write. The missing keys also show that loading did not store them.
    settings.SetSound(true);
    settings.SetMusic(true);
    settings.SetQuality(1);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(store.HasKey("sound"));
    EXPECT_FALSE(store.HasKey("quality"));
    settings.SetMusic(false);
    EXPECT_EQ(events, (std::vector<std::string>{"music:0"}));
    EXPECT_EQ(store.GetInt("music", -1), 0);
}

TEST_F(LocalSettingsTest, QualityDownAndUpLeavesExactlyOneColourCorrection) {
    auto& cameraObject = Engine::GameObject::Create("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.AddComponent<Engine::Camera>();
    cameraObject.AddComponent<Keldrin::ColorCorrection>();
    LocalSettings& settings = LocalSettings::Get();
    settings.SetQuality(0);
    Frames(1);
    // Looked up a frame after the change, so the component need not be gone by the time SetQuality
    // returns.
    EXPECT_EQ(cameraObject.GetComponent<Keldrin::ColorCorrection>(), nullptr);
    EXPECT_EQ(Engine::RenderSettings::Active().shadows, Engine::ShadowQuality::Off);
    settings.SetQuality(1);
    // Repeats the current value and raises nothing. The second "quality:1" expected below comes
    // from ApplyQualitySettings, which raises the event without comparing, yet must not add a
    // second colour correction.
    settings.SetQuality(1);
    LocalSettings::ApplyQualitySettings(1);
    Frames(1);
    EXPECT_EQ(cameraObject.GetComponentsInChildren<Keldrin::ColorCorrection>().size(), 1u);
    EXPECT_EQ(Engine::RenderSettings::Active().shadows, Engine::ShadowQuality::Hard);
    EXPECT_EQ(events, (std::vector<std::string>{"quality:0", "quality:1", "quality:1"}));
    EXPECT_EQ(store.GetInt("quality", -1), 1);
}

TEST_F(LocalSettingsTest, HapticsFollowTheVibrationSwitch) {
    using Keldrin::HapticKind;
    Keldrin::Vibration::Block(true);
    Keldrin::Vibration::Block(false);
    // Get has not been called yet, so vibration is still on from SetUp. The four calls map in
    // order to light impact, selection, handheld and heavy impact.
    Keldrin::Vibration::FloorFinished();
    Keldrin::Vibration::Evolve();
    EXPECT_EQ(haptics.played, (std::vector<HapticKind>{HapticKind::LightImpact, HapticKind::Selection,
                                                      HapticKind::Handheld, HapticKind::HeavyImpact}));
    // Emptied so that the last check sees only what is played after the switch went off.
    haptics.played.clear();
    LocalSettings::Get();  // A fresh store turns vibration off.
    Keldrin::Vibration::Block(true);
    Keldrin::Vibration::Upgrade();
    EXPECT_TRUE(haptics.played.empty());
}

} // namespace
