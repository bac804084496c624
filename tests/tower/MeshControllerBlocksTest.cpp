// Block creation by kind: which pool, material, place and turn a handed-out block gets, how plain
// cubes are batched, knock-offs, and the hand-over of settled blocks to the grid. Places and turns
// are worked out by hand from the rotation rule.
#include "tower/MeshControllerFixture.h"

#include "engine/FrameLoop.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "features/BonusChest.h"
#include "tower/BlockOrderMask.h"
#include "tower/Bounce.h"
#include "tower/CubeMesh.h"
#include "tower/Door.h"
#include "tower/MeshControllerTemplates.h"
#include "tower/NpcController.h"
#include "tower/PaintingCreator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace KeldrinTest {
namespace {

using Keldrin::BlockGroup;
using Keldrin::BlockModelType;
using Keldrin::Bounce;
using Keldrin::MeshBlock;

class MeshControllerBlocksTest : public AttachedMeshFixture {
protected:
    void SetUp() override {
        random = std::make_shared<Engine::ScriptedRandom>(3);
        AttachedMeshFixture::SetUp();
        Engine::Random::SetSource(random);
        StartHall();
        auto box = std::make_shared<Engine::Mesh>();
        cube = Kind(BlockModelType::Block, BlockGroup::Solid, nullptr);
        glass = Kind(BlockModelType::Block, BlockGroup::Translucent, nullptr);
        chair = Kind(BlockModelType::Custom, BlockGroup::Furniture, box);
        door = Kind(BlockModelType::Door, BlockGroup::Door, box);
        painting = Kind(BlockModelType::Painting, BlockGroup::Furniture, nullptr);
        chest = Kind(BlockModelType::Custom, BlockGroup::Furniture, box);
        chest->Chest = true;
        npc = Kind(BlockModelType::Npc, BlockGroup::Npc, nullptr);
        mesh->RedrawMarkedChunks();   // The hall plate's chunks, as after its frame
        random->ClearDraws();
    }
    MeshBlock* Kind(BlockModelType type, BlockGroup group, std::shared_ptr<Engine::Mesh> m) {
        kinds.push_back(std::make_unique<MeshBlock>());
        MeshBlock& k = *kinds.back();
        k.Type = type;
        k.Group = group;
        k.Mesh = std::move(m);
        return &k;
    }
    static BlockInfo Info(MeshBlock* kind, const char* name, int x, int y, int z, int offset = 0) {
        BlockInfo b(kind, Entry(0, x, y, z), Keldrin::Name::Intern(name), false);
        b.Offset = offset;
        return b;
    }
    // Objects of a pool in service now.
    static std::vector<Bounce*> Active(Keldrin::Pool<Bounce>* pool) {
        std::vector<Bounce*> out;
        for (Bounce* b : pool->AsList()) {
            if (b->GetGameObject().ActiveSelf()) {
                out.push_back(b);
            }
        }
        return out;
    }
    static const Engine::Material* MaterialOf(const Bounce& b) {
        const Engine::MeshRenderer* r = b.GetGameObject().GetComponent<Engine::MeshRenderer>();
        return r ? r->SharedMaterial().get() : nullptr;
    }
    static const Engine::Mesh* MeshOf(const Bounce& b) {
        const Engine::MeshFilter* f = b.GetGameObject().GetComponent<Engine::MeshFilter>();
        return f ? f->SharedMesh().get() : nullptr;
    }

