/*
 * Checks the text helpers for right-to-left display and letter case with tables of input and
 * expected output. The reversal functions share one table because they must agree, and the word
 * operations share another through a function pointer. Each case is independent, as the helpers
 * are called as plain functions on the text.
 */
#include "consent/TextRtlConverter.h"

#include <gtest/gtest.h>

namespace Vantor {
namespace {

TEST(TextRtlConverter, SwitchRtlReversesByCharacter) {
    struct Case {
        std::string_view text;
        std::string_view switched;
    };
    // The order is turned round for everything, digits included: "12" comes out as "21". No part
    // is recognised as left-to-right and spared.
    const Case cases[] = {
        {"", ""},
        {"שלום", "םולש"},
        {"אב 12", "21 בא"},
        {"a😀b", "b😀a"},  // A surrogate pair stays one character
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextRtlConverter::SwitchRTL(c.text), c.switched) << c.text;
        EXPECT_EQ(TextRtlConverter::Reverse(c.text), c.switched) << c.text;
        EXPECT_EQ(TextRtlConverter::Reversed(c.text), c.switched) << c.text;
        EXPECT_EQ(TextRtlConverter::Reversed2(c.text), c.switched) << c.text;
    }
}

TEST(TextRtlConverter, WordOperations) {
    struct Case {
        const char* name;
        // Fits any helper that takes one text and returns a string, so a new one needs only a row
        // in the table.
        std::string (*operation)(std::string_view);
        std::string_view text;
        std::string_view result;
    };
    // Only the first capitalising helper trims. The dash and the underscore become spaces in
    // BreakToEachWord2 and vanish in ToCamelCase, which also lowers the first letter. A double
    // space survives ReverseEachWord.
    const Case cases[] = {
        {"reverse each word", TextRtlConverter::ReverseEachWord, "abc de", "cba ed"},
        {"reverse each word, double space", TextRtlConverter::ReverseEachWord, "ab  cd", "ba  dc"},
        {"capitalise first", TextRtlConverter::CapitalizedTheFirstLetter, "  élan vital ", "Élan vital"},
        {"capitalise empty", TextRtlConverter::CapitalizedTheFirstLetter, "   ", ""},
        {"break at spaces", TextRtlConverter::BreakToEachWord, "hello big world", "Hello Big World"},
        {"break ignores dashes", TextRtlConverter::BreakToEachWord, "hello-world", "Hello-world"},
        {"break2 at dashes", TextRtlConverter::BreakToEachWord2, "hello-big_world", "Hello Big World"},
        {"break2 at spaces", TextRtlConverter::BreakToEachWord2, "hello world", "Hello World"},
        {"camel case", TextRtlConverter::ToCamelCase, "Hello big-world_now", "helloBigWorldNow"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.operation(c.text), c.result) << c.name;
    }
}

TEST(TextRtlConverter, RemoveCharacters) {
    struct Case {
        std::optional<std::string_view> text;
        std::optional<std::string_view> remove;
        std::string_view result;
    };
    // The messages are returned as the result, not thrown. The second argument is a set of
    // characters, not a word: "lo" takes every l and o out of "hello world", leaving "he wrd".
    const Case cases[] = {
        {std::nullopt, "a", "One or both of the input strings is null"},
        {"a", std::nullopt, "One or both of the input strings is null"},
        {"", "", "Both input strings are empty"},
        {"", "abc", ""},
        {"hello world", "lo", "he wrd"},
        {"abc", "", "abc"},
        {"שלום😀", "ל😀", "שום"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextRtlConverter::RemoveCharacters(c.text, c.remove), c.result) << c.text.value_or("(none)");
    }
}

} // namespace
} // namespace Vantor
