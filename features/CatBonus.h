/*
 * Gets its links from Construct after creation; until then the pointer to the bonuses system is
 * null and must not be used.
 */
#pragma once
// The caged-cat bonus scene.

#include "engine/Container.h"

namespace Keldrin {

class BonusesSystem;
class MeshController;

class CatBonus : public Engine::Injectable<CatBonus> {
public:
    void Construct(BonusesSystem& bonusesSystem, Engine::Lazy<MeshController> meshController);

private:
    BonusesSystem* _bonusesSystem = nullptr;
    Engine::Lazy<MeshController> _meshController;
};

} // namespace Keldrin