    std::shared_ptr<Engine::ScriptedRandom> random;
    std::vector<std::unique_ptr<MeshBlock>> kinds;
    MeshBlock *cube = nullptr, *glass = nullptr, *chair = nullptr, *door = nullptr, *painting = nullptr, *chest = nullptr,
              *npc = nullptr;
};

struct TurnCase {
    int symmetry, d, xs, zs, ys;
    float pitch, yaw, lift;
};

TEST_F(MeshControllerBlocksTest, OwnMeshBlocksTurnBySymmetryAndSigns) {
    const TurnCase cases[] = {
        {0, 90, 0, 0, 0, 0, 90, 0},
        {2, 0, -1, -1, 0, 0, 180, 0},
        {2, 0, -1, 0, 0, 0, 90, 0},
        {2, 0, 0, -1, 0, 0, -90, 0},
        {2, 45, 1, 1, 0, 0, 45, 0},
        {2, 0, 0, 0, -1, 180, 90, 1},     // Upside down: 90 more, pitch 180, one cell up
        {2, 0, -1, 0, -1, 180, 180, 1},
        {1, 45, -1, 0, 0, 0, 225, 0},
        {1, 45, 0, -1, 0, 0, 45, 0},
        {0, 45, -1, 0, 0, 0, 45, 0},
        {0, 0, 0, 0, -1, 180, 0, 1},
    };
    for (const TurnCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.symmetry) + " d " + std::to_string(c.d) + " signs " + std::to_string(c.xs) + std::to_string(c.zs) +
                     std::to_string(c.ys));
        chair->Symmetry = c.symmetry;
        BlockInfo b = Info(chair, "chair", 4, 1, 6, 3);
        b.Parameters.D = c.d;
        b.Parameters.Xs = c.xs;
        b.Parameters.Zs = c.zs;
        b.Parameters.Ys = c.ys;
        mesh->CustomPool()->HideAll();
        mesh->CreateBlock(b, 0.05f);
        std::vector<Bounce*> made = Active(mesh->CustomPool());
        ASSERT_EQ(made.size(), 1u);
        const Bounce& o = *made[0];
        EXPECT_EQ(o.Target, glm::vec3(4.0f, 4.0f + c.lift, 6.0f));
        const glm::quat want = Engine::EulerToQuat({c.pitch, c.yaw, 0.0f});
        EXPECT_NEAR(std::abs(glm::dot(o.GetTransform().Rotation(), want)), 1.0f, 1e-4f);
        EXPECT_EQ(o.Type.YUp, c.ys == -1);
    }
}

TEST_F(MeshControllerBlocksTest, EachKindTakesItsPoolMaterialAndFall) {
    // A chair of its own mesh: the custom pool, the custom material, the drop 0.05 s in.
    BlockInfo b = Info(chair, "chair", 3, 1, 5, 2);
    mesh->CreateBlock(b, 0.05f);
    std::vector<Bounce*> custom = Active(mesh->CustomPool());
    ASSERT_EQ(custom.size(), 1u);
    EXPECT_EQ(MaterialOf(*custom[0]), mesh->CustomBlocksMaterial().get());
    EXPECT_EQ(MeshOf(*custom[0]), chair->Mesh.get());
    EXPECT_EQ(custom[0]->GetTransform().Position(), glm::vec3(3.0f, 3.0f + 20.0f, 5.0f));   // Raised for the drop
    EXPECT_EQ(custom[0]->Count(), 0);
    EXPECT_TRUE(custom[0]->Notify());
    EXPECT_EQ(custom[0]->Type.Mesh.Get(), &custom[0]->GetGameObject());
    EXPECT_EQ(custom[0]->GetGameObject().GetComponent<Keldrin::Door>(), nullptr);
    EXPECT_EQ(rig.Target().x, 3.0f);
    EXPECT_EQ(rig.Target().z, 5.0f);

    // A door: translucent, shifted in its own axes (yaw 90: local x is world -z, local z world +x), a fresh door.
    mesh->CustomPool()->HideAll();
    BlockInfo d = Info(door, "door", 3, 1, 5, 2);
    d.Parameters.D = 90;
    mesh->CreateBlock(d, 0.0f);
    custom = Active(mesh->CustomPool());
    ASSERT_EQ(custom.size(), 1u);
    EXPECT_EQ(MaterialOf(*custom[0]), mesh->TranslucentMaterial().get());
    const glm::vec3 p = custom[0]->Target;
    EXPECT_NEAR(p.x, 3.0f - 0.40625f, 1e-5f);
    EXPECT_NEAR(p.z, 5.0f + 0.40625f, 1e-5f);
    EXPECT_NE(custom[0]->GetGameObject().GetComponent<Keldrin::Door>(), nullptr);

    // A painting: its own pool and the painting creator's material.
    mesh->CreateBlock(Info(painting, "painting", 1, 1, 1), 0.0f);
    std::vector<Bounce*> paintings = Active(mesh->PaintingsPool());
    ASSERT_EQ(paintings.size(), 1u);
    EXPECT_EQ(MaterialOf(*paintings[0]), paintingMaterial.get());

    // A character: a figure of the character controller that drops from the start.
    Keldrin::NpcController* npcs = mesh->GetGameObject().GetComponent<Keldrin::NpcController>();
    mesh->CreateBlock(Info(npc, "npc", 2, 1, 2), 0.1f);
    std::vector<Keldrin::Npc*> shown;
    for (Keldrin::Npc* figure : npcs->Figures()) {
        if (figure->GetGameObject().ActiveSelf()) shown.push_back(figure);
    }
    ASSERT_EQ(shown.size(), 1u);
    Bounce* walker = shown[0]->GetGameObject().GetComponent<Bounce>();
    ASSERT_NE(walker, nullptr);
    EXPECT_EQ(walker->Type.Name, "npc");
    EXPECT_EQ(walker->Count(), 0);
    EXPECT_EQ(shown[0]->GetAsDoor(-1, 0, 0), nullptr);
}

