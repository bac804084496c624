/*
 * Takes the bonuses system and the lazy mesh controller in Construct; the bonuses system isn't
 * owned and must outlive the scene.
 */
#pragma once
// The drone bonus scene.

#include "engine/Container.h"

namespace Keldrin {

class BonusesSystem;
class MeshController;

class DroneBonus : public Engine::Injectable<DroneBonus> {
public:
    void Construct(BonusesSystem& bonusesSystem, Engine::Lazy<MeshController> meshController);

private:
    BonusesSystem* _bonusesSystem = nullptr;
    Engine::Lazy<MeshController> _meshController;
};

} // namespace Keldrin
