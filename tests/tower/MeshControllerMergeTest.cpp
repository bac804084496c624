// Floors leaving the grid: merged floors and their pool, the tower moving down, emptying the
// scene, quality shaders and settling blocks in flight.
#include "MeshControllerFixture.h"

#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "tower/Bounce.h"
#include "tower/Coin.h"
#include "tower/Door.h"
#include "tower/SceneAssets.h"

#include <gtest/gtest.h>

using namespace KeldrinTest;
using Keldrin::BlockGroup;
using Keldrin::BlockModelType;
using Keldrin::Bounce;
using Keldrin::MeshBlock;

namespace {

// The fixture holds two block kinds and a helper that puts pooled objects in the air. The tests
// call the mesh controller directly and read back positions, offsets, the pool size and the list
// of merged floors; only the test with the placed door runs a frame.
class MeshControllerMergeTest : public AttachedMeshFixture {
protected:
    void SetUp() override {
        // The Earth's and the Moon's block materials.
        for (int i = 0; i < 2; ++i) {
            mainMaterials.push_back(std::make_shared<Engine::Material>(Engine::Shader::Find("Keldrin/Block")));
        }
        AttachedMeshFixture::SetUp();
        cube.Type = BlockModelType::Block;
        chair.Type = BlockModelType::Custom;
        chair.Group = BlockGroup::Furniture;
    }
    // A pooled object in flight at height y.
    static Bounce& InFlight(Keldrin::Pool<Bounce>& pool, MeshBlock& kind, float y, int32_t offset) {
        // The object is switched on by hand because the tests tell live objects from returned ones
        // by ActiveSelf. Target sits one unit below the start, so a shift has to move both. The
        // grid row is Parameters.Y plus Offset, here 1 plus the offset.
        Bounce& b = pool.GetCubeFromPool();
        b.GetGameObject().SetActive(true);
        b.GetGameObject().GetTransform().SetPosition({3.0f, y, 3.0f});
        b.Target = {3.0f, y - 1.0f, 3.0f};
        b.Type.Block = &kind;
        b.Type.Offset = offset;
        b.Type.Parameters.X = 3;
        b.Type.Parameters.Y = 1;
        b.Type.Parameters.Z = 3;
        return b;
    }
    // Each merged level is one child of the container, so the child count is the number of merged
    // floors, with the oldest at the front.
    size_t Floors() const { return mesh->OldLevels()->Children().size(); }

    MeshBlock cube, chair;
};

TEST_F(MeshControllerMergeTest, ALevelMergesOnceAndTheFortyFirstDropsTheOldest) {
    const size_t pool = mesh->MeshBuilder().PoolSize();
    // The first call merges level 1. The repeat of level 1 and the later call for level 0 add
    // nothing, since neither is above the last merged level, so one floor exists and one pooled
    // mesh is out.
    mesh->SwapChunksContentAndDrawPreviousFloor(4, 1);
    mesh->SwapChunksContentAndDrawPreviousFloor(4, 1);
    mesh->SwapChunksContentAndDrawPreviousFloor(4, 0);
    EXPECT_EQ(Floors(), 1u);
    EXPECT_EQ(mesh->LastUpperLevel(), 1);
    EXPECT_EQ(mesh->MeshBuilder().PoolSize(), pool - 1);
    // The upper band is emptied, the lower band rebuilt after the frame.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(mesh->ToRedraw().count(i), 1u) << i;
        EXPECT_EQ(mesh->ToRedraw().count(i + 4), 0u) << i + 4;
    }
    // Levels 2 to 40 add 39 floors to the first. Each merge lowers the floors already there, and a
    // floor's own merge counts too, so the oldest ends at 40 x -4 = -160 and the newest at -4.
    for (int level = 2; level <= 40; ++level) {
        mesh->SwapChunksContentAndDrawPreviousFloor(4, level);
    }
    EXPECT_EQ(Floors(), 40u);
    EXPECT_EQ(mesh->MeshBuilder().PoolSize(), pool - 40);
    Engine::GameObject* oldest = mesh->OldLevels()->Children().front();
    EXPECT_FLOAT_EQ(oldest->GetTransform().Position().y, -160.0f);   // Forty merges of 4 rows
    // This merge passes the limit of 40, so the oldest floor goes and Floor 2 becomes the front.
    // Floor 2 had 39 merges behind it and stood at -156; this one takes it to -160. The pool size
    // stays the same because one mesh comes back as another is taken.
    mesh->SwapChunksContentAndDrawPreviousFloor(4, 41);
    EXPECT_EQ(Floors(), 40u);
    EXPECT_NE(mesh->OldLevels()->Children().front(), oldest);
    EXPECT_EQ(mesh->OldLevels()->Children().front()->Name(), "Floor 2");
    EXPECT_FLOAT_EQ(mesh->OldLevels()->Children().front()->GetTransform().Position().y, -160.0f);
    EXPECT_FLOAT_EQ(mesh->OldLevels()->Children().back()->GetTransform().Position().y, -4.0f);
    EXPECT_EQ(mesh->MeshBuilder().PoolSize(), pool - 40);
}

