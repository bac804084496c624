// A block with its own mesh stands in the baked floor exactly where its live object stood.
#include "MeshControllerFixture.h"

#include "engine/Resources.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/ObjLoader.h"
#include "engine/render/MeshRenderer.h"
#include "tower/BlockPlacement.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

using namespace KeldrinTest;
using Keldrin::BlockGroup;
using Keldrin::BlockModelType;
using Keldrin::BlockPlacement;
using Keldrin::MeshBlock;

namespace {

// The expected angles are literals worked out by hand, so the rule is checked against numbers and
// not against a second copy of itself. The later tests compare whole meshes and would not say
// which part of the rule broke.
TEST(BlockPlacementTest, RuleByHand) {
    struct Case {
        const char* name;
        int symmetry, d, xs, zs, ys;
        glm::vec3 euler;
    };
    // With symmetry 2 a flip on x adds 90 to D, a flip on z takes 90 away, and both together add
    // 180: D 90 gives 270. With symmetry 1 a flip on x adds 180, so 45 gives 225, and a flip on z
    // changes nothing. Upside down adds a half turn about x; under symmetry 2 it also makes the x
    // flip yield yaw 180 instead of 90.
    const Case cases[] = {
        {"plain turn", 0, 90, 0, 0, 0, {0, 90, 0}},
        {"symmetry 2 mirrored on both", 2, 90, -1, -1, 0, {0, 270, 0}},
        {"symmetry 2 mirrored on x", 2, 0, -1, 0, 0, {0, 90, 0}},
        {"symmetry 2 mirrored on z", 2, 0, 0, -1, 0, {0, -90, 0}},
        {"symmetry 2 upside down on x", 2, 0, -1, 0, -1, {180, 180, 0}},
        {"symmetry 1 mirrored on x", 1, 45, -1, 0, 0, {0, 225, 0}},
        {"symmetry 1 mirrored on z", 1, 45, 0, -1, 0, {0, 45, 0}},
        {"symmetry 0 upside down", 0, 0, 0, 0, -1, {180, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MeshBlock kind;
        kind.Symmetry = c.symmetry;
        Keldrin::BlockType p;
        p.D = c.d;
        p.Xs = c.xs;
        p.Zs = c.zs;
        p.Ys = c.ys;
        // The comparison is exact and angles are not wrapped: -90 and 270 are the same turn, yet
        // one in place of the other fails here.
        EXPECT_EQ(BlockPlacement::Euler(&kind, p), c.euler);
    }
    // Upside down lifts by one; a door turned 90 shifts by (-0.40625, 0, +0.40625) and closes to yaw 0.
    Keldrin::BlockType up;
    up.Ys = -1;
    // A half turn about x sends heights 0 to 1 down to -1 to 0; the lift from y 3 to y 4 brings
    // the shape back into its cell.
    EXPECT_EQ(BlockPlacement::Position(up, {2, 3, 4}), glm::vec3(2, 4, 4));
    MeshBlock door;
    door.Type = BlockModelType::Door;
    Keldrin::BlockType turned;
    turned.D = 90;
    const glm::mat4 m = BlockPlacement::Live(&door, turned, {8, 0, 8});
    // With w = 1 the matrix applies its shift as well as its turn, so this point is where the
    // hinge lands: 8 - 0.40625 = 7.59375 on x and 8 + 0.40625 = 8.40625 on z.
    const glm::vec4 origin = m * glm::vec4(0, 0, 0, 1);
    const glm::vec4 along = m * glm::vec4(1, 0, 0, 1);
    EXPECT_NEAR(origin.x, 7.59375f, 1e-5f);
    EXPECT_NEAR(origin.z, 8.40625f, 1e-5f);
    // Subtracting the origin removes the shift and leaves the turn alone. Local x still points
    // along world x, which is yaw 0 although D is 90.
    EXPECT_NEAR(along.x - origin.x, 1.0f, 1e-5f);
    EXPECT_NEAR(along.z - origin.z, 0.0f, 1e-5f);
}

// Gives the tests one small model under two kinds, a custom piece of furniture and a door, so that
// the same vertices can be followed through both ways of placing a block.
class LiveAndBakedTest : public AttachedMeshFixture {
protected:
    void SetUp() override {
        // GoogleTest calls only the most derived SetUp, so the base one has to be called here,
        // before anything that relies on its objects.
        AttachedMeshFixture::SetUp();
        auto model = std::make_shared<Engine::Mesh>();
        // No symmetry of its own: any wrong turn or shift moves a vertex.
        model->SetVertices(std::vector<glm::vec3>{{0.1f, 0.0f, 0.2f}, {0.3f, 0.9f, 0.1f}, {0.8f, 0.2f, 0.6f}});
        model->SetTriangles(std::vector<uint32_t>{0, 1, 2});
        chair.Type = BlockModelType::Custom;
        chair.Group = BlockGroup::Furniture;
        chair.Mesh = model;
        door.Type = BlockModelType::Door;
        door.Group = BlockGroup::Door;
        door.Mesh = model;
    }
    MeshBlock chair, door;
};

// The shipped door closes across the opening of its wall: with D 0 in a wall along z, with D 90 in
// a wall along x. Its leaf, 13/16 of a cell long from the hinge, spans the cell's middle evenly and
// lies inside the cell, against one face of the wall.
TEST(BlockPlacementTest, ShippedDoorClosesAcrossItsOpening) {
    const std::string root = Engine::Resources::Root();
    Engine::Resources::SetRoot(std::getenv("KELDRIN_RESOURCES"));
    MeshBlock door;
    door.Type = BlockModelType::Door;
    door.Group = BlockGroup::Door;
    door.Mesh = Engine::ObjLoader::Load("Models/Blocks/door");
    // The root is shared by the whole process. It is put back before the assertion, because a
    // failed ASSERT returns at once and would leave later tests with the changed root.
    Engine::Resources::SetRoot(root);
    ASSERT_TRUE(door.Mesh);
    struct Case {
        int d;
        glm::vec2 alongX, alongZ;   // Bounds of the closed door in its cell
    };
    // Positions are relative to the cell's middle. The leaf is 13/16 = 0.8125 long, so evenly
    // placed it reaches 0.40625 to each side. Through the wall it has to stay within a band 0.16
    // wide, on the negative x side for D 0 and the positive z side for D 90.
    const Case cases[] = {
        {0, {-0.44f, -0.28f}, {-0.40625f, 0.40625f}},
        {90, {-0.40625f, 0.40625f}, {0.28f, 0.44f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("D " + std::to_string(c.d));
        Keldrin::BlockType p;
        p.D = c.d;
        const glm::mat4 m = BlockPlacement::Live(&door, p, glm::vec3(0.0f));
        // The bounds start inside out, so the first vertex replaces both. A mesh without vertices
        // would keep these values and fail the checks below.
        glm::vec3 lo(1e9f), hi(-1e9f);
        for (const glm::vec3& v : door.Mesh->Vertices()) {
            const glm::vec3 w = glm::vec3(m * glm::vec4(v, 1.0f));
            lo = glm::min(lo, w);
            hi = glm::max(hi, w);
        }
        EXPECT_NEAR(lo.y, 0.0f, 1e-4f);
        EXPECT_NEAR(hi.y, 2.0f, 1e-4f);
        // Along the opening the bounds must match closely; through the wall they only have to lie
        // inside the band, so the leaf's thickness is not fixed here.
        if (c.d == 0) {
            EXPECT_NEAR(lo.z, c.alongZ.x, 1e-4f);
            EXPECT_NEAR(hi.z, c.alongZ.y, 1e-4f);
            EXPECT_GE(lo.x, c.alongX.x);
            EXPECT_LE(hi.x, c.alongX.y);
        } else {
            EXPECT_NEAR(lo.x, c.alongX.x, 1e-4f);
            EXPECT_NEAR(hi.x, c.alongX.y, 1e-4f);
            EXPECT_GE(lo.z, c.alongZ.x);
            EXPECT_LE(hi.z, c.alongZ.y);
        }
    }
}

// Runs each combination of kind, symmetry, turn and flip through both paths: a live object is
// created, then the same block is baked into a floor, and the baked vertices must equal the live
// ones in world space.
TEST_F(LiveAndBakedTest, OwnMeshBlocksBakeWhereTheyStoodLive) {
    struct Flip {
        int xs, zs, ys;
    };
    const Flip flips[] = {{0, 0, 0}, {-1, 0, 0}, {0, -1, 0}, {-1, -1, 0}, {0, 0, -1}, {-1, 0, -1}};
    int checked = 0;
    for (MeshBlock* kind : {&chair, &door}) {
        for (int symmetry : {0, 1, 2}) {
            for (int d : {0, 90, 180, 270}) {
                for (const Flip& f : flips) {
                    if (kind == &door && f.ys != 0) {
                        continue;   // Doors stand upright
                    }
                    SCOPED_TRACE(::testing::Message() << (kind == &door ? "door" : "chair") << " symmetry " << symmetry << " D " << d
                                                      << " flips " << f.xs << f.zs << f.ys);
                    kind->Symmetry = symmetry;
                    Keldrin::BlockInfo info;
                    info.Block = kind;
                    info.Name = Keldrin::Name::Intern(kind == &door ? "door" : "chair");
                    info.Parameters.X = 8;
                    info.Parameters.Y = 1;
                    info.Parameters.Z = 8;
                    info.Parameters.D = d;
                    info.Parameters.Xs = f.xs;
                    info.Parameters.Zs = f.zs;
                    info.Parameters.Ys = f.ys;
                    info.Offset = sequence->Offset;
                    // The cells are indexed by absolute row, while Parameters.Y counts from the
                    // sequence's offset, so the offset is added.
                    const int row = info.Parameters.Y + info.Offset;
                    mesh->CreateBlockWithoutFall(info, false);
                    loop.RunFrame(0.0);   // A door closes when first shown
                    Engine::GameObject* live = info.Mesh.Get();
                    ASSERT_NE(live, nullptr);
                    // The block goes into its cell only after creation, so that the stored copy
                    // carries the handle of the live object.
                    sequence->Cubes(8, row, 8) = info;
                    Keldrin::MeshPtr glass;
                    Keldrin::MeshPtr baked = mesh->MeshBuilder().BuildFloor(sequence->Cubes, sequence->Inner, row + 1, glass);
                    // Doors are baked into the separate glass mesh, the other kind into the
                    // returned one.
                    const Engine::Mesh& out = kind == &door ? *glass : *baked;
                    // The expected places come from the live object's own matrix and not from
                    // BlockPlacement, so a difference between the two paths shows up.
                    const glm::mat4 world = live->GetTransform().LocalToWorldMatrix();
                    // Both kinds share one model, so the chair's vertices serve for the door too.
                    const auto& local = chair.Mesh->Vertices();
                    // The floor mesh may hold more than this block. Its first three vertices must
                    // be the block's, in the model's order.
                    ASSERT_GE(out.Vertices().size(), local.size());
                    for (size_t i = 0; i < local.size(); ++i) {
                        const glm::vec3 expected = glm::vec3(world * glm::vec4(local[i], 1.0f));
                        EXPECT_NEAR(out.Vertices()[i].x, expected.x, 1e-4f);
                        EXPECT_NEAR(out.Vertices()[i].y, expected.y, 1e-4f);
                        EXPECT_NEAR(out.Vertices()[i].z, expected.z, 1e-4f);
                    }
                    sequence->Cubes(8, row, 8) = Keldrin::BlockInfo();
                    live->SetActive(false);
                    ++checked;
                }
            }
        }
    }
    // Chairs take all six flips and doors the four upright ones: 72 + 48 = 120. The count shows
    // that no combination was skipped unnoticed.
    EXPECT_EQ(checked, 3 * 4 * 6 + 3 * 4 * 4);
}

} // namespace

namespace {

// Returns a borrowed pointer, null when the object has no filter or the filter has no mesh. It
// stays valid only while something still owns the mesh.
const Engine::Mesh* MeshOf(const Engine::GameObject& o) {
    const Engine::MeshFilter* f = o.GetComponent<Engine::MeshFilter>();
    return f ? f->SharedMesh().get() : nullptr;
}

// Compares a painting's live object with its bake at four turns, picture included, then bakes
// again without the object.
TEST_F(LiveAndBakedTest, PaintingsBakeThePictureTheirObjectShowsIntoTheirOwnPart) {
    MeshBlock painting;
    painting.Type = BlockModelType::Painting;
    painting.Group = BlockGroup::Furniture;
    const int row = 1 + sequence->Offset;
    for (int d : {0, 90, 180, 270}) {
        SCOPED_TRACE(d);
        Keldrin::BlockInfo info;
        info.Block = &painting;
        info.Name = Keldrin::Name::Intern("painting");
        info.Parameters.X = 4;
        info.Parameters.Y = 1;
        info.Parameters.Z = 6;
        info.Parameters.D = d;
        info.Offset = sequence->Offset;
        mesh->CreateBlockWithoutFall(info, false);
        Engine::GameObject* live = info.Mesh.Get();
        ASSERT_NE(live, nullptr);
        sequence->Cubes(4, row, 6) = info;
        Engine::GameObject& floor = Engine::GameObject::Create("Floor");
        floor.AddComponent<Engine::MeshFilter>();
        mesh->DrawPreviousFloor(floor, row + 1, sequence->Cubes, sequence->Inner);
        // The painting is not merged into the floor's own mesh but goes to a single child, which
        // carries the painting material.
        ASSERT_EQ(floor.Children().size(), 1u);
        Engine::GameObject& part = *floor.Children()[0];
        EXPECT_EQ(part.Name(), "Paintings");
        const Engine::MeshRenderer* renderer = part.GetComponent<Engine::MeshRenderer>();
        ASSERT_NE(renderer, nullptr);
        EXPECT_EQ(renderer->SharedMaterial(), paintingMaterial);
        const Engine::Mesh* bakedMesh = MeshOf(part);
        const Engine::Mesh* shownMesh = MeshOf(*live);
        ASSERT_TRUE(bakedMesh && shownMesh);
        const Engine::Mesh& baked = *bakedMesh;
        const Engine::Mesh& shown = *shownMesh;
        // The sizes must be equal here, since this part holds nothing but the one painting.
        ASSERT_EQ(baked.Vertices().size(), shown.Vertices().size());
        const glm::mat4 world = live->GetTransform().LocalToWorldMatrix();
        for (size_t i = 0; i < shown.Vertices().size(); ++i) {
            const glm::vec3 expected = glm::vec3(world * glm::vec4(shown.Vertices()[i], 1.0f));
            EXPECT_NEAR(baked.Vertices()[i].x, expected.x, 1e-4f);
            EXPECT_NEAR(baked.Vertices()[i].y, expected.y, 1e-4f);
            EXPECT_NEAR(baked.Vertices()[i].z, expected.z, 1e-4f);
            EXPECT_EQ(baked.UVs()[i], shown.UVs()[i]);   // The same picture
        }
        // Once its object has left service, the bake draws a new picture in the same place.
        sequence->Cubes(4, row, 6).Mesh = Engine::ObjectHandle();
        // A second floor object keeps the first bake intact for comparison. Texture coordinates
        // are left out this time, as the new picture may differ.
        Engine::GameObject& again = Engine::GameObject::Create("Floor again");
        again.AddComponent<Engine::MeshFilter>();
        mesh->DrawPreviousFloor(again, row + 1, sequence->Cubes, sequence->Inner);
        ASSERT_EQ(again.Children().size(), 1u);
        const Engine::Mesh* freshMesh = MeshOf(*again.Children()[0]);
        ASSERT_NE(freshMesh, nullptr);
        const Engine::Mesh& fresh = *freshMesh;
        ASSERT_EQ(fresh.Vertices().size(), shown.Vertices().size());
        EXPECT_NEAR(fresh.Vertices()[0].x, baked.Vertices()[0].x, 1e-4f);
        EXPECT_NEAR(fresh.Vertices()[0].z, baked.Vertices()[0].z, 1e-4f);
        // Emptying the cell drops its pointer to painting, which is a local of this test, and
        // leaves the grid clear for the next turn.
        sequence->Cubes(4, row, 6) = Keldrin::BlockInfo();
        live->SetActive(false);
    }
}

} // namespace
