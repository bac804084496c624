#pragma once
// Little-endian binary writer over a stream, and the save file's string form: a 7-bit-encoded byte
// length followed by the UTF-8 bytes.

#include "core/Stream.h"

#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace Keldrin {

// Text that is not valid UTF-8 cannot be stored.
class EncodingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class BinaryWriter {
public:
    explicit BinaryWriter(Stream& stream) : _stream(stream) {}

    void WriteByte(uint8_t value);
    void WriteSByte(int8_t value);
    void WriteBool(bool value);                         // 1 or 0
    void WriteUInt16(uint16_t value);
    void WriteInt32(int32_t value);
    void WriteUInt32(uint32_t value);
    void WriteInt64(int64_t value);
    void WriteSingle(float value);
    void WriteDouble(double value);
    void WriteBytes(std::span<const uint8_t> bytes);
    Stream& BaseStream() { return _stream; }

private:
    template <size_t N>
    void WriteLittleEndian(uint64_t bits);

    Stream& _stream;
};

// Offset of the first byte that is not well-formed UTF-8, or npos when the whole text is valid.
size_t FindInvalidUtf8(std::string_view text);

int32_t Write7BitEncodedInt(BinaryWriter& writer, int32_t value);  // 7 bits per byte, low group first; bytes written (1-5)
int32_t WriteString(BinaryWriter& writer, std::string_view value); // Length prefix and UTF-8 bytes; bytes written

} // namespace Keldrin
