/*
 * Keeps the address of the injected state, which must outlive the menu.
 */
#include "ui/CharactersMenu.h"

#include "core/TowerState.h"

namespace Keldrin {

void CharactersMenu::Construct(TowerState& towerState) {
    _towerState = &towerState;
}

} // namespace Keldrin
