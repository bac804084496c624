/*
 * Converts between UTF-8 and UTF-16 and supplies the tests, case changes, cutting and replacing
 * that work on single code units. The category tests go through Category, which looks at one unit
 * at a time, so a character stored as a surrogate pair belongs to none of the tested classes. Trim
 * and Split return views into the caller's text, which must outlive them; the other text functions
 * return new strings.
 */
#include "consent/Utf16.h"

#include <utf8proc.h>

#include <algorithm>

namespace Vantor {
namespace {

utf8proc_category_t Category(char16_t c) {
    if (Utf16::IsSurrogate(c)) {
        return UTF8PROC_CATEGORY_CS;
    }
    return utf8proc_category(static_cast<utf8proc_int32_t>(c));
}

} // namespace

std::u16string Utf16::FromUtf8(std::string_view text) {
    std::u16string out;
    // Enough for any input: no sequence yields more units than it has bytes (four bytes give two).
    out.reserve(text.size());
    size_t pos = 0;
    while (pos < text.size()) {
        utf8proc_int32_t c = 0;
        utf8proc_ssize_t length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data() + pos),
                                                   static_cast<utf8proc_ssize_t>(text.size() - pos), &c);
        // Skips a single byte, so decoding resumes at the next possible start; a cut-off E2 82
        // gives two U+FFFD.
        if (length <= 0) {
            out.push_back(u'\uFFFD');
            ++pos;
            continue;
        }
        pos += static_cast<size_t>(length);
        if (c >= 0x10000) {
            // U+1F600 leaves v = 0xF600, which splits into 0xD83D and 0xDE00.
            char32_t v = static_cast<char32_t>(c) - 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (v >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (v & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(c));
        }
    }
    return out;
}

// Encodes the value without checking it, so ToUtf8 replaces stray surrogates before calling.
// U+20AC takes the three-byte branch and becomes E2 82 AC.
void Utf16::AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string Utf16::ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size() * 3);
    for (size_t i = 0; i < text.size(); ++i) {
        char16_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            AppendUtf8(out, 0x10000 + ((static_cast<char32_t>(c) - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        } else if (IsSurrogate(c)) {
            AppendUtf8(out, 0xFFFD);
        } else {
            AppendUtf8(out, c);
        }
    }
    return out;
}

// Arabic and Hebrew letters have category Lo, so this and IsUpper are both false for them, and so
// is IsLetter.
bool Utf16::IsLower(char16_t c) { return Category(c) == UTF8PROC_CATEGORY_LL; }

bool Utf16::IsUpper(char16_t c) { return Category(c) == UTF8PROC_CATEGORY_LU; }

bool Utf16::IsNumber(char16_t c) {
    utf8proc_category_t k = Category(c);
    return k == UTF8PROC_CATEGORY_ND || k == UTF8PROC_CATEGORY_NL || k == UTF8PROC_CATEGORY_NO;
}

bool Utf16::IsPunctuation(char16_t c) {
    utf8proc_category_t k = Category(c);
    // Relies on utf8proc numbering the punctuation categories in one run from PC to PO; IsSymbol
    // does the same from SM to SO.
    return k >= UTF8PROC_CATEGORY_PC && k <= UTF8PROC_CATEGORY_PO;
}

bool Utf16::IsSymbol(char16_t c) {
    utf8proc_category_t k = Category(c);
    return k >= UTF8PROC_CATEGORY_SM && k <= UTF8PROC_CATEGORY_SO;
}

bool Utf16::IsWhiteSpace(char16_t c) {
    // Tab to carriage return and U+0085 are control characters (Cc), which the separator
    // categories below would miss.
    if ((c >= 0x09 && c <= 0x0D) || c == 0x85) {
        return true;
    }
    utf8proc_category_t k = Category(c);
    return k == UTF8PROC_CATEGORY_ZS || k == UTF8PROC_CATEGORY_ZL || k == UTF8PROC_CATEGORY_ZP;
}

char16_t Utf16::ToLower(char16_t c) {
    if (IsSurrogate(c)) {
        return c;
    }
    utf8proc_int32_t mapped = utf8proc_tolower(c);
    // A mapping outside the BMP would need two units, so c is kept; the text's length and indices
    // never change.
    return mapped < 0x10000 ? static_cast<char16_t>(mapped) : c;
}

char16_t Utf16::ToUpper(char16_t c) {
    if (IsSurrogate(c)) {
        return c;
    }
    utf8proc_int32_t mapped = utf8proc_toupper(c);
    return mapped < 0x10000 ? static_cast<char16_t>(mapped) : c;
}

std::u16string Utf16::ToLower(std::u16string_view text) {
    std::u16string out(text);
    for (char16_t& c : out) {
        c = ToLower(c);
    }
    return out;
}

std::u16string_view Utf16::Trim(std::u16string_view text) {
    while (!text.empty() && IsWhiteSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsWhiteSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::u16string Utf16::Reverse(std::u16string_view text) {
    std::u16string out(text.rbegin(), text.rend());
    // Put each pair back high-then-low so the reversed text stays well formed.
    for (size_t i = 0; i + 1 < out.size(); ++i) {
        // Reversal turns a pair into low, high, and the swap restores it. The extra step keeps the
        // low half just placed from being swapped with a stray high half behind it.
        if (out[i] >= 0xDC00 && out[i] <= 0xDFFF && out[i + 1] >= 0xD800 && out[i + 1] <= 0xDBFF) {
            std::swap(out[i], out[i + 1]);
            ++i;
        }
    }
    return out;
}

std::vector<std::u16string_view> Utf16::Split(std::u16string_view text, std::u16string_view separators) {
    std::vector<std::u16string_view> pieces;
    size_t start = 0;
    while (true) {
        // After a trailing separator start equals the text's size, which yields the last empty
        // piece: "a," gives "a" and "".
        size_t end = text.find_first_of(separators, start);
        pieces.push_back(text.substr(start, end == std::u16string_view::npos ? end : end - start));
        if (end == std::u16string_view::npos) {
            return pieces;
        }
        start = end + 1;
    }
}

std::u16string Utf16::ReplaceAll(std::u16string_view text, std::u16string_view search, std::u16string_view replacement) {
    // An empty search would match at pos without moving it, and the loop would never end.
    if (search.empty()) {
        return std::u16string(text);
    }
    std::u16string out;
    out.reserve(text.size());
    size_t pos = 0;
    while (true) {
        size_t found = text.find(search, pos);
        if (found == std::u16string_view::npos) {
            break;
        }
        out.append(text.substr(pos, found - pos));
        out.append(replacement);
        // Resumes behind the match in the source, so inserted text is not searched again: "aaa"
        // with "aa" replaced by "b" gives "ba".
        pos = found + search.size();
    }
    out.append(text.substr(pos));
    return out;
}

std::u16string Utf16::ReplaceFirst(std::u16string_view text, std::u16string_view search, std::u16string_view replacement) {
    size_t found = search.empty() ? std::u16string_view::npos : text.find(search);
    if (found == std::u16string_view::npos) {
        return std::u16string(text);
    }
    std::u16string out(text.substr(0, found));
    out.append(replacement);
    out.append(text.substr(found + search.size()));
    return out;
}

} // namespace Vantor
