// The tower controller in its scene over many frames: holding builds the hall, every handed-out
// block lands in the grid once, and held frames at four-fold speed allocate nothing once warm.
#include "tower/MeshControllerFixture.h"

#include "engine/render/MeshFilter.h"
#include "support/CountingAllocator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

namespace KeldrinTest {
namespace {

class MeshControllerSceneTest : public AttachedMeshFixture {
protected:
    // A hall of 20 x 20 cells with walls and a ceiling, a chair and no character (characters are
    // new scene objects).
    void WriteContent() override {
        Floor hall = Room(20, 8, 20, false);
        hall.Layout.Furniture.pop_back();
        WriteFloor("hall", hall);
    }
    void Hold(double seconds, double dt) {
        const int frames = static_cast<int>(seconds / dt + 0.5);
        for (int i = 0; i < frames; ++i) {
            mesh->SetInput(true, false, static_cast<float>(dt));
            loop.RunFrame(dt);
        }
    }
};

TEST_F(MeshControllerSceneTest, HoldingOnTheHallLandsEachHandedOutBlockInTheGridOnce) {
    StartHall();
    Hold(20.0, 1.0 / 60.0);
    EXPECT_FALSE(sequence->HasNext());        // 20 blocks a second use the hall up
    // Nothing more is handed out; what is in flight settles.
    mesh->Pause();
    for (int i = 0; i < 90; ++i) {
        loop.RunFrame(1.0 / 60.0);
    }
    ASSERT_GT(mesh->made.size(), 150u);       // Two rows of outer walls, the ceiling, the chair
    std::vector<RecordingMesh::Cell> made;
    for (const auto& m : mesh->made) {
        made.push_back({m.name, m.x, m.row, m.z});
    }
    std::vector<RecordingMesh::Cell> landed = mesh->landed;
    std::sort(made.begin(), made.end());
    std::sort(landed.begin(), landed.end());
    EXPECT_EQ(landed, made);
    EXPECT_EQ(std::adjacent_find(landed.begin(), landed.end()), landed.end()) << "a cell was handed over twice";
    for (const auto& c : landed) {
        EXPECT_NE(sequence->Cubes(c.x, c.row, c.z).Block, nullptr) << c.name << " at " << c.x << " " << c.row << " " << c.z;
    }
    // The chunks show the settled blocks: the ones holding cells of the hall have faces.
    size_t faces = 0;
    for (int i = 0; i < Keldrin::MeshController::ChunksCount; ++i) {
        const Engine::MeshFilter* filter = mesh->Chunk(i)->GetComponent<Engine::MeshFilter>();
        const Engine::Mesh* chunk = filter ? filter->SharedMesh().get() : nullptr;
        faces += chunk ? chunk->VertexCount() : 0;
    }
    EXPECT_GT(faces, 0u);
}

TEST_F(MeshControllerSceneTest, HeldFramesAtFourFoldSpeedAllocateNothingOnceWarm) {
    speed->IsEnabled = true;
    mesh->UpdateSpeed();
    ASSERT_EQ(mesh->BlocksPerClick(), 4);
    StartHall();
    Hold(1.0, 1.0 / 60.0);
    const size_t before = mesh->made.size();
    AllocationCounter counter;
    Hold(0.5, 1.0 / 60.0);
    const int64_t allocations = counter.Count();
    EXPECT_GT(mesh->made.size(), before + 20u);
    EXPECT_EQ(allocations, 0);
}

} // namespace
} // namespace KeldrinTest
