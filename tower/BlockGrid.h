#pragma once
// The block grid of the visible top of the tower, [x, row, z], and the bit grid of the cells under
// the current floor's ceiling, [row, z] with bit x. Both are allocated once.

#include "tower/BlockInfo.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Keldrin {

// Bit x of [row][z] is set when cell (x, row, z) lies under the current floor's ceiling.
using InnerGrid = std::array<std::array<int32_t, 30>, 50>;

class BlockGrid {
public:
    static constexpr int Width = 30;   // x
    static constexpr int Height = 50;  // rows
    static constexpr int Depth = 30;   // z

    BlockGrid() : _cells(static_cast<size_t>(Width * Height * Depth)) {}

    static bool Contains(int x, int row, int z) {
        return x >= 0 && x < Width && row >= 0 && row < Height && z >= 0 && z < Depth;
    }
    BlockInfo& At(int x, int row, int z) { return _cells[Index(x, row, z)]; }
    const BlockInfo& At(int x, int row, int z) const { return _cells[Index(x, row, z)]; }
    BlockInfo& operator()(int x, int row, int z) { return At(x, row, z); }
    const BlockInfo& operator()(int x, int row, int z) const { return At(x, row, z); }

    // The kinds of the row just under row 0: the top row of the floor baked last. Only the
    // shading of row 0 reads it, so that a floor's seam looks the same before and after its bake.
    const MeshBlock* Below(int x, int z) const { return _below[static_cast<size_t>(x * Depth + z)]; }
    void KeepBelow(int row) {
        for (int x = 0; x < Width; ++x) {
            for (int z = 0; z < Depth; ++z) {
                _below[static_cast<size_t>(x * Depth + z)] = row >= 0 && row < Height ? At(x, row, z).Block : nullptr;
            }
        }
    }

private:
    static size_t Index(int x, int row, int z) { return static_cast<size_t>((x * Height + row) * Depth + z); }

    std::vector<BlockInfo> _cells;
    std::array<const MeshBlock*, static_cast<size_t>(Width * Depth)> _below{};
};

} // namespace Keldrin
