#include "engine/ui/Sprite.h"

#include <gtest/gtest.h>

namespace {

using namespace Engine::UI;

TEST(SpriteTest, GridCellsRunFromTheTopLeftAndFindByName) {
    auto sheet = SpriteSheet::FromGrid("icons", nullptr, {128, 64}, 2, 2);
    ASSERT_EQ(sheet->Count(), 4);
    const Sprite* first = sheet->Get(0);
    EXPECT_EQ(first->rect, (Rect{0, 32, 64, 32}));
    // Top-left corner of the first cell is the top-left of the texture.
    EXPECT_EQ(first->UvMin(), glm::vec2(0, 1));
    EXPECT_EQ(first->UvMax(), glm::vec2(0.5f, 0.5f));
    EXPECT_EQ(sheet->Find("icons_3"), sheet->Get(3));
    EXPECT_EQ(sheet->Find("nope"), nullptr);
    EXPECT_EQ(sheet->Get(4), nullptr);
    EXPECT_EQ(sheet->Get(-1), nullptr);
}

TEST(SpriteTest, LibraryReplacesSheetsByName) {
    SpriteSheetLibrary library;
    auto a = std::make_shared<SpriteSheet>("coin_icon");
    auto b = std::make_shared<SpriteSheet>("coin_icon");
    library.Add(a);
    EXPECT_EQ(library.Find("coin_icon"), a.get());
    library.Add(b);
    EXPECT_EQ(library.Find("coin_icon"), b.get());
    EXPECT_EQ(library.Find("floors_icons"), nullptr);
}

} // namespace
