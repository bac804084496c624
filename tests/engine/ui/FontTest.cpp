/*
 * Checks that a font turns code points into glyphs whose bitmaps land in a GlyphAtlas, and that
 * the atlas packs its pages without overlap and refuses what does not fit. The fixture points
 * resource loading at the directory named by an environment variable and creates an atlas to pass
 * to Font::Load. The tests then read glyph metrics, page versions and the texels themselves back
 * out.
 */
#include "engine/ui/Font.h"

#include "engine/Resources.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using Engine::UI::Font;
using Engine::UI::GlyphAtlas;

class FontTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* root = std::getenv("KELDRIN_RESOURCES");
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs with a
        // null _atlas.
        ASSERT_NE(root, nullptr);
        Engine::Resources::SetRoot(root);
        _atlas = std::make_shared<GlyphAtlas>(256, 4);
    }
    std::shared_ptr<GlyphAtlas> _atlas;
};

TEST_F(FontTest, LatinAndCyrillicGlyphsAreRasterisedIntoTheAtlas) {
    auto font = Font::Load("Fonts/NotoSans-Regular", _atlas);
    EXPECT_GT(font->Ascender(), 0.0f);
    EXPECT_LT(font->Descender(), 0.0f);
    EXPECT_GT(font->LineHeight(), font->Ascender() - font->Descender() - 0.01f);
    for (uint32_t cp : {uint32_t('A'), uint32_t(0x00E9) /* é */, uint32_t(0x0416) /* Ж */}) {
        const auto& g = font->GetGlyph(cp);
        ASSERT_TRUE(g.found) << cp;
        ASSERT_GT(g.size.x, 0.0f);
        // Some texel of the bitmap is inked.
        int x0 = static_cast<int>(g.uvMin.x * 256), x1 = static_cast<int>(g.uvMax.x * 256);
        // UVs are fractions of a page, so 256, the page side given in SetUp, turns them back into
        // texels: 0.25 is row 64.
        int y0 = static_cast<int>(g.uvMin.y * 256), y1 = static_cast<int>(g.uvMax.y * 256);
        int inked = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) inked += _atlas->PixelAt(g.page, x, y) > 128 ? 1 : 0;
        EXPECT_GT(inked, 10) << cp;
    }
}

TEST_F(FontTest, SpaceHasAnAdvanceButNoBitmap) {
    auto font = Font::Load("Fonts/NotoSans-Regular", _atlas);
    const auto& g = font->GetGlyph(' ');
    EXPECT_TRUE(g.found);
    EXPECT_GT(g.advance, 0.1f);
    EXPECT_EQ(g.size.x, 0.0f);
}

TEST_F(FontTest, GlyphIsRasterisedOnceAndKept) {
    auto font = Font::Load("Fonts/NotoSans-Regular", _atlas);
    const auto* first = &font->GetGlyph('Q');
    // Read after the first lookup, which may itself raise the version by drawing the glyph. If the
    // second lookup drew it again, the number would change.
    uint64_t version = _atlas->PageVersion(0);
    const auto* again = &font->GetGlyph('Q');
    EXPECT_EQ(first, again);
    EXPECT_EQ(_atlas->PageVersion(0), version);
}

TEST_F(FontTest, ArabicPresentationFormsComeFromTheFallback) {
    auto latin = Font::Load("Fonts/NotoSans-Regular", _atlas);
    auto arabic = Font::Load("Fonts/NotoSansArabic-Regular", _atlas);
    const uint32_t meemInitial = 0xFEE3;
    EXPECT_FALSE(latin->HasGlyph(meemInitial));
    EXPECT_TRUE(arabic->HasGlyph(meemInitial));
    // Looks up a neighbour of meemInitial, so the checks after AddFallback do not depend on
    // whether a failed lookup is remembered.
    EXPECT_FALSE(latin->GetGlyph(0xFEE4).found);
    latin->AddFallback(arabic);
    EXPECT_TRUE(latin->GetGlyph(meemInitial).found);
    EXPECT_GT(latin->GetGlyph(meemInitial).size.x, 0.0f);
}

TEST_F(FontTest, ConsentScriptsHaveTheirFonts) {
    struct Case {
        const char* font;
        uint32_t cp;
    } cases[] = {{"Fonts/NotoSansHebrew-Regular", 0x05D0}, {"Fonts/NotoSansDevanagari-Regular", 0x0915},
                 {"Fonts/NotoSansThai-Regular", 0x0E01}};
    for (const Case& c : cases) {
        auto font = Font::Load(c.font, _atlas);
        EXPECT_TRUE(font->GetGlyph(c.cp).found) << c.font;
    }
}

TEST_F(FontTest, MissingFontNamesItsPath) {
    try {
        Font::Load("Fonts/NoSuchFont", _atlas);
        FAIL() << "expected a ResourceError";
    } catch (const Engine::ResourceError& e) {
        EXPECT_NE(std::string(e.what()).find("Fonts/NoSuchFont"), std::string::npos);
    }
}

TEST_F(FontTest, FullAtlasDropsGlyphsWithoutFailing) {
    // A single 64-texel page cannot hold 26 capitals. A glyph that finds no room comes back with
    // size 0, so the count ends between 0 and 26.
    auto tiny = std::make_shared<GlyphAtlas>(64, 1);
    auto font = Font::Load("Fonts/NotoSans-Regular", tiny);
    int drawn = 0;
    for (uint32_t cp = 'A'; cp <= 'Z'; ++cp) drawn += font->GetGlyph(cp).size.x > 0.0f ? 1 : 0;
    EXPECT_GT(drawn, 0);
    EXPECT_LT(drawn, 26);
    EXPECT_EQ(tiny->PageCount(), 1);
}

TEST(GlyphAtlasTest, RegionsDoNotOverlapAndOpenNewPages) {
    GlyphAtlas atlas(32, 2);
    std::vector<Engine::UI::AtlasRegion> regions;
    Engine::UI::AtlasRegion r;
    while (atlas.Allocate(10, 10, r)) regions.push_back(r);
    EXPECT_EQ(atlas.PageCount(), 2);
    // At most nine 10-texel squares fit on a 32-texel page, 18 on two. Asking for 8 leaves the
    // packer room for padding.
    EXPECT_GE(regions.size(), 8u);
    for (size_t i = 0; i < regions.size(); ++i) {
        for (size_t j = i + 1; j < regions.size(); ++j) {
            const auto& a = regions[i];
            const auto& b = regions[j];
            // Being clear of each other on one axis is enough, and regions that merely touch count
            // as apart.
            bool apart = a.page != b.page || a.x + a.width <= b.x || b.x + b.width <= a.x ||
                         a.y + a.height <= b.y || b.y + b.height <= a.y;
            EXPECT_TRUE(apart) << i << " and " << j;
        }
    }
    EXPECT_FALSE(atlas.Allocate(40, 4, r));
}

} // namespace
