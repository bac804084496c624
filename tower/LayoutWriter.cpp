/*
 * Packs a floor into bytes: three for the size, eight block lists that each start with a count,
 * then the wall count and one byte per wall. ToBytes drives a Writer that checks a value before
 * appending it to one growing array, and the first value that does not fit throws, so no partial
 * layout is returned. The order and the bits must match what MapGenerator::ConvertFromBytes reads,
 * so the two change together.
 */
#include "tower/LayoutWriter.h"

#include "engine/Resources.h"

#include <array>
#include <utility>

namespace Keldrin {
namespace {

class Writer {
public:
    explicit Writer(std::string_view name) : _name(name) {}

    [[noreturn]] void Fail(const std::string& field, const std::string& what) const {
        throw Engine::ResourceError("Layout \"" + std::string(_name) + "\": " + field + " " + what);
    }

    void Byte(int value, int lo, int hi, const std::string& field) {
        if (value < lo || value > hi) {
            Fail(field, "is " + std::to_string(value) + ", outside " + std::to_string(lo) + ".." + std::to_string(hi));
        }
        // The mask stores a negative as two's complement: -1 becomes 255, which the reader's
        // signed read turns back into -1.
        bytes.push_back(static_cast<uint8_t>(value & 0xFF));
    }

    void UInt16(size_t value, const std::string& field) {
        if (value > 0xFFFF) {
            Fail(field, "has " + std::to_string(value) + " entries, more than 65535");
        }
        // Low byte first: 300 is written as 0x2C, 0x01.
        bytes.push_back(static_cast<uint8_t>(value & 0xFF));
        bytes.push_back(static_cast<uint8_t>((value >> 8) & 0xFF));
    }

    void String(const std::string& text) {
        uint32_t length = static_cast<uint32_t>(text.size());
        // Seven bits per byte, lowest first, with the top bit set while more follow: length 300
        // gives 0xAC, 0x02. The test comes last so that length 0 still writes one byte.
        do {
            uint8_t b = length & 0x7F;
            length >>= 7;
            bytes.push_back(length ? static_cast<uint8_t>(b | 0x80) : b);
        } while (length);
        bytes.insert(bytes.end(), text.begin(), text.end());
    }

    void Sign(int sign, uint8_t mask, uint8_t& flags, const std::string& field) {
        if (sign == -1) {
            flags |= mask;
        } else if (sign != 0) {
            Fail(field, "is " + std::to_string(sign) + ", a layout sign is 0 or -1");
        }
    }

    void List(const std::vector<BlockType>& list, const char* listName) {
        UInt16(list.size(), listName);
        for (size_t i = 0; i < list.size(); ++i) {
            const BlockType& b = list[i];
            std::string at = std::string(listName) + "[" + std::to_string(i) + "].";
            Byte(b.Id, 0, 255, at + "Id");
            Byte(b.X, 0, 255, at + "X");
            Byte(b.Y, -128, 127, at + "Y");
            Byte(b.Z, 0, 255, at + "Z");
            if (b.D < 0 || b.D > 315 || b.D % 45 != 0) {
                Fail(at + "D", "is " + std::to_string(b.D) + ", not a multiple of 45 from 0 to 315");
            }
            // The angle takes bits 3 to 5 as a count of 45-degree steps: 90 gives 2, stored as 16.
            // The largest, 7, gives 56 and stays clear of the item bit, 64.
            uint8_t flags = static_cast<uint8_t>((b.D / 45) << 3);
            Sign(b.Xs, 1, flags, at + "Xs");
            Sign(b.Ys, 2, flags, at + "Ys");
            Sign(b.Zs, 4, flags, at + "Zs");
            if (b.I) {
                flags |= 64;
            }
            // Goes before the name, because the reader learns from bit 64 whether a name follows.
            bytes.push_back(flags);
            if (b.I) {
                String(b.I.Str());
            }
        }
    }

    std::vector<uint8_t> bytes;

private:
    // Only a view: the caller's text must outlive the writer.
    std::string_view _name;
};

} // namespace

std::vector<uint8_t> LayoutWriter::ToBytes(const Floor& floor, std::string_view name) {
    Writer w(name);
    w.Byte(floor.Size.x, 0, 255, "Size.x");
    w.Byte(floor.Size.y, 0, 255, "Size.y");
    w.Byte(floor.Size.z, 0, 255, "Size.z");
    const Layout& l = floor.Layout;
    // The lists carry no tag in the file and are told apart by position alone, so this order is
    // part of the format.
    const std::array<std::pair<const std::vector<BlockType>*, const char*>, 8> lists{{
        {&l.Ceiling, "Ceiling"}, {&l.Floor, "Floor"}, {&l.Stairs, "Stairs"}, {&l.OuterWalls, "OuterWalls"},
        {&l.InnerWalls, "InnerWalls"}, {&l.Doors, "Doors"}, {&l.Furniture, "Furniture"}, {&l.Bonus, "Bonus"},
    }};
    for (const auto& [list, listName] : lists) {
        w.List(*list, listName);
    }
    w.UInt16(floor.Walls.size(), "Walls");
    for (size_t i = 0; i < floor.Walls.size(); ++i) {
        w.Byte(floor.Walls[i], 0, 255, "Walls[" + std::to_string(i) + "]");
    }
    // A member is not moved implicitly on return, so without std::move the array would be copied.
    return std::move(w.bytes);
}

} // namespace Keldrin
