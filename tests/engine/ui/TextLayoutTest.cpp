/*
 * Checks TextLayout by building short strings into a rectangle and comparing the resulting lines
 * and quads with numbers worked out from the font's own metrics. The fixture supplies a font, a
 * sheet of two sprites and the settings; a test changes a few settings, calls Build and reads the
 * result, and each Build replaces the result of the one before. Glyph metrics are per em, so they
 * are multiplied by the font size, and y grows upwards, so baselines below the top of the text are
 * negative.
 */
#include "engine/ui/TextLayout.h"

#include "engine/Resources.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using namespace Engine::UI;

class TextLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Font::Load reads below this root, so the root is set first; KELDRIN_RESOURCES has to be
        // set in the environment.
        Engine::Resources::SetRoot(std::getenv("KELDRIN_RESOURCES"));
        _font = Font::Load("Fonts/NotoSans-Regular");
        // The settings hold plain pointers to the font, sheet and library; the fixture's members
        // keep those objects alive for every Build.
        _settings.font = _font.get();
        _settings.fontSize = 40.0f;
        auto icon = std::make_shared<Sprite>();
        icon->name = "coin";
        icon->rect = {0, 0, 64, 64};
        // The sprites have no texture: rect and textureSize are enough to work out proportions and
        // UVs.
        icon->textureSize = {128, 64};
        auto wide = std::make_shared<Sprite>();
        wide->name = "wide";
        wide->rect = {64, 0, 64, 32};
        wide->textureSize = {128, 64};
        _sheet = std::make_shared<SpriteSheet>("icons");
        // The order fixes the indices the tags use: coin is 0 and wide is 1.
        _sheet->Add(icon);
        _sheet->Add(wide);
        _library.Add(_sheet);
        _settings.defaultSheet = _sheet.get();
        _settings.sheets = &_library;
    }
    // The expected width of a line, as the plain sum of its advances with no kerning. It reads one
    // byte per character, so it suits ASCII only.
    float Advance(const char* s, float size) {
        float a = 0;
        for (const char* p = s; *p; ++p) a += _font->GetGlyph(static_cast<unsigned char>(*p)).advance * size;
        return a;
    }
    std::shared_ptr<Font> _font;
    std::shared_ptr<SpriteSheet> _sheet;
    SpriteSheetLibrary _library;
    TextSettings _settings;
    TextLayout _layout;
};

TEST_F(TextLayoutTest, AlignmentPlacesTheLineInTheRectangle) {
    const Rect rect{100, 50, 600, 200};
    struct Case {
        HorizontalAlignment h;
        float expectedLeftGap;  // as a fraction of the free width
    } cases[] = {{HorizontalAlignment::Left, 0.0f}, {HorizontalAlignment::Center, 0.5f}, {HorizontalAlignment::Right, 1.0f}};
    for (const Case& c : cases) {
        _settings.horizontal = c.h;
        _layout.Build("Hello", _settings, rect);
        ASSERT_EQ(_layout.Lines().size(), 1u);
        float width = _layout.Lines()[0].width;
        EXPECT_NEAR(width, Advance("Hello", 40), 0.01f);
        float lineLeft = rect.x + (rect.width - width) * c.expectedLeftGap;
        // The H's bitmap starts a bearing to the right of the pen.
        float bearing = _font->GetGlyph('H').offset.x * 40.0f;
        EXPECT_NEAR(_layout.Quads().front().min.x, lineLeft + bearing, 0.01f);
    }
}

TEST_F(TextLayoutTest, VerticalAlignmentAndBaseline) {
    const Rect rect{0, 0, 600, 300};
    _settings.vertical = VerticalAlignment::Top;
    _layout.Build("Hx", _settings, rect);
    float height = _layout.TextSize().y;
    float topBaseline = 300 + _layout.Lines()[0].baseline;
    EXPECT_NEAR(topBaseline, 300 - _font->Ascender() * 40, 0.01f);
    _settings.vertical = VerticalAlignment::Bottom;
    _layout.Build("Hx", _settings, rect);
    // The baseline is measured from the top of the text and not of the rectangle, so moving the
    // text to the bottom leaves it at −ascender × 40.
    EXPECT_NEAR(height + _layout.Lines()[0].baseline, height - _font->Ascender() * 40, 0.01f);
    // The descender is negative below the baseline, so subtracting it adds to the height.
    EXPECT_NEAR(_layout.TextSize().y, (_font->Ascender() - _font->Descender()) * 40, 0.01f);
}

