#pragma once
// A currency or amount held as a double (coins, multipliers, resources).

namespace Keldrin {

struct ManagedDouble {
    double Value = 0.0;

    constexpr ManagedDouble() = default;
    constexpr ManagedDouble(double value) : Value(value) {}
    constexpr operator double() const { return Value; }

    friend constexpr double operator+(ManagedDouble a, double b) { return a.Value + b; }
    friend constexpr double operator-(ManagedDouble a, double b) { return a.Value - b; }
    friend constexpr double operator*(ManagedDouble a, double b) { return a.Value * b; }
};

} // namespace Keldrin
