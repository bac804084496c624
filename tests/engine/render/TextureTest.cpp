/*
 * Loads PNG files from a temporary resource directory and checks pixel order, failure results and
 * logging, then resizes a render texture without touching any file.
 */
#include "engine/render/Texture.h"

#include "engine/Log.h"
#include "engine/Resources.h"

#include "support/TempResources.h"

#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

class TextureTest : public ::testing::Test {
protected:
    TestSupport::TempResources _resources{"Textures"};
    const std::filesystem::path _dir = _resources.Path();
};

TEST_F(TextureTest, LoadsPngWithTheBottomRowFirst) {
    // 1x2 image: red on top, blue below.
    const uint8_t pixels[] = {255, 0, 0, 255, 0, 0, 255, 255};
    ASSERT_NE(stbi_write_png((_dir / "Textures/two.png").c_str(), 1, 2, 4, pixels, 4), 0);
    auto tex = Engine::Texture::Load("Textures/two");
    ASSERT_NE(tex, nullptr);
    EXPECT_EQ(tex->Width(), 1);
    EXPECT_EQ(tex->Height(), 2);
    // Pixels take four bytes, so index 2 is the blue byte of the first pixel and index 4 the red
    // byte of the second. Rows stored top first would give 0 at both places.
    EXPECT_EQ(tex->Pixels()[2], 255); // bottom row: blue
    EXPECT_EQ(tex->Pixels()[4], 255); // top row: red
}

TEST_F(TextureTest, MissingTextureIsNoneWithoutAnError) {
    Engine::LogCapture log;
    EXPECT_EQ(Engine::Texture::Load("Textures/none"), nullptr);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(TextureTest, CorruptPngIsNoneAndNamesThePath) {
    std::ofstream(_dir / "Textures/bad.png", std::ios::binary) << "not a png";
    Engine::LogCapture log;
    EXPECT_EQ(Engine::Texture::Load("Textures/bad"), nullptr);
    EXPECT_TRUE(log.Contains("Textures/bad"));
}

TEST(RenderTextureTest, ResizeChangesVersionAndSize) {
    Engine::RenderTexture rt(64, 32);
    EXPECT_TRUE(rt.IsRenderTexture());
    EXPECT_EQ(rt.DepthBits(), 16);
    uint64_t v = rt.Version();
    // The version has to grow on a resize, so code that remembers the old number can tell that the
    // texture changed.
    rt.Resize(128, 64);
    EXPECT_EQ(rt.Width(), 128);
    EXPECT_GT(rt.Version(), v);
}

} // namespace
