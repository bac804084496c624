/*
 * Reads a tab-separated text resource into a K x K grid of 32-bit integers. The text is split into
 * lines and each line into cells, which are trimmed and converted strictly; the first bad one
 * throws a ResourceError naming the resource and the position.
 */
#include "tower/CostAndProfit.h"

#include "engine/Resources.h"

#include <charconv>
#include <vector>

namespace Keldrin {
namespace {

// The parts are views into text, which must outlive them. Empty parts are kept, so n separators
// give n + 1 parts.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (;;) {
        size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

} // namespace

CostAndProfit::Grid CostAndProfit::Parse(std::string_view text, std::string_view resource) {
    auto fail = [&](const std::string& what) -> void {
        throw Engine::ResourceError("Resource \"" + std::string(resource) + "\": " + what);
    };
    std::vector<std::string_view> lines = Split(text, '\n');
    // Lines and cells beyond the first K are ignored, so a final line break does no harm.
    if (lines.size() < K) {
        fail("has " + std::to_string(lines.size()) + " lines, needs 10");
    }
    Grid grid{};
    for (int row = 0; row < K; ++row) {
        std::vector<std::string_view> cells = Split(lines[static_cast<size_t>(row)], '\t');
        if (cells.size() < K) {
            fail("line " + std::to_string(row + 1) + " has " + std::to_string(cells.size()) + " cells, needs 10");
        }
        for (int column = 0; column < K; ++column) {
            std::string_view cell = cells[static_cast<size_t>(column)];
            while (!cell.empty() && IsSpace(cell.front())) cell.remove_prefix(1);
            while (!cell.empty() && IsSpace(cell.back())) cell.remove_suffix(1);
            std::string_view digits = cell;
            // from_chars does not accept a leading plus, so one is removed first.
            if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
            int32_t value = 0;
            auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
            // Rejects an empty cell, an overflow such as 2147483648, leftover characters as in
            // "12a", and a minus after the plus as in "+-5".
            if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() ||
                (digits.size() < cell.size() && !digits.empty() && digits.front() == '-')) {
                fail("line " + std::to_string(row + 1) + ", cell " + std::to_string(column + 1) + " \"" + std::string(cell) +
                     "\" is not a 32-bit integer");
            }
            grid[static_cast<size_t>(row)][static_cast<size_t>(column)] = value;
        }
    }
    return grid;
}

CostAndProfit::Grid CostAndProfit::Load() {
    return Parse(Engine::Resources::LoadText(Resource), Resource);
}

} // namespace Keldrin
