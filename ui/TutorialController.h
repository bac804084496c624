#pragma once
// The tutorial and the overlay presenter that the scripted scenes use: a dim layer, a foreground, the
// teacher drawn by the overlay's own camera into a texture, the speech cloud and the offer buttons.
// One scene holds the overlay at a time; the others wait in a queue.

#include "engine/Container.h"
#include "engine/Event.h"
#include "engine/ObjectHandle.h"
#include "engine/Routine.h"
#include "engine/Tween.h"
#include "services/AdPlacement.h"

#include <glm/glm.hpp>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Animator;
class Camera;
class GameObject;
class RenderTexture;

namespace UI {
class Button;
class Sprite;
class Image;
class RawImage;
class RectTransform;
class Text;
} // namespace UI
} // namespace Engine

namespace Keldrin {

struct CharacterInfo;
class AmbientMusic;
class LevelsController;
class Localization;
class SoundController;

class TutorialController : public Engine::Injectable<TutorialController> {
public:
    // The overlay's elements; any of them may be missing in a test, whose steps then do nothing.
    struct Overlay {
        Engine::GameObject* Foreground = nullptr;
        Engine::GameObject* Canvas = nullptr;
        Engine::Camera* Camera = nullptr;
        Engine::UI::RectTransform* Teacher = nullptr;
        Engine::Animator* TeacherAnimator = nullptr;
        Engine::UI::Image* Container = nullptr;           // The dim layer; parent of temporary objects
        Engine::UI::Image* SpeechCloud = nullptr;
        Engine::UI::Text* SpeechCloudText = nullptr;
        Engine::GameObject* WatchButtonTemplate = nullptr; // A button with a text child
        Engine::GameObject* NoButtonTemplate = nullptr;    // A button that is itself a text
        Engine::UI::RawImage* MeshImage = nullptr;
        Engine::UI::Image* GoldenBack = nullptr;
        Engine::UI::Image* Rays = nullptr;
        Engine::UI::Text* RibbonText = nullptr;
        Engine::UI::Image* Ribbon = nullptr;
        Engine::UI::Text* CoinText = nullptr;
        Engine::UI::Text* TopText = nullptr;
        std::shared_ptr<Engine::UI::Sprite> ArrowSprite;
        std::vector<Engine::GameObject*> Particles;
    };

    TutorialController();
    TutorialController(const TutorialController&) = delete;
    ~TutorialController() override;

    void Construct(SoundController& sound, AmbientMusic& music, Localization& localization,
        Engine::Lazy<LevelsController> levelsController);
    void SetOverlay(Overlay overlay) { _overlay = std::move(overlay); }

    static constexpr int FirstHall = 1;                      // The step after which the clock starts and saving is armed
    static constexpr int Hold = 2;
    static constexpr int Upgrade = 3;
    static constexpr int AddToQueue = 4;

    // Runs the tutorial from the saved number of finished steps. For now only the first step, without
    // its overlay: it waits, however long it takes, for the first click of the first quick-build
    // button and then reports the step done. Later steps wait for their own screens.
    void StartTutor(int steps, Engine::UI::Button* fastBuild, int count);
    int CurrentStep() const { return _step; }                // The step waiting; -1 when none

    // Scene queue. Do starts the scene at once (up to its first wait) unless a scene holds the overlay.
    void Do(Engine::Routine routine);
    void Initialize(bool showTeacher);                       // Claims the overlay
    void Release();                                          // Gives it back and starts the next scene
    bool IsBusy() const { return _isBusy; }
    size_t Waiting() const { return _actions.size(); }
    const std::shared_ptr<Engine::RenderTexture>& Texture() const { return _texture; }

    // Dim layer and teacher. Every FadeIn is matched by one FadeOut or FadeOutRoutine.
    void FadeIn();
    void FadeOut(bool disable);
    Engine::Routine FadeOutRoutine();
    Engine::Routine WaitForHiding();
    void HideTeacher();
    Engine::UI::Image* GetArrow();                           // A new arrow under the dim layer; the caller owns it
    void ShowParticles();
    void HideParticles();

