#pragma once
// Atlas cells of the block texture, whose cells are 1/32 of the atlas in each direction.

#include <cstdint>

namespace Keldrin {

// Column and row of one atlas cell.
struct TextureCoordinates {
    int32_t U = 0;
    int32_t V = 0;

    friend bool operator==(const TextureCoordinates&, const TextureCoordinates&) = default;
};

// The cells of a cube's top face and of its side faces.
struct TextureParam {
    TextureCoordinates Top;
    TextureCoordinates Side;

    TextureParam() = default;
    explicit TextureParam(TextureCoordinates both) : Top(both), Side(both) {}

    friend bool operator==(const TextureParam&, const TextureParam&) = default;
};

// One atlas cell in texture coordinates.
inline constexpr float AtlasCell = 0.03125f;

} // namespace Keldrin
