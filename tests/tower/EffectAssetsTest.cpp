// The shipped effect models and textures: they load, face the way their normals say (as the block
// models do), have the sizes the tower places them by, and the painting sheet has its 8 x 8 cells.

#include "engine/Resources.h"
#include "engine/render/ObjLoader.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string>

namespace {

class EffectAssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* resources = std::getenv("KELDRIN_RESOURCES");
        ASSERT_NE(resources, nullptr) << "KELDRIN_RESOURCES is not set";
        _oldRoot = Engine::Resources::Root();
        Engine::Resources::SetRoot(resources);
    }
    void TearDown() override { Engine::Resources::SetRoot(_oldRoot); }

    // +1 or -1: which side of a triangle its normal is on, by its winding; 0 when the triangles
    // of the mesh disagree.
    static int Winding(const Engine::Mesh& mesh) {
        const auto& v = mesh.Vertices();
        const auto& n = mesh.Normals();
        const auto& t = mesh.Triangles();
        int sign = 0;
        for (size_t i = 0; i + 2 < t.size(); i += 3) {
            glm::vec3 cross = glm::cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
            if (glm::length(cross) < 1e-9f) {
                continue;
            }
            int s = glm::dot(cross, n[t[i]]) > 0.0f ? 1 : -1;
            if (sign != 0 && s != sign) {
                return 0;
            }
            sign = s;
        }
        return sign;
    }

    std::string _oldRoot;
};

TEST_F(EffectAssetsTest, ModelsFaceTheirNormalsLikeTheBlockModels) {
    auto chest = Engine::ObjLoader::Load("Models/Blocks/chest");
    ASSERT_NE(chest, nullptr);
    const int blocks = Winding(*chest);
    ASSERT_NE(blocks, 0);

    struct Case {
        const char* path;
        glm::vec3 min, max;
    } cases[] = {
        {"Models/Effects/coin", {-0.32f, -0.32f, -0.05f}, {0.32f, 0.32f, 0.05f}},   // Upright, about z
        {"Models/Effects/glow_box", {-0.56f, 0.0f, -0.56f}, {0.56f, 1.1f, 0.56f}},  // Round a chest
        {"Models/Characters/figure", {-0.34f, 0.0f, -0.16f}, {0.34f, 1.5f, 0.16f}}, // Stands on its cell
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        auto mesh = Engine::ObjLoader::Load(c.path);
        ASSERT_NE(mesh, nullptr);
        ASSERT_GT(mesh->TriangleCount(), 0u);
        EXPECT_EQ(Winding(*mesh), blocks);
        mesh->RecalculateBounds();
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(mesh->GetBounds().Min()[axis], c.min[axis], 2e-3f) << "axis " << axis;
            EXPECT_NEAR(mesh->GetBounds().Max()[axis], c.max[axis], 2e-3f) << "axis " << axis;
        }
        for (const glm::vec2& uv : mesh->UVs()) {
            EXPECT_TRUE(uv.x >= 0.0f && uv.x <= 1.0f && uv.y >= 0.0f && uv.y <= 1.0f);
        }
    }
}

TEST_F(EffectAssetsTest, TexturesHaveTheirSizesAndTransparency) {
    struct Case {
        const char* path;
        int width, height;
    } cases[] = {
        {"Textures/Effects/coin", 256, 128},
        {"Textures/Effects/smoke_puff", 128, 128},
        {"Textures/Effects/glow", 64, 64},
        {"Textures/Blocks/paintings", 512, 512},
    };
    for (const Case& c : cases) {
        auto texture = Engine::Texture::Load(c.path);
        ASSERT_NE(texture, nullptr) << c.path;
        EXPECT_EQ(texture->Width(), c.width) << c.path;
        EXPECT_EQ(texture->Height(), c.height) << c.path;
    }
    // Rows bottom-up: the puff is clear at its corners and dense in its middle; the glow is
    // strongest at the floor and gone at the top.
    auto alpha = [](const Engine::Texture& t, int x, int y) { return t.Pixels()[(static_cast<size_t>(y) * t.Width() + x) * 4 + 3]; };
    auto smoke = Engine::Texture::Load("Textures/Effects/smoke_puff");
    ASSERT_NE(smoke, nullptr);
    EXPECT_EQ(alpha(*smoke, 0, 0), 0);
    EXPECT_EQ(alpha(*smoke, 127, 127), 0);
    EXPECT_GT(alpha(*smoke, 64, 64), 200);
    auto glow = Engine::Texture::Load("Textures/Effects/glow");
    ASSERT_NE(glow, nullptr);
    EXPECT_GT(alpha(*glow, 32, 0), 150);
    EXPECT_EQ(alpha(*glow, 32, 63), 0);
}

// Cell (c, r) spans pixels [64 c, 64 c + 64) x [64 r, 64 r + 64) counted from the bottom. Each of
// the 63 pictures sits in a frame whose face (one pixel in from the outer lip) is one of the five
// frame colours on all four sides; cell (7, 7) is plain wood for the edges.
TEST_F(EffectAssetsTest, PaintingSheetHasFramedPicturesAndTheEdgeCell) {
    auto sheet = Engine::Texture::Load("Textures/Blocks/paintings");
    ASSERT_NE(sheet, nullptr);
    auto at = [&](int x, int y) {
        const uint8_t* p = &sheet->Pixels()[(static_cast<size_t>(y) * 512 + x) * 4];
        return glm::ivec4(p[0], p[1], p[2], p[3]);
    };
    const glm::ivec4 faces[] = {{0xc9, 0xa1, 0x3b, 255}, {0x4b, 0x2e, 0x1c, 255}, {0xb4, 0x86, 0x52, 255},
                                {0x26, 0x26, 0x26, 255}, {0xec, 0xe6, 0xda, 255}};
    for (int picture = 0; picture < 63; ++picture) {
        int x0 = (picture % 8) * 64, y0 = (picture / 8) * 64;
        glm::ivec4 face = at(x0 + 1, y0 + 32);
        EXPECT_TRUE(std::find(std::begin(faces), std::end(faces), face) != std::end(faces)) << picture;
        EXPECT_EQ(at(x0 + 62, y0 + 32), face) << picture;
        EXPECT_EQ(at(x0 + 32, y0 + 1), face) << picture;
        EXPECT_EQ(at(x0 + 32, y0 + 62), face) << picture;
        EXPECT_EQ(at(x0 + 32, y0 + 32).a, 255) << picture;
    }
    glm::ivec4 wood = at(7 * 64 + 32, 7 * 64 + 32);
    EXPECT_GT(wood.r, wood.g);
    EXPECT_GT(wood.g, wood.b);
    EXPECT_EQ(wood.a, 255);
}

} // namespace