    // Speech cloud.
    void ShowSpeechCloud(glm::vec2 position, glm::vec3 scale, glm::vec2 size, std::string text, float speed, float cloudSpeed);
    void HideSpeechCloud(glm::vec2 move);

    // Offers: routines a scene waits on, then reads IsConfirmed.
    Engine::Routine ShowButtons(glm::vec2 delta, AdPlacement placement, std::string text);
    Engine::Routine ShowButtons(glm::vec2 delta, AdPlacement placement, std::string text, std::string noText);
    Engine::Routine ShowFreeButtons(glm::vec2 delta);
    Engine::Routine ShowFreeButtons(glm::vec2 delta, std::string text);
    bool IsConfirmed() const { return _isConfirmed; }

    // The offer scenes; confirm runs after the overlay has faded out when the video was watched.
    void ShowSpeed(std::function<void()> confirm) { _pendingConfirm = std::move(confirm); }
    void ShowHoldManager(std::function<void()> confirm) { _pendingConfirm = std::move(confirm); }
    // Ends the offer scene on screen: watched runs its confirm action, declining drops it.
    void FinishOffer(bool watched);
    bool IsOfferShown() const { return static_cast<bool>(_pendingConfirm); }
    // The new-character scene; end runs when the player takes the character.
    void ShowNewCharacter(std::shared_ptr<const CharacterInfo> character, int level, std::function<void()> end);
    void FinishNewCharacter();
    const CharacterInfo* NewCharacterShown() const { return _newCharacter.get(); }
    int NewCharacterLevel() const { return _newCharacterLevel; }

    // Accessors of the overlay's elements for the scenes.
    Engine::GameObject* Canvas() const { return _overlay.Canvas; }
    Engine::Camera* Camera() const { return _overlay.Camera; }
    Engine::UI::RectTransform* Teacher() const { return _overlay.Teacher; }
    Engine::Animator* TeacherAnimator() const { return _overlay.TeacherAnimator; }
    Engine::UI::Image* Container() const { return _overlay.Container; }
    Engine::UI::RawImage* MeshImage() const { return _overlay.MeshImage; }
    Engine::UI::Image* GoldenBack() const { return _overlay.GoldenBack; }
    Engine::UI::Image* Rays() const { return _overlay.Rays; }
    Engine::UI::Text* RibbonText() const { return _overlay.RibbonText; }
    Engine::UI::Image* Ribbon() const { return _overlay.Ribbon; }
    Engine::UI::Text* CoinText() const { return _overlay.CoinText; }
    Engine::UI::Text* TopText() const { return _overlay.TopText; }

private:
    // State of one rewarded-video offer, shared with the ad callbacks, which may outlive the routine.
    struct VideoOffer {
        bool declined = false;
        bool videoFinished = false;
        bool ended = false;
    };

    void FirstHallClicked();
    void StopListening();
    void FadeContainer(float alpha, float duration, std::function<void()> done);
    Engine::Routine Print(std::string text, float speed);
    Engine::Routine VideoOfferRoutine(glm::vec2 delta, AdPlacement placement, std::string text, std::string noText);
    Engine::Routine FreeOfferRoutine(glm::vec2 delta, std::string text);
    Engine::GameObject* CreateButton(Engine::GameObject* original, glm::vec2 position);

    SoundController* _sound = nullptr;
    AmbientMusic* _music = nullptr;
    Localization* _localization = nullptr;
    Engine::Lazy<LevelsController> _levelsController;
    Overlay _overlay;

    std::shared_ptr<Engine::RenderTexture> _texture;
    std::deque<std::function<void()>> _actions;
    bool _isBusy = false;
    int _claims = 0;                                         // Initialize calls not yet released
    bool _isConfirmed = false;
    Engine::Tween _containerFade;
    Engine::RoutineHandle _print;

    std::function<void()> _pendingConfirm;
    Engine::UI::Button* _fastBuild = nullptr;
    Engine::ObjectHandle _fastBuildObject;                 // The button's object, to unhook only a live button
    Engine::EventHandle _fastBuildClicked{};
    int _step = -1;
    std::shared_ptr<const CharacterInfo> _newCharacter;
    int _newCharacterLevel = 0;
    std::function<void()> _newCharacterEnd;
};

} // namespace Keldrin
