#pragma once
// A seekable byte stream, the base of the memory and scrambling streams of the save files.

#include <cstdint>
#include <span>

namespace Keldrin {

enum class SeekOrigin { Begin, Current, End };

class Stream {
public:
    virtual ~Stream() = default;
    virtual bool CanRead() const = 0;
    virtual bool CanSeek() const = 0;
    virtual bool CanWrite() const = 0;
    virtual int64_t Length() const = 0;
    virtual int64_t Position() const = 0;
    virtual void SetPosition(int64_t position) = 0;
    virtual void Flush() = 0;
    virtual int64_t Seek(int64_t offset, SeekOrigin origin) = 0;   // Returns the new position
    virtual void SetLength(int64_t length) = 0;
    virtual size_t Read(std::span<uint8_t> buffer) = 0;            // Up to buffer.size() bytes; the number read
    virtual void Write(std::span<uint8_t> buffer) = 0;             // May change the buffer (scrambling in place)
};

} // namespace Keldrin
