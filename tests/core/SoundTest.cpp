/*
 * Checks sound effects and background music on a mixer that stands still until a test advances it,
 * so a clip finishes exactly when the test wants. The effects tests play clips through
 * SoundController and inspect its pool of sources, which feed the mixer group of AmbientMusic. The
 * music tests switch hold, speed, tap and covering screens, then read the targets at once or step
 * frames to let the fades run. The sound and music settings arrive as LocalSettings events, not as
 * direct calls.
 */
#include "core/AmbientMusic.h"
#include "core/LocalSettings.h"
#include "core/SoundController.h"

#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/Log.h"
#include "support/EngineFixture.h"
#include "support/TempResources.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Keldrin::AmbientMusic;
using Keldrin::SoundController;

// Builds the two components as they work together: the controller is given the music component,
// whose mixer group its sources use.
class SoundTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        _oldRoot = Engine::Resources::Root();
        if (const char* resources = std::getenv("KELDRIN_RESOURCES")) {
            // Has to happen before the components are created, because they find their clips under
            // this root.
            Engine::Resources::SetRoot(resources);
        }
        auto& root = Engine::GameObject::Create("Audio");
        ambient = &root.AddComponent<AmbientMusic>(mixer);
        sound = &root.AddComponent<SoundController>();
        sound->Construct(*ambient);
        // Gives the new components a first frame without letting time pass.
        Frames(1, 0.0);
    }
    void TearDown() override {
        EngineFixture::TearDown();
        // Restored after the base class has cleaned up.
        Engine::Resources::SetRoot(_oldRoot);
    }
    // Makes a clip of constant samples at 1000 a second: 0.5 seconds gives 500 samples.
    std::shared_ptr<const Engine::AudioClip> Clip(float seconds) {
        return std::make_shared<Engine::AudioClip>("test", 1, 1000, std::vector<float>(static_cast<size_t>(seconds * 1000), 0.1f));
    }

    Engine::AudioMixer mixer{8000};
    // Owned by the game object made in SetUp, like the controller below.
    AmbientMusic* ambient = nullptr;
    SoundController* sound = nullptr;

private:
    std::string _oldRoot;
};

// Numbered variants are gathered under the name without its digits, so wood1 and its fellows form
// the group "wood" with three clips.
TEST_F(SoundTest, ClipListFormsGroupsByNameWithoutDigits) {
    const auto& groups = sound->Sounds();
    ASSERT_TRUE(groups.count("wood"));
    EXPECT_EQ(groups.at("wood").size(), 3u);
    EXPECT_TRUE(groups.count("glass"));
    EXPECT_FALSE(groups.count("wood1"));
    for (const auto& [name, clips] : groups) {
        for (const auto& clip : clips) {
            EXPECT_NE(clip, nullptr) << name;
        }
    }
    // The two lookups differ for unknown names: the material lookup returns null, while Play
    // throws.
    EXPECT_EQ(sound->GetRandomClipForMaterial("no such material"), nullptr);
    EXPECT_THROW(sound->Play("no such group"), std::out_of_range);
}

// The mixer hasn't moved, so three clips keep three sources busy and a fourth play needs a new
// one. Advancing by 1 second ends all the half-second clips, and the next play takes the first
// source again instead of adding a fifth.
TEST_F(SoundTest, PoolGrowsWhileEveryoneIsBusyAndReusesFinishedSources) {
    auto clip = Clip(0.5f);
    for (int i = 0; i < 3; ++i) {
        sound->PlayClip(clip, 1.0f, false, 1.0f, glm::vec3(0));
    }
    ASSERT_EQ(sound->SoundPool().size(), 3u);
    sound->PlayClip(clip, 1.0f, false, 1.0f, glm::vec3(0));
    EXPECT_EQ(sound->SoundPool().size(), 4u);
    mixer.Advance(1.0);
    sound->PlayClip(clip, 1.0f, true, 0.5f, glm::vec3(1, 2, 3));
    EXPECT_EQ(sound->SoundPool().size(), 4u);
    Engine::AudioSource& first = *sound->SoundPool()[0];
    EXPECT_TRUE(first.IsPlaying());
    // The reused source must take on the volume and position of the new play, not keep those of
    // the old.
    EXPECT_FLOAT_EQ(first.Volume(), 0.5f);
    EXPECT_EQ(first.OutputGroup(), ambient->Group());
    EXPECT_EQ(first.GetTransform().Position(), glm::vec3(1, 2, 3));
}

