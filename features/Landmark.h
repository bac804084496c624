#pragma once
// The landmarks passed on the way up, by height in floors; only the Earth has any.

#include "features/Milestones.h"

#include <array>
#include <string>
#include <vector>

namespace Keldrin {

struct Landmark {
    int Height;               // Floors
    int Id;
    int Reward;               // Gems
    std::string Name;         // Written by Localization at start
    std::string Description;

    static constexpr int Pisa = 200, BigBen = 201, Pyramid = 202, SpaceNeedle = 203, Eiffel = 204, Empire = 205,
                         WorldTradeCenter = 206, Shanghai = 207, BurjKhalifa = 208;

    // Relative height inside a milestone, in single precision wherever the bar places a landmark.
    float MilestoneHeight(const Milestones::Milestone& m) const {
        return static_cast<float>(Height - m.Start) / static_cast<float>(m.End - m.Start);
    }

    // One list per location (0 the Earth, 1 the Moon), by height.
    static std::array<std::vector<Landmark>, 2> All;
};

inline std::array<std::vector<Landmark>, 2> Landmark::All{
    std::vector<Landmark>{
        {14, 200, 2, "Pisa", ""},
        {24, 201, 2, "BigBen", ""},
        {35, 202, 2, "Pyramid", ""},
        {46, 203, 2, "SpaceNeedle", ""},
        {81, 204, 2, "Eiffel", ""},
        {103, 205, 2, "Empire", ""},
        {135, 206, 2, "WorldTradeCenter", ""},
        {158, 207, 2, "Shanghai", ""},
        {207, 208, 2, "BurjKhalifa", ""},
    },
    std::vector<Landmark>{}};

} // namespace Keldrin
