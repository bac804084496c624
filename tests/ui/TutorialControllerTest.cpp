/*
 * Runs a TutorialController on an overlay built by hand and checks its scene queue, overlay
 * claims, dimming, speech cloud and button offers. Scenes are coroutines handed to Do; they claim
 * the overlay with Initialize and give it back with Release, and the release that ends the last
 * claim starts the next waiting scene. Offers send their video requests to a scripted ads service,
 * where they stay open until the test answers them. Frame counts are worked out at 0.1 s a frame,
 * so 5 frames are half a second.
 */
#include "ui/TutorialController.h"

#include "core/AmbientMusic.h"
#include "core/Localization.h"
#include "core/SoundController.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "services/Ads.h"
#include "support/EngineFixture.h"
#include "ui/Tessellation.h"

#include <memory>
#include <string>
#include <vector>

namespace Keldrin {
namespace {

// A rewarded-video service that writes down requests and answers when the test says so.
class ScriptedAds final : public IAdsService {
public:
    bool IsPlaying() const override { return false; }
    bool IsRewardedLoaded() const override { return true; }
    float LastAdTime() const override { return 0.0f; }
    void Initialize() override {}
    void Disable() override {}
    void SetUserConsent(bool) override {}
    // Nothing plays: the request is logged and its callback kept until Finish or Cancel. A second
    // request replaces the first callback, so just the latest one can be answered. The other two
    // callbacks are dropped.
    void PlayReward(AdPlacement placement, std::function<void(bool)> result, std::function<void()>, std::function<void()>) override {
        calls.push_back("PlayReward:" + std::to_string(static_cast<int>(placement)));
        pending = std::move(result);
    }
    void PlayInterstitial(AdPlacement) override {}
    // Forgets the callback without calling it, so a cancelled request gets no answer, not even
    // false.
    void Cancel() override {
        calls.push_back("Cancel");
        pending = nullptr;
    }
    // The video plays to its end (earned) or is closed early.
    void Finish(bool earned) {
        // The callback is taken out before it is called, so a new request made from inside it is
        // not wiped afterwards. A second Finish finds nothing and does nothing. The explicit null
        // is needed because a moved-from std::function has an unspecified state.
        auto result = std::move(pending);
        pending = nullptr;
        if (result) {
            result(earned);
        }
    }
    std::vector<std::string> calls;
    std::function<void(bool)> pending;
};

class TutorialControllerTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Reset comes first so that a service left registered by another test can't interfere.
        Ads::Reset();
        Ads::Register(ads);
        // The claim test expects the overlay's texture to have exactly this size.
        Engine::UI::Screen::SetSize(1125, 2436);
        auto& root = Engine::GameObject::Create("Presenter");
        sound = &root.AddComponent<SoundController>();
        music = &root.AddComponent<AmbientMusic>();
        localization = &root.AddComponent<Localization>();
        tutorial = &root.AddComponent<TutorialController>();
        tutorial->Construct(*sound, *music, *localization, {});

        TutorialController::Overlay overlay;
        overlay.Foreground = &Engine::GameObject::Create("Foreground", &root);
        // The foreground, dim layer, cloud and mesh image start inactive, so a test that finds one
        // active knows the controller switched it on.
        overlay.Foreground->SetActive(false);
        auto& cameraObject = Engine::GameObject::Create("OverlayCamera", &root);
        overlay.Camera = &cameraObject.AddComponent<Engine::Camera>();
        auto& teacher = Engine::GameObject::Create("Teacher", &root);
        overlay.Teacher = &teacher.AddComponent<Engine::UI::RectTransform>();
        overlay.TeacherAnimator = &teacher.AddComponent<Engine::Animator>("Teacher");
        auto& dim = Engine::GameObject::Create("Container", &root);
        dim.AddComponent<Engine::UI::RectTransform>();
        overlay.Container = &dim.AddComponent<Engine::UI::Image>();
        dim.SetActive(false);
        auto& cloud = Engine::GameObject::Create("SpeechCloud", &root);
        cloud.AddComponent<Engine::UI::RectTransform>();
        overlay.SpeechCloud = &cloud.AddComponent<Engine::UI::Image>();
        // Not part of the overlay struct; the pointer is kept so the cloud test can see the wobble
        // being turned on and off.
        wobble = &cloud.AddComponent<Tessellation>();
        auto& cloudText = Engine::GameObject::Create("Text", &cloud);
        cloudText.AddComponent<Engine::UI::RectTransform>();
        overlay.SpeechCloudText = &cloudText.AddComponent<Engine::UI::Text>();
        cloud.SetActive(false);
        auto& mesh = Engine::GameObject::Create("MeshImage", &root);
        mesh.AddComponent<Engine::UI::RectTransform>();
        overlay.MeshImage = &mesh.AddComponent<Engine::UI::RawImage>();
        mesh.SetActive(false);

