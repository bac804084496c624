/*
 * Checks how sprite sheets get their sprites, from a grid or from JSON, and how sheets and sprites
 * are then found by name or index. Rectangles in the JSON count from the top of the image while
 * Sprite::rect counts from the bottom, so several expected numbers come from that flip. The
 * loading tests share a fixture that writes a small PNG into a temporary folder and points the
 * resource root there before SpriteSheet::Load runs.
 */
#include "engine/ui/Sprite.h"

#include <gtest/gtest.h>

namespace {

using namespace Engine::UI;

TEST(SpriteTest, GridCellsRunFromTheTopLeftAndFindByName) {
    // The texture can be null because its size is passed separately: 128 by 64 cut 2 by 2 gives
    // cells of 64 by 32.
    auto sheet = SpriteSheet::FromGrid("icons", nullptr, {128, 64}, 2, 2);
    ASSERT_EQ(sheet->Count(), 4);
    const Sprite* first = sheet->Get(0);
    // Cell 0 is in the top row, which starts 64 − 32 = 32 above the bottom.
    EXPECT_EQ(first->rect, (Rect{0, 32, 64, 32}));
    // Top-left corner of the first cell is the top-left of the texture.
    EXPECT_EQ(first->UvMin(), glm::vec2(0, 1));
    // x is 64 / 128 and y is 32 / 64, so UvMax is the bottom-right corner and its v is smaller
    // than UvMin's.
    EXPECT_EQ(first->UvMax(), glm::vec2(0.5f, 0.5f));
    EXPECT_EQ(sheet->Find("icons_3"), sheet->Get(3));
    EXPECT_EQ(sheet->Find("nope"), nullptr);
    EXPECT_EQ(sheet->Get(4), nullptr);
    EXPECT_EQ(sheet->Get(-1), nullptr);
}

TEST(SpriteTest, LibraryReplacesSheetsByName) {
    SpriteSheetLibrary library;
    auto a = std::make_shared<SpriteSheet>("coin_icon");
    // Same name, different object: only the pointer tells which one Find returns.
    auto b = std::make_shared<SpriteSheet>("coin_icon");
    library.Add(a);
    EXPECT_EQ(library.Find("coin_icon"), a.get());
    library.Add(b);
    EXPECT_EQ(library.Find("coin_icon"), b.get());
    EXPECT_EQ(library.Find("floors_icons"), nullptr);
}

} // namespace

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <fstream>

namespace {

class SpriteSheetLoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        // An ofstream does not create folders, so UI has to exist before Write is called.
        std::filesystem::create_directories(_folder.Path() / "UI");
        Engine::Image image;
        image.width = 64;
        image.height = 32;
        image.pixels.assign(64 * 32 * 4, 255);
        std::string error;
        ASSERT_TRUE(Engine::SavePng(_folder.File("UI/icons.png"), image, error)) << error;
        Engine::Resources::SetRoot(_folder.Path().string());
    }
    // The temporary stream closes at the end of the statement, so the text is written out before a
    // Load. Opening also empties an older file, which lets the malformed cases reuse one path.
    void Write(const std::string& name, const std::string& text) { std::ofstream(_folder.File(name)) << text; }
    TestSupport::TempFolder _folder;
};

TEST_F(SpriteSheetLoadTest, NamedSpritesWithRectsFromTheImagesTopLeft) {
    Write("UI/coin_icon.json",
          R"({"texture": "UI/icons", "sprites": [{"name": "coin", "rect": [0, 0, 32, 8], "border": [1, 2, 3, 4]},
              {"name": "gem", "rect": [32, 0, 32, 32]}]})");
    auto sheet = SpriteSheet::Load("UI/coin_icon");
    EXPECT_EQ(sheet->Name(), "coin_icon");
    ASSERT_EQ(sheet->Count(), 2);
    const Sprite* coin = sheet->Find("coin");
    ASSERT_NE(coin, nullptr);
    ASSERT_NE(coin->texture, nullptr);
    // The top strip of the image: from the bottom it starts at 32 − 8.
    EXPECT_EQ(coin->rect, (Rect{0, 24, 32, 8}));
    EXPECT_EQ(coin->border, glm::vec4(1, 2, 3, 4));
    EXPECT_EQ(coin->UvMin(), glm::vec2(0, 1));
    // Interface art drawn smaller than painted is sampled through mipmaps, never past its edges.
    EXPECT_EQ(coin->texture->Filter(), Engine::FilterMode::Trilinear);
    EXPECT_EQ(coin->texture->Wrap(), Engine::WrapMode::Clamp);
}

TEST(SpriteImageTest, AnImagesSpriteIsSampledThroughMipmapsUnlessPixelated) {
    auto smooth = std::make_shared<Engine::Texture>(4, 4);
    auto pixelated = std::make_shared<Engine::Texture>(4, 4);
    // Has to come before SetSprite, which switches the texture to Trilinear unless it finds Point.
    pixelated->SetFilter(Engine::FilterMode::Point);
    for (auto& texture : {smooth, pixelated}) {
        auto sprite = std::make_shared<Sprite>();
        sprite->texture = texture;
        Engine::UI::Image image;
        image.SetSprite(sprite);
    }
    EXPECT_EQ(smooth->Filter(), Engine::FilterMode::Trilinear);
    EXPECT_EQ(pixelated->Filter(), Engine::FilterMode::Point);
}

TEST_F(SpriteSheetLoadTest, GridSheetAndMalformedOnes) {
    Write("UI/floors_icons.json", R"({"texture": "UI/icons", "grid": [2, 1]})");
    EXPECT_EQ(SpriteSheet::Load("UI/floors_icons")->Count(), 2);

    struct Case {
        const char* json;
        const char* message;
    } cases[] = {
        {R"({"sprites": []})", "has no \"texture\""},
        {R"({"texture": "UI/icons"})", "neither"},
        {R"({"texture": "UI/icons", "sprites": [{"name": "a", "rect": [1, 2]}]})", "\"rect\" needs 3 numbers"},
        {R"({"texture": "UI/icons", "grid": [0, 1]})", "empty grid"},
    };
    for (const Case& c : cases) {
        Write("UI/bad.json", c.json);
        try {
            SpriteSheet::Load("UI/bad");
            // Reached only if Load returned; ADD_FAILURE does not leave the loop, so the remaining
            // cases still run.
            ADD_FAILURE() << "expected an error for " << c.json;
        } catch (const Engine::ResourceError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("UI/bad"), std::string::npos) << e.what();
        }
    }
}

TEST_F(SpriteSheetLoadTest, MissingTextureLeavesWhiteSpritesAndSaysSo) {
    Write("UI/lost.json", R"({"texture": "UI/none", "grid": [1, 1]})");
    // Has to exist before Load to catch what it logs. A missing texture is not a ResourceError:
    // the sprite stays, with a null texture.
    Engine::LogCapture log;
    auto sheet = SpriteSheet::Load("UI/lost");
    ASSERT_EQ(sheet->Count(), 1);
    EXPECT_EQ(sheet->Get(0)->texture, nullptr);
    EXPECT_TRUE(log.Contains("UI/none"));
}

} // namespace
