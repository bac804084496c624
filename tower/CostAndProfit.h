#pragma once
// The "cost_and_profit" text table: a 10 x 10 grid of integers C[row][column], ten lines of ten
// tab-separated cells. Its meaning belongs to the floor types.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Keldrin {

class CostAndProfit {
public:
    static constexpr int K = 10;
    static constexpr const char* Resource = "cost_and_profit";
    using Grid = std::array<std::array<int32_t, K>, K>;

    // Lines 0-9 and cells 0-9 are used, further ones ignored. Fewer lines or cells, or a cell that
    // is not a decimal 32-bit integer, throws naming the resource, line and cell.
    static Grid Parse(std::string_view text, std::string_view resource);
    static Grid Load();  // Parses the resource "cost_and_profit"
};

} // namespace Keldrin
