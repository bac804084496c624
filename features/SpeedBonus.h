/*
 * Receives the bonuses system and a Lazy handle to the mesh controller through Construct and keeps
 * both for the scene's own use.
 */
#pragma once
// The speed offer bonus scene.

#include "engine/Container.h"

namespace Keldrin {

class BonusesSystem;
class MeshController;

class SpeedBonus : public Engine::Injectable<SpeedBonus> {
public:
    void Construct(BonusesSystem& bonusesSystem, Engine::Lazy<MeshController> meshController);

private:
    BonusesSystem* _bonusesSystem = nullptr;
    Engine::Lazy<MeshController> _meshController;
};

} // namespace Keldrin
