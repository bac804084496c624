/*
 * Mixes small synthetic clips and checks the exact samples that come out. Most mixers here run at
 * 1000 Hz, so one output frame is a millisecond and positions can be worked out by hand. Mixing
 * also moves the playing voices forward, so every call counts and the order of calls decides which
 * sample is heard next. Ramp clips show where a voice is, and constant clips show how loud it is.
 */
#include "engine/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using Engine::AudioClip;
using Engine::AudioMixer;

// A mono clip whose samples are 0, 1/n, 2/n, ...: its value tells where the voice is.
std::shared_ptr<AudioClip> Ramp(int frames, int rate = 1000) {
    // With 100 frames, frame 30 holds 0.30, so a mixed sample reads directly as a position.
    std::vector<float> s(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        s[size_t(i)] = float(i) / float(frames);
    }
    return std::make_shared<AudioClip>("ramp", 1, rate, std::move(s));
}

// Each sample is the same, so the result doesn't depend on how far the voice has played.
std::shared_ptr<AudioClip> Constant(float value, int frames, int channels = 1) {
    return std::make_shared<AudioClip>("dc", channels, 1000, std::vector<float>(size_t(frames * channels), value));
}

std::vector<float> Mix(AudioMixer& m, int frames) {
    // Output is interleaved stereo, two floats per frame. The 99 filling would show up in a check
    // if the mixer left a sample unwritten.
    std::vector<float> out(size_t(frames) * 2, 99.0f);
    m.Mix(out.data(), frames);
    return out;
}

TEST(AudioMixerTest, VoicesAddUpWithTheirVolumesAndClipAtFullScale) {
    AudioMixer m(1000);
    auto a = m.CreateVoice();
    auto b = m.CreateVoice();
    a->SetClip(Constant(0.25f, 100));
    b->SetClip(Constant(0.5f, 100));
    b->SetVolume(0.5f);
    a->Play();
    b->Play();
    // 0.25 plus 0.5 at half volume is 0.5, and a mono clip reaches both sides at its full level.
    auto out = Mix(m, 4);
    EXPECT_FLOAT_EQ(out[0], 0.5f);
    EXPECT_FLOAT_EQ(out[1], 0.5f);
    b->SetVolume(1.0f);
    auto c = m.CreateVoice();
    c->SetClip(Constant(0.9f, 100));
    c->Play();
    // The sum is now 0.25 + 0.5 + 0.9 = 1.65, which is held at 1.
    EXPECT_FLOAT_EQ(Mix(m, 1)[0], 1.0f);
}

TEST(AudioMixerTest, StereoClipsKeepTheirSides) {
    AudioMixer m(1000);
    auto v = m.CreateVoice();
    v->SetClip(std::make_shared<AudioClip>("lr", 2, 1000, std::vector<float>{0.1f, -0.2f, 0.1f, -0.2f}));
    v->Play();
    auto out = Mix(m, 1);
    EXPECT_FLOAT_EQ(out[0], 0.1f);
    EXPECT_FLOAT_EQ(out[1], -0.2f);
}

TEST(AudioMixerTest, PitchResamplesAndTheClipRateIsHonoured) {
    // The clip position after mixing is output frames times pitch times clip rate over mixer rate.
    // For the last case that is 10 * 1 * 500 / 1000 = 5 frames, and frame 5 of the ramp is 0.05.
    const struct { float pitch; int clipRate; int outputFrames; float expected; } cases[] = {
        {1.0f, 1000, 10, 0.10f},  // one clip frame per output frame
        {0.5f, 1000, 10, 0.05f},  // half speed
        {1.5f, 1000, 10, 0.15f},
        {1.0f, 500, 10, 0.05f},   // a 500 Hz clip on a 1000 Hz output moves half as fast
    };
    for (const auto& c : cases) {
        AudioMixer m(1000);
        auto v = m.CreateVoice();
        v->SetClip(Ramp(100, c.clipRate));
        v->SetPitch(c.pitch);
        v->Play();
        // This output is thrown away. It only moves the voice, and the next single frame shows
        // where it got to.
        Mix(m, c.outputFrames);
        EXPECT_NEAR(Mix(m, 1)[0], c.expected, 1e-5f) << "pitch " << c.pitch << " rate " << c.clipRate;
    }
}

TEST(AudioMixerTest, OneShotEndsAndLoopWraps) {
    AudioMixer m(1000);
    auto once = m.CreateVoice();
    auto loop = m.CreateVoice();
    once->SetClip(Ramp(10));
    loop->SetClip(Ramp(10));
    loop->SetLoop(true);
    once->Play();
    loop->Play();
    // 25 frames pass the end of the 10-frame clip twice and stop at frame 5, which is 0.005 s at
    // 1000 Hz.
    Mix(m, 25);
    EXPECT_FALSE(once->IsPlaying());
    EXPECT_TRUE(loop->IsPlaying());
    EXPECT_NEAR(loop->Time(), 0.005f, 1e-6f);
}

