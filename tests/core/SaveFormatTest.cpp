/*
 * Checks the save and tournament formats from inside the code: what Write produces is read back
 * and compared, or unscrambled and inspected byte by byte. Since the scrambling is an XOR with a
 * key byte chosen by position, Descramble both opens stored bytes and closes edited plain ones
 * again. Malformed files are made that way: take plain bytes, change or add one, scramble them and
 * expect the reader to throw. The key comes from the code under test here, so a changed key still
 * passes; the literal key and whole files are pinned in SaveFormatStoredBytesTest.
 */
#include "core/SaveFormat.h"

#include "core/BinaryWriter.h"
#include "core/SaveFormatError.h"
#include "support/SaveSamples.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace Keldrin;
using TestSupport::Descramble;

// Gives the bytes before scrambling, so that tests can name offsets and values without the key.
// The progress count is dropped.
std::vector<uint8_t> Plain(const SaveData& data) {
    int32_t progress = 0;
    return Descramble(SaveFormat::Write(data, progress));
}

SaveData RoundTrip(const SaveData& data) {
    int32_t progress = 0;
    return SaveFormat::ReadBytes(SaveFormat::Write(data, progress));
}

// Returns the reader's message, or an empty string when the bytes load, so callers must check for
// non-empty text to prove a refusal. Only SaveFormatError is caught; another exception type
// escapes and fails the test.
std::string ReadError(std::vector<uint8_t> fileBytes) {
    try {
        SaveFormat::ReadBytes(std::move(fileBytes));
    } catch (const SaveFormatError& e) {
        return e.what();
    }
    return "";
}

// Compares field by field so that a failure names the field that differs. A field added to
// LocationSettings needs a line here, or its loss in a round trip goes unreported by this helper.
void ExpectSameLocation(const LocationSettings& a, const LocationSettings& b) {
    EXPECT_EQ(a.Index, b.Index);
    EXPECT_EQ(a.Points.Value, b.Points.Value);
    // Stops before the loop would index past the end of a shorter list. It leaves only this
    // helper; the calling test goes on.
    ASSERT_EQ(a.ResourceAmounts.size(), b.ResourceAmounts.size());
    for (size_t i = 0; i < a.ResourceAmounts.size(); ++i) {
        EXPECT_EQ(a.ResourceAmounts[i].Value, b.ResourceAmounts[i].Value);
    }
    EXPECT_EQ(a.FloorTypes, b.FloorTypes);
    EXPECT_EQ(a.FloorsHistory, b.FloorsHistory);
    EXPECT_EQ(a.LastFloorCount, b.LastFloorCount);
    EXPECT_EQ(a.NextFloors, b.NextFloors);
    EXPECT_EQ(a.LastTimestamp, b.LastTimestamp);
    EXPECT_EQ(a.Milestones, b.Milestones);
    EXPECT_EQ(a.Characters, b.Characters);
    EXPECT_EQ(a.Tasks, b.Tasks);
    EXPECT_EQ(a.DisplayedTasksCount, b.DisplayedTasksCount);
}

SaveData OneFloorSave(FloorSettings floor) {
    SaveData d;
    LocationSettings l;
    l.FloorsHistory.push_back(std::move(floor));
    d.Locations.push_back(l);
    return d;
}

TEST(SaveFormatTest, EmptySaveIsFifteenBytes) {
    SaveData d;
    d.Hard = 0x01020304;
    d.LastLocation = 1;
    d.TutorialSteps = 2;
    // Version 6, four bytes of Hard with the lowest first, last location, steps, then zero counts
    // for purchases, boosters and locations: 10 bytes of body. The dictionary is a single zero
    // count, and the last four bytes give its length, 1.
    std::vector<uint8_t> expected = {6, 0x04, 0x03, 0x02, 0x01, 1, 2, 0, 0, 0, 0, 0x01, 0x00, 0x00, 0x00};
    EXPECT_EQ(Plain(d), expected);
    SaveData back = RoundTrip(d);
    EXPECT_EQ(back.Hard, 0x01020304);
    EXPECT_EQ(back.LastLocation, 1);
    EXPECT_EQ(back.TutorialSteps, 2);
    EXPECT_FALSE(back.Boosters.has_value());
    EXPECT_TRUE(back.Locations.empty());
    EXPECT_TRUE(back.Purchases.empty());
}

