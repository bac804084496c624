/*
 * Receives its two collaborators through Construct rather than a constructor, so the bonuses
 * pointer is null until that call.
 */
#pragma once
// The cake bonus scene.

#include "engine/Container.h"

namespace Keldrin {

class BonusesSystem;
class MeshController;

class CakeBonus : public Engine::Injectable<CakeBonus> {
public:
    void Construct(BonusesSystem& bonusesSystem, Engine::Lazy<MeshController> meshController);

private:
    BonusesSystem* _bonusesSystem = nullptr;
    Engine::Lazy<MeshController> _meshController;
};

} // namespace Keldrin
