/*
 * Declares a menu component that receives the tower state by injection and holds it without owning
 * it.
 */
#pragma once
// The characters menu.

#include "engine/Container.h"

namespace Keldrin {

class TowerState;

class CharactersMenu : public Engine::Injectable<CharactersMenu> {
public:
    void Construct(TowerState& towerState);

private:
    TowerState* _towerState = nullptr;
};

} // namespace Keldrin
