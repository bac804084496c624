/*
 * Checks the binary layout writer against the reader and against known bytes. Round trips show
 * that the two agree, while the byte checks and the hand-made file fix the format itself, which a
 * mistake shared by both would otherwise slip past. Values that do not fit must raise an error
 * naming the resource and the field.
 */
#include "tower/LayoutWriter.h"

#include "engine/Resources.h"
#include "tower/MapGenerator.h"

#include "support/Fixtures.h"

#include <gtest/gtest.h>

#include <string>

using Keldrin::BlockType;
using Keldrin::Floor;
using Keldrin::LayoutWriter;
using Keldrin::MapGenerator;

namespace {

// Note the order of the last flags: Zs comes before Ys. A null item leaves the block's name at its
// default.
BlockType Block(int id, int x, int y, int z, int d = 0, int xs = 0, int zs = 0, int ys = 0, const char* item = nullptr) {
    BlockType b;
    b.Id = id;
    b.X = x;
    b.Y = y;
    b.Z = z;
    b.D = d;
    b.Xs = xs;
    b.Zs = zs;
    b.Ys = ys;
    if (item) {
        b.I = Keldrin::Name::Intern(item);
    }
    return b;
}

TEST(LayoutWriter, WritesWhatTheReaderReads) {
    Floor floor;
    floor.Size = {12, 6, 9};
    floor.Walls = {2, 3};
    floor.Layout.Ceiling = {Block(1, 0, 5, 0)};
    floor.Layout.Floor = {Block(1, 0, 0, 0), Block(1, 1, 0, 0)};
    floor.Layout.Stairs = {Block(4, 3, -2, 3, 270)};
    floor.Layout.OuterWalls = {Block(2, 0, 1, 0, 0, -1, -1, -1)};
    floor.Layout.Furniture = {Block(5, 4, 1, 4, 135, 0, 0, 0, "lamp_hanging"), Block(6, 5, 1, 5, 0, 0, 0, 0, "")};
    floor.Layout.Bonus = {Block(7, 8, 1, 8, 45)};
    Floor back = MapGenerator::ConvertFromBytes(LayoutWriter::ToBytes(floor, "test"), "test");
    EXPECT_EQ(back, floor);
}

TEST(LayoutWriter, BlockWithoutItemIsFiveBytes) {
    Floor floor;
    floor.Layout.Doors = {Block(1, 2, 3, 4, 225, -1, 0, -1)};
    auto bytes = LayoutWriter::ToBytes(floor, "test");
    // Three size bytes, eight list counts of two bytes, one block of five, and two bytes for the
    // empty walls: 26 in all.
    ASSERT_EQ(bytes.size(), 3u + 8 * 2 + 5 + 2);
    // Doors are the sixth list of the file.
    size_t at = 3 + 5 * 2;
    // The count's low byte comes first. The block follows at + 2 as id, x, y, z and flags, so the
    // flags are at + 6.
    EXPECT_EQ(bytes[at], 1);
    EXPECT_EQ(bytes[at + 2], 1);
    // Turn and signs share this byte. Bit 64 is clear, so no item name follows.
    EXPECT_EQ(bytes[at + 6], 0x2B);
}

struct BadCase {
    const char* what;
    BlockType block;
    const char* message;
};

// Id, X and Z are held to 0..255, while Y is signed and ends at 127. A turn must be a multiple of
// 45 below 360, and a sign is 0 or -1.
TEST(LayoutWriter, RefusesValuesTheFormatCannotHold) {
    const BadCase cases[] = {
        {"id", Block(256, 0, 0, 0), "Stairs[0].Id"},
        {"x", Block(0, -1, 0, 0), "Stairs[0].X"},
        {"y", Block(0, 0, 128, 0), "Stairs[0].Y"},
        {"z", Block(0, 0, 0, 300), "Stairs[0].Z"},
        {"turn", Block(0, 0, 0, 0, 30), "Stairs[0].D"},
        {"full turn", Block(0, 0, 0, 0, 360), "Stairs[0].D"},
        {"sign", Block(0, 0, 0, 0, 0, 1), "Stairs[0].Xs"},
    };
    for (const BadCase& c : cases) {
        Floor floor;
        floor.Layout.Stairs = {c.block};
        try {
            LayoutWriter::ToBytes(floor, "bad");
            // Reached only when nothing was thrown; it records the failure and lets the remaining
            // cases run.
            ADD_FAILURE() << c.what;
        } catch (const Engine::ResourceError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
            EXPECT_NE(std::string(e.what()).find("\"bad\""), std::string::npos) << e.what();
        }
    }
}

// A layout file made by hand, byte by byte: sizes 4 3 2; then per list its count and blocks (id x y z
// flags, an item name after flag 64); then the walls.
TEST(LayoutWriter, CheckedInLayoutReadsToKnownValuesAndWritesBack) {
    const std::vector<uint8_t> file = TestSupport::ReadFixture("tower/fixtures/room.bytes");
    // 3 for the sizes, 16 for the counts, 9 blocks × 5 = 45, the names 3 + 12 with one extra byte
    // each, and 4 for the walls: 85.
    ASSERT_EQ(file.size(), 85u);
    Floor expected;
    expected.Size = {4, 3, 2};
    expected.Layout.Ceiling = {Block(1, 0, 2, 0)};
    expected.Layout.Floor = {Block(1, 0, 0, 0), Block(1, 1, 0, 1, 90)};
    expected.Layout.Stairs = {Block(4, 3, -2, 1, 270)};
    expected.Layout.OuterWalls = {Block(2, 0, 1, 0, 225, -1, 0, -1)};
    expected.Layout.Doors = {Block(3, 2, 1, 0, 0, 0, -1, 0)};
    expected.Layout.Furniture = {Block(5, 1, 1, 1, 45, 0, 0, 0, "npc"), Block(6, 2, 1, 1, 0, 0, 0, 0, "lamp_hanging")};
    expected.Layout.Bonus = {Block(7, 3, 1, 0)};
    expected.Walls = {2, 3};
    EXPECT_EQ(MapGenerator::ConvertFromBytes(file, "room"), expected);
    EXPECT_EQ(LayoutWriter::ToBytes(expected, "room"), file);
}

} // namespace
