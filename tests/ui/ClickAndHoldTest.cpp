/*
 * Drives one ClickAndHold on a button with presses, releases and counted frames, and checks when
 * it clicks. SetUp wires the hold to a real sound controller and has its event write the current
 * frame number into _clicks, so a test can check how many clicks came and on which frame. Run
 * advances that number, so direct calls to Frames pass time without counting. A press by itself
 * clicks nothing; clicks come from the frames that follow or from the release.
 */
#include "ui/ClickAndHold.h"

#include "core/AmbientMusic.h"
#include "core/SoundController.h"
#include "engine/Resources.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

// 1/64 s frames are exact in binary: the 0.5 s wait runs out on frame 32 and the click comes on
// the next frame; a 0.1 s repeat then takes 8 frames (7 to count it down, 1 to click).
constexpr double Dt = 1.0 / 64.0;

class ClickAndHoldTest : public TestSupport::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        _oldRoot = Engine::Resources::Root();
        // _oldRoot is read before this check because gtest still runs TearDown after a fatal
        // failure in SetUp, and TearDown puts that value back.
        const char* shipped = std::getenv("KELDRIN_RESOURCES");
        ASSERT_NE(shipped, nullptr);
        Engine::Resources::SetRoot(shipped);
        auto& audio = Engine::GameObject::Create("Audio");
        _ambient = &audio.AddComponent<Keldrin::AmbientMusic>(_mixer);
        _sound = &audio.AddComponent<Keldrin::SoundController>();
        _sound->Construct(*_ambient);
        auto& o = Engine::GameObject::Create("Upgrade");
        // Inactive until Construct has passed in the sound controller, so the hold is wired before
        // the object goes live.
        o.SetActive(false);
        _button = &o.AddComponent<Engine::UI::Button>();
        _hold = &o.AddComponent<Keldrin::ClickAndHold>();
        _hold->Construct(*_sound);
        o.SetActive(true);
        _hold->OnHold().Add([this] { _clicks.push_back(_frame); });
        Frames(1, 0.0);
    }
    void TearDown() override {
        UiFixture::TearDown();
        Engine::Resources::SetRoot(_oldRoot);
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            // Counted before the frame runs, so a click during the first frame of a test is
            // recorded as 1, not 0.
            ++_frame;
            Frames(1, Dt);
        }
    }
    int Playing() const {
        int n = 0;
        for (const Engine::AudioSource* s : _sound->SoundPool()) n += s->IsPlaying() ? 1 : 0;
        return n;
    }
    std::string _oldRoot;
    Engine::AudioMixer _mixer{8000};
    Keldrin::AmbientMusic* _ambient = nullptr;
    Keldrin::SoundController* _sound = nullptr;
    Engine::UI::Button* _button = nullptr;
    Keldrin::ClickAndHold* _hold = nullptr;
    Engine::UI::PointerEventData _event;
    std::vector<int> _clicks;
    int _frame = 0;
};

TEST_F(ClickAndHoldTest, ATapClicksOnceOnReleaseAndPopsTheButton) {
    _hold->OnPointerDown(_event);
    Run(10);
    EXPECT_TRUE(_clicks.empty());
    _hold->OnPointerUp(_event);
    EXPECT_EQ(_clicks.size(), 1u);
    Frames(2, 0.05);   // 0.1 s: at the top of the pop
    EXPECT_NEAR(_hold->GetTransform().LocalScale().x, 1.08f, 1e-4f);
    Frames(2, 0.05);
    EXPECT_NEAR(_hold->GetTransform().LocalScale().x, 1.0f, 1e-4f);
    _hold->OnPointerUp(_event);   // A second release without a press clicks nothing
    EXPECT_EQ(_clicks.size(), 1u);
}

TEST_F(ClickAndHoldTest, AOneSecondHoldClicksAfterHalfASecondThenRepeatsAndOnceMoreOnRelease) {
    _hold->OnPointerDown(_event);
    Run(64);
    // The next repeat would fall on frame 65, one past the end of this run, so the fifth click can
    // only come from the release.
    EXPECT_EQ(_clicks, (std::vector<int>{33, 41, 49, 57}));
    _hold->OnPointerUp(_event);
    EXPECT_EQ(_clicks.size(), 5u);
    Run(64);
    EXPECT_EQ(_clicks.size(), 5u);
}

TEST_F(ClickAndHoldTest, WithTheVideoOfferedAHoldEndsWithoutAClickAndTheNextHoldRepeats) {
    _hold->SetShouldStop(true);
    _hold->OnPointerDown(_event);
    Run(5);
    _hold->OnPointerUp(_event);
    EXPECT_EQ(_clicks.size(), 1u);   // A short tap still clicks
    EXPECT_TRUE(_hold->ShouldStop());

    _clicks.clear();
    _hold->OnPointerDown(_event);
    // Long enough to pass frame 33, where a plain hold would click; by then this hold has ended
    // itself and cleared the stop flag.
    Run(40);
    EXPECT_TRUE(_clicks.empty());
    EXPECT_FALSE(_hold->ShouldStop());
    EXPECT_FALSE(_hold->IsHolding());
    _hold->OnPointerUp(_event);
    EXPECT_TRUE(_clicks.empty());

    _hold->OnPointerDown(_event);
    // Frames 33 and 41 of this hold click, so the flag stopped one hold only.
    Run(41);
    EXPECT_EQ(_clicks.size(), 2u);
}

TEST_F(ClickAndHoldTest, HiddenMidHoldItEndsTheHoldAndClicksNothingWhenShownAgain) {
    _hold->OnPointerDown(_event);
    Run(20);
    _hold->GetGameObject().SetActive(false);
    Run(10);
    _hold->GetGameObject().SetActive(true);
    // The press had lasted 20 frames before hiding, so a hold that survived would click well
    // within these 64.
    Run(64);
    EXPECT_TRUE(_clicks.empty());
    EXPECT_FALSE(_hold->IsHolding());
}

TEST_F(ClickAndHoldTest, AnInactiveButtonPlaysTheInactiveSoundInsteadOfClicking) {
    _button->SetInteractable(false);
    _hold->OnPointerDown(_event);   // A press on an inactive button does not start a hold
    Run(40);
    _hold->OnPointerUp(_event);
    EXPECT_TRUE(_clicks.empty());

    _button->SetInteractable(true);
    _hold->OnPointerDown(_event);
    Run(10);
    _button->SetInteractable(false);   // Out of coins mid-hold
    // Sounds already playing are subtracted, so only the one started by the release counts.
    const int before = Playing();
    _hold->OnPointerUp(_event);
    EXPECT_TRUE(_clicks.empty());
    EXPECT_EQ(Playing() - before, 1);
}

} // namespace
