/*
 * Checks the conversion of Devanagari text into the characters of a legacy Hindi font, and the
 * table behind it. The first tests compare whole words with their converted form. The others guard
 * properties of the two parallel arrays, where a row's index links the Unicode text to its
 * replacement and the order of the rows affects the result. RowOf finds rows by content for them.
 */
#include "consent/UnicodeToKruti.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Vantor {
namespace {

TEST(UnicodeToKruti, ConvertsWordsAsTheLegacyFontWritesThem) {
    struct Case {
        const char* name;
        std::string_view text;
        std::string_view legacy;
    };
    // Signs change places, because the legacy font is written in the order of drawing. The i sign
    // goes before the whole cluster: in "fLFkfr" the first f stands ahead of the half consonant L.
    // The reph goes behind the vowel signs: in "deksaZ" the Z follows ks and a.
    const Case cases[] = {
        {"i sign before its consonant", "कि", "fd"},
        {"reph after its consonant", "धर्म", "/keZ"},
        {"reph after the vowel signs", "कर्मों", "deksaZ"},
        {"i sign before a half consonant", "स्थिति", "fLFkfr"},
        {"leading i sign stays where it stands", "िक", "fd"},
        {"i sign and reph", "धर्मि", "/kfeZ"},
        {"reph at the start", "र्क", "dZ"},
        {"dangling reph", "धर्", "/k Z"},
        {"two apostrophes", "'क'", "^d*"},
        {"odd apostrophe", "क'", "d^"},
        {"double quotes", "\"क\" \"ख\"", "ßdÞ ß[kÞ"},
        {"typographic quotes", "‘क’ “ख”", "^d* Þ[kß"},
        {"decomposed nukta letter", "ज\u093C", "t+"},
        {"precomposed nukta letter", "\u095B", "t+"},
        {"nukta half form", "फ\u093C\u094D", "¶+"},
        {"ra with nukta", "र\u093C", "j"},
        {"conjuncts", "त्र क्ष ज्ञ श्र", "= {k K J"},
        {"independent vowels", "आ अ", "vk v"},
        {"half and full consonant", "क्क", "Dd"},
        {"danda, digits, brackets", "।०१ (ह)", "Aåƒ ¼g½"},
        {"virama before a space", "क् ", "d~ "},
        {"Latin passes through", "ab", "ab"},
        {"empty", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UnicodeToKruti::Convert(c.text), c.legacy) << c.name;
    }
}

// Only the first match changes, and an empty search text leaves the input as it is instead of
// matching at the start.
TEST(UnicodeToKruti, ReplaceFirstOccurrence) {
    EXPECT_EQ(UnicodeToKruti::ReplaceFirstOccurrence("a-b-c", "-", "+"), "a+b-c");
    EXPECT_EQ(UnicodeToKruti::ReplaceFirstOccurrence("कि कि", "कि", "x"), "x कि");
    EXPECT_EQ(UnicodeToKruti::ReplaceFirstOccurrence("abc", "z", "+"), "abc");
    EXPECT_EQ(UnicodeToKruti::ReplaceFirstOccurrence("abc", "", "+"), "abc");
}

// Returns the index past the last row if nothing matches, so callers must check it before using
// it. The start matters because a text can occur twice: virama plus space is in rows 16 and 168,
// and only a search from 168 finds the second.
size_t RowOf(std::u16string_view unicode, size_t from = 0) {
    const auto& rows = UnicodeToKruti::array_one;
    return static_cast<size_t>(std::find(rows.begin() + static_cast<std::ptrdiff_t>(from), rows.end(), unicode) - rows.begin());
}

TEST(UnicodeToKruti, TableRowsFallInTheirGroups) {
    struct Row {
        std::u16string_view unicode;
        std::u16string_view legacy;
        size_t first;
        size_t last;
    };
    // first and last are inclusive bounds. Where they are equal the row is pinned to that index,
    // otherwise it may move within its group.
    const Row rows[] = {
        {u"‘", u"^", 0, 27}, {u"’", u"*", 0, 27}, {u"“", u"Þ", 0, 27}, {u"”", u"ß", 0, 27},
        {u"(", u"¼", 0, 27}, {u")", u"½", 0, 27}, {u"।", u"A", 0, 27}, {u"०", u"å", 0, 27},
        {u"१", u"ƒ", 0, 27}, {u"x", u"Û", 27, 27},
        {u"\u0958", u"d+", 28, 37}, {u"\u095C", u"M+", 28, 37}, {u"ऱ", u"j", 38, 38}, {u"ऩ", u"u", 39, 39},
        {u"त्र", u"=", 40, 76}, {u"क्ष", u"{k", 40, 76}, {u"ज्ञ", u"K", 40, 76}, {u"श्र", u"J", 40, 76},
        {u"्र", u"z", 76, 76},
        {u"आ", u"vk", 77, 87}, {u"अ", u"v", 77, 87},
        {u"क्", u"D", 88, 88}, {u"क", u"d", 89, 89}, {u"ह", u"g", 151, 151},
        {u"ा", u"k", 152, 169}, {u"ी", u"h", 152, 169}, {u"े", u"s", 152, 169}, {u"ं", u"a", 152, 169},
        {u"् ", u"~ ", 16, 16}, {u"् ", u"~ ", 168, 168}, {u"्", u"~", 169, 169},
    };
    for (const Row& r : rows) {
        size_t at = RowOf(r.unicode, r.first);
        // Must stop the test here, since the index is used on array_two below.
        ASSERT_LT(at, UnicodeToKruti::Rows);
        EXPECT_GE(at, r.first) << at;
        EXPECT_LE(at, r.last) << at;
        EXPECT_EQ(UnicodeToKruti::array_two[at], r.legacy) << at;
    }
    // Precomposed nukta letters only: step 2 has composed every decomposed one before the table runs.
    for (size_t row = 28; row <= 37; ++row) {
        EXPECT_EQ(UnicodeToKruti::array_one[row].find(u'\u093C'), std::u16string_view::npos) << row;
    }
}

// A full consonant replaced first would also eat the one inside its half form and leave the virama
// behind. With the half form first, "क्क" becomes "Dd".
TEST(UnicodeToKruti, HalfFormsComeBeforeTheirFullConsonants) {
    const auto& one = UnicodeToKruti::array_one;
    for (size_t row = 0; row < UnicodeToKruti::Rows; ++row) {
        std::u16string_view u = one[row];
        if (u.size() == 2 && u[1] == u'\u094D') {
            size_t full = RowOf(u.substr(0, 1));
            // A half form whose consonant has no row of its own has nothing to be ordered against.
            if (full < UnicodeToKruti::Rows) {
                EXPECT_LT(row, full) << row;
            }
        }
    }
}

// Each pass of a row removes units that its replacement never brings back, so the repetition ends.
TEST(UnicodeToKruti, NoRowCanReplaceForever) {
    for (size_t row = 0; row < UnicodeToKruti::Rows; ++row) {
        std::u16string_view u = UnicodeToKruti::array_one[row];
        std::u16string_view legacy = UnicodeToKruti::array_two[row];
        // One unit missing from the replacement is enough. For virama plus space, which becomes "~
        // ", the space returns but the virama doesn't, so each pass leaves one fewer. An empty row
        // would fail here, as any_of is false for it.
        bool shrinks = std::any_of(u.begin(), u.end(), [&](char16_t c) { return legacy.find(c) == std::u16string_view::npos; });
        EXPECT_TRUE(shrinks) << row;
    }
}

} // namespace
} // namespace Vantor
