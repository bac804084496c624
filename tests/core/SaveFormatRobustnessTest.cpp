// Damaged files: every truncation and many bit flips of valid files must fail with a clear error or
// read as some record, never read outside the data (AddressSanitizer watches this in CI), and never
// ask for more memory than the file could justify: every count and length is checked against the
// bytes left before anything is made from it.
#include "core/SaveFormat.h"

#include "core/SaveFormatError.h"
#include "support/CountingAllocator.h"
#include "support/SaveSamples.h"

#include <gtest/gtest.h>

#include <new>
#include <random>

namespace {

using namespace Keldrin;
using Bytes = std::vector<uint8_t>;

// What reading may allocate beyond the file itself: a record is larger than its stored form (a 4-byte
// floor becomes a record of two names and six fields), so the bound grows with the file, plus room
// for an error message.
constexpr int64_t AllowedBytesPerFileByte = 64;
constexpr int64_t AllowedFixedBytes = 4096;

int64_t AllowedBytes(size_t fileSize) {
    return static_cast<int64_t>(fileSize) * AllowedBytesPerFileByte + AllowedFixedBytes;
}

enum class Outcome { Read, Refused, OutOfBounds };

struct Result {
    Outcome outcome = Outcome::Read;
    std::string error;   // The format error's text when refused
};

// Reads under an allocation limit of the allowed bytes: a runaway request fails at once instead of
// taking the machine's memory. Anything but a record or a format error fails the test.
template <typename ReadFn>
Result ReadWithinBounds(Bytes file, ReadFn read, const std::string& what) {
    const int64_t allowed = AllowedBytes(file.size());
    KeldrinTest::AllocationCounter counter;
    Result result;
    {
        KeldrinTest::AllocationLimit limit(allowed);
        try {
            read(std::move(file));
        } catch (const SaveFormatError& e) {
            result.outcome = Outcome::Refused;
            result.error = e.what();
        } catch (const std::bad_alloc&) {
            result.outcome = Outcome::OutOfBounds;
        }
    }
    EXPECT_NE(result.outcome, Outcome::OutOfBounds) << what << ": asked for more than " << allowed << " bytes";
    EXPECT_LE(counter.Bytes(), allowed) << what;
    return result;
}

Outcome ReadMain(Bytes file, const std::string& what) {
    return ReadWithinBounds(std::move(file), [](Bytes b) { SaveFormat::ReadBytes(std::move(b)); }, what).outcome;
}

Outcome ReadTournament(Bytes file, const std::string& what) {
    return ReadWithinBounds(std::move(file), [](Bytes b) { SaveFormat::ReadTournamentBytes(std::move(b)); }, what)
        .outcome;
}

Bytes SampleFile() {
    int32_t progress = 0;
    return SaveFormat::Write(TestSupport::SampleSave(12), progress);
}

Bytes SampleTournament() {
    return SaveFormat::WriteTournament(TournamentFeature::Tournament(99, 3600.0f, 1.0f, 0.5f,
        {TournamentFeature::Player(1, 5, "Bo", false), TournamentFeature::Player(2, 7, "Me", true)}, false));
}

struct Sample {
    const char* name;
    Bytes file;
    Outcome (*read)(Bytes, const std::string&);
};

std::vector<Sample> Samples() {
    return {{"main", SampleFile(), ReadMain}, {"tournament", SampleTournament(), ReadTournament}};
}

TEST(SaveFormatRobustnessTest, EveryTruncationFailsWithinBounds) {
    for (const Sample& sample : Samples()) {
        for (size_t n = 0; n < sample.file.size(); ++n) {
            Bytes cut(sample.file.begin(), sample.file.begin() + static_cast<std::ptrdiff_t>(n));
            EXPECT_EQ(sample.read(std::move(cut), std::string(sample.name) + " cut at " + std::to_string(n)),
                Outcome::Refused);
        }
    }
}

// A flipped bit may still read as a (different) record: there is no checksum. Anything else must
// be a format error.
TEST(SaveFormatRobustnessTest, BitFlipsFailCleanlyWithinBounds) {
    for (const Sample& sample : Samples()) {
        int refused = 0;
        for (size_t i = 0; i < sample.file.size(); ++i) {
            for (int bit = 0; bit < 8; ++bit) {
                Bytes copy = sample.file;
                copy[i] ^= static_cast<uint8_t>(1u << bit);
                std::string what = std::string(sample.name) + " byte " + std::to_string(i) + " bit " + std::to_string(bit);
                refused += sample.read(std::move(copy), what) == Outcome::Refused;
            }
        }
        EXPECT_GT(refused, 0) << sample.name;
    }
}

TEST(SaveFormatRobustnessTest, RandomByteDamageFailsCleanlyWithinBounds) {
    std::mt19937 random(1234);
    for (const Sample& sample : Samples()) {
        for (int round = 0; round < 2000; ++round) {
            Bytes copy = sample.file;
            int damage = 1 + static_cast<int>(random() % 8);
            for (int k = 0; k < damage; ++k) {
                copy[random() % copy.size()] = static_cast<uint8_t>(random());
            }
            sample.read(std::move(copy), std::string(sample.name) + " round " + std::to_string(round));
        }
    }
}

// Plain pieces of a main file, put together by hand.
Bytes Cat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& part : parts) {
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

Bytes Zeros(size_t n) { return Bytes(n, 0); }

// The body, then the dictionary (its name count and names) and the dictionary's length, scrambled.
Bytes MainFile(const Bytes& body, const Bytes& dictionary = {0}) {
    Bytes plain = Cat({body, dictionary});
    uint32_t length = static_cast<uint32_t>(dictionary.size());
    for (int i = 0; i < 4; ++i) {
        plain.push_back(static_cast<uint8_t>(length >> (8 * i)));
    }
    return TestSupport::Descramble(std::move(plain));
}

const Bytes HugeLength = {0xFF, 0xFF, 0xFF, 0xFF, 0x07};      // 2^31 - 1 as a 7-bit-encoded length
const Bytes HugeInt32 = {0xFF, 0xFF, 0xFF, 0x7F};
// Version, gems, last location, tutorial steps.
const Bytes Start = {6, 0, 0, 0, 0, 0, 0};
// No purchases, no boosters, one location.
const Bytes OneLocation = Cat({Start, {0, 0, 1}});
// Up to a location's floor count: index, points, no resources, no floor types.
const Bytes LocationStart = Cat({OneLocation, {0}, Zeros(8), {0, 0}});
// Up to its milestone count: no floors, last floor count, no next floors, time stamp.
const Bytes LocationMiddle = Cat({LocationStart, Zeros(4), Zeros(4), {0}, Zeros(8)});
// Enough bytes after a count in a location for the location itself to fit what is left.
const Bytes Rest = Zeros(40);

TEST(SaveFormatRobustnessTest, HugeCountsFailBeforeAllocating) {
    struct Case {
        const char* what;
        Bytes file;
        const char* message;   // Part of the error's text
    } cases[] = {
        {"dictionary name count", MainFile(Cat({Start, {0, 0, 0}}), {255}), "dictionary names"},
        {"dictionary name length", MainFile(Cat({Start, {0, 0, 0}}), Cat({{1}, HugeLength})), "claims 2147483647 bytes"},
        {"purchase count", MainFile(Cat({Start, {255}})), "purchases"},
        {"purchase length", MainFile(Cat({Start, {1}, HugeLength, {0, 0}})), "claims 2147483647 bytes"},
        {"booster count", MainFile(Cat({Start, {0, 255}})), "boosters"},
        {"location count", MainFile(Cat({Start, {0, 0, 255}})), "locations"},
        {"resource count", MainFile(Cat({OneLocation, {0}, Zeros(8), {255}, Rest})), "resources"},
        {"floor type count", MainFile(Cat({OneLocation, {0}, Zeros(8), {0, 255}, Rest})), "floor types"},
        {"floor count", MainFile(Cat({LocationStart, HugeInt32, Rest})), "floors"},
        {"negative floor count", MainFile(Cat({LocationStart, {0, 0, 0, 0x80}, Rest})), "Negative count of floors"},
        {"next floor count", MainFile(Cat({LocationStart, Zeros(4), Zeros(4), {255}, Rest})), "next floors"},
        {"milestone count", MainFile(Cat({LocationMiddle, {255}, Rest})), "milestones"},
        {"character count", MainFile(Cat({LocationMiddle, {0, 255}, Rest})), "characters"},
        {"character name length", MainFile(Cat({LocationMiddle, {0, 1}, HugeLength, Rest})), "claims 2147483647 bytes"},
        {"task count", MainFile(Cat({LocationMiddle, {0, 0, 255}, Rest})), "tasks"},
    };
    for (const Case& c : cases) {
        EXPECT_LT(c.file.size(), 100u) << c.what;
        Result result = ReadWithinBounds(c.file, [](Bytes b) { SaveFormat::ReadBytes(std::move(b)); }, c.what);
        EXPECT_EQ(result.outcome, Outcome::Refused) << c.what;
        EXPECT_NE(result.error.find(c.message), std::string::npos) << c.what << ": " << result.error;
    }

    struct TournamentCase {
        const char* what;
        Bytes plain;
        const char* message;
    } tournaments[] = {
        {"player count", Cat({Zeros(8 + 12 + 1), HugeInt32}), "tournament players"},
        {"player name length", Cat({Zeros(8 + 12 + 1), {1, 0, 0, 0}, Zeros(8), HugeLength, {0}}), "claims 2147483647 bytes"},
    };
    for (const TournamentCase& c : tournaments) {
        Result result = ReadWithinBounds(TestSupport::Descramble(c.plain),
            [](Bytes b) { SaveFormat::ReadTournamentBytes(std::move(b)); }, c.what);
        EXPECT_EQ(result.outcome, Outcome::Refused) << c.what;
        EXPECT_NE(result.error.find(c.message), std::string::npos) << c.what << ": " << result.error;
    }
}

// One long name used by every floor: each floor copies it, so without a limit the file would ask
// for memory growing with the square of its size.
SaveData LongNameFloors(size_t nameLength, int floors) {
    SaveData d;
    LocationSettings l;
    std::string name(nameLength, 'n');
    for (int i = 0; i < floors; ++i) {
        l.FloorsHistory.emplace_back(name, name, 0, false, false, 0, 0, false);
    }
    d.Locations.push_back(std::move(l));
    return d;
}

TEST(SaveFormatRobustnessTest, NamesCopiedByManyFloorsStayWithinBounds) {
    // Body of the record below: header 10, location 35 + 4 per floor; then one name of 4000 bytes.
    const int floors = 1000;
    Bytes plain = Cat({OneLocation, {0}, Zeros(8), {0, 0}, {0xE8, 0x03, 0, 0}});
    for (int i = 0; i < floors; ++i) {
        plain.insert(plain.end(), {0, 0, 0xEF, 0x01});  // Name 0 as layout and palette, no shift
    }
    plain = Cat({plain, Zeros(4), {0}, Zeros(8), {0, 0, 0}, Zeros(4)});
    Bytes dictionary = {1, 0xA0, 0x1F};                // One name of 4000 bytes
    dictionary.resize(dictionary.size() + 4000, 'n');
    Bytes file = MainFile(plain, dictionary);
    ASSERT_EQ(file.size(), 10u + 35 + 4 * floors + 4003 + 4);
    EXPECT_EQ(ReadMain(file, "long name"), Outcome::Refused);

    // The writer refuses such a record rather than store a file that would not read back ...
    int32_t progress = 0;
    EXPECT_THROW(SaveFormat::Write(LongNameFloors(4000, floors), progress), SaveWriteError);
    // ... and stores names of a sensible length from many floors.
    Bytes fine = SaveFormat::Write(LongNameFloors(40, floors), progress);
    EXPECT_EQ(ReadMain(fine, "40-byte names"), Outcome::Read);
}

} // namespace
