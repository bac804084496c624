/*
 * Checks UTF-8 helpers that measure, case, trim and cut text by code point instead of by byte.
 * Malformed input is part of the contract: a stray byte counts as one, passes through casing
 * unchanged and decodes to a replacement character without stopping the caller.
 */
#include "core/Utf8.h"

#include <gtest/gtest.h>

namespace Keldrin {
namespace {

TEST(Utf8, CountsCodePoints) {
    struct Case {
        std::string_view text;
        size_t length;
    };
    // "Привет" is 12 bytes but 6 code points, and the four-byte emoji counts as one. The last
    // literal is split because "\xFFa" would read the a as another hex digit.
    const Case cases[] = {
        {"", 0}, {"abc", 3}, {"Привет", 6}, {"zażółć", 6}, {"¡Hola!", 6}, {"€", 1}, {"😀x", 2}, {"\xFF" "a", 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8::Length(c.text), c.length) << c.text;
    }
}

TEST(Utf8, CasingCoversLatinDiacriticsAndCyrillic) {
    struct Case {
        std::string_view lower;
        std::string_view upper;
    };
    // Each row is checked in both directions, so a pair must map back exactly. Markup gets no
    // special treatment: the sprite tag is upper-cased like other text.
    const Case cases[] = {
        {"этаж", "ЭТАЖ"},
        {"ёлка", "ЁЛКА"},
        {"ґанок і їжак є", "ҐАНОК І ЇЖАК Є"},
        {"ў беларусі", "Ў БЕЛАРУСІ"},
        {"zażółć gęślą jaźń", "ZAŻÓŁĆ GĘŚLĄ JAŹŃ"},
        {"œuvre à côté, naïf, garçon", "ŒUVRE À CÔTÉ, NAÏF, GARÇON"},
        {"año, pingüino", "AÑO, PINGÜINO"},
        {"coração, pão", "CORAÇÃO, PÃO"},
        {"città, più", "CITTÀ, PIÙ"},
        {"mixed 123 <sprite=5>", "MIXED 123 <SPRITE=5>"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8::ToUpper(c.lower), c.upper);
        EXPECT_EQ(Utf8::ToLower(c.upper), c.lower);
    }
    // The two forms of ÿ lie far apart, U+00FF and U+0178, while the other accented Latin-1 pairs
    // differ by 0x20, so a fixed offset would miss it.
    EXPECT_EQ(Utf8::ToLower("ÿ"), "ÿ");
    EXPECT_EQ(Utf8::ToUpper("ÿ"), "Ÿ");
    EXPECT_EQ(Utf8::ToLower("Ÿ"), "ÿ");
    // ß has no single upper-case letter; it is kept.
    EXPECT_EQ(Utf8::ToUpper("straße"), "STRAßE");
}

TEST(Utf8, CasingKeepsMalformedBytes) {
    // C3 and D0 are lead bytes without their second byte. They must stay as they are while the
    // ASCII letters beside them still change case.
    const std::string text = "a\xC3" "b\xD0";
    EXPECT_EQ(Utf8::ToUpper(text), "A\xC3" "B\xD0");
}

// The rest of the text keeps its case, so "ЕЩЁ" stays in capitals.
TEST(Utf8, UpperFirstChangesOnlyTheFirstLetter) {
    EXPECT_EQ(Utf8::UpperFirst("осталось ЕЩЁ"), "Осталось ЕЩЁ");
    EXPECT_EQ(Utf8::UpperFirst("łódź"), "Łódź");
    EXPECT_EQ(Utf8::UpperFirst("zostało"), "Zostało");
    EXPECT_EQ(Utf8::UpperFirst(""), "");
}

// Besides ASCII blanks this covers the no-break, ideographic and thin spaces, which take two or
// three bytes. Text made of blanks alone trims to nothing.
TEST(Utf8, TrimsUnicodeWhiteSpaceAroundCyrillic) {
    struct Case {
        std::string_view text;
        std::string_view trimmed;
    };
    const Case cases[] = {
        {"  этаж  ", "этаж"},
        {"\u00A0\tЗОЛОТО\u3000\n", "ЗОЛОТО"},
        {"\u2009ї\u2009", "ї"},
        {"   ", ""},
        {"", ""},
        {"ё", "ё"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8::Trim(c.text), c.trimmed) << c.text;
    }
    EXPECT_EQ(Utf8::TrimStart("  ж "), "ж ");
    EXPECT_EQ(Utf8::TrimEnd("  ж "), "  ж");
}

// Counts are in code points: "ИЗ " is 3 of them but 5 bytes. A count past the end is clamped, so
// dropping 5 from one letter gives "" and asking for 10 from index 3 gives "w".
TEST(Utf8, CutsOnlyWholeLetters) {
    EXPECT_EQ(Utf8::DropFirst("ИЗ ЗОЛОТА", 3), "ЗОЛОТА");
    EXPECT_EQ(Utf8::DropFirst("Z ZŁOTA", 2), "ZŁOTA");
    EXPECT_EQ(Utf8::DropFirst("ЗІ СКЛА", 3), "СКЛА");
    EXPECT_EQ(Utf8::DropFirst("ж", 5), "");
    EXPECT_EQ(Utf8::Substring("żółw", 1, 2), "ół");
    EXPECT_EQ(Utf8::Substring("żółw", 3, 10), "w");
    EXPECT_EQ(Utf8::ByteOffset("ąb", 1), 2u);
}

TEST(Utf8, BeginsWithWholeLetters) {
    EXPECT_TRUE(Utf8::StartsWith("ЗІ СКЛА", "ЗІ"));
    EXPECT_FALSE(Utf8::StartsWith("З СКЛА", "ЗІ"));
    EXPECT_TRUE(Utf8::StartsWith("LES NUAGES", "LES"));
    EXPECT_TRUE(Utf8::StartsWith("abc", ""));
    EXPECT_FALSE(Utf8::StartsWith("ab", "abc"));
    // "é" is C3 A9; the lone lead byte is not a whole letter.
    EXPECT_FALSE(Utf8::StartsWith("é", "\xC3"));
}

TEST(Utf8, DecodesAndEncodesEveryLength) {
    // These encode to 1, 2, 2, 3 and 4 bytes. The position must end at the text's size, which
    // shows that the whole sequence was consumed.
    for (char32_t c : {U'a', U'\u00E9', U'\u0416', U'\u20AC', U'\U0001F600'}) {
        std::string text;
        Utf8::Append(text, c);
        size_t pos = 0;
        EXPECT_EQ(Utf8::Next(text, pos), c);
        EXPECT_EQ(pos, text.size());
    }
    // Overlong, surrogate and truncated forms are one replacement each, one byte at a time.
    for (std::string_view bad : {"\xC0\xAF", "\xED\xA0\x80", "\xE2\x82"}) {
        size_t pos = 0;
        EXPECT_EQ(Utf8::Next(bad, pos), Utf8::Replacement);
        EXPECT_EQ(pos, 1u);
    }
}

} // namespace
} // namespace Keldrin
