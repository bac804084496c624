#pragma once
// Kinds of the next floor: an ordinary one, a bonus floor, the viewpoint, or one of the odd floors.

#include <cstdint>

namespace Keldrin {

enum class NextFloorType : int32_t {
    Random = 0,
    RandomBonus = 1,
    Viewpoint = 2,
    Cake = 3,
    Mushroom = 4,
    Pigeon = 5,
    Helicopter = 6,
    Nyancat = 7,
    Pizza = 8,
    Imposter = 9,
};

inline constexpr const char* NextFloorTypeNames[] = {
    "Random", "RandomBonus", "Viewpoint", "Cake", "Mushroom", "Pigeon", "Helicopter", "Nyancat", "Pizza", "Imposter"};

} // namespace Keldrin