TEST(SaveFormatTest, StoredBytesAreScrambledByPosition) {
    SaveData d;
    int32_t progress = -1;
    auto stored = SaveFormat::Write(d, progress);
    // Starting from -1 shows that Write sets the count itself even when there is no floor to
    // write.
    EXPECT_EQ(progress, 0);
    auto key = SaveFormat::Key();
    ASSERT_EQ(stored.size(), 15u);
    EXPECT_EQ(stored[0], 6 ^ key[0]);
    // The key repeats every 8 bytes, so position 11 uses key byte 3 and position 14 key byte 6.
    // Byte 11 is the low byte of the dictionary length, which is 1.
    EXPECT_EQ(stored[11], 1 ^ key[3]);
    EXPECT_EQ(stored[14], 0 ^ key[6]);
}

TEST(SaveFormatTest, PackedFloorLayout) {
    SaveData d;
    LocationSettings l;
    l.FloorsHistory = {
        FloorSettings("a", "b", 0, false, false, 0, 0, false),
        FloorSettings("c", "a", 0, false, false, 0, 0, false),
        FloorSettings("d", "a", 270, true, false, -1, 2, false),
    };
    d.Locations.push_back(l);
    auto plain = Plain(d);
    // Header 10 bytes, then index, points, two empty counts and the floor count: floors start at 25.
    const size_t third = 25 + 8;
    ASSERT_GE(plain.size(), third + 4);
    // Layout 3 and palette 0 are dictionary indexes in order of first use. The other two bytes
    // form 0x6A2E, low byte first: X shift -1 + 15 = 14 in the lowest five bits, Z shift 2 + 15 =
    // 17 in the next five (544), the set flip flag 0x800, and three quarter turns 0x6000.
    EXPECT_EQ(std::vector<uint8_t>(plain.begin() + third, plain.begin() + third + 4),
        (std::vector<uint8_t>{0x03, 0x00, 0x2E, 0x6A}));
    SaveData back = RoundTrip(d);
    EXPECT_EQ(back.Locations[0].FloorsHistory, l.FloorsHistory);
}

TEST(SaveFormatTest, FixedRotationIsNotStored) {
    FloorSettings floor("imposter", "tier1", 90, false, false, 3, -4, false);
    floor.IsFixedRotation = true;
    SaveData back = RoundTrip(OneFloorSave(floor));
    FloorSettings expected = floor;
    // The flag is not kept in the file, so it comes back false while the 90 degrees and both
    // shifts survive.
    expected.IsFixedRotation = false;
    EXPECT_EQ(back.Locations[0].FloorsHistory[0], expected);
}

TEST(SaveFormatTest, NegativeRotationIsStoredAsItsQuarterTurn) {
    SaveData back = RoundTrip(OneFloorSave(FloorSettings("a", "b", -90, false, false, 0, 0, false)));
    // Only a quarter turn from 0 to 3 is stored: -90 becomes 3 and loads as 3 * 90 = 270. The
    // angle is therefore equivalent after loading but not equal to the one saved.
    EXPECT_EQ(back.Locations[0].FloorsHistory[0].Deg, 270);
}

TEST(SaveFormatTest, NextFloorMinusTwoIsFE) {
    SaveData d;
    LocationSettings l;
    l.NextFloors = {-2};
    d.Locations.push_back(l);
    auto plain = Plain(d);
    // Floor count at 21..24, last floor count 25..28, next-floor count 29, entry 30.
    EXPECT_EQ(plain[29], 1);
    // Next floors are signed bytes, so -2 is stored as 256 - 2 = 254, or 0xFE.
    EXPECT_EQ(plain[30], 0xFE);
    EXPECT_EQ(RoundTrip(d).Locations[0].NextFloors, (std::vector<int32_t>{-2}));
}

TEST(SaveFormatTest, OtherVersionsAreRefused) {
    int32_t progress = 0;
    auto plain = Descramble(SaveFormat::Write(TestSupport::SampleSave(), progress));
    // The neighbours on both sides of version 6 and zero: the reader takes neither older nor newer
    // files. The rest of each file is valid, so the version byte alone causes the refusal.
    for (uint8_t version : {uint8_t{5}, uint8_t{7}, uint8_t{0}}) {
        auto copy = plain;
        if (!copy.empty()) {
            copy[0] = version;
        }
        std::string error = ReadError(Descramble(copy));
        EXPECT_EQ(error, "Unsupported saving format version " + std::to_string(version));
    }
}

