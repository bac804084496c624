/*
 * Stores the bonuses system as a borrowed pointer and takes over the lazy mesh controller handle
 * by move.
 */
#include "features/NewCharacterBonus.h"

#include "features/BonusesSystem.h"
#include "tower/MeshController.h"

namespace Keldrin {

void NewCharacterBonus::Construct(BonusesSystem& bonusesSystem, Engine::Lazy<MeshController> meshController) {
    _bonusesSystem = &bonusesSystem;
    _meshController = std::move(meshController);
}

} // namespace Keldrin