TEST_F(TextLayoutTest, WordWrapBreaksAtSpacesAndCutsLongWords) {
    float word = Advance("aaaa", 40);
    // Room for one word but not for two and a space, so each word gets its own line.
    const Rect rect{0, 0, word * 1.5f, 1000};
    _layout.Build("aaaa bbbb cccc", _settings, rect);
    ASSERT_EQ(_layout.Lines().size(), 3u);
    // The space at the break does not count towards the width of the line.
    EXPECT_NEAR(_layout.Lines()[0].width, word, 0.01f);
    EXPECT_FALSE(_layout.Overflows());

    // Eight letters in a width of six: the word is cut into two lines, and that counts as overflow
    // although breaking at spaces does not.
    _layout.Build("aaaaaaaa", _settings, rect);
    EXPECT_EQ(_layout.Lines().size(), 2u);
    EXPECT_TRUE(_layout.Overflows());

    _settings.wordWrap = false;
    _layout.Build("aaaa bbbb cccc", _settings, rect);
    EXPECT_EQ(_layout.Lines().size(), 1u);
    EXPECT_TRUE(_layout.Overflows());
}

TEST_F(TextLayoutTest, LineBreaksTabsAndLineSpacing) {
    const Rect rect{0, 0, 1000, 1000};
    _layout.Build("a\nb\n\nc", _settings, rect);
    // The empty line between the two breaks counts as a line.
    ASSERT_EQ(_layout.Lines().size(), 4u);
    float step = _layout.Lines()[0].baseline - _layout.Lines()[1].baseline;
    EXPECT_NEAR(step, _font->LineHeight() * 40, 0.01f);
    // Line spacing is in hundredths of an em: −30 at size 40 takes 0.3 × 40 = 12 off the step.
    _settings.lineSpacing = -30;
    _layout.Build("a\nb", _settings, rect);
    EXPECT_NEAR(_layout.Lines()[0].baseline - _layout.Lines()[1].baseline, _font->LineHeight() * 40 - 12, 0.01f);

    _layout.Build("a\tb", _settings, rect);
    // Tab stops are four spaces apart. The tab has no quad, so b is quads[1], and taking off its
    // bearing gives the pen position.
    float stop = _font->GetGlyph(' ').advance * 40 * 4;
    const auto& quads = _layout.Quads();
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_NEAR(quads[1].min.x - _font->GetGlyph('b').offset.x * 40, stop, 0.01f);
}

TEST_F(TextLayoutTest, AutoSizePicksTheLargestSizeThatFits) {
    _settings.autoSize = true;
    _settings.minSize = 10;
    _settings.maxSize = 80;
    _layout.Build("Hi", _settings, Rect{0, 0, 1000, 200});
    EXPECT_FLOAT_EQ(_layout.FontSizeUsed(), 80.0f);

    const Rect narrow{0, 0, 300, 60};
    _layout.Build("Collect your coins", _settings, narrow);
    float size = _layout.FontSizeUsed();
    EXPECT_GT(size, 10.0f);
    EXPECT_LT(size, 80.0f);
    EXPECT_FALSE(_layout.Overflows());
    EXPECT_LE(_layout.TextSize().y, 60.0f + 0.01f);
    // A little larger would not fit.
    _settings.autoSize = false;
    // Growing the text by 5% has to break the fit, which shows that the search did not settle for
    // a size well below the limit. Auto size is off so that fontSize is used as given.
    _settings.fontSize = size * 1.05f;
    _layout.Build("Collect your coins", _settings, narrow);
    EXPECT_TRUE(_layout.Overflows() || _layout.TextSize().y > 60.0f);
}

