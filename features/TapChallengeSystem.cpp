/*
 * Counts touches while the game mode is Tap and ignores others.
 */
#include "features/TapChallengeSystem.h"

#include "core/TowerState.h"
#include "tower/MeshController.h"

namespace Keldrin {

void TapChallengeSystem::Tap() {
    if (_state->Mode == GameMode::Tap) {
        ++_taps;
    }
}

} // namespace Keldrin
