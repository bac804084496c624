#include "features/ShopSystem.h"

#include "core/GameController.h"

namespace Keldrin {

void ShopSystem::Initialize() {
    _notEnoughHandle = _game->NotEnoughGems.Add([this](int) { ++_notEnoughGems; });
}

} // namespace Keldrin
