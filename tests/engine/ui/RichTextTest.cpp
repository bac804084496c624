/*
 * Checks that rich text markup is split into runs of text, sprites, line breaks and tabs with
 * their colour and size, and that visible characters are counted. Describe turns a list of runs
 * into a short string, so a table row can hold an input, its expected runs and its count, and one
 * loop goes through the table. Further tests cover run positions, deep nesting, UTF-8 decoding and
 * the reuse of storage.
 */
#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using Engine::UI::RichText;
using Engine::UI::TextRun;
using Engine::UI::TextRunKind;

// Channels are rounded because a value such as 85 / 255 may come back slightly under 85, and a
// plain cast would then print 54 instead of 55.
std::string Hex(const glm::vec4& c) {
    char buf[16];
    auto b = [](float v) { return static_cast<unsigned>(std::lround(v * 255.0f)); };
    std::snprintf(buf, sizeof buf, "%02x%02x%02x%02x", b(c.r), b(c.g), b(c.b), b(c.a));
    return buf;
}

// One token per run: 'text', [sheet:index], [sheet:name], \n, \t, with the style after it.
std::string Describe(std::string_view source, const std::vector<TextRun>& runs) {
    std::string out;
    for (const TextRun& r : runs) {
        if (!out.empty()) out += ' ';
        switch (r.kind) {
        // A text run holds offsets into the source and no characters, so Describe needs the same
        // string that was parsed.
        case TextRunKind::Text: out += "'" + std::string(source.substr(r.begin, r.end - r.begin)) + "'"; break;
        case TextRunKind::Sprite:
            out += "[" + std::string(r.spriteSheet) + ":" +
                   (r.spriteName.empty() ? std::to_string(r.spriteIndex) : std::string(r.spriteName)) +
                   (r.tint ? "+t" : "") + "]";
            break;
        case TextRunKind::LineBreak: out += "\\n"; break;
        case TextRunKind::Tab: out += "\\t"; break;
        }
        if (r.hasColor) out += "c" + Hex(r.color);
        if (r.size > 0.0f) out += "s" + std::to_string(static_cast<int>(r.size));
        // The style is printed only where it differs from the default. The cast cuts off
        // fractions: a scale of 0.5 gives x50, but a percentage that a float cannot hold exactly
        // might print one lower.
        if (r.sizeScale != 1.0f) out += "x" + std::to_string(static_cast<int>(r.sizeScale * 100.0f));
    }
    return out;
}

struct Case {
    const char* input;
    const char* runs;
    uint32_t visible;
};

// Short colours double each digit, so "#f008" becomes ff000088. A sprite, a tab and a line break
// count as one visible character each, and "\r\n" is a single break: "one\r\ntwo" has 3 + 1 + 3 =
// 7. A backslash followed by n or t in the input acts like the real character.
const Case cases[] = {
    {"", "", 0},
    {"plain", "'plain'", 5},
    {"<color=#f55>12</color> left", "'12'cff5555ff ' left'", 7},
    {"<color=#f008>a", "'a'cff000088", 1},
    {"<color=#00ff00>g</color>", "'g'c00ff00ff", 1},
    {"<color=#11223344>g", "'g'c11223344", 1},
    {"<COLOR=\"#fff\">q</Color>", "'q'cffffffff", 1},
    {"<color=white>w", "'w'cffffffff", 1},
    {"<size=40>big</size>small", "'big's40 'small'", 8},
    {"<size=50%>half", "'half'x50", 4},
    {"a<sprite=3>b", "'a' [:3] 'b'", 3},
    {"<sprite=0 tint=1>", "[:0+t]", 1},
    {"<sprite=\"coin_icon\" index=0> 5K", "[coin_icon:0] ' 5K'", 4},
    {"<sprite=\"floors_icons\" index=7 tint=1>", "[floors_icons:7+t]", 1},
    {"<sprite name=\"gem\">", "[:gem]", 1},
    {"<color=#f00><sprite=2 tint=1></color>", "[:2+t]cff0000ff", 1},
    {"one\ntwo", "'one' \\n 'two'", 7},
    {"one\r\ntwo", "'one' \\n 'two'", 7},
    {"one<br>two", "'one' \\n 'two'", 7},
    {"one\\ntwo", "'one' \\n 'two'", 7},
    {"+5<sprite=1>\t+3", "'+5' [:1] \\t '+3'", 6},
    {"a\\tb", "'a' \\t 'b'", 3},
    // Closed out of order: each kind of tag pops its own stack.
    {"<color=#f00><size=40>a</color>b</size>c", "'a'cff0000ffs40 'b's40 'c'", 3},
    // Nested colours come back to the outer one.
    {"<color=#f00>a<color=#0f0>b</color>c</color>d", "'a'cff0000ff 'b'c00ff00ff 'c'cff0000ff 'd'", 4},
    // Stray closing tags are dropped, open tags at the end are fine.
    {"</color>a</size>b<color=#00f>c", "'a' 'b' 'c'c0000ffff", 3},
    // Not tags: shown as written.
    {"a < b", "'a < b'", 5},
    {"<unknown>x", "'<unknown>x'", 10},
    {"<color=#ggg>x", "'<color=#ggg>x'", 13},
    {"<color=#12345>x", "'<color=#12345>x'", 15},
    {"<sprite=-1>", "'<sprite=-1>'", 11},
    {"<sprite=\"sheet\" index=x>", "'<sprite=\"sheet\" index=x>'", 24},
    {"<size=0>z", "'<size=0>z'", 9},
    {"<<color=#fff>x", "'<' 'x'cffffffff", 2},
    {"<color=#fff", "'<color=#fff'", 11},
    {"<b>bold</b>", "'bold'", 4},
    // Code points, not bytes, are counted.
    {"Привет", "'Привет'", 6},
    {"ﻣﺮﺣﺒﺎ", "'ﻣﺮﺣﺒﺎ'", 5},
};

