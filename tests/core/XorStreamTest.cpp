/*
 * Checks a stream wrapper that XORs data with a repeating key over a memory stream. The key byte
 * is chosen by absolute position modulo the key length, so reading can start anywhere, and the
 * same XOR both scrambles and restores.
 */
#include "core/XorStream.h"

#include "core/MemoryStream.h"

#include <gtest/gtest.h>

namespace {

using namespace Keldrin;

const std::vector<uint8_t> Key = {0x01, 0x02, 0x04};

// Position 3 wraps to the first key byte, so 0x10 becomes 0x11 again. Write works in place: a
// caller that still needs the plain bytes must keep a copy.
TEST(XorStreamTest, WriteScramblesByPositionAndLeavesTheBufferScrambled) {
    MemoryStream memory;
    XorStream xs(memory, Key);
    std::vector<uint8_t> data = {0x10, 0x10, 0x10, 0x10, 0x10};
    xs.Write(data);
    std::vector<uint8_t> expected = {0x11, 0x12, 0x14, 0x11, 0x12};
    EXPECT_EQ(memory.Bytes(), expected);
    EXPECT_EQ(data, expected);
}

TEST(XorStreamTest, ReadFromAnyPositionDescrambles) {
    MemoryStream memory(std::vector<uint8_t>{0x11, 0x12, 0x14, 0x11, 0x12});
    XorStream xs(memory, Key);
    xs.SetPosition(3);
    std::vector<uint8_t> buffer(5, 0);
    // Only two of the five bytes remain after position 3, so the count is short: 0x11 ^ 0x01 and
    // 0x12 ^ 0x02.
    EXPECT_EQ(xs.Read(buffer), 2u);
    EXPECT_EQ(buffer[0], 0x10);
    EXPECT_EQ(buffer[1], 0x10);
    EXPECT_EQ(xs.Seek(1, SeekOrigin::Begin), 1);
    EXPECT_EQ(xs.Read(std::span(buffer.data(), 1)), 1u);
    EXPECT_EQ(buffer[0], 0x10);
    // Position 4 uses key index 4 % 3 = 1, giving 0x12 ^ 0x02 = 0x10.
    EXPECT_EQ(xs.Seek(-1, SeekOrigin::End), 4);
    EXPECT_EQ(xs.Read(std::span(buffer.data(), 1)), 1u);
    EXPECT_EQ(buffer[0], 0x10);
}

TEST(XorStreamTest, PassesPropertiesThrough) {
    MemoryStream memory(std::vector<uint8_t>(7, 0));
    XorStream xs(memory, Key);
    EXPECT_TRUE(xs.CanRead());
    EXPECT_TRUE(xs.CanSeek());
    EXPECT_TRUE(xs.CanWrite());
    EXPECT_EQ(xs.Length(), 7);
    xs.SetLength(3);
    EXPECT_EQ(memory.Length(), 3);
    // An empty key has no byte to pick for a position, so the constructor refuses it.
    EXPECT_THROW(XorStream(memory, std::vector<uint8_t>{}), std::invalid_argument);
}

} // namespace
