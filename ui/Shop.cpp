#include "ui/Shop.h"

#include "features/ShopSystem.h"

namespace Keldrin {

void Shop::Construct(ShopSystem& shopSystem) {
    _shopSystem = &shopSystem;
}

} // namespace Keldrin
