#pragma once
// Little-endian binary reader over a stream that refuses to read past a limit: every read and
// every count is checked against the bytes that are left, so damaged input fails cleanly.

#include "core/Stream.h"

#include <cstdint>
#include <string>

namespace Keldrin {

class BinaryReader {
public:
    explicit BinaryReader(Stream& stream);  // Limit: the stream's length

    uint8_t ReadByte();
    int8_t ReadSByte();
    bool ReadBool();                        // Any non-zero byte is true
    uint16_t ReadUInt16();
    int32_t ReadInt32();
    uint32_t ReadUInt32();
    int64_t ReadInt64();
    float ReadSingle();
    double ReadDouble();
    int32_t Read7BitEncodedInt();           // At most 5 bytes; fails on an over-long form
    std::string ReadString();               // Length prefix and UTF-8 bytes, both checked

    int64_t Position() const { return _stream.Position(); }
    void SetPosition(int64_t position);     // Within 0 and the limit
    int64_t Limit() const { return _limit; }
    void SetLimit(int64_t limit);           // Reads stop here; within the stream's length
    int64_t Remaining() const { return _limit - Position(); }
    void Require(int64_t bytes, const char* what) const;  // Fails unless that many bytes are left
    void RequireEntries(int64_t count, int64_t entrySize, const char* what) const; // A count of entries fits what is left

private:
    template <typename T>
    T ReadLittleEndian(const char* what);

    Stream& _stream;
    int64_t _limit;
};

} // namespace Keldrin
