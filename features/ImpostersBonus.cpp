/*
 * Stores the bonuses system by address, so it must outlive this object, and moves the lazy handle
 * in.
 */
#include "features/ImpostersBonus.h"

#include "features/BonusesSystem.h"
#include "tower/MeshController.h"

namespace Keldrin {

void ImpostersBonus::Construct(BonusesSystem& bonusesSystem, Engine::Lazy<MeshController> meshController) {
    _bonusesSystem = &bonusesSystem;
    _meshController = std::move(meshController);
}

} // namespace Keldrin