TEST(AudioMixerTest, PauseResumesAtTheSamePositionAndStopRewinds) {
    AudioMixer m(1000);
    auto v = m.CreateVoice();
    v->SetClip(Ramp(100));
    v->Play();
    Mix(m, 30);
    v->Pause();
    EXPECT_FALSE(v->IsPlaying());
    // These 50 frames must not count: after the 30 played before the pause, the next sample heard
    // is still frame 30.
    auto silent = Mix(m, 50);
    EXPECT_FLOAT_EQ(silent[0], 0.0f);
    v->UnPause();
    EXPECT_TRUE(v->IsPlaying());
    EXPECT_NEAR(Mix(m, 1)[0], 0.30f, 1e-6f);
    v->Stop();
    EXPECT_FLOAT_EQ(v->Time(), 0.0f);
    EXPECT_FALSE(v->IsPlaying());
}

TEST(AudioMixerTest, ListenerPauseSilencesAndHoldsEveryVoice) {
    AudioMixer m(1000);
    auto v = m.CreateVoice();
    v->SetClip(Ramp(100));
    v->Play();
    Mix(m, 20);
    m.SetListenerPaused(true);
    EXPECT_FLOAT_EQ(Mix(m, 40)[0], 0.0f);
    // Unlike a pause on the voice itself, the listener's pause leaves the voice reporting that it
    // plays, though its position stands still at frame 20.
    EXPECT_TRUE(v->IsPlaying());
    m.SetListenerPaused(false);
    EXPECT_NEAR(Mix(m, 1)[0], 0.20f, 1e-6f);
}

TEST(AudioMixerTest, MasterVolumeInDecibelsAppliesOnlyToRoutedVoices) {
    AudioMixer m(1000);
    auto routed = m.CreateVoice();
    auto direct = m.CreateVoice();
    routed->SetClip(Constant(0.5f, 100));
    direct->SetClip(Constant(0.25f, 100, 2));
    routed->SetGroup(m.FindGroup("Master"));
    EXPECT_EQ(m.FindGroup("Music"), nullptr);
    routed->Play();
    // Gain is 10^(dB/20), so -20 dB is 0.1. At -80 dB the formula gives 0.0001, which is within
    // the tolerance of the expected zero.
    const struct { float decibels; float gain; } cases[] = {{0.0f, 1.0f}, {-6.0206f, 0.5f}, {-20.0f, 0.1f}, {-80.0f, 0.0f}, {-200.0f, 0.0f}};
    for (const auto& c : cases) {
        ASSERT_TRUE(m.SetFloat("Volume", c.decibels));
        float read = 1.0f;
        ASSERT_TRUE(m.GetFloat("Volume", read));
        // The value reads back as it was set, even at -200 dB.
        EXPECT_FLOAT_EQ(read, c.decibels);
        EXPECT_NEAR(Mix(m, 1)[0], 0.5f * c.gain, 1e-4f) << c.decibels << " dB";
    }
    // Master is still at -200 dB from the last case, so the routed voice adds nothing and the 0.25
    // is the direct voice alone.
    direct->Play();
    EXPECT_NEAR(Mix(m, 1)[0], 0.25f, 1e-6f) << "a voice with no group ignores Master";
    // A name the mixer has no parameter for is refused by the return value.
    EXPECT_FALSE(m.SetFloat("Pitch", 1.0f));
}

TEST(AudioMixerTest, MuteAndBadPitchAreSafe) {
    AudioMixer m(1000);
    auto v = m.CreateVoice();
    v->SetClip(Constant(0.5f, 100));
    v->SetMute(true);
    v->Play();
    EXPECT_FLOAT_EQ(Mix(m, 1)[0], 0.0f);
    // Muting takes away the sound only; the voice goes on playing.
    EXPECT_TRUE(v->IsPlaying());
    // NaN reads back as pitch 1 and a negative pitch as something above zero, so playback still
    // moves forwards.
    v->SetPitch(std::nanf(""));
    EXPECT_FLOAT_EQ(v->Pitch(), 1.0f);
    v->SetPitch(-2.0f);
    EXPECT_GT(v->Pitch(), 0.0f);
}

TEST(AudioMixerTest, AdvanceWithoutADeviceFinishesOneShots) {
    AudioMixer m(48000);
    auto v = m.CreateVoice();
    // 500 frames at the clip's own 1000 Hz last 0.5 s whatever the mixer's rate. The voice still
    // plays at 0.4 s and has ended by 0.6 s.
    v->SetClip(Constant(0.5f, 500));
    v->Play();
    m.Advance(0.4);
    EXPECT_TRUE(v->IsPlaying());
    m.Advance(0.2);
    EXPECT_FALSE(v->IsPlaying());
}

TEST(AudioMixerTest, PlayWithoutAClipDoesNothing) {
    AudioMixer m(1000);
    auto v = m.CreateVoice();
    v->Play();
    EXPECT_FALSE(v->IsPlaying());
    m.DestroyVoice(v);
    EXPECT_FLOAT_EQ(Mix(m, 1)[0], 0.0f);
}

} // namespace
