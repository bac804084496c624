#include "features/NotEnoughPopup.h"

#include "features/ShopSystem.h"

namespace Keldrin {

void NotEnoughPopup::Construct(ShopSystem& shopSystem) {
    _shopSystem = &shopSystem;
}

} // namespace Keldrin
