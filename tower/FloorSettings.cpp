/*
 * Builds a floor recipe and renders it as one line of text in two ways: ToString returns a fresh
 * string, WriteText refills the caller's. The two spell out the same labels separately, so a
 * change to one has to be made in the other.
 */
#include "tower/FloorSettings.h"

#include <charconv>

namespace Keldrin {
namespace {

const char* Flag(bool value) { return value ? "True" : "False"; }

} // namespace

FloorSettings::FloorSettings(std::string layoutName, std::string paletteName, int32_t deg, bool flipX, bool flipZ,
    int32_t deltaX, int32_t deltaZ, bool isRandDelta)
    : LayoutName(std::move(layoutName)), PaletteName(std::move(paletteName)), Deg(deg), FlipX(flipX), FlipZ(flipZ),
      DeltaX(deltaX), DeltaZ(deltaZ), IsRandDelta(isRandDelta) {}

std::string FloorSettings::ToString() const {
    return "Floor: layout name: " + LayoutName + ", palette name: " + PaletteName + ", rotation: " +
        std::to_string(Deg) + ", flip by x: " + Flag(FlipX) + ", flip by z: " + Flag(FlipZ) +
        ", delta for delta: " + std::to_string(DeltaX) + ":" + std::to_string(DeltaZ);
}

void FloorSettings::WriteText(std::string& out) const {
    auto number = [&out](int32_t value) {
        // Twelve characters hold the longest value: -2147483648 takes 11, so to_chars cannot run
        // out of room and its error code needs no check.
        char digits[12];
        auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        out.append(digits, end);
    };
    out.assign("Floor: layout name: ");
    out.append(LayoutName).append(", palette name: ").append(PaletteName).append(", rotation: ");
    number(Deg);
    out.append(", flip by x: ").append(Flag(FlipX)).append(", flip by z: ").append(Flag(FlipZ));
    out.append(", delta for delta: ");
    number(DeltaX);
    out.append(":");
    number(DeltaZ);
}

} // namespace Keldrin