TEST_F(SoundTest, RandomPitchStaysInItsRange) {
    auto clip = Clip(0.1f);
    for (int i = 0; i < 50; ++i) {
        sound->PlayClip(clip, NAN, false, 1.0f, glm::vec3(0));
        float pitch = sound->SoundPool().back()->Pitch();
        EXPECT_GE(pitch, 0.5f);
        EXPECT_LE(pitch, 1.2f);
        mixer.Advance(1.0);
    }
    sound->PlayClip(clip, 1.0f, false, 1.0f, glm::vec3(0));
    EXPECT_FLOAT_EQ(sound->SoundPool().front()->Pitch(), 1.0f);
}

// The second clip starts after sound was switched off and needs a new source, which must begin
// muted. The drone's source isn't in the pool, so it is reached through SetDroneSource.
TEST_F(SoundTest, MuteReachesEverySourceIncludingLaterOnesAndTheDrone) {
    auto clip = Clip(0.5f);
    sound->PlayClip(clip, 1.0f, false, 1.0f, glm::vec3(0));
    auto& drone = Engine::GameObject::Create("Drone").AddComponent<Engine::AudioSource>(mixer);
    sound->SetDroneSource(&drone);
    Keldrin::LocalSettings::SoundChanged.Raise(false);
    sound->PlayClip(clip, 1.0f, false, 1.0f, glm::vec3(0));
    for (auto* source : sound->SoundPool()) {
        EXPECT_TRUE(source->Mute());
    }
    EXPECT_TRUE(drone.Mute());
    Keldrin::LocalSettings::SoundChanged.Raise(true);
    for (auto* source : sound->SoundPool()) {
        EXPECT_FALSE(source->Mute());
    }
    EXPECT_FALSE(drone.Mute());
}

// The warnings logged while it lives.
class WarningLog {
public:
    WarningLog() {
        // The sink holds a pointer to this object, which is why copying is forbidden: a copy would
        // remove the same sink a second time.
        _sink = Engine::Log::AddSink([this](Engine::LogLevel level, std::string_view line) {
            if (level == Engine::LogLevel::Warning) {
                lines.emplace_back(line);
            }
        });
    }
    // Without this the log would go on calling into a destroyed object.
    ~WarningLog() { Engine::Log::RemoveSink(_sink); }
    WarningLog(const WarningLog&) = delete;
    WarningLog& operator=(const WarningLog&) = delete;
    std::vector<std::string> lines;

private:
    int _sink = 0;
};

// Each play operation and the clip it must play, as the shipped "Sounds/effects.json" names them.
struct PlayCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table can't capture and get the controller
    // as their argument.
    void (*play)(SoundController&);
    const char* clip;   // under Sounds/Effects/
    float volume;
};

