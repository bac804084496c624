/*
 * Stores the bonuses system by address, so it must outlive this object; the lazy handle is moved
 * in.
 */
#include "features/CatBonus.h"

#include "features/BonusesSystem.h"
#include "tower/MeshController.h"

namespace Keldrin {

void CatBonus::Construct(BonusesSystem& bonusesSystem, Engine::Lazy<MeshController> meshController) {
    _bonusesSystem = &bonusesSystem;
    _meshController = std::move(meshController);
}

} // namespace Keldrin
