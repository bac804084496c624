/*
 * Reads and writes UTF-8 by code point on top of one strict decoder. Counting and cutting step
 * through the text with Next, while trimming and casing call Decode directly because they must
 * tell a malformed byte from a real U+FFFD. Offsets are found by walking from the start, so their
 * cost grows with the distance. The view-returning methods point into the caller's text and live
 * no longer than it does.
 */
#include "core/Utf8.h"

namespace Keldrin {
namespace {

// Decodes one code point strictly (no overlong forms, surrogates or values past U+10FFFF).
// Returns the byte count, 0 when the bytes at pos are malformed.
size_t Decode(std::string_view text, size_t pos, char32_t& out) {
    // The caller must pass pos below text.size(), since the lead byte is read unchecked. On
    // failure out is left untouched.
    auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char b0 = byte(pos);
    if (b0 < 0x80) {
        out = b0;
        return 1;
    }
    size_t length = 0;
    char32_t value = 0;
    char32_t minimum = 0;
    if ((b0 & 0xE0) == 0xC0) {
        length = 2;
        value = b0 & 0x1F;
        // The smallest value that needs this length; a smaller result is an overlong form. C0 80
        // decodes to 0, below 0x80, and is rejected.
        minimum = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        length = 3;
        value = b0 & 0x0F;
        minimum = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        length = 4;
        value = b0 & 0x07;
        minimum = 0x10000;
    } else {
        return 0;
    }
    // Checked before the loop, so a letter cut off by the end of the text is malformed rather than
    // read past the end.
    if (pos + length > text.size()) {
        return 0;
    }
    for (size_t i = 1; i < length; ++i) {
        unsigned char b = byte(pos + i);
        if ((b & 0xC0) != 0x80) {
            return 0;
        }
        // Each continuation byte adds six bits: E2 82 AC starts as 0x2, becomes 0x82, then 0x20AC.
        value = (value << 6) | (b & 0x3F);
    }
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return 0;
    }
    out = value;
    return length;
}

bool InRange(char32_t c, char32_t first, char32_t last) { return c >= first && c <= last; }

// Blocks where upper and lower case alternate; evenUpper tells which of a pair comes first.
struct PairBlock {
    char32_t first;
    char32_t last;
    bool evenUpper;
};

// Every block must start on an upper-case letter and end on a lower-case one, so that stepping by
// one stays inside its pair. Letters that break the alternation, such as 0x0130 and 0x0178, are
// left to the switches below.
constexpr PairBlock kPairBlocks[] = {
    {0x0100, 0x012F, true},  {0x0132, 0x0137, true},  {0x0139, 0x0148, false}, {0x014A, 0x0177, true},
    {0x0179, 0x017E, false}, {0x01CD, 0x01DC, false}, {0x0218, 0x021F, true},  {0x0460, 0x0481, true},
    {0x048A, 0x04BF, true},  {0x04C1, 0x04CE, false}, {0x04D0, 0x052F, true},
};

// Maps text letter by letter onto the end of out. text must not view out itself, because out may
// reallocate and changes while text is being read.
template <typename F>
void AppendMapped(std::string& out, std::string_view text, F map) {
    out.reserve(out.size() + text.size());
    size_t pos = 0;
    while (pos < text.size()) {
        char32_t c = 0;
        size_t length = Decode(text, pos, c);
        if (length == 0) {
            // Copied raw instead of through Append, which would turn the byte into a three-byte
            // U+FFFD.
            out.push_back(text[pos]);
            ++pos;
            continue;
        }
        Utf8::Append(out, map(c));
        pos += length;
    }
}

} // namespace

char32_t Utf8::Next(std::string_view text, size_t& pos) {
    if (pos >= text.size()) {
        return Replacement;
    }
    char32_t c = 0;
    size_t length = Decode(text, pos, c);
    if (length == 0) {
        // Moving one byte even on failure guarantees that loops over Next end, and lets decoding
        // resume at the next valid lead byte.
        ++pos;
        return Replacement;
    }
    pos += length;
    return c;
}

// Surrogates and values past U+10FFFF are replaced first, so what is written can be decoded again
// by Decode. The branches then pick the shortest form: 0x20AC falls below 0x10000 and becomes E2
// 82 AC.
void Utf8::Append(std::string& out, char32_t c) {
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        c = Replacement;
    }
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

// A malformed byte counts as one code point, the same step ByteOffset takes, so counts and offsets
// agree.
size_t Utf8::Length(std::string_view text) {
    size_t count = 0;
    for (size_t pos = 0; pos < text.size(); ++count) {
        Next(text, pos);
    }
    return count;
}

// For "aéb" and 2 chars the offset is 3, as é takes two bytes.
size_t Utf8::ByteOffset(std::string_view text, size_t chars) {
    size_t pos = 0;
    for (size_t i = 0; i < chars && pos < text.size(); ++i) {
        Next(text, pos);
    }
    return pos;
}

// ByteOffset never exceeds the size, so substr cannot throw; dropping too many gives an empty
// view.
std::string_view Utf8::DropFirst(std::string_view text, size_t chars) { return text.substr(ByteOffset(text, chars)); }

std::string_view Utf8::Substring(std::string_view text, size_t start, size_t count) {
    std::string_view rest = DropFirst(text, start);
    return rest.substr(0, ByteOffset(rest, count));
}

bool Utf8::StartsWith(std::string_view text, std::string_view prefix) {
    // substr clamps when text is shorter than prefix, so the comparison fails there and the byte
    // after the prefix is read only when it exists.
    if (text.substr(0, prefix.size()) != prefix) {
        return false;
    }
    // A prefix that ends inside a multi-byte letter of the text is not a prefix of whole letters.
    return prefix.size() == text.size() || (static_cast<unsigned char>(text[prefix.size()]) & 0xC0) != 0x80;
}

