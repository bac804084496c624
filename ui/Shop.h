#pragma once
// The gem shop screen.

#include "engine/Container.h"

namespace Keldrin {

class ShopSystem;

class Shop : public Engine::Injectable<Shop> {
public:
    void Construct(ShopSystem& shopSystem);

private:
    ShopSystem* _shopSystem = nullptr;
};

} // namespace Keldrin
