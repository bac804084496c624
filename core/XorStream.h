#pragma once
// Scrambles a wrapped stream on the fly: the byte at position p is XORed with key[p mod key length].

#include "core/Stream.h"

#include <vector>

namespace Keldrin {

class XorStream final : public Stream {
public:
    XorStream(Stream& stream, std::span<const uint8_t> key);

    bool CanRead() const override { return _stream.CanRead(); }
    bool CanSeek() const override { return _stream.CanSeek(); }
    bool CanWrite() const override { return _stream.CanWrite(); }
    int64_t Length() const override { return _stream.Length(); }
    int64_t Position() const override { return _stream.Position(); }
    void SetPosition(int64_t position) override;
    void Flush() override { _stream.Flush(); }
    int64_t Seek(int64_t offset, SeekOrigin origin) override;
    void SetLength(int64_t length) override { _stream.SetLength(length); }
    size_t Read(std::span<uint8_t> buffer) override;
    void Write(std::span<uint8_t> buffer) override;     // Leaves the caller's buffer scrambled

private:
    Stream& _stream;
    std::vector<uint8_t> _key;
    int32_t _keyLength;
    int64_t _keyOffset = 0;   // Position of the next byte
};

} // namespace Keldrin