TEST_F(MeshControllerBlocksTest, PlainCubesBatchByOffsetAndMaterial) {
    mesh->CreateBlock(Info(cube, "stone", 1, 0, 1), 0.1f);
    mesh->CreateBlock(Info(cube, "stone", 2, 0, 1), 0.1f);
    EXPECT_EQ(mesh->PendingCubes().size(), 2u);
    EXPECT_TRUE(Active(mesh->CubesPool()).empty());
    // Another offset flushes the two as one object of both blocks, drawn in tower coordinates.
    mesh->CreateBlock(Info(cube, "stone", 3, 0, 1), 0.2f);
    std::vector<Bounce*> batches = Active(mesh->CubesPool());
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(batches[0]->Types().size(), 2u);
    EXPECT_EQ(batches[0]->Target, glm::vec3(0.0f));
    EXPECT_EQ(MaterialOf(*batches[0]), mesh->MainMaterial().get());
    // Another material flushes the single cube at its own cell.
    mesh->CreateBlock(Info(glass, "glass", 4, 0, 1), 0.2f);
    batches = Active(mesh->CubesPool());
    ASSERT_EQ(batches.size(), 2u);
    Bounce* single = batches[0]->Types().empty() ? batches[0] : batches[1];
    EXPECT_TRUE(single->Types().empty());
    EXPECT_EQ(single->Type.Parameters.X, 3);
    EXPECT_EQ(single->Target, glm::vec3(3.0f, 0.0f, 1.0f));
    mesh->CreateSimpleBlocks(0.2f);
    batches = Active(mesh->CubesPool());
    ASSERT_EQ(batches.size(), 3u);
    EXPECT_TRUE(mesh->PendingCubes().empty());
    int translucent = 0;
    for (Bounce* o : batches) {
        translucent += MaterialOf(*o) == mesh->TranslucentMaterial().get() ? 1 : 0;
    }
    EXPECT_EQ(translucent, 1);
}

