#pragma once
// UTF-16 code units for the consent package's text rules, which count and index text that way,
// and the Unicode general categories those rules test.

#include <string>
#include <string_view>
#include <vector>

namespace Vantor {

class Utf16 {
public:
    static std::u16string FromUtf8(std::string_view text);   // Malformed bytes become U+FFFD
    static std::string ToUtf8(std::u16string_view text);     // Unpaired surrogates become U+FFFD
    static void AppendUtf8(std::string& out, char32_t codePoint);

    static bool IsSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDFFF; }
    static bool IsLower(char16_t c);                         // Ll
    static bool IsUpper(char16_t c);                         // Lu
    static bool IsLetter(char16_t c) { return IsLower(c) || IsUpper(c); }
    static bool IsNumber(char16_t c);                        // Nd, Nl, No
    static bool IsPunctuation(char16_t c);                   // Pc, Pd, Ps, Pe, Pi, Pf, Po
    static bool IsSymbol(char16_t c);                        // Sm, Sc, Sk, So
    static bool IsWhiteSpace(char16_t c);                    // Zs, Zl, Zp and the control spaces

    static char16_t ToLower(char16_t c);                     // Simple case mapping inside the BMP
    static char16_t ToUpper(char16_t c);
    static std::u16string ToLower(std::u16string_view text);
    static std::u16string_view Trim(std::u16string_view text);
    static std::u16string Reverse(std::u16string_view text); // Reversed by character, surrogate pairs kept whole
    // The pieces between any of the separators; empty pieces kept, so n separators give n + 1 pieces.
    static std::vector<std::u16string_view> Split(std::u16string_view text, std::u16string_view separators);
    // Each piece cut at separator, rewritten by map, joined again with the separator.
    template <typename Map>
    static std::u16string MapPieces(std::u16string_view text, char16_t separator, Map map) {
        std::u16string out;
        out.reserve(text.size());
        std::vector<std::u16string_view> pieces = Split(text, std::u16string_view(&separator, 1));
        for (size_t i = 0; i < pieces.size(); ++i) {
            if (i > 0) {
                out.push_back(separator);
            }
            out += map(pieces[i]);
        }
        return out;
    }

    // Every occurrence replaced, left to right; an empty search changes nothing.
    static std::u16string ReplaceAll(std::u16string_view text, std::u16string_view search, std::u16string_view replacement);
    static std::u16string ReplaceFirst(std::u16string_view text, std::u16string_view search, std::u16string_view replacement);
};

} // namespace Vantor