TEST_F(MeshControllerMergeTest, ClearGivesEveryMergedMeshBackAndForgetsTheLevels) {
    const size_t pool = mesh->MeshBuilder().PoolSize();
    for (int level = 1; level <= 3; ++level) {
        mesh->SwapChunksContentAndDrawPreviousFloor(5, level);
    }
    Bounce& falling = InFlight(*mesh->CubesPool(), cube, 8.0f, 1);
    mesh->Pause();
    mesh->Clear();
    EXPECT_EQ(Floors(), 0u);
    EXPECT_EQ(mesh->MeshBuilder().PoolSize(), pool);
    // With the last level back at -1, level 1 counts as new again; if it stayed at 3, the merge
    // below would be ignored.
    EXPECT_EQ(mesh->LastUpperLevel(), -1);
    EXPECT_FALSE(mesh->IsPaused());
    EXPECT_FALSE(falling.GetGameObject().ActiveSelf());
    EXPECT_TRUE(mesh->Chests().empty());
    // A level merged before merges again.
    mesh->SwapChunksContentAndDrawPreviousFloor(5, 1);
    EXPECT_EQ(Floors(), 1u);
}

TEST_F(MeshControllerMergeTest, EndOfTheLevelWithNoHeightOnlyTurnsPlacedDoorsIntoPlainObjects) {
    Engine::GameObject& placed = Engine::GameObject::Create("Placed door", mesh->DoorsContainer());
    placed.AddComponent<Keldrin::Door>().Construct(*mesh);
    Bounce& chairInFlight = InFlight(*mesh->CustomPool(), chair, 6.0f, 2);
    mesh->EndOfTheLevel(0, 1);
    // The door component is looked up only after a zero-length frame, so a removal that is put off
    // until the frame ends is seen as well.
    loop.RunFrame(0.0);
    EXPECT_EQ(placed.GetComponent<Keldrin::Door>(), nullptr);
    EXPECT_NE(placed.Parent(), mesh->DoorsContainer());
    EXPECT_FLOAT_EQ(chairInFlight.GetGameObject().GetTransform().Position().y, 6.0f);
    EXPECT_EQ(chairInFlight.Type.Offset, 2);
    for (int x = 0; x < 30; ++x) {
        for (int z = 0; z < 30; ++z) {
            EXPECT_EQ(mesh->GetAsDoor(x, 0, z), nullptr);
        }
    }
}