// Both infinities are replaced, whatever their sign, while finite values pass unchanged, even the
// largest double and negatives. The replacement concerns Points; infinite resource amounts are
// kept, as the rich fixture shows.
TEST(SaveFormatTest, InfinitePointsLoadAsOneHundredFiftyThousand) {
    struct Case {
        double stored, loaded;
    } cases[] = {
        {std::numeric_limits<double>::infinity(), 1.5e5},
        {-std::numeric_limits<double>::infinity(), 1.5e5},
        {std::numeric_limits<double>::max(), std::numeric_limits<double>::max()},
        {-3.5, -3.5},
    };
    for (const Case& c : cases) {
        SaveData d;
        LocationSettings l;
        l.Points = c.stored;
        d.Locations.push_back(l);
        EXPECT_EQ(RoundTrip(d).Locations[0].Points.Value, c.loaded);
    }
}

TEST(SaveFormatTest, RichTwoLocationRoundTrip) {
    SaveData d = TestSupport::SampleSave();
    int32_t progress = 0;
    auto bytes = SaveFormat::Write(d, progress);
    // Progress ends as the number of floors written over all locations together, not just those of
    // the last one.
    EXPECT_EQ(progress, 40 + 20);
    SaveData back = SaveFormat::ReadBytes(bytes);
    EXPECT_EQ(back.Hard, d.Hard);
    EXPECT_EQ(back.TutorialSteps, d.TutorialSteps);
    EXPECT_EQ(back.Boosters, d.Boosters);
    EXPECT_EQ(back.Purchases, d.Purchases);
    EXPECT_EQ(back.LastLocation, d.LastLocation);
    ASSERT_EQ(back.Locations.size(), 2u);
    ExpectSameLocation(back.Locations[0], d.Locations[0]);
    ExpectSameLocation(back.Locations[1], d.Locations[1]);
    int32_t again = 0;
    // Writing the loaded data again must reproduce the file, which also catches differences that
    // the field comparisons above do not cover.
    EXPECT_EQ(SaveFormat::Write(back, again), bytes);
}

// The samples are built separately, so the output may depend only on the values, not on addresses
// or the iteration order of a hash map.
TEST(SaveFormatTest, SameDataGivesSameBytes) {
    int32_t p1 = 0;
    int32_t p2 = 0;
    EXPECT_EQ(SaveFormat::Write(TestSupport::SampleSave(), p1), SaveFormat::Write(TestSupport::SampleSave(), p2));
}

TEST(SaveFormatTest, NoBoostersAndEmptyBoostersWriteTheSameBytes) {
    SaveData none;
    SaveData empty;
    empty.Boosters = std::vector<BoosterSettings>{};
    EXPECT_EQ(Plain(none), Plain(empty));
    // Both forms store a count of zero, so the difference is lost on disk and the reader settles
    // on no value.
    EXPECT_FALSE(RoundTrip(empty).Boosters.has_value());
}

SaveData SaveWithNames(int distinct) {
    SaveData d;
    LocationSettings l;
    // Each floor uses one new name as layout and the first name as palette.
    for (int i = 0; i < distinct; ++i) {
        // Reusing layout_0 as palette adds no name, so the dictionary ends up with exactly the
        // requested number of entries.
        l.FloorsHistory.push_back(FloorSettings("layout_" + std::to_string(i), "layout_0", 0, false, false, 0, 0, false));
    }
    d.Locations.push_back(l);
    return d;
}

TEST(SaveFormatTest, DictionaryHoldsAtMost255Names) {
    SaveData ok = SaveWithNames(255);
    SaveData back = RoundTrip(ok);
    ASSERT_EQ(back.Locations[0].FloorsHistory.size(), 255u);
    // The last name has index 254, the highest one in use when all 255 places are taken.
    EXPECT_EQ(back.Locations[0].FloorsHistory[254].LayoutName, "layout_254");
    // In a one-byte count 256 would wrap to 0 and 257 to 1, so both must be refused rather than
    // written short.
    for (int distinct : {256, 257}) {
        int32_t progress = 0;
        try {
            SaveFormat::Write(SaveWithNames(distinct), progress);
            FAIL() << distinct;
        } catch (const SaveWriteError& e) {
            EXPECT_STREQ(e.what(), "Saving dictionary can't contain more than 255 strings");
        }
    }
}

