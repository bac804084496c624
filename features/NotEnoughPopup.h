#pragma once
// The not-enough-gems notice.

#include "engine/Container.h"

namespace Keldrin {

class ShopSystem;

class NotEnoughPopup : public Engine::Injectable<NotEnoughPopup> {
public:
    void Construct(ShopSystem& shopSystem);

private:
    ShopSystem* _shopSystem = nullptr;
};

} // namespace Keldrin
