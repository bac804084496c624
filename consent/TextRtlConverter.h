#pragma once
// Right-to-left text for a left-to-right renderer (Hebrew is shown reversed), and small word helpers.
// Characters are UTF-16 units; a surrogate pair is one character and stays whole.

#include <optional>
#include <string>
#include <string_view>

namespace Vantor {

class TextRtlConverter {
public:
    static std::string SwitchRTL(std::string_view text);         // Reversed; an empty text unchanged
    static std::string Reverse(std::string_view text);
    static std::string Reversed(std::string_view text);
    static std::string Reversed2(std::string_view text);
    static std::string ReverseEachWord(std::string_view text);   // Each space-separated word reversed in place
    static std::string CapitalizedTheFirstLetter(std::string_view text); // Trimmed, first character upper-cased
    static std::string BreakToEachWord(std::string_view text);   // Words cut at spaces, each capitalised, joined by a space
    static std::string BreakToEachWord2(std::string_view text);  // The same, cut at "-" or "_" when the text has them
    static std::string ToCamelCase(std::string_view text);       // Words cut at spaces, "-" and "_": first lower, others capitalised, joined
    // The characters of text not in remove; a missing text gives a message text instead.
    static std::string RemoveCharacters(std::optional<std::string_view> text, std::optional<std::string_view> remove);
};

} // namespace Vantor