        // Button templates: the watch button has a text child, the decline button is itself a text.
        auto& watch = Engine::GameObject::Create("WatchButton", &root);
        watch.AddComponent<Engine::UI::RectTransform>();
        watch.AddComponent<Engine::UI::Image>();
        watch.AddComponent<Engine::UI::Button>();
        auto& watchText = Engine::GameObject::Create("Text", &watch);
        watchText.AddComponent<Engine::UI::RectTransform>();
        watchText.AddComponent<Engine::UI::Text>();
        // The templates stay inactive under the root. Offers put their buttons under the dim
        // layer, so counting that layer's children doesn't count the templates.
        watch.SetActive(false);
        overlay.WatchButtonTemplate = &watch;
        auto& no = Engine::GameObject::Create("NoButton", &root);
        no.AddComponent<Engine::UI::RectTransform>();
        no.AddComponent<Engine::UI::Text>();
        no.AddComponent<Engine::UI::Button>();
        no.SetActive(false);
        overlay.NoButtonTemplate = &no;
        for (int i = 0; i < 3; ++i) {
            auto& particle = Engine::GameObject::Create("Particle", &root);
            particle.SetActive(false);
            overlay.Particles.push_back(&particle);
        }
        tutorial->SetOverlay(overlay);
        // The local variable hides the member, hence this->. The copy holds the same pointers,
        // which lets tests inspect the objects the controller works on.
        this->overlay = overlay;
    }
    // The engine objects go first, then the registration. Both must happen before the fixture is
    // destroyed, since it owns the ads service.
    void TearDown() override {
        EngineFixture::TearDown();
        Ads::Reset();
        Engine::UI::Screen::Reset();
    }

    // A scene that claims the overlay, waits the given frames and gives it back.
    Engine::Routine Scene(std::string name, int frames) {
        // The name is taken by value because the coroutine outlives the call and needs its own
        // copy. Logging on both sides of Release shows what that call starts before it returns:
        // the next scene's start lands between this one's release and end.
        log.push_back(name + ".start");
        tutorial->Initialize(false);
        for (int i = 0; i < frames; ++i) {
            co_await Engine::NextFrame{};
        }
        log.push_back(name + ".release");
        tutorial->Release();
        log.push_back(name + ".end");
    }
    // The buttons under the dim layer with that object name.
    std::vector<Engine::GameObject*> Buttons(std::string_view name) const {
        std::vector<Engine::GameObject*> out;
        for (auto* child : overlay.Container->GetGameObject().Children()) {
            // A destroyed child can still be in the list, so it is skipped here.
            if (child->Name() == name && !child->IsDestroyed()) {
                out.push_back(child);
            }
        }
        return out;
    }
    // Returns void because ASSERT_NE requires it; a failed check leaves this helper, not the
    // calling test. The event is raised directly, without pointer input.
    static void Click(Engine::GameObject* object) {
        auto* button = object ? object->GetComponent<Engine::UI::Button>() : nullptr;
        ASSERT_NE(button, nullptr);
        button->OnClick().Raise();
    }
    static std::string TextOf(const Engine::GameObject* object) {
        const auto* text = object ? object->GetComponentInChildren<Engine::UI::Text>(true) : nullptr;
        // A missing object or text gives a marker string, so a comparison fails with a readable
        // message instead of crashing on null.
        return text ? text->GetText() : std::string("(no text)");
    }
    // Starts the offer at y = -100, from which the button positions checked below are measured.
    // The handle tells whether the offer is still running.
    Engine::RoutineHandle Offer() {
        return Engine::StartRoutine(*tutorial, tutorial->ShowButtons({0.0f, -100.0f}, AdPlacement::BonusLevel, "Open"));
    }

