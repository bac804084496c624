#pragma once
// A stream over a growable byte buffer.

#include "core/Stream.h"

#include <vector>

namespace Keldrin {

class MemoryStream final : public Stream {
public:
    explicit MemoryStream(size_t capacity = 0);
    explicit MemoryStream(std::vector<uint8_t> bytes);   // Reads these bytes from position 0

    bool CanRead() const override { return true; }
    bool CanSeek() const override { return true; }
    bool CanWrite() const override { return true; }
    int64_t Length() const override { return static_cast<int64_t>(_bytes.size()); }
    int64_t Position() const override { return _position; }
    void SetPosition(int64_t position) override;
    void Flush() override {}
    int64_t Seek(int64_t offset, SeekOrigin origin) override;
    void SetLength(int64_t length) override;
    size_t Read(std::span<uint8_t> buffer) override;
    void Write(std::span<uint8_t> buffer) override;

    const std::vector<uint8_t>& Bytes() const { return _bytes; }
    std::vector<uint8_t> TakeBytes() { return std::move(_bytes); }  // Hands the buffer over; the stream is empty after

private:
    std::vector<uint8_t> _bytes;
    int64_t _position = 0;
};

} // namespace Keldrin