// PlaySettings shares its clip with PlayAddToQueue, the flag of PlayUpgrade chooses between two
// clips, and PlayChestShaking is the one operation at half volume.
const PlayCase kPlayCases[] = {
    {"PlayAddToQueue", [](SoundController& s) { s.PlayAddToQueue(); }, "add_to_queue", 1.0f},
    {"PlaySettings", [](SoundController& s) { s.PlaySettings(); }, "add_to_queue", 1.0f},
    {"PlayFloorBuilt", [](SoundController& s) { s.PlayFloorBuilt(); }, "floor_built", 1.0f},
    {"PlayOpenMenu", [](SoundController& s) { s.PlayOpenMenu(); }, "open_menu", 1.0f},
    {"PlayCloseMenu", [](SoundController& s) { s.PlayCloseMenu(); }, "close_menu", 1.0f},
    {"PlayUpgrade(false)", [](SoundController& s) { s.PlayUpgrade(false); }, "upgrade", 1.0f},
    {"PlayUpgrade(true)", [](SoundController& s) { s.PlayUpgrade(true); }, "evolve", 1.0f},
    {"PlayBigUnlock", [](SoundController& s) { s.PlayBigUnlock(); }, "big_unlock", 1.0f},
    {"PlayInactiveButton", [](SoundController& s) { s.PlayInactiveButton(); }, "inactive_button", 1.0f},
    {"PlayDialog", [](SoundController& s) { s.PlayDialog(); }, "dialog", 1.0f},
    {"PlayChestShaking", [](SoundController& s) { s.PlayChestShaking(); }, "chest_shaking", 0.5f},
    {"PlayGoldenChestOpen", [](SoundController& s) { s.PlayGoldenChestOpen(); }, "golden_chest_open", 1.0f},
    {"PlayGoldenChestReveal", [](SoundController& s) { s.PlayGoldenChestReveal(); }, "golden_chest_reveal", 1.0f},
    {"PlayTv", [](SoundController& s) { s.PlayTv(); }, "tv", 1.0f},
    {"PlayEmpty", [](SoundController& s) { s.PlayEmpty(); }, "empty", 1.0f},
    {"PlayDroneTap", [](SoundController& s) { s.PlayDroneTap(); }, "drone_tap", 1.0f},
    {"PlayChestOpen", [](SoundController& s) { s.PlayChestOpen(); }, "chest_open", 1.0f},
    {"PlayPhotoShoot", [](SoundController& s) { s.PlayPhotoShoot(); }, "photo_shoot", 1.0f},
    {"PlayCollectReward", [](SoundController& s) { s.PlayCollectReward(); }, "collect_reward", 1.0f},
    {"PlayTapChallengeStart", [](SoundController& s) { s.PlayTapChallengeStart(); }, "tap_challenge_start", 1.0f},
    {"PlayTapChallengeWin", [](SoundController& s) { s.PlayTapChallengeWin(); }, "tap_challenge_win", 1.0f},
    {"PlayTapChallengeFail", [](SoundController& s) { s.PlayTapChallengeFail(); }, "tap_challenge_fail", 1.0f},
    {"PlayMissionCompleted", [](SoundController& s) { s.PlayMissionCompleted(); }, "mission_completed", 1.0f},
    {"PlayImposters", [](SoundController& s) { s.PlayImposters(); }, "imposters", 1.0f},
    {"PlayTaDa", [](SoundController& s) { s.PlayTaDa(); }, "tada", 1.0f},
    {"PlayWheelRotation", [](SoundController& s) { s.PlayWheelRotation(); }, "wheel_rotation", 1.0f},
    {"Play(DoorSound::Open)", [](SoundController& s) { s.Play(Keldrin::DoorSound::Open); }, "door_open", 1.0f},
    {"Play(DoorSound::Close)", [](SoundController& s) { s.Play(Keldrin::DoorSound::Close); }, "door_close", 1.0f},
};

