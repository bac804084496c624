#include "tower/BlockMeshBuilder.h"

#include "engine/Object.h"
#include "tower/CubeMesh.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Keldrin::BlockGrid;
using Keldrin::BlockGroup;
using Keldrin::BlockMeshBuilder;
using Keldrin::BlockModelType;
using Keldrin::MeshBlock;

// A tiny grid with a few kinds of block, placed cell by cell.
class BlockMeshBuilderTest : public ::testing::Test {
protected:
    BlockMeshBuilderTest() : builder(1, 30, 30, -0.40625f) {
        plain.Texture.Side = {3, 4};
        plain.Texture.Top = {5, 6};
        glass.Type = BlockModelType::Translucent;
        glass.Group = BlockGroup::Translucent;
        door.Type = BlockModelType::Door;
        door.Group = BlockGroup::Door;
        chair.Type = BlockModelType::Custom;
        chair.Group = BlockGroup::Furniture;
        // A one-triangle model stands in for every own mesh.
        model->SetVertices(std::vector<glm::vec3>{{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
        model->SetTriangles(std::vector<uint32_t>{0, 1, 2});
        door.Mesh = model;
        chair.Mesh = model;
    }
    void Put(int x, int y, int z, MeshBlock& kind, int d = 0) {
        auto& cell = grid->At(x, y, z);
        cell.Block = &kind;
        cell.Parameters.X = x;
        cell.Parameters.Y = y;
        cell.Parameters.Z = z;
        cell.Parameters.D = d;
    }
    void Chunk() { builder.BuildChunk(*grid, {0, 0, 0}, {30, 50, 30}, solid, translucent); }

    std::unique_ptr<BlockGrid> grid = std::make_unique<BlockGrid>();
    Keldrin::InnerGrid inner{};
    MeshBlock plain, glass, door, chair;
    std::shared_ptr<Engine::Mesh> model = std::make_shared<Engine::Mesh>();
    BlockMeshBuilder builder;
    Engine::Mesh solid;
    Engine::Mesh translucent;
};

TEST_F(BlockMeshBuilderTest, SingleCubeHasFiveLitFacesAndNoBottom) {
    Put(10, 3, 10, plain);
    Chunk();
    EXPECT_EQ(solid.VertexCount(), 20u);
    EXPECT_EQ(solid.Triangles().size(), 30u);
    EXPECT_EQ(solid.UVs().size(), 20u);
    ASSERT_EQ(solid.Colors().size(), 20u);
    for (const auto& c : solid.Colors()) {
        EXPECT_EQ(c, Engine::Color(1, 0, 0, 1));
    }
    for (const auto& v : solid.Vertices()) {
        EXPECT_GE(v.y, 3.0f);
    }
    EXPECT_EQ(translucent.VertexCount(), 0u);
}

TEST_F(BlockMeshBuilderTest, NeighboursShareNoInnerFaceButTranslucentKeepsBoth) {
    Put(10, 3, 10, plain);
    Put(11, 3, 10, plain);
    Chunk();
    EXPECT_EQ(solid.VertexCount(), 8u * 4u);

    Put(11, 3, 10, glass);
    Put(12, 3, 10, glass);
    Chunk();
    EXPECT_EQ(solid.VertexCount(), 5u * 4u);
    // Two glass cubes side by side: 10 faces, less the two between them.
    EXPECT_EQ(translucent.VertexCount(), 8u * 4u);
}

TEST_F(BlockMeshBuilderTest, EdgesOfTheGridKeepTheirFaces) {
    Put(29, 0, 0, plain);
    Put(0, 49, 29, plain);
    Chunk();
    // The top face of the last row is drawn: the sky is above it.
    EXPECT_EQ(solid.VertexCount(), 10u * 4u);
}

TEST_F(BlockMeshBuilderTest, SideShadingFromTheCellsBelowAndBeside) {
    Put(10, 3, 10, plain);
    Put(10, 2, 9, plain);   // B of the -Z face
    Put(11, 3, 9, plain);   // S of the -Z face
    builder.BuildChunk(*grid, {10, 3, 10}, {11, 4, 11}, solid, translucent);
    // The -Z face comes first.
    ASSERT_GE(solid.Colors().size(), 4u);
    EXPECT_FLOAT_EQ(solid.Colors()[0].r, 0.5f);
    EXPECT_FLOAT_EQ(solid.Colors()[1].r, 0.3f);
    EXPECT_FLOAT_EQ(solid.Colors()[2].r, 1.0f);
    EXPECT_FLOAT_EQ(solid.Colors()[3].r, 0.5f);
}

// After a trim the row under row 0 has baked away: its kinds, kept by the grid, still shade row 0,
// so the seam between a floor and the floor baked under it looks as before the bake.
TEST_F(BlockMeshBuilderTest, RowZeroIsShadedByTheRowKeptBelowIt) {
    Put(10, 0, 10, plain);
    Put(10, 1, 9, plain);   // Moved under row 0 by the trim below
    grid->KeepBelow(1);
    grid->At(10, 1, 9).Block = nullptr;
    builder.BuildChunk(*grid, {10, 0, 10}, {11, 1, 11}, solid, translucent);
    ASSERT_GE(solid.Colors().size(), 4u);
    EXPECT_FLOAT_EQ(solid.Colors()[0].r, 0.5f);   // The -Z face's lower corners: B below, no S
    EXPECT_FLOAT_EQ(solid.Colors()[1].r, 0.5f);
    EXPECT_FLOAT_EQ(solid.Colors()[2].r, 1.0f);
    EXPECT_FLOAT_EQ(solid.Colors()[3].r, 1.0f);

    grid->KeepBelow(-1);   // Emptied with the grid
    builder.BuildChunk(*grid, {10, 0, 10}, {11, 1, 11}, solid, translucent);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(solid.Colors()[i].r, 1.0f) << "corner " << i;
    }
}

TEST_F(BlockMeshBuilderTest, FacesComeInOrderWithTheirCorners) {
    Put(10, 3, 10, plain);
    builder.BuildChunk(*grid, {10, 3, 10}, {11, 4, 11}, solid, translucent);
    // -Z, -X, top, +Z, +X; each face's corners 0 to 3.
    const glm::vec3 expected[] = {
        {9.5f, 3, 9.5f},   {10.5f, 3, 9.5f},  {9.5f, 4, 9.5f},   {10.5f, 4, 9.5f},
        {9.5f, 3, 10.5f},  {9.5f, 3, 9.5f},   {9.5f, 4, 10.5f},  {9.5f, 4, 9.5f},
        {9.5f, 4, 9.5f},   {10.5f, 4, 9.5f},  {9.5f, 4, 10.5f},  {10.5f, 4, 10.5f},
        {10.5f, 3, 10.5f}, {9.5f, 3, 10.5f},  {10.5f, 4, 10.5f}, {9.5f, 4, 10.5f},
        {10.5f, 3, 9.5f},  {10.5f, 3, 10.5f}, {10.5f, 4, 9.5f},  {10.5f, 4, 10.5f},
    };
    ASSERT_EQ(solid.VertexCount(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(solid.Vertices()[i], expected[i]) << i;
    }
    // Each face: b, b+2, b+1, b+2, b+3, b+1.
    const std::vector<uint32_t> secondFace = {4, 6, 5, 6, 7, 5};
    EXPECT_EQ(std::vector<uint32_t>(solid.Triangles().begin() + 6, solid.Triangles().begin() + 12), secondFace);
}

// B is the cell diagonally below across the face, S the one beside it across the face.
TEST_F(BlockMeshBuilderTest, SideShadingOfEveryFace) {
    struct Case {
        const char* name;
        size_t face;           // Position among the five faces drawn
        glm::ivec3 b, s;
        float onlyB[4], onlyS[4], both[4];
    };
    const Case cases[] = {
        {"-Z", 0, {0, -1, -1}, {1, 0, -1}, {0.5f, 0.5f, 1, 1}, {1, 0.5f, 1, 0.5f}, {0.5f, 0.3f, 1, 0.5f}},
        {"-X", 1, {-1, -1, 0}, {-1, 0, 1}, {0.5f, 0.5f, 1, 1}, {0.5f, 1, 0.5f, 1}, {0.3f, 0.5f, 0.5f, 1}},
        {"+Z", 3, {0, -1, 1}, {-1, 0, 1}, {0.5f, 0.5f, 1, 1}, {1, 0.5f, 1, 0.5f}, {0.5f, 0.3f, 1, 0.5f}},
        {"+X", 4, {1, -1, 0}, {1, 0, -1}, {0.5f, 0.5f, 1, 1}, {0.5f, 1, 0.5f, 1}, {0.3f, 0.5f, 0.5f, 1}},
    };
    const glm::ivec3 at(10, 3, 10);
    for (const Case& c : cases) {
        struct Situation {
            const char* name;
            bool b, s;
            const float* colors;
        };
        for (const Situation& sit : {Situation{"B", true, false, c.onlyB}, Situation{"S", false, true, c.onlyS},
                                      Situation{"both", true, true, c.both}}) {
            grid = std::make_unique<BlockGrid>();
            Put(at.x, at.y, at.z, plain);
            if (sit.b) {
                Put(at.x + c.b.x, at.y + c.b.y, at.z + c.b.z, plain);
            }
            if (sit.s) {
                Put(at.x + c.s.x, at.y + c.s.y, at.z + c.s.z, plain);
            }
            builder.BuildChunk(*grid, at, at + glm::ivec3(1), solid, translucent);
            ASSERT_EQ(solid.Colors().size(), 20u) << c.name << " " << sit.name;
            for (size_t v = 0; v < 4; ++v) {
                EXPECT_FLOAT_EQ(solid.Colors()[c.face * 4 + v].r, sit.colors[v]) << c.name << " " << sit.name << " vertex " << v;
            }
        }
    }
}

TEST_F(BlockMeshBuilderTest, StackedCubeHidesOnlyTheTopItCovers) {
    Put(10, 3, 10, plain);
    Put(10, 4, 10, plain);
    Chunk();
    // Four sides below, four sides and the top above.
    EXPECT_EQ(solid.VertexCount(), 9u * 4u);
    for (size_t face = 0; face < solid.VertexCount() / 4; ++face) {
        bool flatAtFour = true;
        for (size_t v = 0; v < 4; ++v) {
            flatAtFour = flatAtFour && solid.Vertices()[face * 4 + v].y == 4.0f;
        }
        EXPECT_FALSE(flatAtFour) << "a face between the two cubes, face " << face;
    }
    // A cube of another type on top leaves the top face drawn.
    Put(10, 4, 10, glass);
    Chunk();
    EXPECT_EQ(solid.VertexCount(), 5u * 4u);
    EXPECT_EQ(translucent.VertexCount(), 5u * 4u);
}

TEST_F(BlockMeshBuilderTest, TopShadingFromTheLevelAbove) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> above;
        float v0, v1, v2, v3;
    };
    const Case cases[] = {
        {"none", {}, 1, 1, 1, 1},
        {"one at +x", {{1, 0}}, 1, 0.5f, 1, 0.5f},
        {"two at the +x +z corner", {{1, 0}, {1, 1}}, 1, 0.5f, 1, 0.5f},
        {"three at the +x +z corner", {{1, 0}, {1, 1}, {0, 1}}, 1, 0.5f, 0.5f, 0.3f},
        {"all eight", {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}, 0.5f, 0.5f, 0.5f, 0.3f},
        // Each cell of the level above alone shades the corners it touches.
        {"one at -x -z", {{-1, -1}}, 0.5f, 1, 1, 1},
        {"one at -z", {{0, -1}}, 0.5f, 0.5f, 1, 1},
        {"one at +x -z", {{1, -1}}, 1, 0.5f, 1, 1},
        {"one at -x", {{-1, 0}}, 0.5f, 1, 0.5f, 1},
        {"one at -x +z", {{-1, 1}}, 1, 1, 0.5f, 1},
        {"one at +z", {{0, 1}}, 1, 1, 0.5f, 0.5f},
        {"one at +x +z", {{1, 1}}, 1, 1, 1, 0.5f},
        // Only the +x +z corner is ever fully shaded.
        {"three at the -x -z corner", {{-1, 0}, {-1, -1}, {0, -1}}, 0.5f, 0.5f, 0.5f, 1},
    };
    for (const auto& c : cases) {
        grid = std::make_unique<BlockGrid>();
        Put(10, 3, 10, plain);
        for (auto [dx, dz] : c.above) {
            Put(10 + dx, 4, 10 + dz, plain);
        }
        builder.BuildChunk(*grid, {10, 3, 10}, {11, 4, 11}, solid, translucent);
        // Find the top face: the four vertices at y = 4.
        std::vector<float> top;
        for (size_t i = 0; i < solid.VertexCount(); ++i) {
            if (solid.Vertices()[i].y == 4.0f && solid.UVs()[i].x >= 5 * BlockMeshBuilder::TextureStep - 1e-6f) {
                top.push_back(solid.Colors()[i].r);
            }
        }
        ASSERT_EQ(top.size(), 4u) << c.name;
        EXPECT_FLOAT_EQ(top[0], c.v0) << c.name;
        EXPECT_FLOAT_EQ(top[1], c.v1) << c.name;
        EXPECT_FLOAT_EQ(top[2], c.v2) << c.name;
        EXPECT_FLOAT_EQ(top[3], c.v3) << c.name;
    }
}

TEST_F(BlockMeshBuilderTest, AtlasCellsOfSideAndTop) {
    Put(10, 3, 10, plain);
    Chunk();
    const float t = BlockMeshBuilder::TextureStep;
    // -Z side first: the side cell (3, 4).
    EXPECT_EQ(solid.UVs()[0], glm::vec2(3 * t, 4 * t));
    EXPECT_EQ(solid.UVs()[3], glm::vec2(4 * t, 5 * t));
    // Then -X, then the top: the top cell (5, 6).
    EXPECT_EQ(solid.UVs()[8], glm::vec2(5 * t, 6 * t));
}

TEST_F(BlockMeshBuilderTest, ChunksSkipOwnMeshesAndNonSolidNeighboursCastNoShade) {
    Put(10, 3, 10, plain);
    Put(10, 2, 9, chair);
    Put(11, 3, 9, door);
    builder.BuildChunk(*grid, {0, 0, 0}, {30, 50, 30}, solid, translucent);
    EXPECT_EQ(solid.VertexCount(), 20u);
    for (const auto& c : solid.Colors()) {
        EXPECT_FLOAT_EQ(c.r, 1.0f);
    }
}

TEST_F(BlockMeshBuilderTest, BakedFloorPutsDoorsInTheTranslucentCompanionAndDropsInnerCells) {
    Put(5, 0, 5, plain);
    Put(6, 0, 5, plain);
    Put(8, 0, 8, door, 90);
    Put(9, 0, 9, glass);
    inner[0][5] |= 1 << 6;
    Keldrin::MeshPtr translucentFloor;
    builder.PrepopulatePool(4);
    Keldrin::MeshPtr floor = builder.BuildFloor(*grid, inner, 1, translucentFloor);
    // Cube (6,0,5) is inside the floor: only cube (5,0,5) remains, its face towards (6,0,5) gone.
    EXPECT_EQ(floor->VertexCount(), 4u * 4u);
    ASSERT_NE(translucentFloor, nullptr);
    ASSERT_EQ(translucentFloor->VertexCount(), 3u);
    // As its live object: shifted by -0.40625 along its own axes turned by 90 (world (-0.40625, 0,
    // +0.40625)), then closed to yaw 90 - 90, so the model is not turned.
    EXPECT_NEAR(translucentFloor->Vertices()[0].x, 7.59375f, 1e-5f);
    EXPECT_NEAR(translucentFloor->Vertices()[0].z, 8.40625f, 1e-5f);
    EXPECT_NEAR(translucentFloor->Vertices()[2].x, 8.59375f, 1e-5f);
    EXPECT_NEAR(translucentFloor->Vertices()[2].z, 8.40625f, 1e-5f);
}

TEST_F(BlockMeshBuilderTest, FurnitureMergesIntoTheSolidResult) {
    Put(5, 0, 5, plain);
    Put(7, 0, 7, chair);
    Keldrin::MeshPtr translucentFloor;
    Keldrin::MeshPtr floor = builder.BuildFloor(*grid, inner, 1, translucentFloor);
    EXPECT_EQ(floor->VertexCount(), 20u + 3u);
    EXPECT_EQ(translucentFloor, nullptr);
}

TEST_F(BlockMeshBuilderTest, MirroredPlacementKeepsOutwardNormals) {
    Keldrin::BlockType p;
    p.Xs = -1;
    glm::mat4 m = BlockMeshBuilder::Placement(p, {0, 0, 0});
    Engine::Mesh mirrored;
    Engine::CombineInstance in{model.get(), m};
    mirrored.CombineMeshes(std::span<const Engine::CombineInstance>(&in, 1));
    mirrored.RecalculateNormals();
    Engine::Mesh plainCopy;
    Engine::CombineInstance in2{model.get(), glm::mat4(1.0f)};
    plainCopy.CombineMeshes(std::span<const Engine::CombineInstance>(&in2, 1));
    plainCopy.RecalculateNormals();
    // Mirroring x flips the triangle's x but not the side its normal faces along z.
    EXPECT_FLOAT_EQ(mirrored.Normals()[0].z, plainCopy.Normals()[0].z);
    EXPECT_EQ(BlockMeshBuilder::Placement(Keldrin::BlockType{}, {0, 0, 0}), glm::mat4(1.0f));
}

// The chair's own mesh has one corner on each axis: (1, 0, 0), (0, 1, 0) and (0, 0, 1).
TEST_F(BlockMeshBuilderTest, OwnMeshesAreTurnedAsTheirLiveObjects) {
    struct Case {
        int d, xs, ys, zs;
        glm::vec3 x, y, z;    // Where the three corners land from the cell (5, 2, 7)
    };
    const Case cases[] = {
        {0, 0, 0, 0, {6, 2, 7}, {5, 3, 7}, {5, 2, 8}},
        // A positive turn takes +x to -z and +z to +x, as the yaw of the block's own object does.
        {90, 0, 0, 0, {5, 2, 6}, {5, 3, 7}, {6, 2, 7}},
        {180, 0, 0, 0, {4, 2, 7}, {5, 3, 7}, {5, 2, 6}},
        {270, 0, 0, 0, {5, 2, 8}, {5, 3, 7}, {4, 2, 7}},
        // A baked block stands as its live object does: never scaled; upside down it turns by pitch 180
        // and rises by 1; a chair of symmetry 0 takes no extra yaw for a mirrored axis.
        {0, 2, 0, 0, {6, 2, 7}, {5, 3, 7}, {5, 2, 8}},
        {0, 0, -1, 0, {6, 3, 7}, {5, 2, 7}, {5, 3, 6}},
        {0, 0, 0, -1, {6, 2, 7}, {5, 3, 7}, {5, 2, 8}},
        {0, -1, 0, 0, {6, 2, 7}, {5, 3, 7}, {5, 2, 8}},
        {90, 2, 0, 0, {5, 2, 6}, {5, 3, 7}, {6, 2, 7}},
    };
    auto axes = std::make_shared<Engine::Mesh>();
    axes->SetVertices(std::vector<glm::vec3>{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}});
    axes->SetTriangles(std::vector<uint32_t>{0, 1, 2});
    chair.Mesh = axes;
    for (const Case& c : cases) {
        grid = std::make_unique<BlockGrid>();
        Put(5, 2, 7, chair, c.d);
        auto& p = grid->At(5, 2, 7).Parameters;
        p.Xs = c.xs;
        p.Ys = c.ys;
        p.Zs = c.zs;
        Keldrin::MeshPtr translucentFloor;
        Keldrin::MeshPtr floor = builder.BuildFloor(*grid, inner, 3, translucentFloor);
        ASSERT_EQ(floor->VertexCount(), 3u) << c.d;
        const glm::vec3 expected[] = {c.x, c.y, c.z};
        for (size_t i = 0; i < 3; ++i) {
            const glm::vec3& v = floor->Vertices()[i];
            EXPECT_NEAR(v.x, expected[i].x, 1e-5f) << c.d << " " << c.xs << c.ys << c.zs << " corner " << i;
            EXPECT_NEAR(v.y, expected[i].y, 1e-5f) << c.d << " " << c.xs << c.ys << c.zs << " corner " << i;
            EXPECT_NEAR(v.z, expected[i].z, 1e-5f) << c.d << " " << c.xs << c.ys << c.zs << " corner " << i;
            if (c.xs == 0 && c.ys == 0 && c.zs == 0) {
                // The baked mesh matches the block's own object, turned by the yaw (0, D, 0).
                glm::vec3 live = glm::vec3(5, 2, 7) + Engine::EulerToQuat({0.0f, static_cast<float>(c.d), 0.0f}) * axes->Vertices()[i];
                EXPECT_NEAR(glm::distance(v, live), 0.0f, 1e-5f) << c.d << " corner " << i;
            }
        }
        builder.PutMeshInPool(floor);
    }
}

