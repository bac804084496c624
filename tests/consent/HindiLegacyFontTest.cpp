#include "consent/UnicodeToKruti.h"
#include "consent/Utf16.h"

#include "engine/Resources.h"
#include "engine/ui/Font.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>

namespace Vantor {
namespace {

using Engine::UI::Font;

class HindiLegacyFontTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* root = std::getenv("KELDRIN_RESOURCES");
        ASSERT_NE(root, nullptr) << "KELDRIN_RESOURCES is not set";
        Engine::Resources::SetRoot(root);
        _font = Font::Load("Fonts/HindiLegacy-Regular", std::make_shared<Engine::UI::GlyphAtlas>(256, 4));
    }

    // Code points the font itself lacks (fall-backs do not count: the popup gives it none).
    std::set<uint32_t> Missing(std::u16string_view legacy) const {
        std::set<uint32_t> missing;
        for (char16_t c : legacy) {
            if (!_font->HasGlyph(c)) {
                missing.insert(c);
            }
        }
        return missing;
    }

    std::shared_ptr<Font> _font;
};

TEST_F(HindiLegacyFontTest, MapsEveryCharacterTheConversionCanWrite) {
    // Besides the table: the moved i sign, the reph and the straight-quote pairs.
    std::u16string emitted = u"fZ^*ßÞ ";
    for (std::u16string_view legacy : UnicodeToKruti::array_two) {
        emitted += legacy;
    }
    std::set<uint32_t> missing = Missing(emitted);
    EXPECT_TRUE(missing.empty()) << "first missing: U+" << std::hex << (missing.empty() ? 0u : *missing.begin());
}

// A character outside the encoding shows as a box, never as some other glyph.
TEST_F(HindiLegacyFontTest, LacksWhatHasNoLegacyGlyph) {
    for (uint32_t c : {uint32_t(U'क'), uint32_t(U'@'), uint32_t(U'$'), uint32_t(U'é')}) {
        EXPECT_FALSE(_font->HasGlyph(c)) << c;
        EXPECT_FALSE(_font->GetGlyph(c).found) << c;
    }
    EXPECT_TRUE(_font->GetGlyph(U'd').found);
}

// Marks and the reph take no room and draw over the glyph before them; the i sign and letters do.
TEST_F(HindiLegacyFontTest, MarksDrawOverTheGlyphBefore) {
    for (uint32_t mark : {uint32_t(U'Z'), uint32_t(U's'), uint32_t(U'q'), uint32_t(U'~'), uint32_t(U'+'), uint32_t(U'z')}) {
        const Engine::UI::Glyph& glyph = _font->GetGlyph(mark);
        ASSERT_TRUE(glyph.found) << mark;
        EXPECT_EQ(glyph.advance, 0.0f) << mark;
        EXPECT_LT(glyph.offset.x, 0.0f) << mark;
    }
    for (uint32_t spacing : {uint32_t(U'f'), uint32_t(U'd'), uint32_t(U'k'), uint32_t(U'D'), uint32_t(U' ')}) {
        EXPECT_GT(_font->GetGlyph(spacing).advance, 0.1f) << spacing;
    }
}

// The font tool's sample words, whose drawing it checks, are written as the conversion writes them.
TEST_F(HindiLegacyFontTest, FontToolSamplesAreWhatTheConversionWrites) {
    const char* source = std::getenv("KELDRIN_SOURCE_DIR");
    ASSERT_NE(source, nullptr) << "KELDRIN_SOURCE_DIR is not set";
    std::ifstream samples(std::string(source) + "/tools/fontgen/hindi_legacy_samples.tsv");
    ASSERT_TRUE(samples) << "tools/fontgen/hindi_legacy_samples.tsv";
    std::string line;
    int count = 0;
    while (std::getline(samples, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        size_t tab = line.find('\t');
        ASSERT_NE(tab, std::string::npos) << line;
        std::string unicode = line.substr(0, tab);
        std::string legacy = line.substr(tab + 1);
        EXPECT_EQ(UnicodeToKruti::Convert(unicode), legacy) << unicode;
        EXPECT_TRUE(Missing(Utf16::FromUtf8(legacy)).empty()) << unicode;
        ++count;
    }
    EXPECT_GE(count, 6);
}

} // namespace
} // namespace Vantor
