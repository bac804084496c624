/*
 * Checks the shipped sprite sheets and floor pictures as data, with no scene or canvas. The
 * fixture points the resource root at the folder named by KELDRIN_RESOURCES, and the tests load
 * through the engine's own loaders. Sheets are checked for the names, order, borders and spacing
 * of their sprites, and a few sprites for their mean colour, which is read from the texture's
 * pixels. A changed picture or a reordered sheet therefore fails here.
 */
#include "engine/Resources.h"
#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Engine::UI::Sprite;
using Engine::UI::SpriteSheet;

// The root is process-wide state, so it is saved before the switch and restored after each test.
class HudSpritesTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* root = std::getenv("KELDRIN_RESOURCES");
        ASSERT_NE(root, nullptr);
        _oldRoot = Engine::Resources::Root();
        Engine::Resources::SetRoot(root);
    }
    void TearDown() override { Engine::Resources::SetRoot(_oldRoot); }

    // The mean colour of a sprite's opaque pixels.
    static glm::vec3 MeanColour(const Sprite& s) {
        const auto& px = s.texture->Pixels();
        glm::dvec3 sum{0.0};
        double weight = 0.0;
        // The sprite's rect is in pixels of the whole sheet, and its far edges are exclusive, so
        // neighbours are not read.
        for (int y = int(s.rect.y); y < int(s.rect.YMax()); ++y) {
            for (int x = int(s.rect.x); x < int(s.rect.XMax()); ++x) {
                // Pixels lie row by row, four bytes each. In a sheet 256 wide, x = 10 and y = 2
                // give (2 * 256 + 10) * 4 = 2088, with alpha three bytes further on.
                size_t i = (size_t(y) * size_t(s.texture->Width()) + size_t(x)) * 4;
                // Soft edges and empty corners are left out, as their colour would pull the mean
                // away from the body of the icon.
                if (px[i + 3] < 250) continue;
                sum += glm::dvec3(px[i], px[i + 1], px[i + 2]);
                weight += 1.0;
            }
        }
        // The mean stays on the 0 to 255 scale of the bytes. A sprite with no opaque pixel gives
        // -1, which fails the lower limits set below.
        return weight > 0 ? glm::vec3(sum / weight) : glm::vec3(-1.0f);
    }
    std::string _oldRoot;
};

TEST_F(HudSpritesTest, TheHudSheetHoldsEveryPieceAndIcon) {
    auto sheet = SpriteSheet::Load("UI/Atlases/Hud");
    const char* names[] = {"coin", "gem", "video", "gear", "characters", "tasks", "map", "trophy", "shop", "plus",
                           "close", "build", "upgrades", "flame", "hand", "double_money", "gift", "white_ring",
                           "white_circle", "spinner", "no_wifi", "touch_hand", "panel", "pill", "ribbon", "white",
                           "bar_back", "bar_fill"};
    for (const char* name : names) {
        EXPECT_NE(sheet->Find(name), nullptr) << name;
    }
    // Five colours, two shapes and two states make twenty sprites.
    for (const char* colour : {"green", "blue", "orange", "red", "gray"}) {
        for (const std::string prefix : {"button_", "round_"}) {
            EXPECT_NE(sheet->Find(prefix + colour), nullptr) << prefix << colour;
            EXPECT_NE(sheet->Find(prefix + colour + "_pressed"), nullptr) << prefix << colour;
        }
        // Lipped buttons stretch between their corners and keep the lip under the bottom border.
        const Sprite* button = sheet->Find(std::string("button_") + colour);
        ASSERT_NE(button, nullptr);
        EXPECT_GT(button->border.y, button->border.w);
        EXPECT_GT(button->border.x, 0.0f);
    }
    const Sprite* panel = sheet->Find("panel");
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->texture, nullptr);
    EXPECT_GT(panel->border.x, 0.0f);
    // The left and right borders together must be narrower than the panel, or no middle part would
    // be left to stretch.
    EXPECT_LT(panel->border.x + panel->border.z, panel->rect.width);
    // No sprite touches another: two pixels of extrusion lie around each.
    for (int i = 0; i < sheet->Count(); ++i) {
        for (int j = i + 1; j < sheet->Count(); ++j) {
            Engine::UI::Rect a = sheet->Get(i)->rect, b = sheet->Get(j)->rect;
            // Two pixels around each sprite make a gap of four between two rects, and one axis is
            // enough. If a ends at x = 100, b may start at 104 but not at 103. Starting j at i + 1
            // tests each pair once.
            bool apart = a.XMax() + 4 <= b.x || b.XMax() + 4 <= a.x || a.YMax() + 4 <= b.y || b.YMax() + 4 <= a.y;
            EXPECT_TRUE(apart) << sheet->Get(i)->name << " and " << sheet->Get(j)->name;
        }
    }
    // The coin is gold (red and green high, blue low), the gem magenta, the panel white.
    glm::vec3 coin = MeanColour(*sheet->Find("coin"));
    EXPECT_GT(coin.r, 180.0f);
    EXPECT_GT(coin.g, 120.0f);
    EXPECT_LT(coin.b, 110.0f);
    glm::vec3 gem = MeanColour(*sheet->Find("gem"));
    EXPECT_GT(gem.r, 150.0f);
    EXPECT_GT(gem.b, 150.0f);
    EXPECT_LT(gem.g, 120.0f);
    EXPECT_GT(MeanColour(*panel).g, 230.0f);
}

