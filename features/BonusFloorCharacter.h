#pragma once
// A character that has its own bonus floor.

#include "features/BonusLayout.h"
#include "tower/CharacterInfo.h"

namespace Keldrin {

struct BonusFloorCharacter {
    const CharacterInfo* Info = nullptr;  // Owned by the resources component
    BonusLayout Layout;

    BonusFloorCharacter(const CharacterInfo* info, BonusLayout layout) : Info(info), Layout(std::move(layout)) {}
};

} // namespace Keldrin
