#pragma once
// A counter held as a 32-bit integer (floors, gems, tiers, levels); arithmetic wraps like two's complement.

#include <cstdint>

namespace Keldrin {

struct ManagedInt {
    int32_t Value = 0;

    constexpr ManagedInt() = default;
    constexpr ManagedInt(int32_t value) : Value(value) {}
    constexpr operator int32_t() const { return Value; }

    // Wrap-around goes through unsigned arithmetic, never signed overflow.
    friend constexpr int32_t operator+(ManagedInt a, int32_t b) {
        return static_cast<int32_t>(static_cast<uint32_t>(a.Value) + static_cast<uint32_t>(b));
    }
    friend constexpr int32_t operator-(ManagedInt a, int32_t b) {
        return static_cast<int32_t>(static_cast<uint32_t>(a.Value) - static_cast<uint32_t>(b));
    }
};

} // namespace Keldrin