    ScriptedAds ads;
    SoundController* sound = nullptr;
    AmbientMusic* music = nullptr;
    Localization* localization = nullptr;
    TutorialController* tutorial = nullptr;
    TutorialController::Overlay overlay;
    Tessellation* wobble = nullptr;
    std::vector<std::string> log;
};

TEST_F(TutorialControllerTest, AnIdleSceneStartsBeforeDoReturnsAndQueuedOnesStartInsideThePreviousRelease) {
    tutorial->Do(Scene("a", 2));
    // No frame has run yet: Do itself carries the scene to its first wait.
    EXPECT_EQ(log, (std::vector<std::string>{"a.start"}));
    EXPECT_TRUE(tutorial->IsBusy());
    tutorial->Do(Scene("b", 1));
    tutorial->Do(Scene("c", 1));
    tutorial->Do(Scene("d", 1));
    // The running scene is not counted, just the three behind it.
    EXPECT_EQ(tutorial->Waiting(), 3u);
    // More than enough: the four scenes wait 2 + 1 + 1 + 1 = 5 frames together.
    Frames(10);
    // Each waiting scene starts inside the release of the one before it, before that release returns.
    EXPECT_EQ(log, (std::vector<std::string>{"a.start", "a.release", "b.start", "a.end", "b.release", "c.start", "b.end",
                       "c.release", "d.start", "c.end", "d.release", "d.end"}));
    EXPECT_FALSE(tutorial->IsBusy());
    // An empty queue leaves the presenter idle; the next request starts at once.
    log.clear();
    tutorial->Do(Scene("e", 1));
    EXPECT_EQ(log, (std::vector<std::string>{"e.start"}));
}

TEST_F(TutorialControllerTest, ASceneRequestedBeforeTheRunningOneClaimsStartsAtOnce) {
    // The coroutine reaches this through the lambda object, so the lambda must be a named variable
    // that lives on while the coroutine is suspended.
    auto late = [this]() -> Engine::Routine {
        log.push_back("late.wait");
        co_await Engine::NextFrame{};
        tutorial->Initialize(false);
        log.push_back("late.claim");
    };
    tutorial->Do(late());
    tutorial->Do(Scene("b", 1));
    // Being busy depends on the claim, not on a routine being under way. The first scene has not
    // called Initialize yet, so the second is not queued.
    EXPECT_EQ(log, (std::vector<std::string>{"late.wait", "b.start"}));
}

TEST_F(TutorialControllerTest, TheClaimDrawsIntoAScreenSizeTextureThatTheReleaseFrees) {
    tutorial->Initialize(true);
    ASSERT_NE(tutorial->Texture(), nullptr);
    // A weak pointer, so the test doesn't keep the texture alive itself. It can expire only once
    // the controller, the camera and the mesh image have all let go.
    std::weak_ptr<Engine::RenderTexture> texture = tutorial->Texture();
    EXPECT_EQ(texture.lock()->Width(), 1125);
    EXPECT_EQ(texture.lock()->Height(), 2436);
    EXPECT_EQ(texture.lock()->DepthBits(), 24);
    EXPECT_EQ(overlay.Camera->TargetTexture(), texture.lock());
    EXPECT_EQ(overlay.MeshImage->GetTexture(), texture.lock());
    EXPECT_TRUE(overlay.MeshImage->GetGameObject().ActiveSelf());
    EXPECT_TRUE(overlay.Foreground->ActiveSelf());
    EXPECT_TRUE(overlay.Teacher->GetGameObject().ActiveSelf());
    EXPECT_EQ(overlay.Camera->GetGameObject().GetTransform().Position(), glm::vec3(0, 60, -50));
    tutorial->Release();
    EXPECT_TRUE(texture.expired());
    EXPECT_EQ(overlay.Camera->TargetTexture(), nullptr);
    EXPECT_FALSE(overlay.Foreground->ActiveSelf());
    EXPECT_FALSE(tutorial->IsBusy());
}

