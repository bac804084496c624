#pragma once
// A character that has its own bonus floor.

#include "features/BonusLayout.h"
#include "tower/CharacterInfo.h"

#include <memory>

namespace Keldrin {

struct BonusFloorCharacter {
    std::shared_ptr<const CharacterInfo> Info;
    BonusLayout Layout;

    BonusFloorCharacter(std::shared_ptr<const CharacterInfo> info, BonusLayout layout)
        : Info(std::move(info)), Layout(std::move(layout)) {}
};

} // namespace Keldrin
