#include "ui/TutorialController.h"

#include "core/LevelsController.h"

namespace Keldrin {

void TutorialController::Construct(Engine::Lazy<LevelsController> levelsController) {
    _levelsController = std::move(levelsController);
}

void TutorialController::FinishOffer(bool watched) {
    auto confirm = std::move(_pendingConfirm);
    _pendingConfirm = nullptr;
    if (watched && confirm) {
        confirm();
    }
}

} // namespace Keldrin
