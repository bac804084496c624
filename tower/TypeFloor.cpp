#include "tower/TypeFloor.h"

namespace Keldrin {

TypeFloor::TypeFloor(int32_t index, bool canBuild, bool canUpgrade, bool isOpen)
    : Index(index), CanBuild(canBuild), CanUpgrade(canUpgrade), IsOpen(isOpen) {}

} // namespace Keldrin