TEST_F(MeshControllerMergeTest, EndOfTheLevelMovesWhatStandsAboveTheOffsetAndDropsWhatIsBelow) {
    // The offset of 4 is the dividing height. The chair at 6 drops to 2, its target goes from 5 to
    // 1 and its block offset from 5 to 1; the chair at 3.5 lies below 4 and is switched off.
    Bounce& high = InFlight(*mesh->CustomPool(), chair, 6.0f, 5);
    Bounce& low = InFlight(*mesh->CustomPool(), chair, 3.5f, 5);
    Bounce& cubes = InFlight(*mesh->CubesPool(), cube, 9.0f, 5);
    // A batch carries one entry per cube, each with its own Offset, so lowering only Type would
    // leave the entries pointing four rows too high.
    cubes.Types().assign(2, cubes.Type);
    Engine::GameObject& chestHigh = Engine::GameObject::Create("Chest high");
    Bounce& chestAbove = chestHigh.AddComponent<Bounce>();
    chestHigh.GetTransform().SetPosition({1.0f, 10.0f, 1.0f});
    chestAbove.Type.Block = &chair;
    chestAbove.Type.Offset = 5;
    Engine::GameObject& chestLow = Engine::GameObject::Create("Chest low");
    chestLow.AddComponent<Bounce>();
    chestLow.GetTransform().SetPosition({1.0f, 2.0f, 1.0f});
    mesh->Chests() = {&chestAbove, chestLow.GetComponent<Bounce>()};
    building.pointsPerBlock = 1.0;
    mesh->PullCoin(glm::vec3(4.0f, 8.0f, 4.0f), 1);
    mesh->PullProfit(glm::vec3(4.0f, 8.0f, 4.0f), 0, 1.0);

    mesh->EndOfTheLevel(4, 2);
    EXPECT_FLOAT_EQ(high.GetGameObject().GetTransform().Position().y, 2.0f);
    EXPECT_FLOAT_EQ(high.Target.y, 1.0f);
    EXPECT_EQ(high.Type.Offset, 1);
    EXPECT_FALSE(low.GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(cubes.GetGameObject().GetTransform().Position().y, 5.0f);
    EXPECT_EQ(cubes.Type.Offset, 1);
    EXPECT_EQ(cubes.Types()[1].Offset, 1);
    ASSERT_EQ(mesh->Chests().size(), 1u);
    EXPECT_EQ(mesh->Chests()[0], &chestAbove);
    EXPECT_FLOAT_EQ(chestHigh.GetTransform().Position().y, 6.0f);
    EXPECT_EQ(chestAbove.Type.Offset, 1);
    for (Keldrin::Coin* c : mesh->CoinPool()->AsList()) {
        if (c->GetGameObject().ActiveSelf()) {
            EXPECT_FLOAT_EQ(c->GetTransform().Position().y, 4.0f);
        }
    }
    for (Engine::GameObject* p : mesh->ResourcePool()->AsList()) {
        if (p->ActiveSelf()) {
            EXPECT_FLOAT_EQ(p->GetTransform().Position().y, 8.0f);   // Pickups keep flying as they were
        }
    }
    EXPECT_FLOAT_EQ(environment.Translated(), -4.0f);
    EXPECT_FLOAT_EQ(environment.AsteroidsShift(), 4.0f);
    EXPECT_FLOAT_EQ(mesh->StairsObject()->GetTransform().Position().y, -4.0f);
    // Moving the planes by floors adds to the same running total, so the -4 from the end of the
    // level stays in the sum.
    mesh->TranslatePlanesByFloors(2);
    EXPECT_FLOAT_EQ(environment.Translated(), -4.0f - 7.3f);
}

TEST_F(MeshControllerMergeTest, QualityShadersKeepTheCopiesQueues) {
    const Engine::Shader* earth = Engine::Shader::Find("Keldrin/Unlit");
    const Engine::Shader* moon = Engine::Shader::Find("Keldrin/LitTextured");
    ASSERT_NE(earth, nullptr);
    Keldrin::ShaderVariant quality;
    quality.Earth = earth;
    quality.Moon = moon;
    mesh->SetQualityShaders(quality);
    const auto& scene = mesh->SceneData();
    for (size_t i = 0; i < mesh->CustomBlocksMaterials().size(); ++i) {
        SCOPED_TRACE(i);
        // Index 0 takes the Earth shader, a higher index the Moon one. The scene's material and
        // its two copies change shader together, while the copies keep their own queues, 1940 for
        // custom blocks and 1950 for chunks.
        const Engine::Shader* shader = i == 0 ? earth : moon;
        EXPECT_EQ(&scene.MainMaterials[i]->GetShader(), shader);
        EXPECT_EQ(&mesh->CustomBlocksMaterials()[i]->GetShader(), shader);
        EXPECT_EQ(mesh->CustomBlocksMaterials()[i]->RenderQueue(), 1940);
        EXPECT_EQ(&mesh->ChunksMaterials()[i]->GetShader(), shader);
        EXPECT_EQ(mesh->ChunksMaterials()[i]->RenderQueue(), 1950);
    }
    EXPECT_EQ(environment.Quality(), &quality);
}

TEST_F(MeshControllerMergeTest, DisableFallingBlocksStoresBatchesSilentlyAndLeavesPaintings) {
    Bounce& batch = InFlight(*mesh->CubesPool(), cube, 9.0f, sequence->Offset);
    batch.Types().assign(2, batch.Type);
    batch.Types()[1].Parameters.X = 4;
    // The second cube carries the Last mark, and the check at the end shows that storing it still
    // leaves LastBlocks unchanged.
    batch.Types()[1].Mask = Keldrin::BlockOrderMask::Last;
    Bounce& custom = InFlight(*mesh->CustomPool(), chair, 9.0f, sequence->Offset);
    custom.Type.Parameters.X = 6;
    MeshBlock painting;
    painting.Type = BlockModelType::Painting;
    Bounce& picture = InFlight(*mesh->PaintingsPool(), painting, 9.0f, sequence->Offset);
    const int lastBlocks = building.LastBlocks;
    mesh->DisableFallingBlocks();
    // The stored blocks keep Parameters.Y at 1 from InFlight, so their cells share this row and
    // differ only in X: 3 and 4 from the batch, 6 from the chair.
    const int row = 1 + sequence->Offset;
    EXPECT_EQ(sequence->Cubes(3, row, 3).Block, &cube);
    EXPECT_EQ(sequence->Cubes(4, row, 3).Block, &cube);
    EXPECT_EQ(sequence->Cubes(6, row, 3).Block, &chair);
    EXPECT_TRUE(batch.Types().empty());
    EXPECT_FALSE(batch.GetGameObject().ActiveSelf());
    EXPECT_FALSE(custom.GetGameObject().ActiveSelf());
    EXPECT_TRUE(picture.GetGameObject().ActiveSelf());
    EXPECT_EQ(building.LastBlocks, lastBlocks);   // No events
}

} // namespace