TEST_F(TutorialControllerTest, AReleaseWithoutAClaimFreesNothingAndStartsTheNextScene) {
    // No frame runs in this test, so both scenes stay suspended after their claims and the
    // releases come from the test alone.
    tutorial->Do(Scene("a", 1));
    tutorial->Do(Scene("b", 1));
    // Someone else gives the overlay back early: the texture goes with that claim, b starts inside.
    tutorial->Release();
    EXPECT_EQ(log, (std::vector<std::string>{"a.start", "b.start"}));
    // This is the texture of b's claim, made when b started inside the release above.
    EXPECT_NE(tutorial->Texture(), nullptr);
    // The first of these ends b's claim. The second finds no claim and an empty queue, and must
    // leave the controller idle.
    tutorial->Release();
    tutorial->Release();
    EXPECT_FALSE(tutorial->IsBusy());
    EXPECT_EQ(tutorial->Texture(), nullptr);
}

TEST_F(TutorialControllerTest, ASecondClaimSharesTheTextureAndOnlyTheLastReleaseFreesItAndStartsTheNextScene) {
    tutorial->Initialize(false);
    std::weak_ptr<Engine::RenderTexture> first = tutorial->Texture();
    // Claims are counted: the second one adds to the count and keeps the existing texture.
    tutorial->Initialize(true);
    EXPECT_EQ(tutorial->Texture(), first.lock());
    tutorial->Do(Scene("next", 1));
    tutorial->Release();
    // One claim is left, so the texture, the camera's target and the waiting scene must be
    // untouched.
    EXPECT_TRUE(tutorial->IsBusy());
    EXPECT_FALSE(first.expired());
    EXPECT_EQ(overlay.Camera->TargetTexture(), first.lock());
    EXPECT_TRUE(log.empty());
    tutorial->Release();
    EXPECT_TRUE(first.expired());
    EXPECT_EQ(log, (std::vector<std::string>{"next.start"}));
}

TEST_F(TutorialControllerTest, TwoFadeInsNeedTwoFadeOutsBeforeTheMusicIsBack) {
    tutorial->FadeIn();
    tutorial->FadeIn();
    // The music counts fade-ins. With one still open the target volume is 0.85, and it returns to
    // 1 when the count reaches 0.
    EXPECT_EQ(music->BackgroundsCount(), 2);
    tutorial->FadeOut(true);
    EXPECT_EQ(music->BackgroundsCount(), 1);
    EXPECT_EQ(music->TargetVolume(), 0.85f);
    // Runs up to its first wait inside this call, so the checks below see the state at the fade's
    // start.
    Engine::StartRoutine(*tutorial, tutorial->FadeOutRoutine());
    // Turned up at the fade's start, not its end.
    EXPECT_EQ(music->BackgroundsCount(), 0);
    EXPECT_EQ(music->TargetVolume(), 1.0f);
}

TEST_F(TutorialControllerTest, TheDimLayerFadesToEightyPercentAndFadeOutTrueHidesItAfterThreeTenths) {
    tutorial->FadeIn();
    EXPECT_TRUE(overlay.Container->GetGameObject().ActiveSelf());
    Frames(4);
    EXPECT_FLOAT_EQ(overlay.Container->Color().a, 0.8f);
    tutorial->FadeOut(true);
    bool hidden = false;
    // The flag and controller are parameters, not captures, because this lambda object is gone at
    // the end of the statement while its coroutine goes on.
    Engine::StartRoutine(*tutorial, [](TutorialController& t, bool& done) -> Engine::Routine {
        co_await t.WaitForHiding();
        done = true;
    }(*tutorial, hidden));
    // At 0.2 s the layer must still be up; three more frames make 0.5 s, past the 0.3 s hide.
    Frames(2);
    EXPECT_FALSE(hidden);
    Frames(3);
    EXPECT_TRUE(hidden);
    EXPECT_FALSE(overlay.Container->GetGameObject().ActiveSelf());
}

