/*
 * Checks the Text component on a canvas: what it adds to the draw list, when it lays its text out
 * again and which characters count as visible. A test changes the component, calls canvas->Build
 * and then reads the list or LayoutCount. Layout work happens during such a build, so the counter
 * is compared only after one.
 */
#include "engine/ui/Text.h"

#include "UiFixture.h"
#include "engine/Resources.h"

#include <cstdlib>

namespace {

using namespace Engine;
using namespace Engine::UI;

class TextTest : public TestSupport::UiFixture {
protected:
    void SetUp() override {
        // The base resets the screen to 1125 by 2436, and the expected positions rely on that
        // width.
        UiFixture::SetUp();
        Resources::SetRoot(std::getenv("KELDRIN_RESOURCES"));
        canvas = &MakeCanvas();
        GameObject& o = MakeRect("label", canvas->GetGameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 200});
        text = &o.AddComponent<Text>();
        text->SetFontSize(50);
        auto sprite = std::make_shared<Sprite>();
        sprite->rect = {0, 0, 32, 32};
        sprite->textureSize = {32, 32};
        sheet = std::make_shared<SpriteSheet>("icons");
        sheet->Add(sprite);
        text->SetSpriteSheet(sheet);
    }
    Canvas* canvas = nullptr;
    Text* text = nullptr;
    std::shared_ptr<SpriteSheet> sheet;
    UIDrawList list;
};

TEST_F(TextTest, DrawsGlyphsFromTheAtlasAndSpritesInTheirOwnBatch) {
    text->SetText("ab<sprite=0>c");
    canvas->Build(list);
    ASSERT_EQ(list.QuadCount(), 4u);
    // The sprite splits the run, since order is kept: "ab", the sprite, then "c".
    ASSERT_EQ(list.Batches().size(), 3u);
    EXPECT_NE(list.Batches()[0].texture.atlas, nullptr);
    EXPECT_EQ(list.Batches()[1].texture.atlas, nullptr);
    EXPECT_EQ(list.Batches()[1].indexCount, 6u);
    // Every vertex inside the label's rectangle on the screen.
    for (const UIVertex& v : list.Vertices()) {
        // The label is 600 wide and centred on 562.5, so x stays between 262.5 and 862.5.
        EXPECT_GE(v.position.x, 1125 / 2.0f - 300);
        EXPECT_LE(v.position.x, 1125 / 2.0f + 300);
    }
}

TEST_F(TextTest, LaysOutAgainOnlyWhenSomethingChanges) {
    text->SetText("12345");
    canvas->Build(list);
    // Later counts are compared with this one, so earlier layouts do not matter.
    uint64_t n = text->LayoutCount();
    text->SetText("12345");
    canvas->Build(list);
    EXPECT_EQ(text->LayoutCount(), n);
    text->SetText("12346");
    canvas->Build(list);
    EXPECT_EQ(text->LayoutCount(), n + 1);
    // Unlike alpha, a new colour needs a new layout, because colours are stored in the laid-out
    // quads.
    text->SetColor({1, 0, 0, 1});
    canvas->Build(list);
    EXPECT_EQ(text->LayoutCount(), n + 2);
    EXPECT_EQ(list.Vertices()[0].color, glm::vec4(1, 0, 0, 1));
    // A fade changes only the alpha: drawn at once, without laying out again.
    text->SetAlpha(0.25f);
    canvas->Build(list);
    EXPECT_EQ(text->LayoutCount(), n + 2);
    EXPECT_EQ(list.Vertices()[0].color, glm::vec4(1, 0, 0, 0.25f));
    // The text is the same, but a new width can change the wrapping.
    text->GetRectTransform().SetSizeDelta({700, 200});
    canvas->Build(list);
    EXPECT_EQ(text->LayoutCount(), n + 3);
}

TEST_F(TextTest, PreferredWidthAndTypewriter) {
    text->SetText("<color=#f00>Hello</color> world");
    float wide = text->PreferredWidth();
    text->SetText("Hello");
    EXPECT_LT(text->PreferredWidth(), wide);
    text->SetText("<color=#f00>Hello</color> world");
    // The space counts here although it draws nothing; the tags do not count.
    EXPECT_EQ(text->VisibleCharacterCount(), 11u);
    text->SetMaxVisibleCharacters(3);
    canvas->Build(list);
    EXPECT_EQ(list.QuadCount(), 3u);
    text->ShowAllCharacters();
    canvas->Build(list);
    EXPECT_EQ(list.QuadCount(), 10u);  // the space has no quad
}

TEST_F(TextTest, DefaultFontCoversCyrillicAndArabicForms) {
    // No font is set on the component, so the glyphs come from the default one.
    text->SetText("Ж \xEF\xBB\xA3");
    canvas->Build(list);
    EXPECT_EQ(list.QuadCount(), 2u);
    auto font = Text::DefaultFont();
    ASSERT_NE(font, nullptr);
    EXPECT_TRUE(font->GetGlyph(0xFEE3).found);
    EXPECT_TRUE(font->GetGlyph(0x05D0).found);
    EXPECT_TRUE(font->GetGlyph(0x0E01).found);
}

} // namespace
