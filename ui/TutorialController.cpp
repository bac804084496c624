#include "ui/TutorialController.h"

#include "core/LevelsController.h"

namespace Keldrin {

void TutorialController::Construct(Engine::Lazy<LevelsController> levelsController) {
    _levelsController = std::move(levelsController);
}

void TutorialController::ShowNewCharacter(std::shared_ptr<const CharacterInfo> character, int level, std::function<void()> end) {
    _newCharacter = std::move(character);
    _newCharacterLevel = level;
    _newCharacterEnd = std::move(end);
}

void TutorialController::FinishNewCharacter() {
    auto end = std::move(_newCharacterEnd);
    _newCharacterEnd = nullptr;
    _newCharacter.reset();
    if (end) {
        end();
    }
}

void TutorialController::FinishOffer(bool watched) {
    auto confirm = std::move(_pendingConfirm);
    _pendingConfirm = nullptr;
    if (watched && confirm) {
        confirm();
    }
}

} // namespace Keldrin
