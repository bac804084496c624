#pragma once
// The JSON form of a floor layout, from which the binary layouts are built:
// {"Walls": [..], "Layout": {"Stairs": [{"Id":1,"X":2,"Y":0,"Z":3,"D":90,"Xs":-1,"I":"lamp"}, ..], ..},
//  "Size": {"x": 10, "y": 6, "z": 10}}. Absent keys keep their defaults (0, none, empty).

#include "engine/Resources.h"
#include "tower/Floor.h"

#include <string>
#include <string_view>

namespace Keldrin {

class LayoutJson {
public:
    // Reads a floor; errors name the source and the field.
    static Floor Read(const Engine::Json& json, std::string_view source);
    static Engine::Json Write(const Floor& floor);
    // Text with one block per line, as the layout sources are kept.
    static std::string Format(const Floor& floor);
};

} // namespace Keldrin