bool Utf8::IsWhiteSpace(char32_t c) {
    return InRange(c, 0x09, 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 || InRange(c, 0x2000, 0x200A) ||
           c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

std::string_view Utf8::TrimStart(std::string_view text) {
    size_t pos = 0;
    while (pos < text.size()) {
        char32_t c = 0;
        size_t length = Decode(text, pos, c);
        // A malformed byte is not white space and ends the trim.
        if (length == 0 || !IsWhiteSpace(c)) {
            break;
        }
        pos += length;
    }
    return text.substr(pos);
}

std::string_view Utf8::TrimEnd(std::string_view text) {
    size_t end = text.size();
    while (end > 0) {
        // Step back to the lead byte of the last letter.
        size_t start = end - 1;
        // Steps over at most three continuation bytes, the most a letter can have. For a trailing
        // U+3000, E3 80 80, start moves back two bytes to E3.
        while (start > 0 && end - start < 4 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) {
            --start;
        }
        char32_t c = 0;
        size_t length = Decode(text, start, c);
        // The decoded letter must reach exactly to end. With 20 80, start lands on the space, but
        // its length 1 is not 2, so the stray byte stops the trim and stays.
        if (length != end - start || !IsWhiteSpace(c)) {
            break;
        }
        end = start;
    }
    return text.substr(0, end);
}

std::string_view Utf8::Trim(std::string_view text) { return TrimEnd(TrimStart(text)); }

// Tries the fixed-distance ranges first, then the alternating blocks, then single exceptions;
// anything else comes back unchanged. 0xD7 is the multiplication sign and 0x03A2 is unassigned, so
// both are left out.
char32_t Utf8::ToLower(char32_t c) {
    if (InRange(c, 'A', 'Z') || (InRange(c, 0xC0, 0xDE) && c != 0xD7) || InRange(c, 0x0410, 0x042F) ||
        (InRange(c, 0x0391, 0x03A9) && c != 0x03A2)) {
        return c + 32;
    }
    if (InRange(c, 0x0400, 0x040F)) {
        return c + 80;
    }
    for (const PairBlock& block : kPairBlocks) {
        if (InRange(c, block.first, block.last)) {
            bool even = (c % 2) == 0;
            // 0x0139 is odd in a block whose upper case is odd, so it becomes 0x013A; 0x013A is
            // already lower and stays.
            return even == block.evenUpper ? c + 1 : c;
        }
    }
    if (InRange(c, 0x1E00, 0x1E95) || InRange(c, 0x1EA0, 0x1EFF)) {
        return (c % 2) == 0 ? c + 1 : c;
    }
    switch (c) {
    case 0x0130: return U'i';
    case 0x0178: return 0x00FF;
    case 0x04C0: return 0x04CF;
    case 0x1E9E: return 0x00DF;
    case 0x0386: return 0x03AC;
    case 0x0388: case 0x0389: case 0x038A: return c + 37;
    case 0x038C: return 0x03CC;
    case 0x038E: case 0x038F: return c + 63;
    default: return c;
    }
}

// Mirrors ToLower but is not its exact inverse: final sigma 0x03C2 becomes 0x03A3, which lowers to
// 0x03C3, and dotless 0x0131 becomes I, which lowers to i. 0xF7 is the division sign and is
// skipped.
char32_t Utf8::ToUpper(char32_t c) {
    if (InRange(c, 'a', 'z') || (InRange(c, 0xE0, 0xFE) && c != 0xF7) || InRange(c, 0x0430, 0x044F) ||
        (InRange(c, 0x03B1, 0x03C9) && c != 0x03C2)) {
        return c - 32;
    }
    if (InRange(c, 0x0450, 0x045F)) {
        return c - 80;
    }
    for (const PairBlock& block : kPairBlocks) {
        if (InRange(c, block.first, block.last)) {
            bool even = (c % 2) == 0;
            return even != block.evenUpper ? c - 1 : c;
        }
    }
    if (InRange(c, 0x1E00, 0x1E95) || InRange(c, 0x1EA0, 0x1EFF)) {
        return (c % 2) == 1 ? c - 1 : c;
    }
    switch (c) {
    case 0x0131: return U'I';
    case 0x017F: return U'S';
    case 0x00FF: return 0x0178;
    case 0x04CF: return 0x04C0;
    case 0x03C2: return 0x03A3;
    case 0x03AC: return 0x0386;
    case 0x03AD: case 0x03AE: case 0x03AF: return c - 37;
    case 0x03CC: return 0x038C;
    case 0x03CD: case 0x03CE: return c - 63;
    default: return c;
    }
}

void Utf8::AppendUpper(std::string& out, std::string_view text) {
    AppendMapped(out, text, [](char32_t c) { return ToUpper(c); });
}

void Utf8::AppendLower(std::string& out, std::string_view text) {
    AppendMapped(out, text, [](char32_t c) { return ToLower(c); });
}

std::string Utf8::ToUpper(std::string_view text) {
    std::string out;
    AppendUpper(out, text);
    return out;
}

std::string Utf8::ToLower(std::string_view text) {
    std::string out;
    AppendLower(out, text);
    return out;
}

std::string Utf8::UpperFirst(std::string_view text) {
    std::string out;
    if (text.empty()) {
        return out;
    }
    char32_t c = 0;
    size_t length = Decode(text, 0, c);
    // A malformed first byte leaves the whole text unchanged.
    if (length == 0) {
        return std::string(text);
    }
    Append(out, ToUpper(c));
    out.append(text.substr(length));
    return out;
}

} // namespace Keldrin
