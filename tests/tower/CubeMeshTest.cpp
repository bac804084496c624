// A pooled falling cube shows its kind: textured unit cube, the kind's own mesh, or merged cubes;
// the kind may be set before the pooled copy was ever active.
#include "tower/CubeMesh.h"

#include "core/Pool.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using Keldrin::CubeMesh;
using Keldrin::MeshBlock;

class CubeMeshTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The template is inactive, as every template is; its copies have not woken.
        auto& holder = Engine::GameObject::Create("Templates");
        holder.SetActive(false);
        auto& cube = Engine::GameObject::Create("Cube", &holder);
        cube.AddComponent<Engine::MeshRenderer>();
        cube.AddComponent<CubeMesh>();
        pool = std::make_unique<Keldrin::Pool<CubeMesh>>(*cube.GetComponent<CubeMesh>(), nullptr);
        pool->PrepopulateBlockPool(1);
        stone.Texture.Top = {1, 0};
        stone.Texture.Side = {2, 3};
        brick.Texture = Keldrin::TextureParam(Keldrin::TextureCoordinates{5, 6});
        chair.Mesh = std::make_shared<Engine::Mesh>();
    }
    static const Engine::Mesh* Shown(const CubeMesh& c) {
        const auto* filter = c.GetGameObject().GetComponent<Engine::MeshFilter>();
        return filter ? filter->SharedMesh().get() : nullptr;
    }

    // The shown mesh, an empty one when there is none (the pointer checks fail first).
    static const Engine::Mesh& M(const CubeMesh& c) {
        static const Engine::Mesh none;
        const Engine::Mesh* m = Shown(c);
        return m ? *m : none;
    }

    std::unique_ptr<Keldrin::Pool<CubeMesh>> pool;
    MeshBlock stone, brick, chair;
};

constexpr float T = 1.0f / 32.0f;

TEST_F(CubeMeshTest, KindsRetextureAndReuse) {
    CubeMesh& c = pool->GetCubeFromPool();
    ASSERT_FALSE(c.GetGameObject().ActiveSelf());
    // Set while never woken: the cube is made at once.
    c.SetType(&stone);
    ASSERT_NE(Shown(c), nullptr);
    ASSERT_EQ(Shown(c), c.OwnMesh().get());
    ASSERT_EQ(M(c).VertexCount(), 24u);
    // Face 0 (-z) takes the side cell (2, 3), face 1 (top) the top cell (1, 0).
    EXPECT_EQ(M(c).UVs()[0], glm::vec2(2 * T, 3 * T));
    EXPECT_EQ(M(c).UVs()[3], glm::vec2(3 * T, 4 * T));
    EXPECT_EQ(M(c).UVs()[4], glm::vec2(1 * T, 0));
    c.GetGameObject().SetActive(true);
    EXPECT_EQ(Shown(c), c.OwnMesh().get());

    // Another kind retextures the same mesh.
    c.SetType(&brick);
    EXPECT_EQ(M(c).UVs()[4], glm::vec2(5 * T, 6 * T));
    // A kind of its own mesh shows that mesh; a plain kind afterwards gets the cube back.
    c.SetType(&chair);
    EXPECT_EQ(Shown(c), chair.Mesh.get());
    c.SetType(&stone);
    EXPECT_EQ(Shown(c), c.OwnMesh().get());
    EXPECT_EQ(M(c).UVs()[0], glm::vec2(2 * T, 3 * T));

    // Merged cubes after an own-mesh kind: the own mesh again, five faces a cube (no bottom).
    c.SetType(&chair);
    std::vector<Keldrin::BlockInfo> blocks(2);
    blocks[0].Block = &stone;
    blocks[1].Block = &brick;
    blocks[1].Parameters.X = 1;
    std::vector<glm::vec3> v;
    std::vector<uint32_t> t;
    std::vector<glm::vec2> uv;
    c.CreateCubes(blocks, v, t, uv);
    EXPECT_EQ(Shown(c), c.OwnMesh().get());
    EXPECT_EQ(M(c).VertexCount(), 40u);
    EXPECT_EQ(c.Type(), nullptr);

    // Back in the pool and out again: the copy keeps working without waking again.
    c.GetGameObject().SetActive(false);
    CubeMesh& again = pool->GetCubeFromPool();
    EXPECT_EQ(&again, &c);
    again.SetType(&brick);
    EXPECT_EQ(M(again).VertexCount(), 24u);
}

} // namespace
