/*
 * Builds the table of number texts once and hands out references into it.
 */
#include "core/IntegerToString.h"

#include <stdexcept>

namespace Keldrin {

const std::array<std::string, 1000>& IntegerToString::Get() {
    // Filled on the first call and kept until the program ends, so the references stay valid.
    static const std::array<std::string, 1000> table = [] {
        std::array<std::string, 1000> t;
        for (int i = 0; i < 1000; ++i) {
            t[static_cast<size_t>(i)] = std::to_string(i);
        }
        return t;
    }();
    return table;
}

const std::string& IntegerToString::At(int i) {
    // 0 and 999 pass, -1 and 1000 throw. Testing before the cast matters, since -1 would become a
    // huge index.
    if (i < 0 || i >= 1000) {
        throw std::out_of_range("IntegerToString index " + std::to_string(i) + " outside 0..999");
    }
    return Get()[static_cast<size_t>(i)];
}

} // namespace Keldrin
