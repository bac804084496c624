/*
 * Runs CreatePainting on bare objects that hold a mesh filter and a renderer, then reads the mesh
 * back to check its shape, normals, texture cells and material. A scripted random source stands in
 * for the global one, so a test pushes a draw and knows which picture must come out. The fixture
 * installs that source before it makes the creator and takes it away after the test.
 */
#include "tower/PaintingCreator.h"

#include "engine/Random.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Keldrin::PaintingCreator;

class PaintingCreatorTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        random = std::make_shared<Engine::ScriptedRandom>();
        Engine::Random::SetSource(random);
        creator = &Engine::GameObject::Create("controller").AddComponent<PaintingCreator>();
        material = std::make_shared<Engine::Material>();
        creator->SetMaterial(material);
    }
    void TearDown() override {
        // The source is set through a static call, so without this reset the next test would still
        // draw from this one's script.
        Engine::Random::SetSource(nullptr);
        EngineFixture::TearDown();
    }
    Engine::GameObject& Painting() {
        Engine::GameObject& o = Engine::GameObject::Create("painting");
        o.AddComponent<Engine::MeshFilter>();
        o.AddComponent<Engine::MeshRenderer>();
        return o;
    }
    // Throws on a missing filter or mesh, so a test fails there instead of dereferencing null.
    // Returning a reference lets the tests compare addresses to tell one mesh from another.
    static const Engine::Mesh& MeshOf(const Engine::GameObject& o) {
        auto* filter = o.GetComponent<Engine::MeshFilter>();
        if (!filter || !filter->GetMesh()) {
            throw std::logic_error("no mesh");
        }
        return *filter->GetMesh();
    }
    std::shared_ptr<Engine::ScriptedRandom> random;
    PaintingCreator* creator = nullptr;
    std::shared_ptr<Engine::Material> material;
};

// Five quads, none below: -z end, picture face, top, +z end, back; a slab 3/32 thick on the +x side.
TEST_F(PaintingCreatorTest, SlabQuads) {
    Engine::GameObject& o = Painting();
    creator->CreatePainting(o);
    const Engine::Mesh& mesh = MeshOf(o);
    // 0.5 - 3/32 = 13/32, which a float holds exactly, so the vertices can be compared with plain
    // equality.
    const float f = 0.40625f;
    const std::vector<glm::vec3> vertices = {
        {f, 0, -0.5f}, {0.5f, 0, -0.5f}, {f, 1, -0.5f}, {0.5f, 1, -0.5f},
        {f, 0, 0.5f}, {f, 0, -0.5f}, {f, 1, 0.5f}, {f, 1, -0.5f},
        {f, 1, -0.5f}, {0.5f, 1, -0.5f}, {f, 1, 0.5f}, {0.5f, 1, 0.5f},
        {0.5f, 0, 0.5f}, {f, 0, 0.5f}, {0.5f, 1, 0.5f}, {f, 1, 0.5f},
        {0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, {0.5f, 1, -0.5f}, {0.5f, 1, 0.5f},
    };
    EXPECT_EQ(mesh.Vertices(), vertices);
    // Quad q starts at b = 4q and uses b, b + 2, b + 1 and b + 2, b + 3, b + 1; for q = 1 that is
    // 4, 6, 5 and 6, 7, 5. This winding decides which way a face looks.
    const std::vector<uint32_t> triangles = {0, 2, 1, 2, 3, 1, 4, 6, 5, 6, 7, 5, 8, 10, 9, 10, 11, 9,
                                             12, 14, 13, 14, 15, 13, 16, 18, 17, 18, 19, 17};
    EXPECT_EQ(mesh.Triangles(), triangles);
    // Four for each quad: faces share no corners, so each one keeps its own flat direction at the
    // edges.
    EXPECT_EQ(mesh.Normals().size(), 20u);
    // The picture faces -x, into the cell; the back faces +x.
    EXPECT_NEAR(mesh.Normals()[4].x, -1.0f, 1e-5f);
    EXPECT_NEAR(mesh.Normals()[16].x, 1.0f, 1e-5f);
    auto* renderer = o.GetComponent<Engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->SharedMaterial().get(), material.get());
}

// Cell (c, r) of the 8 x 8 texture: (c, r), (c + 1, r), (c, r + 1), (c + 1, r + 1), times 1/8.
TEST_F(PaintingCreatorTest, PictureCellFromTheDrawAndSidesFromCellSevenSeven) {
    // A draw n picks column n % 8 and row n / 8: 29 gives (5, 3). With a count of 63 the highest
    // draw is 62, cell (6, 7), which leaves (7, 7) free for the sides.
    struct Case {
        int count;
        double draw;
        glm::vec2 cell;
    } cases[] = {{1, 0, {0, 0}}, {63, 0, {0, 0}}, {63, 7, {7, 0}}, {63, 8, {0, 1}}, {63, 29, {5, 3}}, {63, 62, {6, 7}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "count " << c.count << " draw " << c.draw);
        creator->SetPaintingsCount(c.count);
        // Forgets the draws of the case before, so the size check below counts this painting's
        // alone.
        random->ClearDraws();
        random->Push(c.draw);
        Engine::GameObject& o = Painting();
        creator->CreatePainting(o);
        ASSERT_EQ(random->Draws().size(), 1u);
        EXPECT_EQ(random->Draws()[0].kind, Engine::RandomDrawKind::Int);
        EXPECT_EQ(random->Draws()[0].min, 0.0);
        EXPECT_EQ(random->Draws()[0].max, c.count);
        const auto& uvs = MeshOf(o).UVs();
        ASSERT_EQ(uvs.size(), 20u);
        for (size_t quad = 0; quad < 5; ++quad) {
            glm::vec2 cell = quad == 1 ? c.cell : glm::vec2(7, 7);
            const glm::vec2 corners[] = {cell, cell + glm::vec2(1, 0), cell + glm::vec2(0, 1), cell + glm::vec2(1, 1)};
            for (size_t k = 0; k < 4; ++k) {
                EXPECT_EQ(uvs[quad * 4 + k], corners[k] * 0.125f) << "quad " << quad << " corner " << k;
            }
        }
    }
}

TEST_F(PaintingCreatorTest, EachPaintingKeepsItsOwnMeshAndTheSameObjectReusesIt) {
    creator->SetPaintingsCount(63);
    // Used up in order: 3 gives a the cell (3, 0), 20 gives b the cell (4, 2).
    random->Push({3.0, 20.0});
    Engine::GameObject& a = Painting();
    Engine::GameObject& b = Painting();
    creator->CreatePainting(a);
    creator->CreatePainting(b);
    EXPECT_NE(&MeshOf(a), &MeshOf(b));
    EXPECT_EQ(MeshOf(a).UVs()[4], glm::vec2(3, 0) * 0.125f);
    EXPECT_EQ(MeshOf(b).UVs()[4], glm::vec2(4, 2) * 0.125f);

    // A pooled painting shown again with another picture refills its own mesh.
    const Engine::Mesh* before = &MeshOf(a);
    random->Push(9.0);
    creator->CreatePainting(a);
    EXPECT_EQ(&MeshOf(a), before);
    // Still 20, not 40: the refill replaces the old vertices instead of adding to them.
    EXPECT_EQ(MeshOf(a).Vertices().size(), 20u);
    EXPECT_EQ(MeshOf(a).UVs()[4], glm::vec2(1, 1) * 0.125f);
    EXPECT_EQ(MeshOf(b).UVs()[4], glm::vec2(4, 2) * 0.125f);
}

} // namespace
