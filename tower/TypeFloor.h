#pragma once
// One floor type of a location: its tier and pump level, whether it is open, and what it pays.

#include "core/ManagedInt.h"

#include <cstdint>

namespace Keldrin {

class TypeFloor {
public:
    static constexpr int32_t BonusFloor = -1;   // Index of the bonus-floor pseudo type
    static constexpr int32_t OddFloor = -2;     // Index of the odd-floor pseudo type

    // A pseudo type: tier 0, pump level 1, the given flags, nothing computed.
    TypeFloor(int32_t index, bool canBuild, bool canUpgrade, bool isOpen);

    int32_t Index = 0;             // 0-7, or a pseudo type's negative index
    ManagedInt Tier;               // Tier, from 0
    ManagedInt PumpLevel = 1;      // Level within the tier, 0-9
    int32_t Max = 10;              // Pump levels per tier
    double Profit = 0.0;           // Resource amount one floor yields
    bool CanBuild = false;         // Every consumed resource is available
    bool CanUpgrade = false;       // The next upgrade is affordable
    double Price = 0.0;            // Coin price of the next upgrade or of unlocking
    bool IsOpen = false;           // Unlocked
    double MoneyPerBlock = 0.0;    // Coins per block before the multiplier

    int32_t Level() const { return Tier * 10 + PumpLevel; }
    double MoneyPerFloor() const { return MoneyPerBlock * 1200.0; }
    static int32_t GetTierByLevel(int32_t level) { return level / 10; }
};

} // namespace Keldrin
