/*
 * Declares an injectable with a borrowed pointer to the bonuses system, null until Construct sets
 * it, and a lazy handle to the mesh controller.
 */
#pragma once
// The new-character bonus scene.

#include "engine/Container.h"

namespace Keldrin {

class BonusesSystem;
class MeshController;

class NewCharacterBonus : public Engine::Injectable<NewCharacterBonus> {
public:
    void Construct(BonusesSystem& bonusesSystem, Engine::Lazy<MeshController> meshController);

private:
    BonusesSystem* _bonusesSystem = nullptr;
    Engine::Lazy<MeshController> _meshController;
};

} // namespace Keldrin