TEST_F(HudSpritesTest, RichTextSheetsKeepTheirIndexes) {
    // Here the position of a name matters as well as its presence: a sprite put in the middle
    // would shift the ones after it and fail the test.
    struct Case {
        const char* sheet;
        std::vector<const char*> names;
    } cases[] = {
        {"TextIcons", {"coin", "white_coin", "gem", "video", "floors"}},
        {"coin_icon", {"coin", "white_coin", "gem"}},
        {"floors_icons", {"floor_0", "floor_1", "floor_2", "floor_3", "floor_4", "floor_5", "floor_6", "floor_7"}},
        {"resources_icons",
         {"resource_0", "resource_1", "resource_2", "resource_3", "resource_4", "resource_5", "resource_6", "resource_7"}},
    };
    for (const Case& c : cases) {
        auto sheet = SpriteSheet::Load(std::string("UI/Atlases/") + c.sheet);
        EXPECT_EQ(sheet->Name(), c.sheet);
        // The count must match exactly, and a mismatch stops the test before Get is asked for an
        // index past the end.
        ASSERT_EQ(sheet->Count(), int(c.names.size())) << c.sheet;
        for (size_t i = 0; i < c.names.size(); ++i) {
            ASSERT_NE(sheet->Get(int(i))->texture, nullptr);
            EXPECT_EQ(sheet->Get(int(i))->name, c.names[i]) << c.sheet << " " << i;
        }
    }
}

TEST_F(HudSpritesTest, FloorTypePicturesKeepTheirSizes) {
    struct Case {
        const char* suffix;
        int size;
    } cases[] = {{"_big", 128}, {"_medium", 64}, {"_medium_bw", 64}, {"_resource", 32}, {"_ring", 64}};
    // Eight types by five suffixes make forty square textures; "gym" with "_medium_bw", for
    // example, must be 64 by 64.
    for (const char* type : {"apartment", "office", "garden", "gym", "library", "farm", "lab", "hotel"}) {
        for (const Case& c : cases) {
            auto texture = Engine::Texture::Load(std::string("Sprites/Floors/") + type + c.suffix);
            ASSERT_NE(texture, nullptr) << type << c.suffix;
            EXPECT_EQ(texture->Width(), c.size);
            EXPECT_EQ(texture->Height(), c.size);
        }
    }
}

} // namespace
