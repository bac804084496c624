/*
 * Feeds random, partly malformed text in four scripts through the shaping, conversion and
 * text-rule functions and checks that each result is well-formed UTF-8. RandomText builds the
 * input and IsValidUtf8 judges the output, with no look at whether the wording is right. The
 * checker is written out here, so it doesn't depend on the UTF-8 code that the functions under
 * test may share.
 */
#include "consent/ArabicFixer.h"
#include "consent/TextRtlConverter.h"
#include "consent/UnicodeToKruti.h"
#include "consent/UserConsentTextRules.h"
#include "consent/Utf16.h"

#include <gtest/gtest.h>

#include <random>

namespace Vantor {
namespace {

// Strict UTF-8: no overlong forms, surrogates or values past U+10FFFF.
bool IsValidUtf8(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        unsigned char b = static_cast<unsigned char>(s[i]);
        // The lead byte gives the length: 0xC3 >> 5 is 6, so two bytes. A continuation byte or one
        // from 0xF8 up matches no form and gives 0.
        size_t length = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + length > s.size()) {
            return false;
        }
        // Keeps the payload bits of the lead byte: for two bytes 0xFF >> 3 is 0x1F, for four 0xFF
        // >> 5 is 0x07.
        char32_t c = length == 1 ? b : b & (0xFF >> (length + 1));
        for (size_t k = 1; k < length; ++k) {
            unsigned char t = static_cast<unsigned char>(s[i + k]);
            if ((t & 0xC0) != 0x80) {
                return false;
            }
            c = (c << 6) | (t & 0x3F);
        }
        // Indexed by length. The bytes C0 AF decode to 0x2F, below the 0x80 that two bytes must
        // reach, so they are refused as overlong.
        const char32_t minimum[] = {0, 0, 0x80, 0x800, 0x10000};
        if (c < minimum[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            return false;
        }
        i += length;
    }
    return true;
}

// Code points drawn from one script's block plus the characters the rules single out.
std::string RandomText(std::mt19937& random, char32_t first, char32_t last) {
    static const char32_t specials[] = {
        U' ', U' ', U'\n', U'\r', U'\'', U'"', U'(', U')', U'[', U']', U'<', U'>', U'*', U'A', U'a', U'1',
        U'\u094D', U'\u093F', U'\u093C', U'\u0930', U'\u0644', U'\u0627', U'\u0651', U'\u064E', U'\uFC60',
        U'\uFEFF', U'\uFFFF', U'\0', U'\U0001F600', U'\u200D',
    };
    std::uniform_int_distribution<int> length(0, 24);
    std::uniform_int_distribution<int> pick(0, 3);
    std::uniform_int_distribution<char32_t> block(first, last);
    std::uniform_int_distribution<size_t> special(0, std::size(specials) - 1);
    std::string text;
    // About one character in four is a special one, the rest come from the block. A length of 0 is
    // possible, so empty text is covered too.
    for (int n = length(random); n > 0; --n) {
        Utf16::AppendUtf8(text, pick(random) == 0 ? specials[special(random)] : block(random));
    }
    // Now and then a malformed byte: the rules must cope with what a broken asset holds.
    if (pick(random) == 0) {
        // 0xC3 announces a two-byte character. The place is counted in bytes, so it can also split
        // a character in two.
        text.insert(text.size() / 2, 1, static_cast<char>(0xC3));
    }
    return text;
}

TEST(ShapingRobustness, RandomTextsOfEveryScriptGiveValidUtf8) {
    struct Script {
        const char* name;
        char32_t first;
        char32_t last;
    };
    const Script scripts[] = {
        {"Arabic", 0x0600, 0x06FF}, {"Hebrew", 0x0590, 0x05FF}, {"Devanagari", 0x0900, 0x097F}, {"Thai", 0x0E00, 0x0E7F},
    };
    // The fixed seed repeats the same texts on every run with the same standard library, so a
    // reported round can be replayed.
    std::mt19937 random(20261229);
    for (const Script& script : scripts) {
        for (int round = 0; round < 400; ++round) {
            std::string text = RandomText(random, script.first, script.last);
            const std::string results[] = {
                ArabicFixer::Fix(text),
                ArabicFixer::Fix(text, true, true),
                ArabicFixer::Fix(text, true, false, true),
                ArabicFixer::Fix(text, false),
                TextRtlConverter::SwitchRTL(text),
                TextRtlConverter::ReverseEachWord(text),
                TextRtlConverter::ToCamelCase(text),
                TextRtlConverter::RemoveCharacters(text, "a "),
                UnicodeToKruti::Convert(text),
                UserConsentTextRules::Description("ar", text, "Orvane Games"),
                UserConsentTextRules::Description("ar", "\u0637 <companyname>", text),
                UserConsentTextRules::LinkButtonText(text),
            };
            for (size_t r = 0; r < std::size(results); ++r) {
                // The operation number is the index in results, counted from 0, so a new entry
                // belongs at the end if old reports are to stay readable.
                ASSERT_TRUE(IsValidUtf8(results[r])) << script.name << " round " << round << " operation " << r;
            }
        }
    }
}

} // namespace
} // namespace Vantor
