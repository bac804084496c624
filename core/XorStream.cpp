/*
 * Keeps a key offset in step with the wrapped stream's position, so any part can be read or
 * written after a seek.
 */
#include "core/XorStream.h"

#include <stdexcept>

namespace Keldrin {

XorStream::XorStream(Stream& stream, std::span<const uint8_t> key)
    : _stream(stream), _key(key.begin(), key.end()), _keyLength(static_cast<int32_t>(key.size())) {
    // An empty key would make the modulo in Read and Write divide by zero.
    if (_keyLength == 0) {
        throw std::invalid_argument("XorStream needs a key of at least one byte");
    }
}

void XorStream::SetPosition(int64_t position) {
    _stream.SetPosition(position);
    _keyOffset = position;
}

int64_t XorStream::Seek(int64_t offset, SeekOrigin origin) {
    _keyOffset = _stream.Seek(offset, origin);
    return _keyOffset;
}

size_t XorStream::Read(std::span<uint8_t> buffer) {
    size_t n = _stream.Read(buffer);
    // Only the n bytes delivered advance the offset, so short reads stay aligned. With a 4-byte
    // key, position 6 uses key[2].
    for (size_t i = 0; i < n; ++i) {
        buffer[i] ^= _key[static_cast<size_t>(_keyOffset % _keyLength)];
        ++_keyOffset;
    }
    return n;
}

void XorStream::Write(std::span<uint8_t> buffer) {
    for (uint8_t& b : buffer) {
        b ^= _key[static_cast<size_t>(_keyOffset % _keyLength)];
        ++_keyOffset;
    }
    _stream.Write(buffer);
}

} // namespace Keldrin
