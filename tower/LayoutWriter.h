#pragma once
// Writes a floor layout in its binary form, the one MapGenerator::ConvertFromBytes reads. Used by
// the layout tool; the game only reads layouts.

#include "tower/Floor.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Keldrin {

class LayoutWriter {
public:
    // The bytes of a layout. A value the format cannot hold throws, naming the list, entry and field.
    static std::vector<uint8_t> ToBytes(const Floor& floor, std::string_view name);
};

} // namespace Keldrin
