#pragma once
// One odd floor the game can offer: its kind, its layout and how the offer shows it.

#include "features/NextFloorType.h"

#include <string>

namespace Keldrin {

struct OddFloor {
    NextFloorType Floor = NextFloorType::Random;
    std::string Layout;
    std::string TranslationKey;
    std::string IconSprite;   // Sprite resource path
    std::string ImageSprite;  // Sprite resource path
};

} // namespace Keldrin
