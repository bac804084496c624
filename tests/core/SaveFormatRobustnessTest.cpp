// Damaged files: every truncation and many bit flips of valid files must fail with a clear error or
// read as some record, never read outside the data (AddressSanitizer watches this in CI).
#include "core/SaveFormat.h"

#include "core/SaveFormatError.h"
#include "support/SaveSamples.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using namespace Keldrin;

std::vector<uint8_t> SampleFile() {
    int32_t progress = 0;
    return SaveFormat::Write(TestSupport::SampleSave(12), progress);
}

std::vector<uint8_t> SampleTournament() {
    return SaveFormat::WriteTournament(TournamentFeature::Tournament(99, 3600.0f, 1.0f, 0.5f,
        {TournamentFeature::Player(1, 5, "Bo", false), TournamentFeature::Player(2, 7, "Me", true)}, false));
}

TEST(SaveFormatRobustnessTest, EveryTruncationFails) {
    auto file = SampleFile();
    for (size_t n = 0; n < file.size(); ++n) {
        std::vector<uint8_t> cut(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(n));
        EXPECT_THROW(SaveFormat::ReadBytes(cut), SaveFormatError) << "cut at " << n;
    }
    auto tournament = SampleTournament();
    for (size_t n = 0; n < tournament.size(); ++n) {
        std::vector<uint8_t> cut(tournament.begin(), tournament.begin() + static_cast<std::ptrdiff_t>(n));
        EXPECT_THROW(SaveFormat::ReadTournamentBytes(cut), SaveFormatError) << "cut at " << n;
    }
}

// A flipped bit may still read as a (different) record: there is no checksum. Anything else must
// be a format error.
template <typename ReadFn>
void FlipEveryBit(const std::vector<uint8_t>& file, ReadFn read) {
    int failed = 0;
    for (size_t i = 0; i < file.size(); ++i) {
        for (int bit = 0; bit < 8; ++bit) {
            auto copy = file;
            copy[i] ^= static_cast<uint8_t>(1u << bit);
            try {
                read(std::move(copy));
            } catch (const SaveFormatError&) {
                ++failed;
            }
        }
    }
    EXPECT_GT(failed, 0);
}

TEST(SaveFormatRobustnessTest, BitFlipsFailCleanly) {
    FlipEveryBit(SampleFile(), [](std::vector<uint8_t> b) { SaveFormat::ReadBytes(std::move(b)); });
    FlipEveryBit(SampleTournament(), [](std::vector<uint8_t> b) { SaveFormat::ReadTournamentBytes(std::move(b)); });
}

TEST(SaveFormatRobustnessTest, RandomByteDamageFailsCleanly) {
    auto file = SampleFile();
    std::mt19937 random(1234);
    for (int round = 0; round < 2000; ++round) {
        auto copy = file;
        int damage = 1 + static_cast<int>(random() % 8);
        for (int k = 0; k < damage; ++k) {
            copy[random() % copy.size()] = static_cast<uint8_t>(random());
        }
        try {
            SaveFormat::ReadBytes(std::move(copy));
        } catch (const SaveFormatError&) {
        }
    }
}

TEST(SaveFormatRobustnessTest, HugeCountsFailBeforeAllocating) {
    // The trailer claims the dictionary spans the whole file, the name count says 255.
    std::vector<uint8_t> plain = {6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 255, 0xFF, 0xFF, 0xFF, 0x7F};
    EXPECT_THROW(SaveFormat::ReadBytes(TestSupport::Descramble(plain)), SaveFormatError);
    std::vector<uint8_t> tournament(8 + 12 + 1, 0);
    tournament.insert(tournament.end(), {0xFF, 0xFF, 0xFF, 0x7F});
    EXPECT_THROW(SaveFormat::ReadTournamentBytes(TestSupport::Descramble(tournament)), SaveFormatError);
}

} // namespace
