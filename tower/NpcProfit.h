#pragma once
// The resource a falling character carries: which floor type's resource and how much.

#include <cstdint>

namespace Keldrin {

struct NpcProfit {
    int32_t Index = 0;   // Resource (floor-type) index; negative on bonus and odd floors
    double Count = 0.0;  // Amount; nothing flies when it is not above 0
};

} // namespace Keldrin
