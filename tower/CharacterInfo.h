#pragma once
// One character of the game, a row of the characters table; characters are matched by Name.

#include <cstdint>
#include <string>

namespace Keldrin {

// Kind of a character's effect.
enum class CharacterBoost : int32_t { GlobalSpeedBoost = 0, SpeedBoost = 1, MoneyBoost = 2, HardCurrency = 3, SoftCurrency = 4 };

inline constexpr const char* CharacterBoostNames[] = {"GlobalSpeedBoost", "SpeedBoost", "MoneyBoost", "HardCurrency", "SoftCurrency"};

struct CharacterInfo {
    std::string Name;              // Key of the characters table
    int32_t Floor = -1;            // Floor-type index, -1 for any type
    CharacterBoost Bonus = CharacterBoost::GlobalSpeedBoost;
    int32_t Rank = 0;              // Index into the rank sprites
    std::string DisplayedName;     // Localised name, empty when the language has none
    std::string Description;       // Localised description
    std::string Mesh;              // Model name
};

} // namespace Keldrin
