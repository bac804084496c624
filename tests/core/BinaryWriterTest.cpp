/*
 * Checks the byte layout a writer puts into a memory stream and, for lengths and strings, that a
 * reader over the same bytes gets the value back. Malformed input is built by hand, and the reader
 * has to answer it with SaveFormatError rather than a wrong value. Writer and reader share the
 * position of the stream, so a stream that was just written is set back to 0 before it is read.
 */
#include "core/BinaryWriter.h"

#include "core/BinaryReader.h"
#include "core/MemoryStream.h"
#include "core/SaveFormatError.h"

#include <gtest/gtest.h>

namespace {

using namespace Keldrin;

std::vector<uint8_t> Encoded(int32_t value, int32_t& count) {
    MemoryStream memory;
    BinaryWriter w(memory);
    count = Write7BitEncodedInt(w, value);
    return memory.Bytes();
}

TEST(BinaryWriterTest, SevenBitEncoding) {
    // Seven bits go into each byte, lowest first, and the top bit says that more follow. 300 is 2
    // * 128 + 44, so 44 (0x2C) gets the top bit and becomes 0xAC, then 0x02. The largest int has
    // 31 bits: four full bytes and three bits, hence 0x07 last.
    struct Case {
        int32_t value;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {0, {0x00}},
        {127, {0x7F}},
        {128, {0x80, 0x01}},
        {300, {0xAC, 0x02}},
        {0x7FFFFFFF, {0xFF, 0xFF, 0xFF, 0xFF, 0x07}},
    };
    for (const Case& c : cases) {
        int32_t count = 0;
        EXPECT_EQ(Encoded(c.value, count), c.bytes) << c.value;
        EXPECT_EQ(count, static_cast<int32_t>(c.bytes.size()));
        MemoryStream in(c.bytes);
        BinaryReader r(in);
        EXPECT_EQ(r.Read7BitEncodedInt(), c.value);
    }
}

TEST(BinaryWriterTest, StringIsLengthPrefixedUtf8) {
    // The count includes the length prefix. The two Cyrillic letters take two bytes each, so 4 + 1
    // = 5, and a length of 300 needs a two-byte prefix, so 302.
    struct Case {
        std::string text;
        int32_t count;
    } cases[] = {{"", 1}, {"hall", 5}, {"ёж", 5}, {std::string(300, 'x'), 302}};
    for (const Case& c : cases) {
        MemoryStream memory;
        BinaryWriter w(memory);
        EXPECT_EQ(WriteString(w, c.text), c.count);
        EXPECT_EQ(memory.Length(), c.count);
        memory.SetPosition(0);
        BinaryReader r(memory);
        EXPECT_EQ(r.ReadString(), c.text);
    }
}

TEST(BinaryWriterTest, InvalidUtf8IsRefused) {
    // In order: an overlong zero, a surrogate, a code point above U+10FFFF, a three-byte sequence
    // cut short, and a byte that never occurs in UTF-8.
    const std::string bad[] = {"\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "ab\xE2\x82", "\xFF"};
    for (const std::string& text : bad) {
        MemoryStream memory;
        BinaryWriter w(memory);
        EXPECT_THROW(WriteString(w, text), EncodingError);
        MemoryStream in;
        // WriteString refuses these texts, so the prefix and bytes are written raw. One length
        // byte is enough because each text is shorter than 128 bytes.
        BinaryWriter raw(in);
        raw.WriteByte(static_cast<uint8_t>(text.size()));
        raw.WriteBytes(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
        in.SetPosition(0);
        BinaryReader r(in);
        EXPECT_THROW(r.ReadString(), SaveFormatError);
    }
}

TEST(BinaryWriterTest, LittleEndianFields) {
    MemoryStream memory;
    BinaryWriter w(memory);
    w.WriteUInt16(0x0102);
    w.WriteInt32(-2);
    w.WriteInt64(0x0102030405060708LL);
    w.WriteSingle(1.0f);
    w.WriteBool(true);
    std::vector<uint8_t> expected = {0x02, 0x01, 0xFE, 0xFF, 0xFF, 0xFF, 8, 7, 6, 5, 4, 3, 2, 1,
        0x00, 0x00, 0x80, 0x3F, 0x01};
    EXPECT_EQ(memory.Bytes(), expected);
}

TEST(BinaryReaderTest, ReadsStopAtTheLimit) {
    MemoryStream memory(std::vector<uint8_t>{1, 2, 3, 4, 5, 6});
    BinaryReader r(memory);
    // Only bytes 1 to 3 are readable now. The failed four-byte read must consume nothing, or the
    // next read would not give 0x0201.
    r.SetLimit(3);
    EXPECT_THROW(r.ReadInt32(), SaveFormatError);
    EXPECT_EQ(r.ReadUInt16(), 0x0201);
    EXPECT_THROW(r.ReadUInt16(), SaveFormatError);
    EXPECT_EQ(r.ReadByte(), 3);
    // Position 4 lies past the limit of 3, and a limit of 7 lies past the six bytes of the stream.
    EXPECT_THROW(r.SetPosition(4), SaveFormatError);
    EXPECT_THROW(r.SetLimit(7), SaveFormatError);
    EXPECT_THROW(r.RequireEntries(-1, 1, "things"), SaveFormatError);
}

TEST(BinaryReaderTest, OverlongLengthsFail) {
    // Three bad prefixes: one that still continues after five bytes, one whose fifth byte carries
    // bits beyond 32, and a length of 5 with a single byte behind it.
    for (std::vector<uint8_t> bytes : {std::vector<uint8_t>{0x80, 0x80, 0x80, 0x80, 0x80, 0x01},
             std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0xFF, 0x1F}, std::vector<uint8_t>{0x05, 'a'}}) {
        MemoryStream memory(bytes);
        BinaryReader r(memory);
        EXPECT_THROW(r.ReadString(), SaveFormatError);
    }
}

} // namespace
