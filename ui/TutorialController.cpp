/*
 * Runs scripted scenes over the game one at a time and gives them their stage: a dim layer, a
 * teacher drawn into a texture, a speech cloud and offer buttons. Do starts a scene or queues it;
 * the scene claims the overlay with Initialize, calls the presenting methods, waits on the offer
 * routines and ends with Release, which starts the next queued scene. Routines share flags with
 * tween and click callbacks through shared_ptr, because those callbacks can run after the routine
 * has gone. Steps whose overlay part is missing are skipped. The first tutorial step is a separate
 * click listener that needs no overlay.
 */
#include "ui/TutorialController.h"

#include "core/AmbientMusic.h"
#include "core/LevelsController.h"
#include "core/Localization.h"
#include "core/SoundController.h"
#include "core/Vibration.h"
#include "engine/Log.h"
#include "engine/Time.h"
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
#include "ui/Tessellation.h"

namespace Keldrin {

namespace {
constexpr float DimAlpha = 0.8f;
constexpr float FadeSeconds = 0.3f;
// Seconds for which the video offer stands alone before the decline button joins it.
constexpr float DeclineDelay = 2.0f;
} // namespace

TutorialController::TutorialController() = default;

// The click listener captures this, so it has to be unhooked before the controller goes away; the
// button may live longer.
TutorialController::~TutorialController() { StopListening(); }

void TutorialController::Construct(SoundController& sound, AmbientMusic& music, Localization& localization,
    Engine::Lazy<LevelsController> levelsController) {
    // Every use of these checks for null or IsSet, so the controller also works before this call,
    // with fallback texts and no sound.
    _sound = &sound;
    _music = &music;
    _localization = &localization;
    _levelsController = std::move(levelsController);
}

// ---------------------------------------------------------------------------------------------
// Scene queue

void TutorialController::Do(Engine::Routine routine) {
    // The busy flag is set by Initialize, not here. A scene must therefore claim the overlay
    // before its first wait, or a second Do would start another scene beside it.
    if (!_isBusy) {
        Engine::StartRoutine(*this, std::move(routine));
        return;
    }
    // std::function needs a copyable callable, so the routine sits behind a shared_ptr and is
    // moved out when its turn comes. Each entry can run only once for that reason.
    auto waiting = std::make_shared<Engine::Routine>(std::move(routine));
    _actions.push_back([this, waiting] { Engine::StartRoutine(*this, std::move(*waiting)); });
}

void TutorialController::Initialize(bool showTeacher) {
    _isBusy = true;
    // Claims are counted: after two Initialize calls the count is 2, the first Release only lowers
    // it to 1, and the second takes the overlay down.
    ++_claims;
    if (_overlay.Foreground) {
        _overlay.Foreground->SetActive(true);
    }
    // A second claim while the overlay is held shares the first one's texture; the last release frees it.
    if (_claims > 1) {
        Engine::Log::Warning("[TutorialController] The overlay was claimed while held; it stays held until the last release");
    } else {
        _texture = std::make_shared<Engine::RenderTexture>(Engine::UI::Screen::Width(), Engine::UI::Screen::Height(), 24);
    }
    if (_overlay.Camera) {
        _overlay.Camera->GetGameObject().GetTransform().SetPosition({0.0f, 60.0f, -50.0f});
        _overlay.Camera->SetTargetTexture(_texture);
    }
    if (_overlay.MeshImage) {
        _overlay.MeshImage->GetGameObject().SetActive(true);
        _overlay.MeshImage->SetAlpha(1.0f);
        _overlay.MeshImage->SetTexture(_texture);
    }
    if (_overlay.SpeechCloud) {
        _overlay.SpeechCloud->GetGameObject().SetActive(false);
    }
    if (_overlay.Teacher) {
        _overlay.Teacher->GetGameObject().SetActive(showTeacher);
    }
}

void TutorialController::Release() {
    if (_claims > 1) {
        --_claims;
        Engine::Log::Warning("[TutorialController] A release of a shared overlay claim; the overlay stays held");
        return;
    }
    // Reached with one claim left, and also with none, in which case the teardown simply repeats
    // on an overlay that is already cleared.
    _claims = 0;
    // Camera and image let go of the texture before the controller drops its own reference, so
    // neither is left pointing at it.
    if (_overlay.Camera) {
        _overlay.Camera->SetTargetTexture(nullptr);
    }
    if (_overlay.MeshImage) {
        _overlay.MeshImage->SetTexture(nullptr);
    }
    _texture.reset();
    if (_overlay.Foreground) {
        _overlay.Foreground->SetActive(false);
    }
    // Cleared before the next scene starts, because that scene's Initialize sets it again;
    // clearing it afterwards would wipe out the new claim.
    _isBusy = false;
    if (!_actions.empty()) {
        // The entry leaves the queue before it runs: a scene that finishes without waiting calls
        // Release from inside next(), and that call must find the following scene at the front.
        // Only one scene starts per release.
        auto next = std::move(_actions.front());
        _actions.pop_front();
        next();
    }
}

// ---------------------------------------------------------------------------------------------
// Dim layer, teacher, arrows and particles

void TutorialController::FadeContainer(float alpha, float duration, std::function<void()> done) {
    // One tween at a time owns the dim layer's alpha; a running fade is killed first so that two
    // of them never write it in turns.
    _containerFade.Kill();
    Engine::UI::Image* container = _overlay.Container;
    // Without a dim layer done is never called, so a caller that waits for it has to cover this
    // case itself, as FadeOutRoutine does.
    if (!container) {
        return;
    }
    // The start value is read from the image, so a fade-out begun halfway through a fade-in
    // continues from the alpha reached, for example from 0.4 down to 0.
    _containerFade = Engine::TweenFloat([container] { return container->Color().a; },
        [container](float a) { container->SetAlpha(a); }, alpha, duration);
    if (done) {
        _containerFade.OnComplete(std::move(done));
    }
}

void TutorialController::FadeIn() {
    if (_overlay.Container) {
        // FadeOut(true) leaves the layer inactive, so it is switched on again here and starts
        // fully transparent.
        _overlay.Container->GetGameObject().SetActive(true);
        _overlay.Container->SetAlpha(0.0f);
    }
    FadeContainer(DimAlpha, FadeSeconds, {});
    if (_music) {
        _music->TurnDown();
    }
    // The pause is undone by FadeOut or FadeOutRoutine; a scene that ends without either leaves
    // the music low and the features paused.
    if (_levelsController.IsSet()) {
        _levelsController->PauseTimeDependentFeatures();
    }
}

void TutorialController::FadeOut(bool disable) {
    Engine::UI::Image* container = _overlay.Container;
    // The completion callback is passed only if the layer is to be switched off. With disable
    // false it stays active at alpha 0, and WaitForHiding would keep waiting on it.
    FadeContainer(0.0f, FadeSeconds, disable && container ? std::function<void()>([container] {
        container->GetGameObject().SetActive(false);
    }) : std::function<void()>());
    // The music and the boosters come back with the fade's start, not its end.
    if (_music) {
        _music->TurnUp();
    }
    if (_levelsController.IsSet()) {
        _levelsController->ResumeTimeDependentFeatures();
    }
}

// Does the same as FadeOut(false), but lets the scene wait until the layer is fully transparent.
// The layer object stays active.
Engine::Routine TutorialController::FadeOutRoutine() {
    if (_music) {
        _music->TurnUp();
    }
    if (_levelsController.IsSet()) {
        _levelsController->ResumeTimeDependentFeatures();
    }
    // Starts as true when there is no dim layer, since FadeContainer then returns without calling
    // back and the loop below would never end.
    auto done = std::make_shared<bool>(_overlay.Container == nullptr);
    FadeContainer(0.0f, FadeSeconds, [done] { *done = true; });
    while (!*done) {
        co_await Engine::NextFrame{};
    }
}

Engine::Routine TutorialController::WaitForHiding() {
    Engine::UI::Image* container = _overlay.Container;
    // Polls the whole hierarchy, so the wait ends either when FadeOut(true) has switched the layer
    // off or when one of its parents becomes inactive.
    while (container && container->GetGameObject().ActiveInHierarchy()) {
        co_await Engine::NextFrame{};
    }
}

void TutorialController::HideTeacher() {
    if (_overlay.TeacherAnimator) {
        _overlay.TeacherAnimator->SetTrigger("ActionsNothing");
    }
}

Engine::UI::Image* TutorialController::GetArrow() {
    if (!_overlay.Container) {
        return nullptr;
    }
    // The arrow hangs under the dim layer, so it moves and hides with it. Each call makes a new
    // one, and nothing here destroys it.
    auto& arrow = Engine::GameObject::Create("Arrow", &_overlay.Container->GetGameObject());
    arrow.AddComponent<Engine::UI::RectTransform>().SetSizeDelta({160.0f, 160.0f});
    auto& image = arrow.AddComponent<Engine::UI::Image>();
    image.SetSprite(_overlay.ArrowSprite);
    return &image;
}

void TutorialController::ShowParticles() {
    for (Engine::GameObject* particle : _overlay.Particles) {
        // Stops a shrink still running from HideParticles, whose completion would switch the
        // particle off again just after it was shown. The scale is then restored, because a
        // finished shrink leaves it at 0.
        Engine::Tweens::KillTarget(particle);
        particle->GetTransform().SetLocalScale(glm::vec3(1.0f));
        particle->SetActive(true);
    }
}

void TutorialController::HideParticles() {
    for (Engine::GameObject* particle : _overlay.Particles) {
        // SetTarget is what lets ShowParticles find and cancel this tween through KillTarget.
        Engine::TweenScale(particle->GetTransform(), 0.0f, FadeSeconds).SetTarget(particle).OnComplete([particle] {
            particle->SetActive(false);
        });
    }
}

// ---------------------------------------------------------------------------------------------
// Speech cloud

void TutorialController::ShowSpeechCloud(glm::vec2 position, glm::vec3 scale, glm::vec2 size, std::string text, float speed,
    float cloudSpeed) {
    Engine::UI::Image* cloud = _overlay.SpeechCloud;
    if (!cloud) {
        return;
    }
    // The previous line may still be typing; it is stopped before the label is emptied, or it
    // would go on changing the visible character count of the new text.
    _print.Stop();
    if (_overlay.SpeechCloudText) {
        _overlay.SpeechCloudText->SetText("");
    }
    auto& object = cloud->GetGameObject();
    auto& transform = object.GetTransform();
    // Cancels the tweens of an earlier show or hide. A hide that completed later would deactivate
    // the cloud in the middle of the new line.
    Engine::Tweens::KillTarget(cloud);
    transform.SetLocalPosition({position.x, position.y, 0.0f});
    object.SetActive(true);
    transform.SetLocalScale(scale);
    // The text is the cloud's child: the same scale mirrors it back when the cloud is mirrored.
    if (_overlay.SpeechCloudText) {
        _overlay.SpeechCloudText->GetGameObject().GetTransform().SetLocalScale(scale);
    }
    if (auto* rect = object.GetComponent<Engine::UI::RectTransform>()) {
        rect->SetSizeDelta(size);
    }
    // The pop-in runs from scale 0 and a quarter turn to the requested scale and upright. Both
    // tweens last cloudSpeed seconds, and OutBack lets the rotation swing slightly past upright
    // before it settles.
    transform.SetLocalScale(glm::vec3(0.0f));
    Engine::TweenScale(transform, scale, cloudSpeed).SetTarget(cloud);
    transform.SetLocalEulerAngles({0.0f, 0.0f, -90.0f});
    // Typing begins only when the rotation has completed, so the label stays empty while the cloud
    // opens. The handle is kept so that the next ShowSpeechCloud can stop the typing.
    Engine::TweenRotate(transform, glm::vec3(0.0f), cloudSpeed).SetEase(Engine::Ease::OutBack).SetTarget(cloud).OnComplete(
        [this, cloud, text = std::move(text), speed] {
            if (auto* wobble = cloud->GetGameObject().GetComponent<Tessellation>()) {
                wobble->SetIsEnable(true);
            }
            _print = Engine::StartRoutine(*this, Print(text, speed));
        });
}

// Types by raising the visible character limit over a text that is set once, so the layout does
// not shift as letters appear. The parameters are taken by value because the coroutine outlives
// the call that starts it.
Engine::Routine TutorialController::Print(std::string text, float speed) {
    Engine::UI::Text* label = _overlay.SpeechCloudText;
    if (label) {
        label->SetText(text);
        label->SetMaxVisibleCharacters(0);
    }
    // Tags count as characters here, so a rich text takes a little longer to type than it shows.
    for (size_t i = 0;; ++i) {
        // The limit runs from 0 up to and including the length. "Hey" at speed 0.05 steps through
        // 0, 1, 2, 3 and waits four times, about 0.2 seconds; an empty text still waits once.
        if (i > text.size()) {
            break;
        }
        if (label) {
            label->SetMaxVisibleCharacters(static_cast<uint32_t>(i));
        }
        co_await Engine::WaitSeconds{speed};
    }
    // Typing has ended, so the teacher's talking animation and the dialog sound stop together,
    // even if there was no label to type into.
    if (_overlay.TeacherAnimator) {
        _overlay.TeacherAnimator->SetTrigger("ShutUp");
    }
    if (_sound) {
        _sound->StopDialog();
    }
}

void TutorialController::HideSpeechCloud(glm::vec2 move) {
    Engine::UI::Image* cloud = _overlay.SpeechCloud;
    if (!cloud) {
        return;
    }
    auto& transform = cloud->GetGameObject().GetTransform();
    Engine::Tweens::KillTarget(cloud);
    // The offset is relative, with move as the direction: {0, -1} slides the cloud 200 units down.
    // The slide is shorter than the shrink, so it is over when the shrink's completion deactivates
    // the cloud.
    Engine::TweenLocalMove(transform, {200.0f * move.x, 200.0f * move.y, 0.0f}, 0.15f).SetRelative().SetTarget(cloud);
    Engine::TweenScale(transform, 0.0f, 0.2f).SetTarget(cloud).OnComplete([cloud] {
        if (auto* wobble = cloud->GetGameObject().GetComponent<Tessellation>()) {
            wobble->SetIsEnable(false);
        }
        cloud->GetGameObject().SetActive(false);
    });
}

// ---------------------------------------------------------------------------------------------
// Offers

Engine::GameObject* TutorialController::CreateButton(Engine::GameObject* original, glm::vec2 position) {
    if (!original || !_overlay.Container) {
        return nullptr;
    }
    auto& button = Engine::GameObject::Instantiate(*original, &_overlay.Container->GetGameObject());
    // The clone is activated explicitly, so the template itself can stay inactive in the layout.
    button.SetActive(true);
    button.GetTransform().SetLocalPosition({position.x, position.y, 0.0f});
    return &button;
}

Engine::Routine TutorialController::ShowButtons(glm::vec2 delta, AdPlacement placement, std::string text) {
    // The text is looked up when the offer is made; a language change while it is on screen does
    // not alter it.
    std::string noText = _localization ? _localization->NoThanks() : std::string("No, thanks");
    return VideoOfferRoutine(delta, placement, std::move(text), std::move(noText));
}

Engine::Routine TutorialController::ShowButtons(glm::vec2 delta, AdPlacement placement, std::string text, std::string noText) {
    return VideoOfferRoutine(delta, placement, std::move(text), std::move(noText));
}

// Shows the watch button at once and the decline button after DeclineDelay, then waits until the
// video has been watched or the offer declined. The outcome goes to _isConfirmed only at the very
// end, so a scene must wait for the routine before reading it. The flags live in a shared
// VideoOffer because clicks and ad callbacks may arrive after that.
Engine::Routine TutorialController::VideoOfferRoutine(glm::vec2 delta, AdPlacement placement, std::string text, std::string noText) {
    auto offer = std::make_shared<VideoOffer>();
    // The offsets put the decline button 190 units below this one: for delta {0, 100} the buttons
    // stand at y -350 and -540.
    Engine::GameObject* watch = CreateButton(_overlay.WatchButtonTemplate, {delta.x, delta.y - 450.0f});
    Engine::ObjectHandle watchHandle = watch ? Engine::ObjectHandle::Of(*watch) : Engine::ObjectHandle();
    if (watch) {
        if (auto* label = watch->GetComponentInChildren<Engine::UI::Text>(true)) {
            label->SetText("<sprite=3> " + text);
        }
        if (auto* button = watch->GetComponent<Engine::UI::Button>()) {
            button->OnClick().Add([offer, placement] {
                // Once the offer has ended a click is late (the button is shrinking away): no request.
                if (offer->declined || offer->ended) {
                    return;
                }
                Vibration::Accept();
                Ads::PlayReward(placement, [offer](bool earned) {
                    // A video closed without the reward changes nothing: the offer stays open and
                    // the button can be clicked again.
                    if (earned) {
                        offer->videoFinished = true;
                    }
                }, [] {});
            });
        }
        watch->GetTransform().SetLocalScale(glm::vec3(0.0f));
        Engine::TweenScale(watch->GetTransform(), 1.0f, 0.2f);
    }

    float delay = DeclineDelay;
    // A video finished within the delay ends the loop early, and the decline button is then never
    // created.
    while (!offer->videoFinished && delay > 0.0f) {
        delay -= Engine::Time::DeltaTime();
        co_await Engine::NextFrame{};
    }
    if (!offer->videoFinished) {
        Engine::GameObject* no = CreateButton(_overlay.NoButtonTemplate, {delta.x, delta.y - 640.0f});
        Engine::ObjectHandle noHandle = no ? Engine::ObjectHandle::Of(*no) : Engine::ObjectHandle();
        if (no) {
            no->GetTransform().SetLocalScale(glm::vec3(1.0f));
            if (auto* label = no->GetComponentInChildren<Engine::UI::Text>(true)) {
                label->SetText(noText);
                label->SetAlpha(0.0f);
                Engine::TweenFloat([label] { return label->Color().a; }, [label](float a) { label->SetAlpha(a); }, 1.0f, 0.5f)
                    .SetTarget(no);
            }
            if (auto* button = no->GetComponent<Engine::UI::Button>()) {
                button->OnClick().Add([offer] {
                    offer->declined = true;
                    // Withdraws a request that may still be pending, so declining also gives up a
                    // video that has not started.
                    Ads::Cancel();
                    Vibration::Deny();
                });
            }
        } else {
            // Nothing to decline with: the offer ends as declined.
            offer->declined = true;
        }
        while (!offer->declined && !offer->videoFinished) {
            co_await Engine::NextFrame{};
        }
        if (noHandle.IsAlive()) {
            // The label's fade captures a raw pointer to the label, so it is killed before the
            // object that holds it is destroyed.
            Engine::Tweens::KillTarget(no);
            Engine::GameObject::Destroy(*no);
        }
    }
    // Set before the button shrinks, since it stays clickable for those 0.2 seconds.
    offer->ended = true;
    if (watchHandle.IsAlive()) {
        // The routine does not wait for this shrink. The handle is tested again on completion
        // because the button may have been destroyed with its parent in the meantime.
        Engine::TweenScale(watch->GetTransform(), 0.0f, 0.2f).OnComplete([watchHandle, watch] {
            if (watchHandle.IsAlive()) {
                Engine::GameObject::Destroy(*watch);
            }
        });
    }
    // A finished video wins even if the decline button was pressed as well.
    _isConfirmed = offer->videoFinished;
}

Engine::Routine TutorialController::ShowFreeButtons(glm::vec2 delta) {
    std::string text = _localization ? _localization->WhyNot() : std::string("Why not!");
    return FreeOfferRoutine(delta, std::move(text));
}

Engine::Routine TutorialController::ShowFreeButtons(glm::vec2 delta, std::string text) {
    return FreeOfferRoutine(delta, std::move(text));
}

// An offer without a decline button: it waits for the click with no time limit and always ends
// confirmed. Unlike the video offer, it returns only after the button has shrunk away.
Engine::Routine TutorialController::FreeOfferRoutine(glm::vec2 delta, std::string text) {
    auto clicked = std::make_shared<bool>(false);
    Engine::GameObject* button = CreateButton(_overlay.WatchButtonTemplate, {delta.x, delta.y - 450.0f});
    if (button) {
        if (auto* label = button->GetComponentInChildren<Engine::UI::Text>(true)) {
            label->SetText(text);
        }
        if (auto* b = button->GetComponent<Engine::UI::Button>()) {
            b->OnClick().Add([clicked] {
                Vibration::Accept();
                *clicked = true;
            });
        }
        button->GetTransform().SetLocalScale(glm::vec3(0.0f));
        Engine::TweenScale(button->GetTransform(), 1.0f, 0.2f);
    } else {
        *clicked = true;
    }
    while (!*clicked) {
        co_await Engine::NextFrame{};
    }
    if (button) {
        Engine::ObjectHandle handle = Engine::ObjectHandle::Of(*button);
        auto shrunk = std::make_shared<bool>(false);
        Engine::TweenScale(button->GetTransform(), 0.0f, 0.2f).OnComplete([shrunk] { *shrunk = true; });
        while (!*shrunk) {
            co_await Engine::NextFrame{};
        }
        if (handle.IsAlive()) {
            Engine::GameObject::Destroy(*button);
        }
    }
    _isConfirmed = true;
}

// ---------------------------------------------------------------------------------------------
// Tutorial steps

void TutorialController::StartTutor(int steps, Engine::UI::Button* fastBuild, int count) {
    // Drops any earlier hook first, so calling this repeatedly never leaves two listeners on a
    // button.
    StopListening();
    _step = -1;
    // Step 0, add a floor to the queue: the first click of the first quick-build button ends it.
    if (steps != 0 || count < 1 || !fastBuild) {
        return;
    }
    _step = 0;
    _fastBuild = fastBuild;
    // The raw button pointer cannot tell whether the button still exists; this handle can, and
    // StopListening asks it before touching the button.
    _fastBuildObject = Engine::ObjectHandle::Of(fastBuild->GetGameObject());
    _fastBuildClicked = fastBuild->OnClick().Add([this] { FirstHallClicked(); });
}

void TutorialController::FirstHallClicked() {
    // The listener is removed and the step reset before the level is told, so a second click
    // cannot report the step again and CurrentStep already reads -1 during that call.
    StopListening();
    _step = -1;
    if (_levelsController.IsSet()) {
        _levelsController->SetTutorialStep(FirstHall);
    }
}

// Can be called at any time, also with nothing hooked. A button that is already destroyed took its
// listeners with it, so only the members are cleared.
void TutorialController::StopListening() {
    if (_fastBuild && _fastBuildObject.IsAlive()) {
        _fastBuild->OnClick().Remove(_fastBuildClicked);
    }
    _fastBuild = nullptr;
    _fastBuildObject = Engine::ObjectHandle();
    _fastBuildClicked = {};
}

void TutorialController::ShowNewCharacter(std::shared_ptr<const CharacterInfo> character, int level, std::function<void()> end) {
    _newCharacter = std::move(character);
    _newCharacterLevel = level;
    _newCharacterEnd = std::move(end);
}

void TutorialController::FinishNewCharacter() {
    // The callback is moved out and the members cleared before it runs, so it can call
    // ShowNewCharacter for the next character without that being wiped afterwards.
    auto end = std::move(_newCharacterEnd);
    _newCharacterEnd = nullptr;
    _newCharacter.reset();
    if (end) {
        end();
    }
}

void TutorialController::FinishOffer(bool watched) {
    auto confirm = std::move(_pendingConfirm);
    // A moved-from std::function has an unspecified value, and IsOfferShown tests this one, so it
    // is emptied explicitly. Clearing it before confirm runs also lets confirm open another offer.
    _pendingConfirm = nullptr;
    if (watched && confirm) {
        confirm();
    }
}

} // namespace Keldrin
