#pragma once
// One character of the game, a row of the characters table; characters are matched by Name.

#include <cstdint>
#include <string>

namespace Keldrin {

struct CharacterInfo {
    std::string Name;              // Key of the characters table
    int32_t Floor = -1;            // Floor-type index, -1 for any type
    int32_t Rank = 0;              // Index into the rank sprites
    std::string DisplayedName;     // Localised name, empty when the language has none
    std::string Description;       // Localised description
    std::string Mesh;              // Model name
};

} // namespace Keldrin
