#pragma once
// Unicode Devanagari re-encoded for a legacy Hindi font that draws its glyphs at the code points of
// Latin letters, digits and punctuation; the short i sign and the reph are written in visual position.

#include <array>
#include <string>
#include <string_view>

namespace Vantor {

class UnicodeToKruti {
public:
    static constexpr size_t Rows = 170;
    // Parallel rows: a Unicode sequence and its legacy encoding, applied in this order.
    static const std::array<std::u16string_view, Rows> array_one;
    static const std::array<std::u16string_view, Rows> array_two;

    static std::string Convert(std::string_view text);
    static std::u16string Convert(std::u16string_view text);
    static std::string ReplaceFirstOccurrence(std::string_view text, std::string_view search, std::string_view replacement);
};

} // namespace Vantor
