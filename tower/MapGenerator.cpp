/*
 * Decodes a binary floor layout from memory: the size, eight block lists, then the wall indices. A
 * LayoutReader keeps one position that each read moves forward, so fields must be read in exactly
 * the order they are stored. Reads check what is left first, and a file that ends early throws an
 * error with the resource and the byte reached.
 */
#include "tower/MapGenerator.h"

#include "engine/Resources.h"

namespace Keldrin {

void LayoutReader::EndsEarly(const char* what) const {
    throw Engine::ResourceError("Layout \"" + std::string(_resource) + "\" ends early at byte " +
                                std::to_string(_position) + " (reading " + what + ")");
}

void LayoutReader::Require(size_t bytes, const char* what) const {
    // The position never passes the end, so this subtraction cannot wrap, whereas adding bytes to
    // the position could overflow.
    if (_bytes.size() - _position < bytes) {
        EndsEarly(what);
    }
}

uint8_t LayoutReader::ReadByte(const char* what) {
    if (_position >= _bytes.size()) {
        EndsEarly(what);
    }
    return _bytes[_position++];
}

uint16_t LayoutReader::ReadUInt16(const char* what) {
    if (_bytes.size() - _position < 2) {
        EndsEarly(what);
    }
    // Low byte first: 0x2C, 0x01 gives 300.
    uint16_t value = static_cast<uint16_t>(_bytes[_position] | (_bytes[_position + 1] << 8));
    _position += 2;
    return value;
}

std::string LayoutReader::ReadString(const char* what) {
    // Length as a variable-length unsigned integer, seven bits per byte, lowest group first.
    uint32_t length = 0;
    for (int shift = 0;; shift += 7) {
        // Five bytes, with shifts 0 to 28, cover 32 bits. A sixth would shift by 35, which is
        // undefined for a 32-bit value.
        if (shift > 28) {
            throw Engine::ResourceError("Layout \"" + std::string(_resource) + "\" has a bad string length at byte " +
                                        std::to_string(_position) + " (reading " + what + ")");
        }
        uint8_t b = ReadByte(what);
        // For 0xAC, 0x02 the groups are 44 and 2 << 7 = 256, so the length is 300.
        length |= static_cast<uint32_t>(b & 0x7F) << shift;
        if ((b & 0x80) == 0) {
            break;
        }
    }
    // Checked before the string is made, so a damaged length neither reads past the end nor
    // allocates.
    if (_bytes.size() - _position < length) {
        EndsEarly(what);
    }
    std::string text(reinterpret_cast<const char*>(_bytes.data() + _position), length);
    _position += length;
    return text;
}

Floor MapGenerator::ConvertFromBytes(const std::string& name) {
    std::string resource = LayoutsPath + name;
    std::vector<uint8_t> bytes = Engine::Resources::LoadBytes(resource);
    // The reader holds only views of bytes and resource, and both outlive this call.
    return ConvertFromBytes(bytes, resource);
}

Floor MapGenerator::ConvertFromBytes(std::span<const uint8_t> bytes, std::string_view resource) {
    LayoutReader reader(bytes, resource);
    Floor floor;
    floor.Size.x = reader.ReadByte("size x");
    floor.Size.y = reader.ReadByte("size y");
    floor.Size.z = reader.ReadByte("size z");
    // The file's list order differs from the record's.
    Layout& layout = floor.Layout;
    layout.Ceiling = LoadBlockTypes(reader);
    layout.Floor = LoadBlockTypes(reader);
    layout.Stairs = LoadBlockTypes(reader);
    layout.OuterWalls = LoadBlockTypes(reader);
    layout.InnerWalls = LoadBlockTypes(reader);
    layout.Doors = LoadBlockTypes(reader);
    layout.Furniture = LoadBlockTypes(reader);
    layout.Bonus = LoadBlockTypes(reader);
    uint16_t walls = reader.ReadUInt16("wall count");
    floor.Walls.reserve(walls);
    for (uint16_t i = 0; i < walls; ++i) {
        floor.Walls.push_back(reader.ReadByte("wall index"));
    }
    return floor;
}

std::vector<BlockType> MapGenerator::LoadBlockTypes(LayoutReader& reader) {
    uint16_t count = reader.ReadUInt16("block count");
    // Five bytes per block at least: a damaged count fails before the list is made.
    reader.Require(size_t{count} * 5, "blocks");
    std::vector<BlockType> list(count);
    for (BlockType& block : list) {
        block.Id = reader.ReadByte("block id");
        block.X = reader.ReadByte("block x");
        // Signed, unlike x and z: byte 255 is layer -1.
        block.Y = reader.ReadSByte("block y");
        block.Z = reader.ReadByte("block z");
        uint8_t flags = reader.ReadByte("block flags");
        // The mask keeps the item bit out of the angle. Flags 17 give 17 >> 3 = 2, so D is 90, and
        // the lowest bit makes Xs -1.
        block.D = ((flags >> 3) & _dMask) * 45;
        block.Xs = (flags & _xsMask) ? -1 : 0;
        block.Zs = (flags & _zsMask) ? -1 : 0;
        block.Ys = (flags & _ysMask) ? -1 : 0;
        // The name is stored only when this bit is set. Reading one without it would consume the
        // next block's bytes and misplace everything after.
        if (flags & _itemMask) {
            block.I = Name::Intern(reader.ReadString("item name"));
        }
    }
    return list;
}

} // namespace Keldrin
