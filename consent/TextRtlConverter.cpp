/*
 * Converts UTF-8 input to UTF-16, works on whole units there and converts the result back. The
 * reversing methods share Reversal, and the methods that break text into words share
 * JoinCapitalised, so a change in either helper reaches all its callers.
 */
#include "consent/TextRtlConverter.h"

#include "consent/Utf16.h"

namespace Vantor {
namespace {

// Changes the first unit only and leaves the rest as it is, so "hELLO" becomes "HELLO". An empty
// word is returned empty.
std::u16string Capitalised(std::u16string_view word) {
    std::u16string out(word);
    if (!out.empty()) {
        out[0] = Utf16::ToUpper(out[0]);
    }
    return out;
}

std::string JoinCapitalised(std::u16string_view text, std::u16string_view separators) {
    std::u16string out;
    for (std::u16string_view word : Utf16::Split(text, separators)) {
        // Neighbouring, leading or trailing separators give empty pieces; dropping them turns
        // "a--b" into "A B" with a single space.
        if (word.empty()) {
            continue;
        }
        if (!out.empty()) {
            out.push_back(u' ');
        }
        out += Capitalised(word);
    }
    return Utf16::ToUtf8(out);
}

// Reversing the UTF-8 bytes directly would tear multi-byte characters apart, hence the detour
// through UTF-16.
std::string Reversal(std::string_view text) { return Utf16::ToUtf8(Utf16::Reverse(Utf16::FromUtf8(text))); }

} // namespace

std::string TextRtlConverter::SwitchRTL(std::string_view text) {
    if (text.empty()) {
        return std::string(text);
    }
    return Reversal(text);
}

std::string TextRtlConverter::Reverse(std::string_view text) { return Reversal(text); }

std::string TextRtlConverter::Reversed(std::string_view text) { return Reversal(text); }

std::string TextRtlConverter::Reversed2(std::string_view text) { return Reversal(text); }

std::string TextRtlConverter::ReverseEachWord(std::string_view text) {
    std::u16string source = Utf16::FromUtf8(text);
    return Utf16::ToUtf8(Utf16::MapPieces(source, u' ', [](std::u16string_view word) { return Utf16::Reverse(word); }));
}

std::string TextRtlConverter::CapitalizedTheFirstLetter(std::string_view text) {
    std::u16string source = Utf16::FromUtf8(text);
    return Utf16::ToUtf8(Capitalised(Utf16::Trim(source)));
}

std::string TextRtlConverter::BreakToEachWord(std::string_view text) {
    return JoinCapitalised(Utf16::FromUtf8(text), u" ");
}

std::string TextRtlConverter::BreakToEachWord2(std::string_view text) {
    std::u16string source = Utf16::FromUtf8(text);
    // With a "-" or "_" present, spaces no longer cut: "my-new item" gives "My New item", while
    // "my new item" gives "My New Item".
    bool joined = source.find_first_of(u"-_") != std::u16string::npos;
    return JoinCapitalised(source, joined ? u"-_" : u" ");
}

std::string TextRtlConverter::ToCamelCase(std::string_view text) {
    std::u16string source = Utf16::FromUtf8(text);
    std::u16string out;
    for (std::u16string_view word : Utf16::Split(source, u" -_")) {
        if (word.empty()) {
            continue;
        }
        std::u16string piece(word);
        // An empty out marks the first real word, so leading separators do not matter: "-My
        // big_item" gives "myBigItem". Letters after the first keep their case.
        piece[0] = out.empty() ? Utf16::ToLower(piece[0]) : Utf16::ToUpper(piece[0]);
        out += piece;
    }
    return Utf16::ToUtf8(out);
}

std::string TextRtlConverter::RemoveCharacters(std::optional<std::string_view> text, std::optional<std::string_view> remove) {
    // A missing argument on either side gives the message, before any check for empty texts.
    if (!text || !remove) {
        return "One or both of the input strings is null";
    }
    if (text->empty() && remove->empty()) {
        return "Both input strings are empty";
    }
    if (text->empty()) {
        return "";
    }
    std::u16string source = Utf16::FromUtf8(*text);
    std::u16string removed = Utf16::FromUtf8(*remove);
    std::u16string out;
    for (size_t i = 0; i < source.size(); ++i) {
        // A surrogate pair is tested and kept as one character.
        size_t length = (i + 1 < source.size() && source[i] >= 0xD800 && source[i] <= 0xDBFF &&
                         source[i + 1] >= 0xDC00 && source[i + 1] <= 0xDFFF) ? 2 : 1;
        std::u16string_view character(source.data() + i, length);
        // An empty remove matches nothing and keeps the whole text; "banana" without "an" leaves
        // "b".
        if (std::u16string_view(removed).find(character) == std::u16string_view::npos) {
            out += character;
        }
        // The loop adds one itself, so a pair moves on by two units in all.
        i += length - 1;
    }
    return Utf16::ToUtf8(out);
}

} // namespace Vantor
