// The save files as they stand on disk, pinned from outside the code: literal bytes worked out by
// hand and files written once and checked in. Every player's local, backup and cloud saves rely on
// these bytes, so a changed key byte, field order or dictionary order must fail here.
#include "core/SaveFormat.h"

#include "support/Fixtures.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>

namespace {

using namespace Keldrin;
using Bytes = std::vector<uint8_t>;

// The scrambling key as stored files know it.
constexpr uint8_t StoredKey[8] = {0x5A, 0xC3, 0x17, 0x8E, 0x21, 0xB4, 0x6D, 0xF0};

Bytes Scramble(Bytes plain) {
    for (size_t i = 0; i < plain.size(); ++i) {
        plain[i] ^= StoredKey[i % 8];
    }
    return plain;
}

Bytes Write(const SaveData& data, int32_t& progress) { return SaveFormat::Write(data, progress); }

TEST(SaveFormatStoredBytesTest, EmptySaveOnDisk) {
    SaveData d;
    d.Hard = 0x01020304;
    d.LastLocation = 1;
    d.TutorialSteps = 2;
    // Plain: 06 | 04 03 02 01 | 01 | 02 | 00 00 00 | 00 | 01 00 00 00, each XORed with the key byte
    // of its position.
    const Bytes stored = {0x5C, 0xC7, 0x14, 0x8C, 0x20, 0xB5, 0x6F, 0xF0, 0x5A, 0xC3, 0x17, 0x8F, 0x21, 0xB4, 0x6D};
    int32_t progress = -1;
    EXPECT_EQ(Write(d, progress), stored);
    EXPECT_EQ(progress, 0);
    SaveData back = SaveFormat::ReadBytes(stored);
    EXPECT_EQ(back.Hard, 0x01020304);
    EXPECT_EQ(back.LastLocation, 1);
    EXPECT_EQ(back.TutorialSteps, 2);
    EXPECT_FALSE(back.Boosters.has_value());
    EXPECT_TRUE(back.Purchases.empty());
    EXPECT_TRUE(back.Locations.empty());
}

TEST(SaveFormatStoredBytesTest, PackedFloorAndOddFloorInAWholeFile) {
    SaveData d;
    LocationSettings l;
    // Names in order of first use: a 0, b 1, c 2, d 3; so the last floor has layout 3, palette 0.
    l.FloorsHistory = {
        FloorSettings("a", "b", 0, false, false, 0, 0, false),
        FloorSettings("c", "a", 0, false, false, 0, 0, false),
        FloorSettings("d", "a", 270, true, false, -1, 2, false),
    };
    l.NextFloors = {-2};
    d.Locations.push_back(l);
    const Bytes plain = {
        6, 0, 0, 0, 0, 0, 0, 0, 0, 1,          // version, gems, last location, steps, purchases, boosters, locations
        0, 0, 0, 0, 0, 0, 0, 0, 0,             // index, points
        0, 0,                                  // resources, floor types
        3, 0, 0, 0,                            // floor count
        0x00, 0x01, 0xEF, 0x01,                // a/b, shift 15+0 and 15+0
        0x02, 0x00, 0xEF, 0x01,                // c/a
        0x03, 0x00, 0x2E, 0x6A,                // d/a, shift 14 and 17, FlipX, three quarter turns
        0, 0, 0, 0,                            // last floor count
        1, 0xFE,                               // next floors: -2
        0, 0, 0, 0, 0, 0, 0, 0,                // time stamp
        0, 0, 0,                               // milestones, characters, tasks
        0, 0, 0, 0,                            // displayed tasks
        4, 1, 'a', 1, 'b', 1, 'c', 1, 'd',     // dictionary
        9, 0, 0, 0,                            // its length
    };
    const Bytes stored = Scramble(plain);
    int32_t progress = 0;
    EXPECT_EQ(Write(d, progress), stored);
    EXPECT_EQ(progress, 3);
    SaveData back = SaveFormat::ReadBytes(stored);
    ASSERT_EQ(back.Locations.size(), 1u);
    EXPECT_EQ(back.Locations[0].FloorsHistory, l.FloorsHistory);
    EXPECT_EQ(back.Locations[0].NextFloors, (std::vector<int32_t>{-2}));
}

TaskSettings Task(TaskType type, std::array<int32_t, 4> ints, std::array<double, 3> doubles, bool completed,
    bool claimed) {
    return {type, ints[0], ints[1], ints[2], ints[3], doubles[0], doubles[1], doubles[2], completed, claimed};
}

std::vector<double> Values(const std::vector<ManagedDouble>& amounts) {
    return std::vector<double>(amounts.begin(), amounts.end());
}

// Written once by `savetool pack`: the values below are the record it was written from.
TEST(SaveFormatStoredBytesTest, RichTwoLocationFixture) {
    const Bytes file = TestSupport::ReadFixture("core/fixtures/rich_saving");
    ASSERT_EQ(file.size(), 459u);
    SaveData d = SaveFormat::ReadBytes(file);

    EXPECT_EQ(d.Hard, 4711);
    EXPECT_EQ(d.TutorialSteps, 12);
    ASSERT_TRUE(d.Boosters.has_value());
    EXPECT_EQ(*d.Boosters, (std::vector<BoosterSettings>{{BoosterSettings::DoubleSpeed, 57}}));
    EXPECT_EQ(std::vector<std::string>(d.Purchases.begin(), d.Purchases.end()),
        (std::vector<std::string>{"starter", "no_ads", "gems_small"}));
    EXPECT_EQ(d.LastLocation, 1);
    ASSERT_EQ(d.Locations.size(), 2u);

    const LocationSettings& earth = d.Locations[0];
    EXPECT_EQ(earth.Index, 0);
    EXPECT_EQ(earth.Points.Value, 12345.5);
    EXPECT_EQ(Values(earth.ResourceAmounts), (std::vector<double>{0.0, 1.5, 2.25, 1e300, -0.5, 3.0,
        std::numeric_limits<double>::infinity(), 7.125}));
    EXPECT_EQ(earth.FloorTypes, (std::vector<FloorTypeSettings>{{3, 2, true}, {0, 1, false}, {65535, 255, true}}));
    EXPECT_EQ(earth.FloorsHistory, (std::vector<FloorSettings>{
        FloorSettings("hall", "tier1", 0, false, false, 0, 0, false),
        FloorSettings("flat_a", "tier2", 270, true, false, -1, 2, false),
        FloorSettings("imposter", "tier1", 90, false, true, 16, -15, true),
    }));
    EXPECT_EQ(earth.LastFloorCount, 77);
    EXPECT_EQ(earth.NextFloors, (std::vector<int32_t>{3, -1, -2, 0}));
    EXPECT_EQ(earth.LastTimestamp, 638712345678901234LL);
    EXPECT_EQ(std::vector<int32_t>(earth.Milestones.begin(), earth.Milestones.end()), (std::vector<int32_t>{5, 1, 3}));
    EXPECT_EQ(earth.Characters, (std::vector<CharacterSettings>{{"duck_girl", 3}, {"Ärger ёж", 2}}));
    EXPECT_EQ(earth.Tasks, (std::vector<TaskSettings>{
        Task(TaskType::Money, {0, 0, 0, 0}, {10.0, 500.5, 1000000.0}, false, false),
        Task(TaskType::FloorsCount, {4, 9, 10, -1}, {0.0, 0.0, 0.0}, true, true),
    }));
    EXPECT_EQ(earth.DisplayedTasksCount, 17);

    const LocationSettings& moon = d.Locations[1];
    EXPECT_EQ(moon.Index, 1);
    EXPECT_EQ(moon.Points.Value, 250.25);
    EXPECT_EQ(Values(moon.ResourceAmounts), (std::vector<double>{8.0, 0.0}));
    EXPECT_EQ(moon.FloorTypes, (std::vector<FloorTypeSettings>{{1, 0, true}}));
    EXPECT_EQ(moon.FloorsHistory, (std::vector<FloorSettings>{
        FloorSettings("moon_base", "tier2", 180, true, true, 5, -3, false),
        FloorSettings("hall", "moon_palette", 0, false, false, 0, 0, true),
    }));
    EXPECT_EQ(moon.LastFloorCount, 0);
    EXPECT_EQ(moon.NextFloors, (std::vector<int32_t>{-2}));
    EXPECT_EQ(moon.LastTimestamp, 0);
    EXPECT_TRUE(moon.Milestones.empty());
    EXPECT_TRUE(moon.Characters.empty());
    EXPECT_EQ(moon.Tasks, (std::vector<TaskSettings>{
        Task(TaskType::Drone, {1, 2, 3, 4}, {0.25, 0.5, 0.75}, false, false),
    }));
    EXPECT_EQ(moon.DisplayedTasksCount, 1);

    int32_t progress = 0;
    EXPECT_EQ(Write(d, progress), file);
    EXPECT_EQ(progress, 5);
}

// Written once by `savetool pack --tournament`.
TEST(SaveFormatStoredBytesTest, TournamentFixture) {
    const Bytes file = TestSupport::ReadFixture("core/fixtures/tsaving");
    ASSERT_EQ(file.size(), 65u);
    TournamentFeature::Tournament t = SaveFormat::ReadTournamentBytes(file);
    EXPECT_EQ(t.StartTimestamp, 638712000000000000LL);
    EXPECT_EQ(t.Duration, 86400.0f);
    EXPECT_EQ(t.ResultScale, 1.5f);
    EXPECT_EQ(t.Seed, 0.25f);
    EXPECT_TRUE(t.ViewedResults);
    EXPECT_EQ(t.Players, (std::vector<TournamentFeature::Player>{
        TournamentFeature::Player(1, 10, "Ann", false),
        TournamentFeature::Player(2, 12, "You", true),
        TournamentFeature::Player(3, 0, "Zoë", false),
    }));
    EXPECT_EQ(SaveFormat::WriteTournament(t), file);
}

} // namespace
