#pragma once
// The gem shop screen.

#include "engine/Container.h"

#include <cstdint>

namespace Keldrin {

class ShopSystem;

class Shop : public Engine::Injectable<Shop> {
public:
    // The part of the shop it opens at; reported to analytics.
    enum class ScrollToPlace : int32_t { Gems = 0, Coins = 1, Main = 2 };

    void Construct(ShopSystem& shopSystem);

private:
    ShopSystem* _shopSystem = nullptr;
};

} // namespace Keldrin
