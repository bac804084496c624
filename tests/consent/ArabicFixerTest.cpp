/*
 * Checks Arabic shaping against hand-worked sequences, from single lines and their diacritics to
 * texts mixed with Latin words, and spot-checks the letter mapping table. Expected texts are in
 * visual order, so the first letter of an Arabic word stands last. Fix leaves its arguments in
 * static settings of ArabicFixerTool, which the fixture puts back after each of its tests.
 */
#include "consent/ArabicFixer.h"
#include "consent/ArabicFixerTool.h"
#include "consent/ArabicTable.h"
#include "consent/Utf16.h"

#include <gtest/gtest.h>

namespace Vantor {
namespace {

// Code points written out, so the expected texts read as the hand-worked sequences they are.
std::string Text(std::u16string_view units) { return Utf16::ToUtf8(units); }

class ArabicFixerTest : public ::testing::Test {
protected:
    // Without this reset, the outcome of a test that leaves a setting to its current value would
    // depend on which test ran before it.
    void TearDown() override {
        ArabicFixerTool::showTashkeel = true;
        ArabicFixerTool::combineTashkeel = true;
        ArabicFixerTool::useHinduNumbers = false;
    }
};

// In the first case the leading beh takes its initial form FE91 and moves to the end, while the
// second takes its final form FE90 and comes first. Alef joins only to the letter before it, so in
// "alef beh" both letters keep their general forms and merely swap places. Lam and alef merge into
// a single unit, FEFB alone or FEFC after a joining letter.
TEST_F(ArabicFixerTest, LettersTakeTheirPositionFormsInVisualOrder) {
    struct Case {
        const char* name;
        std::u16string_view line;
        std::u16string_view shaped;
    };
    const Case cases[] = {
        {"beh beh: final then initial", u"\u0628\u0628", u"\uFE90\uFE91"},
        {"three beh: medial between", u"\u0628\u0628\u0628", u"\uFE90\uFE92\uFE91"},
        {"beh alef: alef final", u"\u0628\u0627", u"\uFE8E\uFE91"},
        {"alef beh: neither joins", u"\u0627\u0628", u"\u0628\u0627"},
        {"lone letter keeps its general form", u"\u0628", u"\u0628"},
        {"lam-alef at a word start", u"\u0644\u0627", u"\uFEFB"},
        {"lam-alef after a joining letter", u"\u0628\u0644\u0627", u"\uFEFC\uFE91"},
        {"lam-alef with madda", u"\u0644\u0622", u"\uFEF5"},
        {"beh before a space stays unjoined", u"\u0628 \u0628\u0628", u"\uFE90\uFE91 \u0628"},
        {"diacritics dropped", u"\u0628\u064E\u0628\u0650", u"\uFE90\uFE91"},
        {"Latin run keeps its order, brackets exchanged", u"\u0628 (ab)", u")ab( \u0628"},
        {"Arabic in brackets", u"\u0628 (\u062A)", u"(\u062A) \u0628"},
        {"space between Latin words stays in the run", u"\u0628 ab cd", u"ab cd \u0628"},
        {"empty line", u"", u""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ArabicFixer::Fix(Text(c.line)), Text(c.shaped)) << c.name;
    }
}

// In the three-argument form the last argument chooses Hindu digits; in the four-argument form the
// third one is the combining switch instead. The digits of 12 stay in reading order while the run
// as a whole moves in front of the letter.
TEST_F(ArabicFixerTest, HinduDigitsKeepTheirOrder) {
    EXPECT_EQ(ArabicFixer::Fix(Text(u"\u0628 12"), false, true), Text(u"\u0661\u0662 \u0628"));
    EXPECT_EQ(ArabicFixer::Fix(Text(u"\u0628 12"), false, false), Text(u"12 \u0628"));
    // Holds because the call just above passed false; the first call had switched it on.
    EXPECT_FALSE(ArabicFixerTool::useHinduNumbers);
}

// A mark follows its letter in the input, so after the reversal it stands in front of that letter.
// In the case of a mark after a combined pair, the shaped order is FE91, FC60, FE90, 064E, and
// reading it backwards gives the expected text.
TEST_F(ArabicFixerTest, ShaddaCombinesWithTheVowelBesideIt) {
    struct Case {
        const char* name;
        bool combine;
        std::u16string_view line;
        std::u16string_view shaped;
    };
    const Case cases[] = {
        {"fatha then shadda", true, u"\u0628\u064E\u0651", u"\uFC60\u0628"},
        {"shadda then damma", true, u"\u0628\u0651\u064F", u"\uFC61\u0628"},
        {"shadda then kasra", true, u"\u0628\u0651\u0650", u"\uFC62\u0628"},
        {"not combined", false, u"\u0628\u064E\u0651", u"\u0651\u064E\u0628"},
        // The marks after a combined pair still go back after their own letters.
        {"a mark after a combined pair", true, u"\u0628\u064E\u0651\u0628\u064E", u"\u064E\uFE90\uFC60\uFE91"},
        {"marks on different letters stay apart", true, u"\u0628\u064E\u0628\u0651",
         u"\u0651\uFE90\u064E\uFE91"},
        {"a leading mark is kept", true, u"\u064E\u0628", u"\u0628\u064E"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ArabicFixer::Fix(Text(c.line), true, c.combine, false), Text(c.shaped)) << c.name;
    }
}

// Positions count units of the text with its pairs already combined: beh 0, FC60 1, beh 2, fatha
// 3. The second fatha is therefore at 3, not at its input index of 4. The ready-made FC61 at the
// end is dropped from the text and not recorded as a mark.
TEST_F(ArabicFixerTest, RemovedMarksAreRecordedWhereTheyGoBack) {
    // Set by hand, as no Fix call comes first to do it.
    ArabicFixerTool::combineTashkeel = true;
    std::u16string stripped;
    std::vector<TashkeelLocation> marks = ArabicFixerTool::RemoveTashkeel(u"\u0628\u064E\u0651\u0628\u064E\uFC61", stripped);
    EXPECT_EQ(stripped, u"\u0628\u0628");
    // Stops the test on a wrong count, because the lines below index the marks.
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[0].tashkeel, u'\uFC60');
    EXPECT_EQ(marks[0].position, 1);
    EXPECT_EQ(marks[1].tashkeel, u'\u064E');
    EXPECT_EQ(marks[1].position, 3);
}

// Each line is reversed by itself; reversing the whole text would also swap the lines. A trailing
// newline survives, and a lone one comes back as it was.
TEST_F(ArabicFixerTest, LinesAreShapedApartAndKeepTheirOrder) {
    EXPECT_EQ(ArabicFixer::Fix(Text(u"\u0628\u0628\n\u0644\u0627\n")), Text(u"\uFE90\uFE91\n\uFEFB\n"));
    EXPECT_EQ(ArabicFixer::Fix("\n"), "\n");
}

TEST_F(ArabicFixerTest, FixSetsTheProcessWideSettings) {
    ArabicFixer::Fix("x", true, false, true);
    EXPECT_TRUE(ArabicFixerTool::showTashkeel);
    EXPECT_FALSE(ArabicFixerTool::combineTashkeel);
    EXPECT_TRUE(ArabicFixerTool::useHinduNumbers);
    // The one-argument form switches showTashkeel off but leaves the other two settings as the
    // previous call set them.
    ArabicFixer::Fix("x");
    EXPECT_FALSE(ArabicFixerTool::showTashkeel);
    EXPECT_FALSE(ArabicFixerTool::combineTashkeel);  // Only the four-argument form sets it
    EXPECT_TRUE(ArabicFixerTool::useHinduNumbers);
}

// The second argument of this two-argument form is the direction, true for right to left, not the
// diacritics switch. Left to right, the output gains a space at its end, so even empty text gives
// one. In "Arabic then Latin" the space after the Arabic word is reversed along with it and ends
// up in front.
TEST_F(ArabicFixerTest, LeftToRightFixShapesOnlyTheArabicBetweenLatinWords) {
    struct Case {
        const char* name;
        std::u16string_view text;
        std::u16string_view fixed;
    };
    const Case cases[] = {
        {"rtl", u"\u0628\u0628 Orvane", u"Orvane \uFE90\uFE91"},
        {"Arabic then Latin", u"\u0628\u0628 Orvane", u" \uFE90\uFE91Orvane "},
        {"Latin, double space, Arabic", u"Orvane  \u0628\u0628", u"Orvane  \uFE90\uFE91 "},
        {"upper-case Latin counts as Latin", u"ORVANE", u"ORVANE "},
        {"empty", u"", u" "},
    };
    EXPECT_EQ(ArabicFixer::Fix(Text(cases[0].text), true), Text(cases[0].fixed)) << cases[0].name;
    // Starts at 1 because row 0 is the right-to-left case, already run above with true.
    for (size_t i = 1; i < std::size(cases); ++i) {
        EXPECT_EQ(ArabicFixer::Fix(Text(cases[i].text), false), Text(cases[i].fixed)) << cases[i].name;
    }
}

TEST(ArabicTable, HoldsTheFortyTwoMappingsInOrder) {
    const std::vector<ArabicMapping>& rows = ArabicTable::ArabicMapper().MapList();
    // Has to stop the test on failure, since the spot checks index rows up to 41.
    ASSERT_EQ(rows.size(), 42u);
    struct Row {
        size_t index;
        int from;
        int to;
    };
    // The first and last row of each column of the listing.
    const Row spots[] = {
        {0, 0x0621, 0xFE80}, {5, 0x0649, 0xFBFC}, {11, 0x062D, 0xFEA1}, {12, 0x062E, 0xFEA5},
        {24, 0x063A, 0xFECD}, {25, 0x0641, 0xFED1}, {34, 0x0622, 0xFE81}, {36, 0x067E, 0xFB56},
        {41, 0x06CC, 0xFBFC},
    };
    // Rows 5 and 41 both lead to FBFC, so the mapping can't be turned round to find the source
    // letter.
    for (const Row& r : spots) {
        EXPECT_EQ(rows[r.index].from, r.from) << r.index;
        EXPECT_EQ(rows[r.index].to, r.to) << r.index;
    }
    EXPECT_EQ(ArabicTable::ArabicMapper().Convert(u'\u0628'), u'\uFE8F');
    EXPECT_EQ(ArabicTable::ArabicMapper().Convert(u'\u06CC'), u'\uFBFC');
    // A unit without a row comes back unchanged.
    EXPECT_EQ(ArabicTable::ArabicMapper().Convert(u'a'), u'a');
    // Two calls must give the same table object, not equal copies.
    EXPECT_EQ(&ArabicTable::ArabicMapper(), &ArabicTable::ArabicMapper());
}

} // namespace
} // namespace Vantor