TEST_F(TextLayoutTest, AutoSizeStopsAtTheMinimum) {
    _settings.autoSize = true;
    _settings.minSize = 30;
    _settings.maxSize = 80;
    // The text cannot fit even at 30, so the size stays at the minimum and the layout reports the
    // overflow.
    _layout.Build("far too much text for this box", _settings, Rect{0, 0, 100, 20});
    EXPECT_FLOAT_EQ(_layout.FontSizeUsed(), 30.0f);
    EXPECT_TRUE(_layout.Overflows());
}

TEST_F(TextLayoutTest, PreferredWidthIsTheUnwrappedLine) {
    _layout.Build("aaaa bbbb", _settings, Rect{0, 0, 50, 500});
    // The preferred width ignores wrapping, while the preferred height below is that of the
    // wrapped lines.
    EXPECT_NEAR(_layout.PreferredSize().x, Advance("aaaa bbbb", 40), 0.01f);
    EXPECT_GT(_layout.Lines().size(), 1u);
    EXPECT_NEAR(_layout.PreferredSize().y, _layout.TextSize().y, 0.01f);
    // Empty text prefers no height either, not the height of one empty line.
    _layout.Build("", _settings, Rect{0, 0, 50, 500});
    EXPECT_EQ(_layout.PreferredSize(), glm::vec2(0.0f));
}

TEST_F(TextLayoutTest, InlineSpriteSitsInTheLineAndTakesItsWidth) {
    const Rect rect{0, 0, 1000, 100};
    _layout.Build("a<sprite=0>b", _settings, rect);
    const auto& q = _layout.Quads();
    ASSERT_EQ(q.size(), 3u);
    const TextQuad& sprite = q[1];
    EXPECT_EQ(sprite.sprite, _sheet->Get(0));
    float baseline = 100 + _layout.Lines()[0].baseline;
    // One em high, straddling the baseline like the letters do.
    EXPECT_NEAR(sprite.max.y - sprite.min.y, 40, 0.01f);
    EXPECT_LT(sprite.min.y, baseline);
    EXPECT_GT(sprite.max.y, baseline + 20);
    EXPECT_NEAR(sprite.min.x, Advance("a", 40), 0.01f);
    // The coin is square, so at size 40 it moves the pen on by 40.
    EXPECT_NEAR(q[2].min.x - _font->GetGlyph('b').offset.x * 40, Advance("a", 40) + 40, 0.01f);
    // Top-left and bottom-right corners of the sprite's area (v = 0 at the bottom).
    EXPECT_EQ(sprite.uvMin, glm::vec2(0, 1));
    EXPECT_EQ(sprite.uvMax, glm::vec2(0.5f, 0));
    EXPECT_EQ(sprite.color, glm::vec4(1));
}

TEST_F(TextLayoutTest, SpritesByNameSheetAndTint) {
    const Rect rect{0, 0, 1000, 100};
    // The last two tags name an unknown sheet and an index past the end; they give no quad, so two
    // remain.
    _layout.Build("<color=#f00><sprite=\"icons\" index=1 tint=1><sprite name=\"coin\"></color><sprite=\"nope\" index=0><sprite=9>",
                  _settings, rect);
    const auto& q = _layout.Quads();
    ASSERT_EQ(q.size(), 2u);
    EXPECT_EQ(q[0].sprite, _sheet->Get(1));
    EXPECT_EQ(q[0].color, glm::vec4(1, 0, 0, 1));
    // The sprite is 64 by 32, so at 40 high it is 40 × 64 / 32 = 80 wide.
    EXPECT_NEAR(q[0].max.x - q[0].min.x, 80, 0.01f);
    EXPECT_EQ(q[1].sprite, _sheet->Get(0));
    // Also inside the red tag, but without tint=1 a sprite stays white.
    EXPECT_EQ(q[1].color, glm::vec4(1));
}

TEST_F(TextLayoutTest, ColourTagsKeepTheElementsAlpha) {
    _settings.color = {0, 0, 1, 0.5f};
    _layout.Build("a<color=#0f0>b", _settings, Rect{0, 0, 1000, 100});
    ASSERT_EQ(_layout.Quads().size(), 2u);
    EXPECT_EQ(_layout.Quads()[0].color, glm::vec4(0, 0, 1, 0.5f));
    // The tag replaces red, green and blue only; the alpha of 0.5 comes from the settings.
    EXPECT_EQ(_layout.Quads()[1].color, glm::vec4(0, 1, 0, 0.5f));
}

