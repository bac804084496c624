#pragma once
// UTF-8 text by code point: counts, cuts, trims and casing that never split a multi-byte letter.

#include <cstddef>
#include <string>
#include <string_view>

namespace Keldrin {

class Utf8 {
public:
    static constexpr char32_t Replacement = U'\uFFFD';

    // Decodes the code point at pos and moves pos past it; a malformed byte gives Replacement and moves one byte.
    // At or past the end it gives Replacement and leaves pos alone.
    static char32_t Next(std::string_view text, size_t& pos);
    static void Append(std::string& out, char32_t codePoint);        // Appends the code point's UTF-8 bytes
    static size_t Length(std::string_view text);                    // Number of code points
    static size_t ByteOffset(std::string_view text, size_t chars);  // Byte offset of the code point at index chars (the size when past the end)
    static std::string_view DropFirst(std::string_view text, size_t chars); // The text without its first chars code points
    static std::string_view Substring(std::string_view text, size_t start, size_t count); // count code points from start, clamped to the text
    static bool StartsWith(std::string_view text, std::string_view prefix);  // Ordinal, whole code points
    static bool IsWhiteSpace(char32_t c);                           // Unicode white space (spaces, tabs, line breaks, no-break spaces)
    static std::string_view Trim(std::string_view text);            // Without white space at both ends
    static std::string_view TrimStart(std::string_view text);
    static std::string_view TrimEnd(std::string_view text);
    static char32_t ToUpper(char32_t c);                            // Simple upper case for Latin, Greek and Cyrillic letters
    static char32_t ToLower(char32_t c);                            // Simple lower case for Latin, Greek and Cyrillic letters
    static std::string ToUpper(std::string_view text);              // Upper-cases every letter; malformed bytes are kept as they are
    static std::string ToLower(std::string_view text);              // Lower-cases every letter; malformed bytes are kept as they are
    static void AppendUpper(std::string& out, std::string_view text);
    static void AppendLower(std::string& out, std::string_view text);
    static std::string UpperFirst(std::string_view text);           // The first letter upper-cased, the rest unchanged
};

} // namespace Keldrin
