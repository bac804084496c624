/*
 * Checks that layouts read from JSON keep defaults for absent keys, name the exact field on a
 * wrong kind, and are written back as the same text. The last test sends the layout sources
 * through the whole chain: JSON to a floor, to binary, back to a floor and to text.
 */
#include "tower/LayoutJson.h"

#include "tower/LayoutWriter.h"
#include "tower/MapGenerator.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

using Keldrin::Floor;
using Keldrin::LayoutJson;

namespace {

TEST(LayoutJson, AbsentKeysKeepDefaults) {
    // The unknown key "Other" is ignored rather than refused.
    Floor floor = LayoutJson::Read(Engine::Json::parse(R"({"Layout":{"Floor":[{"Id":2,"X":1,"Z":3}]},"Other":5})"), "t");
    EXPECT_EQ(floor.Size, glm::ivec3(0, 0, 0));
    EXPECT_TRUE(floor.Walls.empty());
    ASSERT_EQ(floor.Layout.Floor.size(), 1u);
    EXPECT_EQ(floor.Layout.Floor[0].Id, 2);
    EXPECT_EQ(floor.Layout.Floor[0].Y, 0);
    EXPECT_EQ(floor.Layout.Floor[0].D, 0);
    EXPECT_TRUE(floor.Layout.Floor[0].I.IsNone());
}

TEST(LayoutJson, FormatReadsBackTheSameFloor) {
    Floor floor;
    floor.Size = {4, 5, 6};
    floor.Walls = {1};
    Keldrin::BlockType b;
    b.Id = 3;
    b.X = 1;
    b.Y = -1;
    b.D = 90;
    b.Zs = -1;
    b.I = Keldrin::Name::Intern("chair");
    // The same block twice: the list must keep duplicates.
    floor.Layout.Furniture = {b, b};
    std::string text = LayoutJson::Format(floor);
    EXPECT_EQ(LayoutJson::Read(Engine::Json::parse(text), "t"), floor);
    EXPECT_EQ(LayoutJson::Format(LayoutJson::Read(Engine::Json::parse(text), "t")), text);
}

TEST(LayoutJson, WrongKindNamesTheField) {
    try {
        // The first door lacks its coordinates and is accepted; the error must point to index 1.
        LayoutJson::Read(Engine::Json::parse(R"({"Layout":{"Doors":[{"Id":1},{"X":"left"}]}})"), "Floors/Layouts/room");
        FAIL();
    } catch (const Engine::ResourceError& e) {
        EXPECT_STREQ(e.what(), "Resource \"Floors/Layouts/room\", field \"Layout.Doors[1].X\": must be an integer");
    }
}

} // namespace

namespace {

// Every shipped layout source survives JSON -> binary -> JSON unchanged, text included.
TEST(LayoutJson, ShippedSourcesRoundTripThroughTheBinaryForm) {
    const char* source = std::getenv("KELDRIN_SOURCE_DIR");
    // The test needs this variable and fails without it instead of being skipped.
    ASSERT_NE(source, nullptr);
    std::filesystem::path dir = std::filesystem::path(source) / "Resources/Floors/Layouts/Json";
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().extension() != ".json") {
            continue;
        }
        SCOPED_TRACE(entry.path().string());
        // Binary mode keeps line ends as they are on disk, since the text is compared exactly.
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        Floor floor = LayoutJson::Read(Engine::Json::parse(text.str()), entry.path().string());
        auto bytes = Keldrin::LayoutWriter::ToBytes(floor, entry.path().string());
        Floor back = Keldrin::MapGenerator::ConvertFromBytes(bytes, entry.path().string());
        EXPECT_EQ(back, floor);
        // A source must already be in the form Format writes; other spacing fails even if the
        // floor is equal.
        EXPECT_EQ(LayoutJson::Format(back), text.str());
        ++count;
    }
    // A folder without JSON files would otherwise pass with nothing checked.
    EXPECT_GT(count, 0);
}

} // namespace
