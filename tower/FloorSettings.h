#pragma once
// The recipe of one floor: layout, palette, and how the layout is turned, mirrored and shifted.

#include <cstdint>
#include <string>

namespace Keldrin {

class FloorSettings {
public:
    FloorSettings() = default;
    FloorSettings(std::string layoutName, std::string paletteName, int32_t deg, bool flipX, bool flipZ,
        int32_t deltaX, int32_t deltaZ, bool isRandDelta);

    std::string LayoutName;
    std::string PaletteName;
    int32_t Deg = 0;                // 0, 90, 180 or 270; a negative value is taken plus 360
    bool FlipX = false;             // Mirrors the floor's Z coordinates
    bool FlipZ = false;             // Mirrors the floor's X coordinates
    int32_t DeltaX = 0;             // Shift along X in cells, after centring
    int32_t DeltaZ = 0;             // Shift along Z in cells
    bool IsRandDelta = false;       // Draw the shift when first generated
    bool IsFixedRotation = false;   // Accept the first drawn shift without turning

    std::string ToString() const;   // The text form sent with crash reports
    void WriteText(std::string& out) const; // The same text into a reused string
    friend bool operator==(const FloorSettings&, const FloorSettings&) = default;
};

} // namespace Keldrin
