// The chunk meshes of the settled top of the tower, and the hand-over of landed blocks to the grid.
#include "tower/MeshController.h"

#include "core/LevelsController.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "services/Analytics.h"
#include "tower/BlockOrderMask.h"
#include "tower/Bounce.h"
#include "tower/Door.h"
#include "tower/FloorBuildingSystem.h"
#include "tower/MapGenerator.h"
#include "tower/NpcController.h"
#include "tower/Sequence.h"

#include <algorithm>

namespace Keldrin {
namespace {

// Chunk objects stay at the origin without rotation, so mesh coordinates are world coordinates.
// The mesh may be null, which makes the object a mere container.
Engine::GameObject& MakeChunk(const Engine::GameObject& prefab, Engine::GameObject* parent, std::shared_ptr<Engine::Mesh> mesh) {
    Engine::GameObject& o = Engine::GameObject::Instantiate(prefab, parent);
    o.SetActive(true);
    o.GetTransform().SetPosition(glm::vec3(0.0f));
    o.GetTransform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    Engine::MeshFilter* filter = o.GetComponent<Engine::MeshFilter>();
    if (!filter) {
        filter = &o.AddComponent<Engine::MeshFilter>();
    }
    filter->SetSharedMesh(std::move(mesh));
    return o;
}

// A chunk mesh with room for a busy chunk, so rebuilding it as the tower grows allocates nothing.
std::shared_ptr<Engine::Mesh> MakeChunkMesh(size_t vertices) {
    auto mesh = std::make_shared<Engine::Mesh>();
    mesh->MarkDynamic();
    std::vector<glm::vec3> v(vertices, glm::vec3(0.0f));
    // Six indices for four vertices, as quads need: 8192 vertices give 12288 indices, or 2048
    // quads.
    std::vector<uint32_t> t(vertices / 2 * 3, 0u);
    std::vector<glm::vec2> uv(vertices, glm::vec2(0.0f));
    std::vector<Engine::Color> colors(vertices, Engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
    mesh->SetVertices(v);
    mesh->SetTriangles(t);
    mesh->SetUVs(uv);
    mesh->SetColors(colors);
    mesh->RecalculateNormals();
    // The filler data served only to claim the room; the mesh must start out empty, or it would
    // hold thousands of degenerate triangles.
    mesh->Clear();
    return mesh;
}

constexpr size_t SolidChunkRoom = 8192;
constexpr size_t TranslucentChunkRoom = 2048;

} // namespace

// Has to run before chunks can be rebuilt or doors found: RedrawChunkNow does nothing without its
// mesh, and GetAsDoor returns null while _doors is empty. The solid and translucent parts of a
// chunk share one index.
void MeshController::CreateBlocksContainersAndChunks() {
    Engine::GameObject& self = GetGameObject();
    for (size_t i = 0; i < ChunksCount; ++i) {
        _chunkMeshes[i] = MakeChunkMesh(SolidChunkRoom);
        _chunks[i] = &MakeChunk(*_scene.MeshChunk, &self, _chunkMeshes[i]);
        _chunks[i]->SetName("Chunk " + std::to_string(i));
        if (_chunksMain) {
            _chunks[i]->GetComponent<Engine::MeshRenderer>()->SetSharedMaterial(_chunksMain);
        }
        _translucentMeshes[i] = MakeChunkMesh(TranslucentChunkRoom);
        _translucentMesh[i] = &MakeChunk(*_scene.TranslucentMeshChunk, &self, _translucentMeshes[i]);
        _translucentMesh[i]->SetName("Translucent chunk " + std::to_string(i));
    }
    // Both containers reuse the chunk prefab with no mesh and no parent, so they do not move with
    // the controller.
    _oldLevels = &MakeChunk(*_scene.MeshChunk, nullptr, nullptr);
    _oldLevels->SetName("Old levels");
    _doorsContainer = &MakeChunk(*_scene.MeshChunk, nullptr, nullptr);
    _doorsContainer->SetName("Doors");
    _doors.assign(static_cast<size_t>(_scene.Width * _scene.Depth), DoorRef());
    _stairsMeshSolid = _meshBuilder->GetMeshFromPool();
    _stairsMeshFinal = _meshBuilder->GetMeshFromPool();
    _stairsMesh = &Engine::GameObject::Create("Stairs");
    // Of the two stair meshes taken from the builder's pool, the final one is attached here.
    _stairsMesh->AddComponent<Engine::MeshFilter>().SetSharedMesh(_stairsMeshFinal);
    _stairsMesh->AddComponent<Engine::MeshRenderer>().SetSharedMaterial(_main);
}

// Packs three choices into 0 to 7: 1 for the far x half, 2 for the far z half, 4 for the upper
// band. With height 6, a block at y 5 beyond the split in x only gets 1 + 0 + 4 = 5.
// CalculateBounds undoes this and must change along with it.
int32_t MeshController::PositionToChunkIndex(int32_t x, int32_t y, int32_t z) const {
    const int32_t height = _map ? _map->Height : 6;
    return (x > ChunkSplit ? 1 : 0) + (z > ChunkSplit ? 2 : 0) + (y >= height - 1 ? 4 : 0);
}

// Only marks the chunk. The set drops repeats, so many blocks landing in one chunk cost a single
// rebuild in RedrawMarkedChunks.
void MeshController::RedrawChunk(int32_t index) { _toRedraw.insert(index); }

// Writes the chunk's box to _from and _to, with the end row excluded. With height 6 and offset 10,
// chunks 0 to 3 cover rows 0 to 4, and chunks 4 to 7 run from row 5 up to but not including 16,
// before the clamp.
void MeshController::CalculateBounds(int32_t index) {
    const int32_t height = _map ? _map->Height : 6;
    const int32_t offset = _sequence ? _sequence->Offset : 0;
    const int32_t band = index & 3;
    const int32_t x0 = (band & 1) ? ChunkSize : 0;
    const int32_t z0 = (band & 2) ? ChunkSize : 0;
    int32_t y0 = 0;
    int32_t y1 = height - 1;
    if (index >= 4) {
        y0 = height - 1;
        y1 = height + offset;
    }
    // The grid holds no rows past its top, whatever the floor heights add up to.
    y0 = std::clamp(y0, 0, BlockGrid::Height);
    y1 = std::clamp(y1, 0, BlockGrid::Height);
    _from = {x0, y0, z0};
    _to = {x0 + ChunkSize, y1, z0 + ChunkSize};
}

// Rebuilds from the grid at once, filling the solid and translucent meshes in the same pass. An
// index out of range, a missing sequence or chunks not yet created make it a no-op.
void MeshController::RedrawChunkNow(int32_t index) {
    if (index < 0 || index >= ChunksCount || !_sequence || !_chunkMeshes[static_cast<size_t>(index)]) {
        return;
    }
    CalculateBounds(index);
    _meshBuilder->BuildChunk(_sequence->Cubes, _from, _to, *_chunkMeshes[static_cast<size_t>(index)],
                            *_translucentMeshes[static_cast<size_t>(index)]);
}

void MeshController::RedrawMarkedChunks() {
    if (_toRedraw.empty()) {
        return;
    }
    // Walks the valid indices rather than the set, so chunks are rebuilt in ascending order and a
    // mark outside the range is simply dropped by the clear.
    for (int32_t index = 0; index < ChunksCount; ++index) {
        if (_toRedraw.count(index)) {
            RedrawChunkNow(index);
        }
    }
    _toRedraw.clear();
}

// Hands a landed block over to the sequence. Plain cubes end up drawn by their chunk, while blocks
// with a look of their own keep their object.
void MeshController::AddToMesh(Engine::GameObject& o, const BlockInfo& info, bool disable) {
    if (!info.Block || !_sequence) {
        return;
    }
    const BlockType& p = info.Parameters;
    switch (info.Block->Type) {
    case BlockModelType::Block:
        // On true the object stays as it is and no chunk is marked.
        if (_sequence->AddToReady(info, &o, true)) {
            return;
        }
        // The chunk takes over drawing the cube, so its own object is hidden to avoid showing it
        // twice. The mesh changes only when the marked chunks are redrawn.
        if (disable) {
            o.SetActive(false);
        }
        RedrawChunk(p.X, p.Y + info.Offset, p.Z);
        return;
    case BlockModelType::Custom:
    case BlockModelType::Painting:
        _sequence->AddToReady(info, &o, true);
        return;
    case BlockModelType::Npc:
        _sequence->AddToReady(info, &o, true);
        if (Npc* npc = o.GetComponent<Npc>()) {
            npc->OnTheGround();
        }
        return;
    case BlockModelType::Door:
        // From here on GetAsDoor can find the door, by the same slot formula it uses for the
        // lookup.
        if (p.X >= 0 && p.Z >= 0 && p.X < _scene.Width && p.Z < _scene.Depth && !_doors.empty()) {
            if (Door* door = o.GetComponent<Door>()) {
                _doors[static_cast<size_t>(p.X * _scene.Depth + p.Z)] = DoorRef(*door);
            }
        }
        // In the grid too, as a redrawn door is, so the floor's bake keeps it.
        _sequence->AddToReady(info, &o, true);
        return;
    case BlockModelType::Chest:
        // The tappable chest made by MakeChest is only counted for analytics and never enters the
        // grid.
        if (BlockOrderMask::Has(info.Mask, BlockOrderMask::BonusChest)) {
            Analytics::BonusChestFalled();
            return;
        }
        _sequence->AddToReady(info, &o, true);
        return;
    case BlockModelType::Translucent:
        _sequence->AddToReady(info, &o, true);
        // A translucent cube moves into the chunk's translucent mesh and is hidden whatever
        // disable says. One with its own mesh keeps its object.
        if (!info.Block->HasMesh()) {
            o.SetActive(false);
            RedrawChunk(p.X, p.Y + info.Offset, p.Z);
        }
        return;
    }
}

} // namespace Keldrin
