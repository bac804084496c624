/*
 * Checks how MapGenerator turns a floor layout's bytes into a Floor. A layout is three size bytes,
 * eight block lists and a list of wall ids; each list opens with a two-byte count, low byte first.
 * The helpers assemble such bytes, so the tests can feed one list to LoadBlockTypes or a whole
 * layout to ConvertFromBytes. The last tests load a layout by name from a temporary resource
 * folder. Cut or missing data must raise a ResourceError that names the layout.
 */
#include "tower/MapGenerator.h"

#include "engine/Resources.h"

#include "support/TempResources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

using Keldrin::BlockType;
using Keldrin::Floor;
using Keldrin::MapGenerator;

namespace {

using Bytes = std::vector<uint8_t>;

// A layout of the given size whose eight lists are empty but the one at filePosition.
Bytes LayoutWithList(int filePosition, const Bytes& list, const Bytes& walls = {0, 0}) {
    Bytes b = {10, 6, 12};
    for (int i = 0; i < 8; ++i) {
        if (i == filePosition) {
            b.insert(b.end(), list.begin(), list.end());
        } else {
            // A zero count is a whole empty list with no entries after it; leaving it out would
            // shift the lists that follow.
            b.insert(b.end(), {0, 0});
        }
    }
    b.insert(b.end(), walls.begin(), walls.end());
    return b;
}

std::vector<BlockType> ReadList(const Bytes& list) {
    Keldrin::LayoutReader reader(list, "test");
    return MapGenerator::LoadBlockTypes(reader);
}

struct FlagsCase {
    // Bits 0 to 2 hold the three signs, bits 3 to 5 the turn in steps of 45 degrees, and bit 6
    // announces an item name. So 0x2B is 101 011 in binary: 5 * 45 = 225, with the x and y signs
    // set and z clear.
    uint8_t flags;
    int d, xs, ys, zs;
};

class FlagsTest : public ::testing::TestWithParam<FlagsCase> {};

TEST_P(FlagsTest, DecodesRotationAndSigns) {
    const FlagsCase& c = GetParam();
    auto list = ReadList({1, 0, 7, 3, 0, 5, c.flags});
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].Id, 7);
    EXPECT_EQ(list[0].X, 3);
    EXPECT_EQ(list[0].Y, 0);
    EXPECT_EQ(list[0].Z, 5);
    EXPECT_EQ(list[0].D, c.d);
    EXPECT_EQ(list[0].Xs, c.xs);
    EXPECT_EQ(list[0].Ys, c.ys);
    EXPECT_EQ(list[0].Zs, c.zs);
    EXPECT_TRUE(list[0].I.IsNone());
}

INSTANTIATE_TEST_SUITE_P(Flags, FlagsTest, ::testing::Values(
    FlagsCase{0x00, 0, 0, 0, 0},
    FlagsCase{0x2B, 225, -1, -1, 0},
    FlagsCase{0x04, 0, 0, 0, -1},
    FlagsCase{0x38, 315, 0, 0, 0},
    FlagsCase{0x10, 90, 0, 0, 0},
    FlagsCase{0x87, 0, -1, -1, -1}));  // The unused top bit is ignored

TEST(MapGenerator, ReadsItemNameAfterItemFlag) {
    auto list = ReadList({1, 0, 2, 4, 1, 6, 0x40, 3, 'a', 'b', 'c'});
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].I, "abc");
    EXPECT_EQ(list[0].D, 0);
    EXPECT_EQ(list[0].Xs, 0);
    EXPECT_EQ(list[0].Ys, 0);
    EXPECT_EQ(list[0].Zs, 0);
    EXPECT_EQ(list[0].Y, 1);
}

TEST(MapGenerator, ReadsLongItemNameWithTwoByteLength) {
    std::string name(200, 'q');
    // The name length is stored seven bits to a byte, low bits first, with the top bit meaning
    // that another byte follows: 0xC8 gives 72 and 0x01 adds 128, together 200.
    Bytes list = {1, 0, 0, 0, 0, 0, 0x40, 0xC8, 0x01};
    list.resize(list.size() + name.size(), 'q');
    auto read = ReadList(list);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].I.Str(), name);
}

TEST(MapGenerator, ReadsSignedHeight) {
    // Height is read as a signed byte, so 0xFF is -1 and 0x80 is -128, the lowest value it can
    // hold.
    auto list = ReadList({2, 0, 0, 0, 0xFF, 0, 0, 0, 0, 0x80, 0, 0});
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].Y, -1);
    EXPECT_EQ(list[1].Y, -128);
}

