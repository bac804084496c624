#pragma once
// The tutorial and the overlay presenter that the scripted scenes use.

#include "engine/Container.h"
#include "engine/Event.h"
#include "engine/ObjectHandle.h"

#include <functional>
#include <memory>

namespace Engine::UI {
class Button;
}

namespace Keldrin {

struct CharacterInfo;
class LevelsController;

class TutorialController : public Engine::Injectable<TutorialController> {
public:
    TutorialController() = default;
    TutorialController(const TutorialController&) = delete;
    ~TutorialController() override;

    void Construct(Engine::Lazy<LevelsController> levelsController);
    static constexpr int FirstHall = 1;                      // The step after which the clock starts and saving is armed
    static constexpr int Hold = 2;
    static constexpr int Upgrade = 3;
    static constexpr int AddToQueue = 4;

    // Runs the tutorial from the saved number of finished steps. For now only the first step, without
    // its overlay: it waits, however long it takes, for the first click of the first quick-build
    // button and then reports the step done. Later steps wait for their own screens.
    void StartTutor(int steps, Engine::UI::Button* fastBuild, int count);
    int CurrentStep() const { return _step; }                // The step waiting; -1 when none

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

private:
    void FirstHallClicked();
    void StopListening();

    Engine::Lazy<LevelsController> _levelsController;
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