TEST_F(SoundTest, EveryPlayOperationFindsItsClip) {
    WarningLog warnings;
    for (const PlayCase& c : kPlayCases) {
        // Nothing has finished (the mixer stands still), so every play takes a new source.
        size_t before = sound->SoundPool().size();
        c.play(*sound);
        // Stops here if nothing was added, since the last source would then belong to the previous
        // row.
        ASSERT_EQ(sound->SoundPool().size(), before + 1) << c.name << " played nothing";
        const Engine::AudioSource& source = *sound->SoundPool().back();
        ASSERT_NE(source.Clip(), nullptr) << c.name;
        EXPECT_EQ(source.Clip()->Name(), std::string("Sounds/Effects/") + c.clip) << c.name;
        EXPECT_TRUE(source.IsPlaying()) << c.name;
        EXPECT_FLOAT_EQ(source.Volume(), c.volume) << c.name;
    }
    // The message is put together only when the check fails, so front is not called on an empty
    // list.
    EXPECT_TRUE(warnings.lines.empty()) << warnings.lines.front();
}

// A missing clip is reported when it is first played, once for each clip, and takes no source from
// the pool. The wording tells an absent field from one that names a file which is not a clip.
TEST_F(SoundTest, AMissingClipPlaysNothingAndIsNamedOnceAtItsFirstPlay) {
    TestSupport::TempResources resources({"Sounds"});
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // controller below reads it.
    std::ofstream(resources.Path() / "Sounds" / "sounds.txt") << "";
    // _tv names a file that is not there; every other field is absent.
    std::ofstream(resources.Path() / "Sounds" / "effects.json") << R"({"_tv": "Effects/no_such_clip"})";
    // A second controller, made once the temporary files exist; the fixture's own has already
    // loaded its clips.
    auto& missing = Engine::GameObject::Create("Missing").AddComponent<SoundController>();
    missing.Construct(*ambient);

    // Starts after the controller is set up, so just the warnings from plays are counted.
    WarningLog warnings;
    missing.PlayFloorBuilt();
    missing.PlayFloorBuilt();
    ASSERT_EQ(warnings.lines.size(), 1u);
    EXPECT_EQ(warnings.lines[0], "[SoundController] No sound for clip _floorBuilt: it is not in Sounds/effects.json");
    missing.PlayTv();
    missing.PlayTv();
    ASSERT_EQ(warnings.lines.size(), 2u);
    EXPECT_EQ(warnings.lines[1],
        "[SoundController] No sound for clip _tv: it names Sounds/Effects/no_such_clip, which is not a clip");
    // Each clip of an operation is its own: the upgrade does not name the evolve clip.
    missing.PlayUpgrade(false);
    ASSERT_EQ(warnings.lines.size(), 3u);
    EXPECT_NE(warnings.lines[2].find("clip _upgrade:"), std::string::npos);
    missing.PlayDialog();
    ASSERT_EQ(warnings.lines.size(), 4u);
    EXPECT_NE(warnings.lines[3].find("clip _dialog:"), std::string::npos);
    EXPECT_TRUE(missing.SoundPool().empty());
}

// The steps build on each other, so their order matters. Tap silences the other layers, rush needs
// hold and speed together, and otherwise the quiet layer plays. The pitch stays at 1.5 as long as
// hold or speed is on. Targets are read without stepping a frame, so they must change at once.
TEST_F(SoundTest, LayersFollowHoldSpeedAndTap) {
    struct Step {
        const char* name;
        std::function<void()> act;
        float quiet, rush, tap, pitch;
    };
    const Step steps[] = {
        {"idle", [] {}, 1, 0, 0, 1},
        {"hold", [&] { ambient->HoldOn(); }, 1, 0, 0, 1.5f},
        {"hold with speed", [&] { ambient->SpeedOn(); }, 0, 1, 0, 1.5f},
        {"tap wins over everything", [&] { ambient->SetTap(true); }, 0, 0, 1, 1.5f},
        {"tap over, still holding with speed", [&] { ambient->SetTap(false); }, 0, 1, 0, 1.5f},
        {"released with speed", [&] { ambient->HoldOff(); }, 1, 0, 0, 1.5f},
        {"speed over", [&] { ambient->SpeedOff(); }, 1, 0, 0, 1},
    };
    for (const auto& s : steps) {
        s.act();
        EXPECT_FLOAT_EQ(ambient->QuietTarget(), s.quiet) << s.name;
        EXPECT_FLOAT_EQ(ambient->RushTarget(), s.rush) << s.name;
        EXPECT_FLOAT_EQ(ambient->TapTarget(), s.tap) << s.name;
        EXPECT_FLOAT_EQ(ambient->PitchTarget(), s.pitch) << s.name;
    }
}

