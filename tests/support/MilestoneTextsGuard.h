#pragma once
// The milestone and landmark tables are shared statics that the game's localisation writes into:
// keeps their names and descriptions and puts them back, so one test's language stays its own.

#include "features/Landmark.h"
#include "features/Milestones.h"

#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace TestSupport {

class MilestoneTextsGuard {
public:
    MilestoneTextsGuard() {
        for (const auto& location : Keldrin::Milestones::Items) {
            for (const auto* milestone : location) {
                _milestones.push_back(milestone->Name);
            }
        }
        for (const auto& location : Keldrin::Landmark::All) {
            for (const auto& landmark : location) {
                _landmarks.emplace_back(landmark.Name, landmark.Description);
            }
        }
    }
    ~MilestoneTextsGuard() {
        size_t i = 0;
        for (const auto& location : Keldrin::Milestones::Items) {
            for (auto* milestone : location) {
                milestone->Name = _milestones[i++];
            }
        }
        i = 0;
        for (auto& location : Keldrin::Landmark::All) {
            for (auto& landmark : location) {
                std::tie(landmark.Name, landmark.Description) = _landmarks[i++];
            }
        }
    }
    MilestoneTextsGuard(const MilestoneTextsGuard&) = delete;
    MilestoneTextsGuard& operator=(const MilestoneTextsGuard&) = delete;

private:
    std::vector<std::string> _milestones;
    std::vector<std::pair<std::string, std::string>> _landmarks;
};

} // namespace TestSupport