TEST(MapGenerator, FileListOrderDiffersFromRecordOrder) {
    // Each of the eight file positions holds one block whose id names the position.
    const std::vector<BlockType> Keldrin::Layout::*inFileOrder[] = {
        &Keldrin::Layout::Ceiling, &Keldrin::Layout::Floor, &Keldrin::Layout::Stairs, &Keldrin::Layout::OuterWalls,
        &Keldrin::Layout::InnerWalls, &Keldrin::Layout::Doors, &Keldrin::Layout::Furniture, &Keldrin::Layout::Bonus};
    Bytes b = {10, 6, 12};
    for (uint8_t i = 0; i < 8; ++i) {
        b.insert(b.end(), {1, 0, i, 0, 0, 0, 0});
    }
    // The id 250 shows that wall ids are unsigned bytes; read as signed it would be -6.
    b.insert(b.end(), {2, 0, 3, 250});
    Floor floor = MapGenerator::ConvertFromBytes(b, "test");
    for (int i = 0; i < 8; ++i) {
        // The index binds tighter than .*, so this picks the member pointer first and then the
        // list it points to.
        const auto& list = floor.Layout.*inFileOrder[i];
        ASSERT_EQ(list.size(), 1u) << "file list " << i;
        EXPECT_EQ(list[0].Id, i);
    }
    EXPECT_EQ(floor.Size, glm::ivec3(10, 6, 12));
    EXPECT_EQ(floor.Walls, (std::vector<int32_t>{3, 250}));
}

TEST(MapGenerator, EmptyListIsFollowedByNextCount) {
    Floor floor = MapGenerator::ConvertFromBytes(LayoutWithList(1, {1, 0, 9, 1, 0, 1, 0}), "test");
    EXPECT_TRUE(floor.Layout.Ceiling.empty());
    ASSERT_EQ(floor.Layout.Floor.size(), 1u);
    EXPECT_EQ(floor.Layout.Floor[0].Id, 9);
    EXPECT_TRUE(floor.Layout.Stairs.empty());
    EXPECT_TRUE(floor.Layout.Bonus.empty());
}

TEST(MapGenerator, NoWallsGivesEmptyWalls) {
    Floor floor = MapGenerator::ConvertFromBytes(LayoutWithList(0, {0, 0}), "test");
    EXPECT_TRUE(floor.Walls.empty());
}

TEST(MapGenerator, BytesAfterWallsAreNotRead) {
    Bytes b = LayoutWithList(0, {0, 0}, {1, 0, 5, 0xDE, 0xAD});
    Floor floor = MapGenerator::ConvertFromBytes(b, "test");
    EXPECT_EQ(floor.Walls, (std::vector<int32_t>{5}));
}

TEST(MapGenerator, SizesAreUnsigned) {
    Bytes b = LayoutWithList(0, {0, 0});
    b[0] = 200;
    b[1] = 255;
    Floor floor = MapGenerator::ConvertFromBytes(b, "test");
    EXPECT_EQ(floor.Size, glm::ivec3(200, 255, 12));
}

TEST(MapGenerator, LayoutThatEndsEarlyThrowsNamingIt) {
    Bytes whole = LayoutWithList(2, {1, 0, 1, 2, 3, 4, 0x40, 2, 'h', 'i'}, {1, 0, 7});
    // Every cut short of the whole layout, inside a size, a count, an entry, a name or the walls.
    for (size_t cut = 0; cut < whole.size(); ++cut) {
        // The whole layout has 30 bytes, so the cuts run from 0 to 29; at 29 the wall count
        // promises an id that is no longer there. The full length is left out because it must
        // load, which the last check confirms.
        Bytes part(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut));
        try {
            MapGenerator::ConvertFromBytes(part, "Floors/Layouts/Binary/short");
            FAIL() << "no error for " << cut << " bytes";
        } catch (const Engine::ResourceError& e) {
            EXPECT_NE(std::string(e.what()).find("Floors/Layouts/Binary/short"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("ends early"), std::string::npos) << e.what();
        }
    }
    EXPECT_NO_THROW(MapGenerator::ConvertFromBytes(whole, "whole"));
}

class MapGeneratorResourceTest : public ::testing::Test {
protected:
    TestSupport::TempResources _resources{"Floors/Layouts/Binary"};
    // Initialised from _resources, so it has to be declared after it.
    const std::filesystem::path _dir = _resources.Path();
};

TEST_F(MapGeneratorResourceTest, ReadsLayoutByName) {
    Bytes b = LayoutWithList(1, {1, 0, 4, 2, 0, 3, 0x08});
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before it is read.
    std::ofstream(_dir / "Floors/Layouts/Binary/room.bytes", std::ios::binary)
        .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    // The std::string argument selects the overload that takes a layout name. Flags 0x08 hold one
    // turn step, hence 45 degrees.
    Floor floor = MapGenerator::ConvertFromBytes(std::string("room"));
    ASSERT_EQ(floor.Layout.Floor.size(), 1u);
    EXPECT_EQ(floor.Layout.Floor[0].D, 45);
}

TEST_F(MapGeneratorResourceTest, MissingLayoutThrowsNamingIt) {
    try {
        MapGenerator::ConvertFromBytes(std::string("nowhere"));
        FAIL();
    } catch (const Engine::ResourceError& e) {
        EXPECT_NE(std::string(e.what()).find("Floors/Layouts/Binary/nowhere"), std::string::npos);
    }
}

} // namespace
