#pragma once
// A character the player owns, with its level.

#include "core/ManagedInt.h"
#include "tower/CharacterInfo.h"

#include <memory>

namespace Keldrin {

class Character {
public:
    ManagedInt Level;                            // 1 when first owned
    std::shared_ptr<const CharacterInfo> Info;   // The character's table row
};

} // namespace Keldrin