TEST(RichTextTest, ParsesTableOfInputsIntoRunsAndVisibleCounts) {
    // One vector serves the whole table, so Parse has to discard the runs of the previous row.
    std::vector<TextRun> runs;
    for (const Case& c : cases) {
        std::string_view input = c.input;
        RichText::Parse(input, runs);
        EXPECT_EQ(Describe(input, runs), c.runs) << "input: " << c.input;
        EXPECT_EQ(RichText::VisibleCount(input), c.visible) << "input: " << c.input;
    }
}

TEST(RichTextTest, RunsKnowTheirFirstVisibleCharacter) {
    std::vector<TextRun> runs;
    RichText::Parse("ab<color=#fff>c<sprite=1>d\ne", runs);
    std::vector<uint32_t> first;
    for (const TextRun& r : runs) first.push_back(r.firstVisible);
    // "ab" starts at 0, "c" at 2, the sprite at 3, "d" at 4, the break at 5 and "e" at 6; the tag
    // takes up no position.
    EXPECT_EQ(first, (std::vector<uint32_t>{0, 2, 3, 4, 5, 6}));
}

TEST(RichTextTest, DeepNestingStillBalances) {
    std::string input;
    for (int i = 0; i < 40; ++i) input += "<size=10>";
    input += "a";
    for (int i = 0; i < 40; ++i) input += "</size>";
    input += "b";
    std::vector<TextRun> runs;
    RichText::Parse(input, runs);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].size, 10.0f);
    // A size of 0 means that none is set. If some of the 40 openings or closings were lost, "b"
    // could still carry 10.
    EXPECT_EQ(runs[1].size, 0.0f);
}

TEST(RichTextTest, MalformedUtf8DecodesAsReplacement) {
    std::string_view bad = "\xC3";
    size_t at = 0;
    EXPECT_EQ(RichText::DecodeUtf8(bad, at), 0xFFFDu);
    // 0xC3 announces a second byte that is not there. The position still moves on by one, or a
    // loop over the text would not end.
    EXPECT_EQ(at, 1u);
    std::string_view good = "\xD0\x96";
    at = 0;
    EXPECT_EQ(RichText::DecodeUtf8(good, at), 0x0416u);
    EXPECT_EQ(at, 2u);
}

TEST(RichTextTest, ParsingAgainReusesStorage) {
    std::vector<TextRun> runs;
    RichText::Parse("<color=#f00>1</color> <sprite=0> 2", runs);
    const TextRun* data = runs.data();
    size_t capacity = runs.capacity();
    RichText::Parse("<color=#0f0>3</color> <sprite=0> 4", runs);
    // Both inputs give four runs, so the second parse fits into the existing storage and need not
    // allocate.
    EXPECT_EQ(runs.data(), data);
    EXPECT_EQ(runs.capacity(), capacity);
}

} // namespace
