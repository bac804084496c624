#include "ui/FastUpgrade.h"

#include "tower/FloorTypesSystem.h"

namespace Keldrin {

void FastUpgrade::Construct(Engine::Lazy<FloorTypesSystem> floorTypesSystem) {
    _floorTypesSystem = std::move(floorTypesSystem);
}

} // namespace Keldrin
