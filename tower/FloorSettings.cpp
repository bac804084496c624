#include "tower/FloorSettings.h"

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

} // namespace Keldrin
