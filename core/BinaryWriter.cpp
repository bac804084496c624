/*
 * Encodes values lowest byte first and hands them to the stream in small local buffers. The
 * fixed-size writers widen their value to 64 bits and share WriteLittleEndian, which emits only
 * the N low bytes. WriteString validates the text, then writes the prefix and the raw bytes.
 */
#include "core/BinaryWriter.h"

#include "core/Utf8.h"

#include <algorithm>
#include <array>
#include <bit>
#include <vector>

namespace Keldrin {

template <size_t N>
void BinaryWriter::WriteLittleEndian(uint64_t bits) {
    std::array<uint8_t, N> scratch;
    for (size_t i = 0; i < N; ++i) {
        scratch[i] = static_cast<uint8_t>(bits >> (8 * i));
    }
    _stream.Write(scratch);
}

void BinaryWriter::WriteByte(uint8_t value) { WriteLittleEndian<1>(value); }
void BinaryWriter::WriteSByte(int8_t value) { WriteLittleEndian<1>(static_cast<uint8_t>(value)); }
void BinaryWriter::WriteBool(bool value) { WriteLittleEndian<1>(value ? 1u : 0u); }
void BinaryWriter::WriteUInt16(uint16_t value) { WriteLittleEndian<2>(value); }
void BinaryWriter::WriteInt32(int32_t value) { WriteLittleEndian<4>(static_cast<uint32_t>(value)); }
void BinaryWriter::WriteUInt32(uint32_t value) { WriteLittleEndian<4>(value); }
void BinaryWriter::WriteInt64(int64_t value) { WriteLittleEndian<8>(static_cast<uint64_t>(value)); }
void BinaryWriter::WriteSingle(float value) { WriteLittleEndian<4>(std::bit_cast<uint32_t>(value)); }
void BinaryWriter::WriteDouble(double value) { WriteLittleEndian<8>(std::bit_cast<uint64_t>(value)); }

void BinaryWriter::WriteBytes(std::span<const uint8_t> bytes) {
    // The stream may scramble in place, so it gets a scratch copy.
    std::array<uint8_t, 256> scratch;
    // Goes in chunks of at most 256 bytes: 600 bytes are written as 256, 256 and 88. Empty input
    // writes nothing.
    while (!bytes.empty()) {
        size_t n = std::min(bytes.size(), scratch.size());
        std::copy_n(bytes.begin(), n, scratch.begin());
        _stream.Write(std::span<uint8_t>(scratch.data(), n));
        bytes = bytes.subspan(n);
    }
}

// Looking at the distance moved tells damage from a genuine U+FFFD in the text, which is encoded
// in three bytes and so passes.
size_t FindInvalidUtf8(std::string_view text) {
    size_t pos = 0;
    while (pos < text.size()) {
        size_t at = pos;
        // A malformed sequence decodes as the replacement character and moves a single byte.
        if (Utf8::Next(text, pos) == Utf8::Replacement && pos - at == 1) {
            return at;
        }
    }
    return std::string_view::npos;
}

int32_t Write7BitEncodedInt(BinaryWriter& writer, int32_t value) {
    // Unsigned, so that the right shift brings in zeros and the loop ends; a negative value takes
    // five bytes.
    uint32_t v = static_cast<uint32_t>(value);
    int32_t count = 0;
    // 300 is written as AC 02: the low seven bits with the high bit set, then 300 >> 7 = 2. The
    // result is 2.
    while (v >= 0x80) {
        writer.WriteByte(static_cast<uint8_t>(v | 0x80));
        v >>= 7;
        ++count;
    }
    writer.WriteByte(static_cast<uint8_t>(v));
    return count + 1;
}

int32_t WriteString(BinaryWriter& writer, std::string_view value) {
    // Both checks come before the first write, so refused text leaves no half-written string in
    // the stream. Empty text is stored as a single zero byte and returns 1.
    size_t bad = FindInvalidUtf8(value);
    if (bad != std::string_view::npos) {
        throw EncodingError("Text is not valid UTF-8 at byte " + std::to_string(bad));
    }
    if (value.size() > 0x7FFFFFFFu) {
        throw EncodingError("Text is too long to store: " + std::to_string(value.size()) + " bytes");
    }
    int32_t prefix = Write7BitEncodedInt(writer, static_cast<int32_t>(value.size()));
    writer.WriteBytes(std::span(reinterpret_cast<const uint8_t*>(value.data()), value.size()));
    return prefix + static_cast<int32_t>(value.size());
}

} // namespace Keldrin
