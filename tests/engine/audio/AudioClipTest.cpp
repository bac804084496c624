/*
 * Covers the way from a WAV file on disk to a playing source. The clip tests build files byte by
 * byte in a temporary resource folder and load them by path without extension. The device and
 * source tests make their clips in memory and attach them to a mixer of their own. Captured log
 * lines tell a clip that is merely absent from one that can't be decoded.
 */
#include "engine/audio/AudioClip.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"

#include "support/TempResources.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

// A 16-bit PCM WAV file.
std::vector<uint8_t> Wav(int channels, int rate, const std::vector<int16_t>& samples) {
    std::string b;
    // WAV numbers are little-endian, so the lowest byte goes first whatever the host's own order
    // is.
    auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) b.push_back(char(uint8_t(v >> (8 * i)))); };
    auto u16 = [&](uint16_t v) { b.push_back(char(uint8_t(v))); b.push_back(char(uint8_t(v >> 8))); };
    const uint32_t data = uint32_t(samples.size() * 2);
    // The RIFF size counts all that follows it: 4 bytes for WAVE, 24 for the fmt chunk, 8 for the
    // data header, then the samples. Four samples are 8 bytes of data, which gives 44.
    b += "RIFF"; u32(36 + data); b += "WAVE";
    // Format 1 is plain PCM. The byte rate is rate times channels times 2, so 22050 Hz stereo
    // gives 88200.
    b += "fmt "; u32(16); u16(1); u16(uint16_t(channels)); u32(uint32_t(rate)); u32(uint32_t(rate * channels * 2));
    u16(uint16_t(channels * 2)); u16(16);
    b += "data"; u32(data);
    for (int16_t s : samples) u16(uint16_t(s));
    return std::vector<uint8_t>(b.begin(), b.end());
}

// Members are initialised in the order they are declared, so _resources must stay above _dir,
// which reads its path.
class AudioClipTest : public ::testing::Test {
protected:
    TestSupport::TempResources _resources{"Sounds"};
    const std::filesystem::path _dir = _resources.Path();
    void Write(const std::string& name, const std::vector<uint8_t>& bytes) {
        // The temporary stream closes at the end of this statement, so the bytes are on disk
        // before a test calls Load.
        std::ofstream(_dir / name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
};

TEST_F(AudioClipTest, WavLoadsByResourcePathAsFloats) {
    // Four interleaved samples in two channels make two frames. 16384 of 32768 is 0.5, and the
    // tolerance also admits scaling by 32767.
    Write("Sounds/wood1.wav", Wav(2, 22050, {16384, -16384, 0, 32767}));
    auto clip = Engine::AudioClip::Load("Sounds/wood1");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Channels(), 2);
    EXPECT_EQ(clip->SampleRate(), 22050);
    EXPECT_EQ(clip->Frames(), 2u);
    EXPECT_NEAR(clip->Samples()[0], 0.5f, 1e-3f);
    EXPECT_NEAR(clip->Samples()[1], -0.5f, 1e-3f);
}

TEST_F(AudioClipTest, MissingClipIsNoneWithoutAnErrorAndGarbageIsNoneWithAWarning) {
    Engine::LogCapture log;
    // The missing clip comes first because the log has to be still empty when it is checked.
    EXPECT_EQ(Engine::AudioClip::Load("Sounds/none"), nullptr);
    EXPECT_TRUE(log.Lines().empty());
    Write("Sounds/bad.ogg", {1, 2, 3, 4, 5});
    EXPECT_EQ(Engine::AudioClip::Load("Sounds/bad"), nullptr);
    EXPECT_TRUE(log.Contains("Sounds/bad"));
    Write("Sounds/bad2.wav", {'R', 'I', 'F', 'F'});
    EXPECT_EQ(Engine::AudioClip::Load("Sounds/bad2"), nullptr);
}

TEST(AudioDeviceTest, DummyDriverOrNoDeviceRunsWithoutErrors) {
    Engine::LogCapture log;
    Engine::AudioMixer mixer;
    // Declared after the mixer, so it is destroyed before the mixer it was opened on.
    Engine::AudioDevice device;
    device.Open(mixer);
    auto voice = mixer.CreateVoice();
    voice->SetClip(std::make_shared<Engine::AudioClip>("dc", 1, 48000, std::vector<float>(480, 0.1f)));
    voice->Play();
    device.Close();
    // The result of opening isn't checked, since a machine may have no sound output. Only lines
    // marked as errors fail the test.
    for (const std::string& line : log.Lines()) {
        EXPECT_EQ(line.find("[error]"), std::string::npos) << line;
    }
}

TEST(AudioSourceTest, ComponentDrivesItsVoiceAndCopiesStartSilent) {
    Engine::AudioMixer mixer(1000);
    Engine::GameObject& o = Engine::GameObject::Create("Audio");
    auto& source = o.AddComponent<Engine::AudioSource>(mixer);
    source.SetClip(std::make_shared<Engine::AudioClip>("dc", 1, 1000, std::vector<float>(100, 0.5f)));
    source.SetPitch(1.2f);
    source.SetOutputGroup(mixer.FindGroup("Master"));
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    // The copy is made while the original plays: it takes over pitch and group but not the playing
    // state.
    Engine::GameObject& copy = Engine::GameObject::Instantiate(o);
    auto* copied = copy.GetComponent<Engine::AudioSource>();
    ASSERT_NE(copied, nullptr);
    EXPECT_FALSE(copied->IsPlaying());
    EXPECT_FLOAT_EQ(copied->Pitch(), 1.2f);
    EXPECT_EQ(copied->OutputGroup(), mixer.FindGroup("Master"));
    o.SetActive(false);
    EXPECT_FALSE(source.IsPlaying()) << "a disabled source stops";
    // Resets the scene while the local mixer, which the sources were created with, still exists.
    Engine::SceneManager::Reset();
}

} // namespace