// The map finds a known name and the list keeps the order that goes to disk, so the two must be
// passed and grow together. A repeated name returns its old index and adds nothing.
TEST(SaveFormatTest, GetStringIndexNumbersInOrderOfFirstUse) {
    std::unordered_map<std::string, int32_t> map;
    std::vector<std::string> list;
    EXPECT_EQ(SaveFormat::GetStringIndex("b", map, list), 0);
    EXPECT_EQ(SaveFormat::GetStringIndex("a", map, list), 1);
    EXPECT_EQ(SaveFormat::GetStringIndex("b", map, list), 0);
    EXPECT_EQ(list, (std::vector<std::string>{"b", "a"}));
}

// Each case breaks one limit of the stored field widths: one byte for most numbers and counts, two
// for Tier, a signed byte for next floors, five bits for the shifts. Shifts are stored plus 15, so
// -15 to 16 fill 0 to 31. Deg -450 is a multiple of 90 and is still refused.
TEST(SaveFormatTest, ValuesThatDoNotFitAreRefused) {
    struct Case {
        const char* name;
        std::function<void(SaveData&)> change;
    } cases[] = {
        {"LastLocation 256", [](SaveData& d) { d.LastLocation = 256; }},
        {"LastLocation -1", [](SaveData& d) { d.LastLocation = -1; }},
        {"TutorialSteps 300", [](SaveData& d) { d.TutorialSteps = 300; }},
        {"booster Index", [](SaveData& d) { (*d.Boosters)[0].Index = 256; }},
        {"location Index", [](SaveData& d) { d.Locations[0].Index = 256; }},
        {"Pump", [](SaveData& d) { d.Locations[0].FloorTypes[0].Pump = 256; }},
        {"Tier high", [](SaveData& d) { d.Locations[0].FloorTypes[0].Tier = 65536; }},
        {"Tier negative", [](SaveData& d) { d.Locations[0].FloorTypes[0].Tier = -1; }},
        {"DeltaX -16", [](SaveData& d) { d.Locations[0].FloorsHistory[0].DeltaX = -16; }},
        {"DeltaZ 17", [](SaveData& d) { d.Locations[0].FloorsHistory[0].DeltaZ = 17; }},
        {"Deg 45", [](SaveData& d) { d.Locations[0].FloorsHistory[0].Deg = 45; }},
        {"Deg -450", [](SaveData& d) { d.Locations[0].FloorsHistory[0].Deg = -450; }},
        {"next floor 128", [](SaveData& d) { d.Locations[0].NextFloors.push_back(128); }},
        {"next floor -129", [](SaveData& d) { d.Locations[0].NextFloors.push_back(-129); }},
        {"milestone 256", [](SaveData& d) { d.Locations[0].Milestones.Add(256); }},
        {"task Type", [](SaveData& d) { d.Locations[0].Tasks[0].Type = static_cast<TaskType>(256); }},
        {"256 purchases", [](SaveData& d) { for (int i = 0; i < 256; ++i) d.Purchases.Add("p" + std::to_string(i)); }},
        {"256 resources", [](SaveData& d) { d.Locations[0].ResourceAmounts.resize(256); }},
        {"256 next floors", [](SaveData& d) { d.Locations[0].NextFloors.assign(256, 0); }},
        {"256 characters", [](SaveData& d) { d.Locations[0].Characters.resize(256); }},
        {"256 tasks", [](SaveData& d) { d.Locations[0].Tasks.resize(256); }},
        {"256 locations", [](SaveData& d) { d.Locations.resize(256); }},
    };
    for (const Case& c : cases) {
        // A fresh sample for each case keeps an earlier change from causing the throw. The cases
        // index into its boosters, floor types, floors and tasks, so the sample must hold at least
        // one of each in the first location.
        SaveData d = TestSupport::SampleSave(4);
        c.change(d);
        int32_t progress = 0;
        EXPECT_THROW(SaveFormat::Write(d, progress), SaveWriteError) << c.name;
    }
    // The limits themselves fit.
    SaveData edge = TestSupport::SampleSave(4);
    edge.LastLocation = 255;
    edge.Locations[0].FloorTypes[0].Tier = 65535;
    edge.Locations[0].FloorsHistory[0].DeltaX = 16;
    edge.Locations[0].FloorsHistory[0].DeltaZ = -15;
    edge.Locations[0].NextFloors = {-128, 127};
    edge.Locations[0].ResourceAmounts.resize(255);
    SaveData back = RoundTrip(edge);
    EXPECT_EQ(back.LastLocation, 255);
    EXPECT_EQ(back.Locations[0].FloorTypes[0].Tier, 65535);
    EXPECT_EQ(back.Locations[0].FloorsHistory[0].DeltaX, 16);
    EXPECT_EQ(back.Locations[0].NextFloors, (std::vector<int32_t>{-128, 127}));
    EXPECT_EQ(back.Locations[0].ResourceAmounts.size(), 255u);
}

