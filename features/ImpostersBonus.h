/*
 * Takes its collaborators in Construct: a plain pointer to the bonuses system, null before that,
 * and a lazy handle to the mesh controller.
 */
#pragma once
// The imposters bonus scene.

#include "engine/Container.h"

namespace Keldrin {

class BonusesSystem;
class MeshController;

class ImpostersBonus : public Engine::Injectable<ImpostersBonus> {
public:
    void Construct(BonusesSystem& bonusesSystem, Engine::Lazy<MeshController> meshController);

private:
    BonusesSystem* _bonusesSystem = nullptr;
    Engine::Lazy<MeshController> _meshController;
};

} // namespace Keldrin