TEST_F(MeshControllerBlocksTest, ChestBlocksDrawOneInTwentyAndTheGoldenChestAlways) {
    struct Case {
        const char* name;
        const char* blockName;
        int mask;
        double draw;
        bool chestObject, tappable;
    };
    const Case cases[] = {
        {"drawn", "cage", 0, 0, true, true},
        {"not drawn", "cage", 0, 7, false, false},
        {"golden chest, not drawn", "golden_chest", BlockOrderMask::Bonus, 7, true, false},
        {"golden chest, drawn", "golden_chest", BlockOrderMask::Bonus, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mesh->CustomPool()->HideAll();
        const size_t chests = mesh->Chests().size();
        random->ClearDraws();
        random->Push(c.draw);
        BlockInfo b = Info(chest, c.blockName, 5, 1, 5, 2);
        b.Mask = c.mask;
        mesh->CreateBlock(b, 0.0f);
        // The draw is made for every chest block, first.
        ASSERT_FALSE(random->Draws().empty());
        EXPECT_EQ(random->Draws().front().max, 20.0);
        EXPECT_EQ(mesh->Chests().size(), chests + (c.chestObject ? 1 : 0));
        EXPECT_EQ(Active(mesh->CustomPool()).size(), c.chestObject ? 0u : 1u);
        if (c.chestObject) {
            Bounce& made = *mesh->Chests().back();
            EXPECT_EQ(made.GetGameObject().GetComponent<Keldrin::BonusChest>() != nullptr, c.tappable);
            EXPECT_EQ(made.GetGameObject().Layer(), c.tappable ? Keldrin::MeshController::BonusNpcLayer : Engine::Layers::Default);
            EXPECT_EQ(BlockOrderMask::Has(made.Type.Mask, BlockOrderMask::BonusChest), c.tappable);
            EXPECT_EQ(made.Target, glm::vec3(5.0f, 3.0f, 5.0f));
        }
    }
}

TEST_F(MeshControllerBlocksTest, KnockOffsThrowTheBlockAwayFromTheFloorCentre) {
    const glm::ivec3 centre = map->Cur->Center;
    // A plain cube east of the centre: a new cube object thrown along +x; its chunk loses it.
    BlockInfo b = Info(cube, "stone", centre.x + 3, 0, centre.z);
    mesh->DrawFallingBlock(b, 4);
    std::vector<Bounce*> thrown = Active(mesh->CubesPool());
    ASSERT_EQ(thrown.size(), 1u);
    EXPECT_NEAR(thrown[0]->Target.x, 10.0f, 1e-5f);
    EXPECT_NEAR(thrown[0]->Target.z, 0.0f, 1e-5f);
    EXPECT_EQ(thrown[0]->Target.y, -20.0f);
    EXPECT_EQ(thrown[0]->Step(), Keldrin::BounceAnimation::Falling);
    EXPECT_EQ(mesh->ToRedraw().count(mesh->PositionToChunkIndex(centre.x + 3, 4, centre.z)), 1u);
    // At the centre itself: straight down.
    mesh->CubesPool()->HideAll();
    mesh->DrawFallingBlock(Info(cube, "stone", centre.x, 0, centre.z), 4);
    ASSERT_EQ(Active(mesh->CubesPool()).size(), 1u);
    EXPECT_EQ(Active(mesh->CubesPool())[0]->Target, glm::vec3(0.0f, -20.0f, 0.0f));
    // Characters are not knocked off.
    mesh->DrawFallingBlock(Info(npc, "npc", 1, 0, 1), 4);
    EXPECT_EQ(Active(mesh->CubesPool()).size(), 1u);
}

TEST_F(MeshControllerBlocksTest, KnockOffOfABlockWhoseObjectWentToAnotherBlockMakesANewObject) {
    mesh->CreateBlock(Info(chair, "chair", 2, 1, 2), 0.0f);
    ASSERT_EQ(Active(mesh->CustomPool()).size(), 1u);
    Bounce& first = *Active(mesh->CustomPool())[0];
    BlockInfo settled = first.Type;
    // Its own object still serves it: that object is thrown, nothing is made, no chunk changes.
    mesh->DrawFallingBlock(settled, 3);
    EXPECT_EQ(Active(mesh->CustomPool()).size(), 1u);
    EXPECT_EQ(first.Step(), Keldrin::BounceAnimation::Falling);
    EXPECT_TRUE(mesh->ToRedraw().empty());
    // The object was hidden and handed out again for another block: the old block gets a new object.
    first.GetGameObject().SetActive(false);
    mesh->CreateBlock(Info(chair, "chair", 9, 1, 9), 0.0f);
    ASSERT_EQ(&*Active(mesh->CustomPool())[0], &first);
    mesh->DrawFallingBlock(settled, 3);
    std::vector<Bounce*> now = Active(mesh->CustomPool());
    ASSERT_EQ(now.size(), 2u);
    EXPECT_EQ(first.Type.Parameters.X, 9);            // The other block keeps its object
    EXPECT_EQ(first.Step(), Keldrin::BounceAnimation::Bounce);
    EXPECT_EQ(mesh->ToRedraw().size(), 1u);
}

TEST_F(MeshControllerBlocksTest, PooledObjectsCarryADoorOnlyForADoorBlock) {
    BlockInfo d = Info(door, "door", 2, 1, 2);
    mesh->CreateBlockWithoutFall(d, false);
    Engine::GameObject* doorObject = d.Mesh.Get();
    ASSERT_NE(doorObject, nullptr);
    Keldrin::Door* placed = doorObject->GetComponent<Keldrin::Door>();
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(mesh->GetAsDoor(2, 0, 2), placed);
    EXPECT_EQ(mesh->GetAsDoor(30, 0, 2), nullptr);
    EXPECT_EQ(mesh->GetAsDoor(2, 0, -1), nullptr);
    // Back to its pool and out again for a chair: no door on it, and the grid forgets the old one.
    doorObject->SetActive(false);
    doorObject->SetParent(mesh->CustomPool()->Container ? &mesh->CustomPool()->Container->GetGameObject() : nullptr);
    loop.RunFrame(0.0);
    for (int i = 0; i < 60 && doorObject->ActiveSelf() == false; ++i) {
        mesh->CreateBlock(Info(chair, "chair", 4, 1, 4), 0.0f);
    }
    ASSERT_TRUE(doorObject->ActiveSelf());
    loop.RunFrame(0.0);
    EXPECT_EQ(doorObject->GetComponent<Keldrin::Door>(), nullptr);
    EXPECT_EQ(mesh->GetAsDoor(2, 0, 2), nullptr);
}

TEST_F(MeshControllerBlocksTest, HandOverBySevenKinds) {
    struct Case {
        const char* name;
        MeshBlock* kind;
        bool disable;
        bool inGrid, hidden, chunkMarked;
    };
    MeshBlock* translucentOwn = Kind(BlockModelType::Translucent, BlockGroup::Translucent, std::make_shared<Engine::Mesh>());
    MeshBlock* translucentCube = Kind(BlockModelType::Translucent, BlockGroup::Translucent, nullptr);
    MeshBlock* chestKind = Kind(BlockModelType::Chest, BlockGroup::Furniture, std::make_shared<Engine::Mesh>());
    const Case cases[] = {
        {"plain cube", cube, true, true, true, true},
        {"plain cube of a batch", cube, false, true, false, true},
        {"custom", chair, true, true, false, false},
        {"painting", painting, true, true, false, false},
        {"character", npc, true, true, false, false},
        {"door", door, true, true, false, false},          // Also in the grid, so the bake keeps it
        {"chest", chestKind, true, true, false, false},
        {"translucent with a mesh", translucentOwn, true, true, false, false},
        {"translucent cube", translucentCube, true, true, true, true},
    };
    int x = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::GameObject& o = Engine::GameObject::Create(c.name);
        Keldrin::Npc& walker = o.AddComponent<Keldrin::Npc>();
        walker.SetPath({{1.0f, 20.0f}});   // Lands walking, having its path
        if (c.kind == door) {
            o.AddComponent<Keldrin::Door>().Construct(*mesh);
        }
        BlockInfo b = Info(c.kind, c.name, x, 1, 20, sequence->Offset);
        mesh->RedrawMarkedChunks();
        mesh->AddToMesh(o, b, c.disable);
        EXPECT_EQ(sequence->Cubes(x, 1 + sequence->Offset, 20).Block == c.kind, c.inGrid);
        EXPECT_EQ(!o.ActiveSelf(), c.hidden);
        EXPECT_EQ(!mesh->ToRedraw().empty(), c.chunkMarked);
        EXPECT_EQ(walker.IsWalking(), c.kind == npc);
        EXPECT_EQ(mesh->GetAsDoor(x, 0, 20) != nullptr, c.kind == door);
        x += 2;
    }
    // The tappable chest stays out of the grid.
    BlockInfo tappable = Info(chestKind, "cage", 25, 1, 25, sequence->Offset);
    tappable.Mask = BlockOrderMask::BonusChest;
    Engine::GameObject& o = Engine::GameObject::Create("tappable");
    mesh->AddToMesh(o, tappable, true);
    EXPECT_EQ(sequence->Cubes(25, 1 + sequence->Offset, 25).Block, nullptr);
}

