#pragma once
// Turns floor recipes into prepared floors. This part holds the reader of the binary floor layouts.

#include "tower/BlockType.h"
#include "tower/Floor.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Keldrin {

// Reads little-endian values from memory; reading past the end throws, naming the resource.
class LayoutReader {
public:
    LayoutReader(std::span<const uint8_t> bytes, std::string_view resource) : _bytes(bytes), _resource(resource) {}

    uint8_t ReadByte(const char* what);
    int8_t ReadSByte(const char* what) { return static_cast<int8_t>(ReadByte(what)); }
    uint16_t ReadUInt16(const char* what);
    std::string ReadString(const char* what);
    size_t Position() const { return _position; }

private:
    [[noreturn]] void EndsEarly(const char* what) const;

    std::span<const uint8_t> _bytes;
    std::string_view _resource;
    size_t _position = 0;
};

class MapGenerator {
public:
    static constexpr const char* LayoutsPath = "Floors/Layouts/Binary/";

    // Flags of the layout format.
    static constexpr uint8_t _xsMask = 1;
    static constexpr uint8_t _ysMask = 2;
    static constexpr uint8_t _zsMask = 4;
    static constexpr uint8_t _dMask = 7;
    static constexpr uint8_t _itemMask = 64;

    // Reads the resource "Floors/Layouts/Binary/" + name.
    static Floor ConvertFromBytes(const std::string& name);
    // Reads a layout from memory; resource names it in errors.
    static Floor ConvertFromBytes(std::span<const uint8_t> bytes, std::string_view resource);
    // Reads one block list from the open reader.
    static std::vector<BlockType> LoadBlockTypes(LayoutReader& reader);
};

} // namespace Keldrin
