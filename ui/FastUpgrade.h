#pragma once
// The fast-upgrade button.

#include "engine/Container.h"

namespace Keldrin {

class FloorTypesSystem;

class FastUpgrade : public Engine::Injectable<FastUpgrade> {
public:
    void Construct(Engine::Lazy<FloorTypesSystem> floorTypesSystem);

private:
    Engine::Lazy<FloorTypesSystem> _floorTypesSystem;
};

} // namespace Keldrin
