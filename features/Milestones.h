#pragma once
// The milestones of each location: stretches of floors with a reward at their end.

#include <array>
#include <string>
#include <vector>

namespace Keldrin {

struct Milestones {
    struct Milestone {
        int Start;            // First floor of the stretch
        int End;              // The floor that finishes it
        int Id;
        int Reward;           // Gems
        std::string Name;     // Written by Localization at start
    };

    static inline Milestone Clouds{0, 300, 1, 10, "Clouds"};
    static inline Milestone Space{300, 600, 2, 10, "Space"};
    static inline Milestone Moon{600, 1000, 3, 10, "Moon"};
    static inline Milestone MoonAtmosphere{0, 300, 4, 10, "MoonAtmosphere"};
    static inline Milestone MoonOrbit{300, 600, 5, 10, "MoonOrbit"};
    static inline Milestone Mars{600, 1000, 6, 10, "Mars"};

    // One list per location (0 the Earth, 1 the Moon), in climbing order.
    static inline const std::array<std::vector<Milestone*>, 2> Items{
        std::vector<Milestone*>{&Clouds, &Space, &Moon}, std::vector<Milestone*>{&MoonAtmosphere, &MoonOrbit, &Mars}};
};

} // namespace Keldrin