TEST_F(TutorialControllerTest, WaitingForAnInactiveDimLayerTakesNoFrame) {
    bool hidden = false;
    Engine::StartRoutine(*tutorial, [](TutorialController& t, bool& done) -> Engine::Routine {
        co_await t.WaitForHiding();
        done = true;
    }(*tutorial, hidden));
    // Already true with no frame run: the wait finished inside StartRoutine.
    EXPECT_TRUE(hidden);
}

TEST_F(TutorialControllerTest, TheCloudTypesEveryCharacterTagsIncludedThenTheTeacherShutsUp) {
    struct Case {
        std::string text;
        int frames;  // (length + 1) reveals of 0.1 s after the 0.5 s pop-in
    };
    // The tagged text has 15 + 2 + 8 = 25 characters, hence 26 reveals. Counting visible letters
    // alone would give 3, as for "Hi".
    const Case cases[] = {{"", 1}, {"Hi", 3}, {"<color=#FF0000>Go</color>", 26}};
    for (const Case& c : cases) {
        // The cases share one animator, so a trigger left by the previous case would break the
        // check that the teacher is still talking.
        overlay.TeacherAnimator->ResetTrigger("ShutUp");
        tutorial->ShowSpeechCloud({10.0f, 20.0f}, {-1.0f, 1.0f, 1.0f}, {600.0f, 300.0f}, c.text, 0.1f, 0.5f);
        EXPECT_TRUE(overlay.SpeechCloud->GetGameObject().ActiveSelf());
        Frames(5);
        // Mirrored cloud, text mirrored back through the same scale on its child.
        EXPECT_EQ(overlay.SpeechCloud->GetGameObject().GetTransform().LocalScale(), glm::vec3(-1, 1, 1)) << c.text;
        EXPECT_EQ(overlay.SpeechCloudText->GetGameObject().GetTransform().LocalScale(), glm::vec3(-1, 1, 1)) << c.text;
        EXPECT_TRUE(wobble->IsEnable());
        // Stops one reveal before the end, so the trigger is pinned to the exact frame. For the
        // empty text this runs no frame.
        Frames(c.frames - 1);
        EXPECT_FALSE(overlay.TeacherAnimator->IsTriggerSet("ShutUp")) << c.text;
        Frames(1);
        EXPECT_TRUE(overlay.TeacherAnimator->IsTriggerSet("ShutUp")) << c.text;
        EXPECT_EQ(overlay.SpeechCloudText->MaxVisibleCharacters(), c.text.size()) << c.text;
    }
    tutorial->HideSpeechCloud({-1.0f, 0.0f});
    Frames(3);
    EXPECT_FALSE(overlay.SpeechCloud->GetGameObject().ActiveSelf());
    EXPECT_FALSE(wobble->IsEnable());
}

TEST_F(TutorialControllerTest, AVideoWatchedBeforeTwoSecondsConfirmsWithoutADeclineButton) {
    auto offer = Offer();
    // Adding the counts for both names accepts a copy with or without the "(Clone)" suffix.
    ASSERT_EQ(Buttons("WatchButton(Clone)").size() + Buttons("WatchButton").size(), 1u);
    auto* watch = overlay.Container->GetGameObject().Children().front();
    // 450 below the offer's y: -100 - 450 = -550.
    EXPECT_EQ(watch->GetTransform().LocalPosition(), glm::vec3(0, -550, 0));
    EXPECT_EQ(TextOf(watch), "<sprite=3> Open");
    Click(watch);
    EXPECT_EQ(ads.calls, (std::vector<std::string>{"PlayReward:" + std::to_string(static_cast<int>(AdPlacement::BonusLevel))}));
    // Half a second, well before the decline button is due at two seconds.
    Frames(5);
    ads.Finish(true);
    // The routine notices the answer on the next frame and ends without waiting for the button to
    // shrink.
    Frames(1);
    EXPECT_FALSE(offer.IsRunning());
    EXPECT_TRUE(tutorial->IsConfirmed());
    EXPECT_EQ(overlay.Container->GetGameObject().Children().size(), 1u);  // The watch button shrinking
    // A click during the shrink is late: nobody would cancel its request.
    Click(watch);
    EXPECT_EQ(ads.calls.size(), 1u);
    Frames(3);
    EXPECT_TRUE(overlay.Container->GetGameObject().Children().empty());
}

