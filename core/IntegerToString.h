#pragma once
// The texts "0" to "999", so that counters show small numbers without building a string.

#include <array>
#include <string>

namespace Keldrin {

class IntegerToString {
public:
    // Entry i is the decimal text of i. Indexing outside 0..999 throws std::out_of_range.
    static const std::string& At(int i);
    static const std::array<std::string, 1000>& Get();
};

} // namespace Keldrin