TEST_F(TextLayoutTest, TypewriterRevealKeepsPositions) {
    const Rect rect{0, 0, 1000, 100};
    const char* text = "<color=#fff>ab</color><sprite=0>cd";
    _layout.Build(text, _settings, rect);
    // Two letters, the sprite and two more letters; tags do not count.
    EXPECT_EQ(_layout.VisibleCount(), 5u);
    // A copy, because the next Build overwrites the quads.
    std::vector<TextQuad> all = _layout.Quads();
    _settings.maxVisible = 3;
    _layout.Build(text, _settings, rect);
    ASSERT_EQ(_layout.Quads().size(), 3u);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(_layout.Quads()[i].min, all[i].min);
    // Zero hides everything; it does not mean "no limit".
    _settings.maxVisible = 0;
    _layout.Build(text, _settings, rect);
    EXPECT_TRUE(_layout.Quads().empty());
}

TEST_F(TextLayoutTest, SizeTagsScaleTheirCharacters) {
    _layout.Build("a<size=80>a</size><size=50%>a", _settings, Rect{0, 0, 1000, 200});
    const auto& q = _layout.Quads();
    ASSERT_EQ(q.size(), 3u);
    float h0 = q[0].max.y - q[0].min.y;
    EXPECT_NEAR(q[1].max.y - q[1].min.y, h0 * 2, 0.01f);
    // A percentage is taken of the element's size: 50% of 40 is 20.
    EXPECT_NEAR(q[2].max.y - q[2].min.y, h0 * 0.5f, 0.01f);
    // The tall character pushes the baseline down.
    EXPECT_NEAR(_layout.Lines()[0].baseline, -_font->Ascender() * 80, 0.01f);
}

TEST_F(TextLayoutTest, OutlineDrawsFourOffsetCopiesFirst) {
    _settings.outline = true;
    _settings.outlineOffset = {2, -2};
    _settings.outlineColor = {0, 0, 0, 1};
    _settings.color = {1, 1, 1, 0.5f};
    _layout.Build("a<sprite=0>", _settings, Rect{0, 0, 1000, 100});
    const auto& q = _layout.Quads();
    // Four copies of the letter, the letter itself and the sprite, which gets no outline.
    ASSERT_EQ(q.size(), 6u);
    const TextQuad& glyph = q[4];
    EXPECT_EQ(glyph.color, glm::vec4(1, 1, 1, 0.5f));
    EXPECT_EQ(q[0].min, glyph.min + glm::vec2(2, -2));
    EXPECT_EQ(q[3].min, glyph.min + glm::vec2(-2, 2));
    // The outline's alpha is multiplied by the text's: 1 × 0.5.
    EXPECT_EQ(q[0].color, glm::vec4(0, 0, 0, 0.5f));
    EXPECT_NE(q[5].sprite, nullptr);
}

TEST_F(TextLayoutTest, CyrillicAndFallbackArabicAreLaidOut) {
    auto arabic = Font::Load("Fonts/NotoSansArabic-Regular");
    _font->AddFallback(arabic);
    _layout.Build("Привет \xEF\xBB\xA3\xEF\xBA\xAE", _settings, Rect{0, 0, 1000, 100});
    // Six Cyrillic and two Arabic characters; the space has no quad.
    EXPECT_EQ(_layout.Quads().size(), 8u);
}

TEST_F(TextLayoutTest, RebuildingSameLengthTextKeepsBuffers) {
    const Rect rect{0, 0, 400, 100};
    _layout.Build("<sprite=0> 12345", _settings, rect);
    const TextQuad* quads = _layout.Quads().data();
    for (int i = 0; i < 50; ++i) {
        // The numbers run from 10000 to 10343, always five digits, so the quad count never changes
        // and the storage should not move.
        std::string text = "<sprite=0> " + std::to_string(10000 + i * 7);
        _layout.Build(text, _settings, rect);
        EXPECT_EQ(_layout.Quads().data(), quads);
    }
}

} // namespace
