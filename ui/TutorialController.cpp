#include "ui/TutorialController.h"

#include "core/LevelsController.h"
#include "engine/ui/Button.h"

namespace Keldrin {

TutorialController::~TutorialController() { StopListening(); }

void TutorialController::Construct(Engine::Lazy<LevelsController> levelsController) {
    _levelsController = std::move(levelsController);
}

void TutorialController::StartTutor(int steps, Engine::UI::Button* fastBuild, int count) {
    StopListening();
    _step = -1;
    // Step 0, add a floor to the queue: the first click of the first quick-build button ends it.
    if (steps != 0 || count < 1 || !fastBuild) {
        return;
    }
    _step = 0;
    _fastBuild = fastBuild;
    _fastBuildObject = Engine::ObjectHandle::Of(fastBuild->GetGameObject());
    _fastBuildClicked = fastBuild->OnClick().Add([this] { FirstHallClicked(); });
}

void TutorialController::FirstHallClicked() {
    StopListening();
    _step = -1;
    if (_levelsController.IsSet()) {
        _levelsController->SetTutorialStep(FirstHall);
    }
}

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