namespace {

TEST_F(MeshControllerMergeTest, LocationMaterialsReachTheChunksStairsAndPreviews) {
    const auto& scene = mesh->SceneData();
    ASSERT_EQ(scene.MainMaterials.size(), 2u);
    mesh->SetLocationMaterials(1);
    EXPECT_EQ(mesh->MainMaterial(), scene.MainMaterials[1]);
    EXPECT_EQ(mesh->CustomBlocksMaterial(), mesh->CustomBlocksMaterials()[1]);
    EXPECT_EQ(mesh->ChunksMain(), mesh->ChunksMaterials()[1]);
    // Chunks get the chunk copy of the material, while the stairs and the UI previews get the
    // scene's own, so the checks compare with different lists.
    for (int i = 0; i < Keldrin::MeshController::ChunksCount; ++i) {
        const Engine::MeshRenderer* r = mesh->Chunk(i)->GetComponent<Engine::MeshRenderer>();
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->SharedMaterial(), mesh->ChunksMaterials()[1]);
    }
    const Engine::MeshRenderer* stairs = mesh->StairsObject()->GetComponent<Engine::MeshRenderer>();
    ASSERT_NE(stairs, nullptr);
    EXPECT_EQ(stairs->SharedMaterial(), scene.MainMaterials[1]);
    EXPECT_EQ(ui.BlocksMaterial(), scene.MainMaterials[1]);
    // An index the scene has no material for changes nothing.
    mesh->SetLocationMaterials(7);
    EXPECT_EQ(mesh->MainMaterial(), scene.MainMaterials[1]);
}

} // namespace
