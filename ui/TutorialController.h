#pragma once
// The tutorial and the overlay presenter that the scripted scenes use.

#include "engine/Container.h"

#include <functional>
#include <memory>

namespace Keldrin {

struct CharacterInfo;
class LevelsController;

class TutorialController : public Engine::Injectable<TutorialController> {
public:
    void Construct(Engine::Lazy<LevelsController> levelsController);
    static constexpr int FirstHall = 1;                      // The step after which the clock starts and saving is armed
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
    Engine::Lazy<LevelsController> _levelsController;
    std::function<void()> _pendingConfirm;
    std::shared_ptr<const CharacterInfo> _newCharacter;
    int _newCharacterLevel = 0;
    std::function<void()> _newCharacterEnd;
};

} // namespace Keldrin
