/*
 * Receives its two collaborators through Construct: the bonuses system as a plain pointer, null
 * before that, and the mesh controller as a lazy handle.
 */
#pragma once
// The end-portal bonus scene.

#include "engine/Container.h"

namespace Keldrin {

class BonusesSystem;
class MeshController;

class EndPortalBonus : public Engine::Injectable<EndPortalBonus> {
public:
    void Construct(BonusesSystem& bonusesSystem, Engine::Lazy<MeshController> meshController);

private:
    BonusesSystem* _bonusesSystem = nullptr;
    Engine::Lazy<MeshController> _meshController;
};

} // namespace Keldrin
