#pragma once
// One odd floor the game can offer: its kind, its layout and how the offer shows it.

#include "engine/ui/Sprite.h"
#include "features/NextFloorType.h"

#include <memory>
#include <string>

namespace Keldrin {

struct OddFloor {
    NextFloorType Floor = NextFloorType::Random;
    std::string Layout;
    std::string TranslationKey;
    std::shared_ptr<const Engine::UI::Sprite> IconSprite;
    std::shared_ptr<const Engine::UI::Sprite> ImageSprite;
};

} // namespace Keldrin
