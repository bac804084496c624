/*
 * A plain value type for colours, with conversions to and from glm vectors and unclamped
 * arithmetic on all four channels.
 */
#pragma once
// RGBA colour with float components; values above 1 are allowed (brighter than white).

#include <glm/vec4.hpp>

namespace Engine {

struct Color {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f) : r(red), g(green), b(blue), a(alpha) {}

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    glm::vec4 ToVec4() const { return {r, g, b, a}; }
    static Color FromVec4(const glm::vec4& v) { return {v.x, v.y, v.z, v.w}; }
    // t is not clamped: from 0.2 to 0.6, t = 0.5 gives 0.4 and t = 1.5 overshoots to 0.8.
    static Color Lerp(const Color& from, const Color& to, float t) {
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                from.a + (to.a - from.a) * t};
    }
    // Compares the floats exactly, so colours that differ only by rounding are unequal.
    friend constexpr bool operator==(const Color&, const Color&) = default;
    // Alpha is scaled as well: White() * 0.5f is half transparent, not just darker.
    friend constexpr Color operator*(const Color& c, float k) { return {c.r * k, c.g * k, c.b * k, c.a * k}; }
};

} // namespace Engine
