#include "ui/UIController.h"

#include "core/Localization.h"

namespace Keldrin {

void UIController::Construct(Localization& localization) {
    _localization = &localization;
}

} // namespace Keldrin
