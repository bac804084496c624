#pragma once
// The layout and palette of a bonus floor: one entry of the "bonus_floors" table, and the bonus
// floor of a character.

#include <string>
#include <vector>

namespace Keldrin {

struct BonusLayout {
    std::string Layout;
    std::string Palette;

    BonusLayout() = default;
    friend bool operator==(const BonusLayout&, const BonusLayout&) = default;
};

// The root of the "bonus_floors" table.
struct BonusLayouts {
    std::vector<BonusLayout> Floors;

    BonusLayouts() = default;
};

} // namespace Keldrin