// The calm layer keeps its place while the rush layer is heard, and the rush layer goes back to
// its start when it stops. The pitch gets 0.5 seconds to settle, the fades 1.2 seconds each.
TEST_F(SoundTest, CalmPausesAndResumesWhileRushRestarts) {
    ASSERT_TRUE(ambient->Quiet().IsPlaying());
    ambient->HoldOn();
    Frames(5, 0.1);
    EXPECT_NEAR(ambient->Quiet().Pitch(), 1.5f, 1e-5f);
    ambient->SpeedOn();
    Frames(12, 0.1);
    EXPECT_FALSE(ambient->Quiet().IsPlaying());
    // Read while the layer is paused, to compare with its position after it resumes.
    float pausedAt = ambient->Quiet().Time();
    EXPECT_TRUE(ambient->Rush().IsPlaying());
    EXPECT_NEAR(ambient->Rush().Volume(), 1.0f, 1e-5f);
    ambient->HoldOff();
    Frames(12, 0.1);
    EXPECT_TRUE(ambient->Quiet().IsPlaying());
    EXPECT_NEAR(ambient->Quiet().Time(), pausedAt, 1e-3f);
    EXPECT_FALSE(ambient->Rush().IsPlaying());
    EXPECT_NEAR(ambient->Rush().Time(), 0.0f, 1e-5f);
}

// Counts the screens that cover the game: two down and one up leave one, so the volume stays
// lowered at 0.85 until the last is gone.
TEST_F(SoundTest, CommonVolumeCountsCoveringScreens) {
    ambient->TurnDown();
    ambient->TurnDown();
    ambient->TurnUp();
    EXPECT_FLOAT_EQ(ambient->TargetVolume(), 0.85f);
    Frames(3, 0.1);
    float db = 0.0f;
    ASSERT_TRUE(mixer.GetFloat("Volume", db));
    // The target isn't converted as a plain amplitude, which would give about -1.4 dB for 0.85.
    EXPECT_NEAR(db, -12.0f, 1e-3f);
    ambient->TurnUp();
    EXPECT_FLOAT_EQ(ambient->TargetVolume(), 1.0f);
    // One call too many must leave the count at 0. At -1, the next covering screen would bring it
    // just to 0 and the music would stay loud.
    ambient->TurnUp();
    EXPECT_EQ(ambient->BackgroundsCount(), 0);
    EXPECT_FLOAT_EQ(ambient->TargetVolume(), 1.0f);
    Frames(3, 0.1);
    ASSERT_TRUE(mixer.GetFloat("Volume", db));
    EXPECT_NEAR(db, 0.0f, 1e-3f);
}

// The switch has to reach the three layers whether or not they are being heard.
TEST_F(SoundTest, MusicSwitchMutesTheLayers) {
    Keldrin::LocalSettings::MusicChanged.Raise(false);
    EXPECT_TRUE(ambient->Quiet().Mute());
    EXPECT_TRUE(ambient->Rush().Mute());
    EXPECT_TRUE(ambient->Tap().Mute());
    Keldrin::LocalSettings::MusicChanged.Raise(true);
    EXPECT_FALSE(ambient->Tap().Mute());
    // Location 3 is accepted and puts a clip with "moon" in its name on the quiet layer, while 4
    // is past the end and throws.
    EXPECT_THROW(ambient->TurnLocationMusic(4), std::out_of_range);
    ambient->TurnLocationMusic(3);
    EXPECT_EQ(ambient->Quiet().Clip()->Name().find("moon") != std::string::npos, true);
}

} // namespace
