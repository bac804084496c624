/*
 * Holds what the scene works with: a plain pointer, null until Construct, and a lazily resolved
 * mesh controller, neither owned through the pointer.
 */
#pragma once
// The duck-girl bonus scene.

#include "engine/Container.h"

namespace Keldrin {

class BonusesSystem;
class MeshController;

class DuckgirlBonus : public Engine::Injectable<DuckgirlBonus> {
public:
    void Construct(BonusesSystem& bonusesSystem, Engine::Lazy<MeshController> meshController);

private:
    BonusesSystem* _bonusesSystem = nullptr;
    Engine::Lazy<MeshController> _meshController;
};

} // namespace Keldrin