TEST_F(TutorialControllerTest, TheDeclineButtonComesAfterTwoSecondsAndCancelsTheVideo) {
    auto offer = Offer();
    // 1.9 s, just short of the two seconds; the two frames below bring it to 2.1 s.
    Frames(19);
    EXPECT_EQ(overlay.Container->GetGameObject().Children().size(), 1u);
    Frames(2);
    ASSERT_EQ(overlay.Container->GetGameObject().Children().size(), 2u);
    auto* watch = overlay.Container->GetGameObject().Children()[0];
    auto* no = overlay.Container->GetGameObject().Children()[1];
    // 640 below the offer's y, which puts it 190 under the watch button.
    EXPECT_EQ(no->GetTransform().LocalPosition(), glm::vec3(0, -740, 0));
    EXPECT_EQ(TextOf(no), localization->NoThanks());
    Click(watch);
    Click(no);
    EXPECT_EQ(ads.calls.back(), "Cancel");
    // A watch click after declining makes no request.
    Click(watch);
    // Still two calls: the one request and its cancel.
    EXPECT_EQ(ads.calls.size(), 2u);
    Frames(1);
    EXPECT_FALSE(offer.IsRunning());
    EXPECT_FALSE(tutorial->IsConfirmed());
}

TEST_F(TutorialControllerTest, DeclineAndRewardInOneFrameConfirmsAndTwoWatchClicksMakeTwoRequests) {
    auto offer = Offer();
    Frames(21);
    auto* watch = overlay.Container->GetGameObject().Children()[0];
    auto* no = overlay.Container->GetGameObject().Children()[1];
    Click(watch);
    // The offer doesn't block a repeated click. The service keeps the second callback, and that is
    // the one Finish answers.
    Click(watch);
    EXPECT_EQ(ads.calls.size(), 2u);
    ads.Finish(true);
    // Both the reward and the decline arrive before the routine's next frame, and the earned
    // reward wins.
    Click(no);
    Frames(1);
    EXPECT_FALSE(offer.IsRunning());
    EXPECT_TRUE(tutorial->IsConfirmed());
}

TEST_F(TutorialControllerTest, AFreeOfferEndsAfterTheShrinkAndConfirms) {
    auto offer = Engine::StartRoutine(*tutorial, tutorial->ShowFreeButtons({0.0f, 0.0f}));
    auto* button = overlay.Container->GetGameObject().Children().front();
    EXPECT_EQ(TextOf(button), localization->WhyNot());
    Frames(3);
    Click(button);
    Frames(1);
    // Unlike the video offer, the free one waits for its button to shrink, so it is still running
    // one frame after the click.
    EXPECT_TRUE(offer.IsRunning());
    Frames(3);
    EXPECT_FALSE(offer.IsRunning());
    EXPECT_TRUE(tutorial->IsConfirmed());
    // The free offer confirms without a video request.
    EXPECT_TRUE(ads.calls.empty());
}

TEST_F(TutorialControllerTest, ParticlesShowAtFullSizeAndShrinkAway) {
    tutorial->ShowParticles();
    for (auto* p : overlay.Particles) {
        EXPECT_TRUE(p->ActiveSelf());
        EXPECT_EQ(p->GetTransform().LocalScale(), glm::vec3(1.0f));
    }
    tutorial->HideParticles();
    // Time for the shrink; the particles are inactive only once it is over.
    Frames(4);
    for (auto* p : overlay.Particles) {
        EXPECT_FALSE(p->ActiveSelf());
    }
    // The test put no arrow in the overlay, so the controller has to provide one under the dim
    // layer.
    auto* arrow = tutorial->GetArrow();
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->GetGameObject().Name(), "Arrow");
    EXPECT_EQ(arrow->GetGameObject().Parent(), &overlay.Container->GetGameObject());
    tutorial->HideTeacher();
    EXPECT_TRUE(overlay.TeacherAnimator->IsTriggerSet("ActionsNothing"));
}

} // namespace
} // namespace Keldrin
