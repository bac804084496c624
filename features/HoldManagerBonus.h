/*
 * Keeps the two collaborators given to Construct: a plain pointer to the bonuses system, null
 * until then, and a lazy handle to the mesh controller.
 */
#pragma once
// The hold-manager offer bonus scene.

#include "engine/Container.h"

namespace Keldrin {

class BonusesSystem;
class MeshController;

class HoldManagerBonus : public Engine::Injectable<HoldManagerBonus> {
public:
    void Construct(BonusesSystem& bonusesSystem, Engine::Lazy<MeshController> meshController);

private:
    BonusesSystem* _bonusesSystem = nullptr;
    Engine::Lazy<MeshController> _meshController;
};

} // namespace Keldrin
