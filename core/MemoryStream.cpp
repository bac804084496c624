/*
 * Reads and writes bytes at one shared position in a growable vector, whose size is the stream's
 * length. The position may lie past the end: a read there returns 0 bytes, while a write first
 * fills the gap with zeros.
 */
#include "core/MemoryStream.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace Keldrin {

MemoryStream::MemoryStream(size_t capacity) { _bytes.reserve(capacity); }

MemoryStream::MemoryStream(std::vector<uint8_t> bytes) : _bytes(std::move(bytes)) {}

void MemoryStream::SetPosition(int64_t position) {
    if (position < 0) {
        throw std::out_of_range("MemoryStream position before the start: " + std::to_string(position));
    }
    _position = position;
}

int64_t MemoryStream::Seek(int64_t offset, SeekOrigin origin) {
    int64_t base = origin == SeekOrigin::Begin ? 0 : origin == SeekOrigin::Current ? _position : Length();
    SetPosition(base + offset);
    return _position;
}

void MemoryStream::SetLength(int64_t length) {
    if (length < 0) {
        throw std::out_of_range("MemoryStream length below 0");
    }
    _bytes.resize(static_cast<size_t>(length));
    // Shortening pulls the position back to the new end: at position 8, a cut to 5 leaves it at 5.
    _position = std::min(_position, length);
}

size_t MemoryStream::Read(std::span<uint8_t> buffer) {
    if (_position >= Length()) {
        return 0;
    }
    // A read near the end is short: length 10, position 8 and a 4-byte buffer give 2 bytes.
    size_t n = std::min(buffer.size(), static_cast<size_t>(Length() - _position));
    std::memcpy(buffer.data(), _bytes.data() + _position, n);
    _position += static_cast<int64_t>(n);
    return n;
}

void MemoryStream::Write(std::span<uint8_t> buffer) {
    size_t end = static_cast<size_t>(_position) + buffer.size();
    if (end > _bytes.size()) {
        _bytes.resize(end);
    }
    // An empty span may carry a null pointer, which memcpy must not receive even for 0 bytes.
    if (!buffer.empty()) {
        std::memcpy(_bytes.data() + _position, buffer.data(), buffer.size());
    }
    _position = static_cast<int64_t>(end);
}

} // namespace Keldrin
