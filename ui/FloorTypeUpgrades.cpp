/*
 * Keeps a pointer to the injected economy, without owning it.
 */
#include "ui/FloorTypeUpgrades.h"

#include "core/Economy.h"

namespace Keldrin {

void FloorTypeUpgrades::Construct(Economy& economy) {
    _economy = &economy;
}

} // namespace Keldrin
