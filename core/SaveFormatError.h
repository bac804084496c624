#pragma once
// Errors of the save file format: a file that cannot be read, and a record that cannot be written.

#include <stdexcept>

namespace Keldrin {

// The bytes are not a readable save; the message says what and where.
class SaveFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The record cannot be stored in the format; nothing is written.
class SaveWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Keldrin
