#pragma once
// The layout and palette of the next floor to build.

#include <string>
#include <utility>

namespace Keldrin {

struct NextLevelSettings {
    std::string Layout;
    std::string Palette;

    NextLevelSettings(std::string layout, std::string palette) : Layout(std::move(layout)), Palette(std::move(palette)) {}
};

} // namespace Keldrin
