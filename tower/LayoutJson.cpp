/*
 * Converts a floor to and from JSON, with one table of key names and member pointers driving the
 * reader, the writer and the text formatter, so the three agree on the lists. Read starts from a
 * default Floor and overwrites what the JSON supplies. Write builds the whole JSON value, and
 * Format lays that value out as text by hand.
 */
#include "tower/LayoutJson.h"

#include "tower/JsonField.h"

#include <array>
#include <utility>

namespace Keldrin {
namespace {

using Engine::Json;

// The lists in the record's order.
std::array<std::pair<const char*, std::vector<BlockType> Layout::*>, 8> Lists() {
    // Member pointers let one loop serve any Floor. A list added to Layout needs an entry here
    // too, or it is neither read nor written.
    return {{
        {"Stairs", &Layout::Stairs}, {"Furniture", &Layout::Furniture}, {"InnerWalls", &Layout::InnerWalls},
        {"Floor", &Layout::Floor}, {"Doors", &Layout::Doors}, {"OuterWalls", &Layout::OuterWalls},
        {"Ceiling", &Layout::Ceiling}, {"Bonus", &Layout::Bonus},
    }};
}

void ReadBlock(const Json& json, BlockType& b, const JsonField& at) {
    ReadInt(json, "Id", b.Id, at);
    ReadInt(json, "X", b.X, at);
    ReadInt(json, "Y", b.Y, at);
    ReadInt(json, "Z", b.Z, at);
    ReadInt(json, "D", b.D, at);
    ReadInt(json, "Xs", b.Xs, at);
    ReadInt(json, "Zs", b.Zs, at);
    ReadInt(json, "Ys", b.Ys, at);
    std::optional<std::string> item;
    ReadString(json, "I", item, at);
    if (item) {
        b.I = Name::Intern(*item);
    }
}

Json WriteBlock(const BlockType& b) {
    Json j = Json::object();
    // These four are written even when zero, so an entry states its id and position in full.
    j["Id"] = b.Id;
    j["X"] = b.X;
    j["Y"] = b.Y;
    j["Z"] = b.Z;
    // Zero values are left out to keep the sources short; the reader takes absent as 0.
    if (b.D) j["D"] = b.D;
    if (b.Xs) j["Xs"] = b.Xs;
    if (b.Zs) j["Zs"] = b.Zs;
    if (b.Ys) j["Ys"] = b.Ys;
    if (b.I) j["I"] = b.I.Str();
    return j;
}

} // namespace

Floor LayoutJson::Read(const Json& json, std::string_view source) {
    JsonField at(source);
    Floor floor;
    ReadArray(json, "Walls", floor.Walls, at, [](const Json& v, int32_t& w, const JsonField& f) { w = ParseInt(v, f); });
    if (const Json* layout = FindKey(json, "Layout", at)) {
        JsonField la = at / "Layout";
        for (const auto& [key, list] : Lists()) {
            // A list missing from the JSON stays empty, and an error inside one is reported with a
            // path such as Layout.Doors[2].X.
            ReadArray(*layout, key, floor.Layout.*list, la, ReadBlock);
        }
    }
    if (const Json* size = FindKey(json, "Size", at)) {
        JsonField sa = at / "Size";
        ReadInt(*size, "x", floor.Size.x, sa);
        ReadInt(*size, "y", floor.Size.y, sa);
        ReadInt(*size, "z", floor.Size.z, sa);
    }
    return floor;
}

Json LayoutJson::Write(const Floor& floor) {
    Json j = Json::object();
    j["Walls"] = floor.Walls;
    Json layout = Json::object();
    for (const auto& [key, list] : Lists()) {
        Json entries = Json::array();
        for (const BlockType& b : floor.Layout.*list) {
            entries.push_back(WriteBlock(b));
        }
        layout[key] = std::move(entries);
    }
    j["Layout"] = std::move(layout);
    j["Size"] = Json{{"x", floor.Size.x}, {"y", floor.Size.y}, {"z", floor.Size.z}};
    return j;
}

std::string LayoutJson::Format(const Floor& floor) {
    Json j = Write(floor);
    // Put together by hand because dump() gives either a single line for everything or, with an
    // indent, a line for each field of a block.
    std::string out = "{\n  \"Walls\": " + j["Walls"].dump() + ",\n  \"Layout\": {\n";
    bool firstList = true;
    for (const auto& [key, list] : Lists()) {
        // The comma goes before each list but the first, so none trails after the last.
        out += firstList ? "" : ",\n";
        firstList = false;
        const Json& entries = j["Layout"][key];
        out += std::string("    \"") + key + "\": [";
        for (size_t i = 0; i < entries.size(); ++i) {
            out += (i ? ",\n      " : "\n      ") + entries[i].dump();
        }
        // An empty list closes on its own line, as in "Doors": [], while a filled one closes on a
        // new line.
        out += entries.empty() ? "]" : "\n    ]";
    }
    out += "\n  },\n  \"Size\": " + j["Size"].dump() + "\n}\n";
    return out;
}

} // namespace Keldrin