TEST_F(BlockMeshBuilderTest, StairsReturnTheFinalMeshOrAMergedOne) {
    Put(3, 1, 3, plain);
    builder.PrepopulatePool(3);
    auto finalMesh = std::make_shared<Engine::Mesh>();
    Engine::Mesh solidMesh;
    auto result = builder.BuildStairs(*grid, 0, 30, 0, 50, 0, 30, solidMesh, finalMesh);
    EXPECT_EQ(result, finalMesh);
    EXPECT_EQ(builder.PoolSize(), 3u);
    Put(4, 1, 4, chair);
    auto merged = builder.BuildStairs(*grid, 0, 30, 0, 50, 0, 30, solidMesh, finalMesh);
    EXPECT_EQ(merged->VertexCount(), 20u + 3u);
    EXPECT_EQ(solidMesh.VertexCount(), 20u);
    // The old final mesh went to the pool and the merged one came out of it: the pool balances.
    EXPECT_EQ(builder.PoolSize(), 3u);
}

TEST_F(BlockMeshBuilderTest, CombineWorksInBatchesOfEighty) {
    struct Case {
        int chairs;
    };
    // Each merge takes one mesh from the pool; a batch merge gives its intermediate back.
    for (const Case& c : {Case{80}, Case{81}, Case{250}}) {
        grid = std::make_unique<BlockGrid>();
        int placed = 0;
        for (int x = 0; x < 30 && placed < c.chairs; ++x) {
            for (int z = 0; z < 30 && placed < c.chairs; ++z, ++placed) {
                Put(x, 0, z, chair);
            }
        }
        Keldrin::BlockMeshBuilder b(1, 30, 30, -0.40625f);
        b.PrepopulatePool(10);
        Keldrin::MeshPtr tr;
        auto floor = b.BuildFloor(*grid, inner, 1, tr);
        // Every chair's triangle arrives once, plus the (empty) cube mesh.
        EXPECT_EQ(floor->VertexCount(), static_cast<size_t>(c.chairs) * 3u) << c.chairs;
        b.PutMeshInPool(floor);
        EXPECT_EQ(b.PoolSize(), 10u) << c.chairs;
    }
}

TEST_F(BlockMeshBuilderTest, PoolHandsOutAndTakesBack) {
    builder.PrepopulatePool(100);
    std::vector<Keldrin::MeshPtr> out;
    for (int i = 0; i < 100; ++i) {
        out.push_back(builder.GetMeshFromPool());
    }
    EXPECT_EQ(builder.PoolSize(), 0u);
    auto extra = builder.GetMeshFromPool();
    EXPECT_NE(extra, nullptr);
    for (auto& m : out) {
        builder.PutMeshInPool(m);
    }
    builder.PutMeshInPool(nullptr);
    EXPECT_EQ(builder.PoolSize(), 100u);
}

} // namespace
