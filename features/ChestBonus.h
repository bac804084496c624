/*
 * Holds a plain pointer to the bonuses system, without owning it, and a lazy mesh controller
 * handle, both filled in by Construct.
 */
#pragma once
// The golden-chest bonus scene.

#include "engine/Container.h"

namespace Keldrin {

class BonusesSystem;
class MeshController;

class ChestBonus : public Engine::Injectable<ChestBonus> {
public:
    void Construct(BonusesSystem& bonusesSystem, Engine::Lazy<MeshController> meshController);

private:
    BonusesSystem* _bonusesSystem = nullptr;
    Engine::Lazy<MeshController> _meshController;
};

} // namespace Keldrin