TEST(SaveFormatTest, TextThatIsNotUtf8FailsTheWrite) {
    SaveData d;
    // The length 6 covers three letters and three raw bytes. UTF-8 forbids encoded surrogates, and
    // the write fails with EncodingError instead of storing or replacing them.
    d.Purchases.Add(std::string("bad\xED\xA0\x80", 6));  // An encoded surrogate
    int32_t progress = 0;
    EXPECT_THROW(SaveFormat::Write(d, progress), EncodingError);
}

TEST(SaveFormatTest, ShortFilesFail) {
    // Fewer than four bytes cannot hold the dictionary length at the end, and exactly four leave
    // nothing in front of it.
    for (size_t n : {0u, 1u, 3u, 4u}) {
        EXPECT_FALSE(ReadError(std::vector<uint8_t>(n, 0)).empty()) << n;
    }
}

TEST(SaveFormatTest, BodyMustEndWhereTheDictionaryStarts) {
    // An extra byte between body and dictionary, with the trailer still right.
    SaveData d;
    auto plain = Plain(d);
    // The body is 10 bytes long, so the new byte lands just before the dictionary. Counting back
    // from the end of the 16 bytes, 4 for the length and 1 for the dictionary, puts the dictionary
    // at 11 while the body stops at 10.
    plain.insert(plain.begin() + 10, 0x00);
    EXPECT_NE(ReadError(Descramble(plain)).find("body ends"), std::string::npos);
}

// Callers can tell a missing file, a FileError of kind NotFound, from a damaged one, a
// SaveFormatError.
TEST(SaveFormatTest, MissingFileIsNotFoundAndErrorsNameTheFile) {
    TestSupport::TempFolder dir;
    try {
        SaveFormat::Read(dir.File("saving"));
        FAIL();
    } catch (const Engine::FileError& e) {
        EXPECT_EQ(e.Kind(), Engine::FileErrorKind::NotFound);
    }
    Engine::LocalFileSystem::Shared().Write(dir.File("saving"), std::vector<uint8_t>{1, 2, 3});
    try {
        SaveFormat::Read(dir.File("saving"));
        FAIL();
    } catch (const SaveFormatError& e) {
        // The message must start with the bare file name, without the folder path.
        EXPECT_EQ(std::string(e.what()).rfind("saving: ", 0), 0u) << e.what();
    }
}

TEST(SaveFormatTest, TournamentRoundTripAndLayout) {
    TournamentFeature::Tournament t(638000000000000000LL, 86400.0f, 1.5f, 0.25f,
        {TournamentFeature::Player(1, 10, "Ann", false), TournamentFeature::Player(2, 12, "You", true)}, true);
    auto bytes = SaveFormat::WriteTournament(t);
    auto plain = Descramble(bytes);
    // Start time 8, three floats 12, the viewed flag 1 and the player count 4 make 25 bytes. Each
    // player takes 13: two numbers of 4, a name of 1 length byte plus 3 letters, and 1 flag. The
    // total is 51.
    ASSERT_EQ(plain.size(), 8u + 4 + 4 + 4 + 1 + 4 + 2 * (4 + 4 + 4 + 1));
    EXPECT_EQ(plain[20], 1);   // ViewedResults
    EXPECT_EQ(plain[21], 2);   // Player count
    EXPECT_EQ(SaveFormat::ReadTournamentBytes(bytes), t);
    TournamentFeature::Tournament empty(0, 0.0f, 0.0f, 0.0f, {}, false);
    EXPECT_EQ(SaveFormat::ReadTournamentBytes(SaveFormat::WriteTournament(empty)), empty);
}

TEST(SaveFormatTest, TournamentTrailingBytesFail) {
    TournamentFeature::Tournament t(1, 2.0f, 3.0f, 4.0f, {}, false);
    auto plain = Descramble(SaveFormat::WriteTournament(t));
    // The byte is added to the plain form and then scrambled, so it reads as a real zero after the
    // last field. The reader must use up all the bytes, not just as many as it needs.
    plain.push_back(0);
    EXPECT_THROW(SaveFormat::ReadTournamentBytes(Descramble(plain)), SaveFormatError);
}

} // namespace
