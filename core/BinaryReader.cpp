/*
 * Decodes integers, floats, flags and strings from a stream, lowest byte first. The fixed-size
 * reads go through ReadLittleEndian, which calls Require before it takes bytes, and strings add a
 * length prefix and a UTF-8 check. Position lives in the stream and only the limit lives here, so
 * moving the stream elsewhere also moves this reader. Every failure is thrown as SaveFormatError,
 * and bytes consumed before the throw stay consumed.
 */
#include "core/BinaryReader.h"

#include "core/SaveFormatError.h"
#include "core/BinaryWriter.h"

#include <array>
#include <bit>

namespace Keldrin {

BinaryReader::BinaryReader(Stream& stream) : _stream(stream), _limit(stream.Length()) {}

void BinaryReader::SetPosition(int64_t position) {
    if (position < 0 || position > _limit) {
        throw SaveFormatError("Position " + std::to_string(position) + " is outside the data (0.." +
            std::to_string(_limit) + ")");
    }
    _stream.SetPosition(position);
}

// Does not move the position. A limit set below the current position makes Remaining negative, and
// Require then refuses each read.
void BinaryReader::SetLimit(int64_t limit) {
    if (limit < 0 || limit > _stream.Length()) {
        throw SaveFormatError("Limit " + std::to_string(limit) + " is outside the data (0.." +
            std::to_string(_stream.Length()) + ")");
    }
    _limit = limit;
}

void BinaryReader::Require(int64_t bytes, const char* what) const {
    if (bytes < 0 || bytes > Remaining()) {
        throw SaveFormatError(std::string("Data ends early reading ") + what + " at offset " +
            std::to_string(Position()) + ": needs " + std::to_string(bytes) + " bytes, " +
            std::to_string(Remaining()) + " left");
    }
}

// Meant to run before a loop or an allocation sized by count. With 10 bytes left and entries of 4
// bytes, 10 / 4 = 2, so a count of 3 is refused. entrySize must not be zero.
void BinaryReader::RequireEntries(int64_t count, int64_t entrySize, const char* what) const {
    if (count < 0) {
        throw SaveFormatError(std::string("Negative count of ") + what + " at offset " + std::to_string(Position()) +
            ": " + std::to_string(count));
    }
    // Divides instead of multiplying, so a huge count cannot overflow.
    if (count > Remaining() / entrySize) {
        throw SaveFormatError(std::string("Count of ") + what + " " + std::to_string(count) + " at offset " +
            std::to_string(Position()) + " needs at least " + std::to_string(entrySize) + " bytes each, " +
            std::to_string(Remaining()) + " left");
    }
}

template <typename T>
T BinaryReader::ReadLittleEndian(const char* what) {
    // Checks the limit first, since the stream itself may hold more bytes beyond it; the test
    // after Read catches a stream that delivers fewer than asked.
    Require(sizeof(T), what);
    std::array<uint8_t, sizeof(T)> bytes;
    if (_stream.Read(bytes) != bytes.size()) {
        throw SaveFormatError(std::string("Data ends early reading ") + what);
    }
    T value = 0;
    for (size_t i = 0; i < sizeof(T); ++i) {
        // Bytes 34 12 (hex) give 0x34 | 0x12 << 8 = 0x1234. The outer casts bring narrow types
        // back from int, to which the shift and the OR promote them.
        value = static_cast<T>(value | static_cast<T>(static_cast<T>(bytes[i]) << (8 * i)));
    }
    return value;
}

uint8_t BinaryReader::ReadByte() { return ReadLittleEndian<uint8_t>("a byte"); }
int8_t BinaryReader::ReadSByte() { return static_cast<int8_t>(ReadLittleEndian<uint8_t>("a byte")); }
bool BinaryReader::ReadBool() { return ReadLittleEndian<uint8_t>("a flag") != 0; }
uint16_t BinaryReader::ReadUInt16() { return ReadLittleEndian<uint16_t>("a 16-bit integer"); }
int32_t BinaryReader::ReadInt32() { return static_cast<int32_t>(ReadLittleEndian<uint32_t>("a 32-bit integer")); }
uint32_t BinaryReader::ReadUInt32() { return ReadLittleEndian<uint32_t>("a 32-bit integer"); }
int64_t BinaryReader::ReadInt64() { return static_cast<int64_t>(ReadLittleEndian<uint64_t>("a 64-bit integer")); }
float BinaryReader::ReadSingle() { return std::bit_cast<float>(ReadLittleEndian<uint32_t>("a float")); }
double BinaryReader::ReadDouble() { return std::bit_cast<double>(ReadLittleEndian<uint64_t>("a double")); }

int32_t BinaryReader::Read7BitEncodedInt() {
    uint32_t result = 0;
    for (int shift = 0; shift < 35; shift += 7) {
        uint8_t b = ReadLittleEndian<uint8_t>("a string length");
        // Four bytes have already filled 28 bits, so the fifth may add only four more. The test
        // also refuses a continuation bit there.
        if (shift == 28 && b > 0x0F) {
            throw SaveFormatError("Over-long 7-bit-encoded integer at offset " + std::to_string(Position() - 1));
        }
        // Bytes AC 02 give 0x2C + (2 << 7) = 44 + 256 = 300.
        result |= static_cast<uint32_t>(b & 0x7F) << shift;
        if ((b & 0x80) == 0) {
            return static_cast<int32_t>(result);
        }
    }
    throw SaveFormatError("Over-long 7-bit-encoded integer at offset " + std::to_string(Position() - 1));
}

std::string BinaryReader::ReadString() {
    int64_t at = Position();
    int32_t length = Read7BitEncodedInt();
    // Runs before the string is allocated, so a damaged prefix cannot ask for a huge buffer.
    // Five-byte prefixes can set the top bit, which shows up here as a negative length.
    if (length < 0 || length > Remaining()) {
        throw SaveFormatError("String at offset " + std::to_string(at) + " claims " + std::to_string(length) +
            " bytes, " + std::to_string(Remaining()) + " left");
    }
    std::string text(static_cast<size_t>(length), '\0');
    auto span = std::span(reinterpret_cast<uint8_t*>(text.data()), text.size());
    if (_stream.Read(span) != text.size()) {
        throw SaveFormatError("Data ends early reading a string at offset " + std::to_string(at));
    }
    size_t bad = FindInvalidUtf8(text);
    if (bad != std::string::npos) {
        throw SaveFormatError("String at offset " + std::to_string(at) + " is not valid UTF-8");
    }
    return text;
}

} // namespace Keldrin