TEST_F(MeshControllerBlocksTest, DoorClipsAreDroppedDuringTheCoolDown) {
    random->Push({0.75, 1.5});
    mesh->SetLastDoorTime(-0.01f);
    mesh->PlayDoorClip(Keldrin::DoorSound::Open);
    EXPECT_FLOAT_EQ(mesh->LastDoorTime(), 0.75f);
    mesh->PlayDoorClip(Keldrin::DoorSound::Close);     // Within the cool-down: dropped, no draw
    EXPECT_FLOAT_EQ(mesh->LastDoorTime(), 0.75f);
    mesh->Pause();
    mesh->Tick(0.8f);                                  // The cool-down runs while paused
    mesh->PlayDoorClip(Keldrin::DoorSound::Close);
    EXPECT_FLOAT_EQ(mesh->LastDoorTime(), 1.5f);
    EXPECT_EQ(random->Draws().size(), 2u);
}

TEST_F(MeshControllerBlocksTest, EveryTouchDownCountsForTheFloorAndTheSettledBlockEntersTheGrid) {
    mesh->Pause();                                   // Only the blocks made here fall
    mesh->CreateBlock(Info(chair, "chair", 6, 1, 6, sequence->Offset), 0.0f);
    mesh->CreateBlock(Info(cube, "stone", 7, 1, 6, sequence->Offset), 0.0f);
    mesh->CreateBlock(Info(cube, "stone", 8, 1, 6, sequence->Offset), 0.0f);
    mesh->CreateSimpleBlocks(0.0f);
    // The drop of 20 units at 100 a second touches down after 0.2 s: three reports, one a block.
    for (int i = 0; i < 11; ++i) {
        loop.RunFrame(1.0 / 60.0);
    }
    EXPECT_EQ(building.added, 0);
    for (int i = 0; i < 3; ++i) {
        loop.RunFrame(1.0 / 60.0);
    }
    EXPECT_EQ(building.added, 3);
    // Two hops later all three are in the grid; the batch's object is hidden, its chunk rebuilt.
    for (int i = 0; i < 60; ++i) {
        loop.RunFrame(1.0 / 60.0);
    }
    EXPECT_EQ(building.added, 3);
    const int row = 1 + sequence->Offset;
    EXPECT_EQ(sequence->Cubes(6, row, 6).Block, chair);
    EXPECT_EQ(sequence->Cubes(7, row, 6).Block, cube);
    EXPECT_EQ(sequence->Cubes(8, row, 6).Block, cube);
    EXPECT_TRUE(Active(mesh->CubesPool()).empty());
    EXPECT_EQ(Active(mesh->CustomPool()).size(), 1u);
    EXPECT_TRUE(mesh->ToRedraw().empty());
}

TEST_F(MeshControllerBlocksTest, GetBlockLendsAFreeCustomObjectWithTheMainMaterial) {
    Engine::GameObject* o = mesh->GetBlock(Keldrin::Name::Intern("stone"));
    ASSERT_NE(o, nullptr);
    EXPECT_FALSE(o->ActiveSelf());                   // The caller shows it
    Bounce* b = o->GetComponent<Bounce>();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(MaterialOf(*b), mesh->MainMaterial().get());
    EXPECT_EQ(MeshOf(*b), _resources.Blocks().Find("stone")->Mesh.get());
    // Taken out again, it is another object.
    o->SetActive(true);
    EXPECT_NE(mesh->GetBlock(Keldrin::Name::Intern("stone")), o);
}

} // namespace
} // namespace KeldrinTest
