// Keeping the tower short: the floor leaving the grid is baked into one mesh and every live object
// moves down by its height; the stairs mesh; block materials by location and quality; emptying
// the scene for another location; settling everything in flight at once.
#include "tower/MeshController.h"

#include "core/TowerState.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "tower/Bounce.h"
#include "tower/CameraForwardSmooth.h"
#include "tower/Coin.h"
#include "tower/Door.h"
#include "tower/MapGenerator.h"
#include "tower/NpcController.h"
#include "tower/PaintingCreator.h"
#include "tower/SceneAssets.h"
#include "tower/Sequence.h"
#include "tower/TowerEnvironment.h"
#include "ui/UIController.h"

#include <algorithm>

namespace Keldrin {
namespace {

// The copy is switched on and set to the parent's origin with no rotation, so a mesh built in grid
// coordinates lands where the parent puts it. A null material leaves the one that came with the
// prefab.
Engine::GameObject& MergedFloorPart(const Engine::GameObject& prefab, Engine::GameObject* parent, std::shared_ptr<Engine::Material> material) {
    Engine::GameObject& o = Engine::GameObject::Instantiate(prefab, parent);
    o.SetActive(true);
    o.GetTransform().SetLocalPosition(glm::vec3(0.0f));
    o.GetTransform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (!o.GetComponent<Engine::MeshFilter>()) {
        o.AddComponent<Engine::MeshFilter>();
    }
    if (Engine::MeshRenderer* renderer = o.GetComponent<Engine::MeshRenderer>(); renderer && material) {
        renderer->SetSharedMaterial(std::move(material));
    }
    return o;
}

// World space keeps the move vertical even for an object that is turned; a positive distance goes
// down.
void MoveDown(Engine::GameObject& o, float a) { o.GetTransform().Translate(glm::vec3(0.0f, -a, 0.0f), Engine::Space::World); }

void Empty(const std::shared_ptr<Engine::Mesh>& mesh) {
    if (mesh) {
        mesh->Clear();
    }
}

} // namespace

// The meshes of a merged floor and of its translucent child go back to the mesher's pool.
static void ReturnMergedFloor(BlockMeshBuilder& builder, Engine::GameObject& floor) {
    // Only direct children are visited, so each part that DrawPreviousFloor adds must hang
    // straight under the floor for its mesh to come back. The filter lets go of the mesh once the
    // pool has it, because a pooled mesh may be refilled for another floor.
    for (Engine::GameObject* child : floor.Children()) {
        if (Engine::MeshFilter* f = child->GetComponent<Engine::MeshFilter>()) {
            builder.PutMeshInPool(f->SharedMesh());
            f->SetSharedMesh(nullptr);
        }
    }
    if (Engine::MeshFilter* f = floor.GetComponent<Engine::MeshFilter>()) {
        builder.PutMeshInPool(f->SharedMesh());
        f->SetSharedMesh(nullptr);
    }
    // Detaching comes before Destroy so that the floor leaves its parent's child list here. The
    // loops that call this read the list again each round and end only because it gets shorter.
    floor.SetParent(nullptr);
    Engine::GameObject::Destroy(floor);
}

// A level is handled once and levels must rise: after level 7, a call with 7 or 6 does nothing.
// The bake reads the grid as it is at the call, so it must run while the leaving floor is still
// described there.
void MeshController::SwapChunksContentAndDrawPreviousFloor(int32_t offset, int32_t level) {
    if (_lastUpperLevel >= level || !_oldLevels || !_sequence || !_scene.MeshChunk) {
        return;
    }
    _lastUpperLevel = level;
    Engine::GameObject& floor = MergedFloorPart(*_scene.MeshChunk, _oldLevels, _main);
    floor.SetName("Floor " + std::to_string(level));
    DrawPreviousFloor(floor, offset, _sequence->Cubes, _sequence->Inner);
    // The floors at the front of the list go first. With VisibilityCount 3 and four children, one
    // floor goes. A negative count is raised to 0 before the cast, as it would otherwise become a
    // huge size and nothing would be trimmed; 0 removes even the floor just baked.
    while (_oldLevels->Children().size() > static_cast<size_t>(std::max(_sequence->VisibilityCount, 0))) {
        ReturnMergedFloor(*_meshBuilder, *_oldLevels->Children().front());
    }
    // The new floor is lowered too, along with those kept. With an offset of 4 each time, the
    // newest sits 4 below the container's origin, the one before it 8 and the next 12.
    for (Engine::GameObject* child : _oldLevels->Children()) {
        MoveDown(*child, static_cast<float>(offset));
    }
    // Chunks 0 to 3 are drawn again, while from 4 up both the solid and the translucent mesh are
    // just emptied. Emptying keeps the mesh objects, so whatever shares them needs no new
    // assignment.
    for (int32_t i = 0; i < ChunksCount; ++i) {
        if (i >= 4) {
            Empty(_chunkMeshes[static_cast<size_t>(i)]);
            Empty(_translucentMeshes[static_cast<size_t>(i)]);
        } else {
            RedrawChunk(i);
        }
    }
}

// Up to three meshes come out of one floor: the solid one goes on the container itself, paintings
// and translucent blocks go on children, since each needs a material of its own. BuildFloor hands
// the translucent mesh back through its last argument, and it may stay null.
void MeshController::DrawPreviousFloor(Engine::GameObject& container, int32_t height, const BlockGrid& cubes, const InnerGrid& inner) {
    std::shared_ptr<Engine::Mesh> translucent;
    std::shared_ptr<Engine::Mesh> solid = _meshBuilder->BuildFloor(cubes, inner, height, translucent);
    if (Engine::MeshFilter* f = container.GetComponent<Engine::MeshFilter>()) {
        f->SetSharedMesh(std::move(solid));
    } else {
        _meshBuilder->PutMeshInPool(std::move(solid));
    }
    // Paintings have no mesh of their kind: each bakes the picture its live object shows.
    std::vector<Engine::GameObject*> scratch;
    // The callback returns a bare pointer to a mesh that some object's filter owns, so that object
    // has to live until BuildPaintings returns. A live object's picture is preferred, which keeps
    // the painting the same before and after the bake.
    std::shared_ptr<Engine::Mesh> paintings = _meshBuilder->BuildPaintings(cubes, inner, height, [&](const BlockInfo& info) -> const Engine::Mesh* {
        if (Engine::GameObject* live = info.Mesh.Get()) {
            if (const Engine::MeshFilter* f = live->GetComponent<Engine::MeshFilter>(); f && f->SharedMesh()) {
                return f->SharedMesh().get();
            }
        }
        if (!_paintingCreator) {
            return nullptr;
        }
        // Its object has left service: a new picture on an object of its own until the bake is done.
        Engine::GameObject& o = Engine::GameObject::Create("Painting");
        o.SetActive(false);
        scratch.push_back(&o);
        _paintingCreator->CreatePainting(o);
        const Engine::MeshFilter* f = o.GetComponent<Engine::MeshFilter>();
        return f ? f->SharedMesh().get() : nullptr;
    });
    // These objects hold the meshes that the callback handed out, so they can go only after the
    // bake has finished reading them.
    for (Engine::GameObject* o : scratch) {
        Engine::GameObject::Destroy(*o);
    }
    if (paintings && _scene.MeshChunk) {
        Engine::GameObject& part = MergedFloorPart(*_scene.MeshChunk, &container, _paintingCreator ? _paintingCreator->GetMaterial() : _main);
        part.SetName("Paintings");
        if (Engine::MeshFilter* f = part.GetComponent<Engine::MeshFilter>()) {
            f->SetSharedMesh(std::move(paintings));
        }
    } else {
        _meshBuilder->PutMeshInPool(std::move(paintings));
    }
    if (translucent && _scene.MeshChunk) {
        Engine::GameObject& glass = MergedFloorPart(*_scene.MeshChunk, &container, _translucent);
        glass.SetName("Translucent");
        if (Engine::MeshFilter* f = glass.GetComponent<Engine::MeshFilter>()) {
            f->SetSharedMesh(std::move(translucent));
        }
    }
}

// Everything that stays in play drops by the same offset, and so do the stored targets and block
// rows; moving only the transforms would leave objects heading for their old heights. Call it once
// per floor, as each call lowers everything again.
void MeshController::EndOfTheLevel(int32_t offset, int32_t level) {
    const float a = static_cast<float>(offset);
    // Doors placed without a fall become plain objects of the custom pool.
    if (_doorsContainer) {
        // The list is copied because SetParent takes objects out of the container while the loop
        // runs.
        const std::vector<Engine::GameObject*> placed = _doorsContainer->Children();
        for (Engine::GameObject* o : placed) {
            if (Door* door = o->GetComponent<Door>()) {
                o->SetParent(_customPool && _customPool->Container ? &_customPool->Container->GetGameObject() : nullptr);
                Engine::GameObject::Destroy(*door);
            }
        }
    }
    // Position, landing target and block row have to change together. With an offset of 4, an
    // object falling to y 9 for row 9 now falls to y 5 for row 5. A record without a block has no
    // row to correct.
    auto lower = [&](Bounce& b) {
        MoveDown(b.GetGameObject(), a);
        b.Target.y -= a;
        if (b.Type.Block) {
            b.Type.Offset -= offset;
        }
    };
    // An object of this pool can carry several block records besides its own Type, and each needs
    // the same row change, since DisableFallingBlocks later hands these records to the sequence.
    if (_pool) {
        for (Bounce* b : _pool->AsList()) {
            if (b->GetGameObject().ActiveSelf()) {
                lower(*b);
                for (BlockInfo& t : b->Types()) {
                    t.Offset -= offset;
                }
            }
        }
    }
    for (Pool<Bounce>* pool : {_customPool.get(), _paintingsPool.get()}) {
        if (!pool) {
            continue;
        }
        for (Bounce* b : pool->AsList()) {
            Engine::GameObject& o = b->GetGameObject();
            if (!o.ActiveSelf()) {
                continue;
            }
            // Whatever lies below the cut belongs to the floor that leaves and is hidden for
            // reuse. With an offset of 4, an object at 3.5 is hidden, while one at exactly 4 is
            // kept and moves to 0.
            if (o.GetTransform().Position().y < a) {
                o.SetActive(false);
            } else {
                lower(*b);
            }
        }
    }
    if (_coinPool) {
        for (Coin* c : _coinPool->AsList()) {
            if (c->GetGameObject().ActiveSelf()) {
                // The target is stored apart from the transform, so both are lowered; otherwise
                // the coin would head for a point one floor too high.
                c->SetTarget(c->Target() - glm::vec3(0.0f, a, 0.0f));
                MoveDown(c->GetGameObject(), a);
            }
        }
    }
    if (_smokePool) {
        for (Engine::GameObject* o : _smokePool->AsList()) {
            if (o->ActiveSelf()) {
                MoveDown(*o, a);
            }
        }
    }
    // Chests are not pooled, so one below the cut is destroyed and erased. The index moves on only
    // when a chest is kept, because erasing shifts the next chest into the same slot.
    for (size_t i = 0; i < _chests.size();) {
        Bounce* chest = _chests[i];
        if (chest->GetGameObject().GetTransform().Position().y < a) {
            Engine::GameObject::Destroy(chest->GetGameObject());
            _chests.erase(_chests.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        lower(*chest);
        ++i;
    }
    // The list keeps its length and each entry becomes an empty reference, so lookups by index
    // stay valid.
    std::fill(_doors.begin(), _doors.end(), DoorRef());
    if (_npcController) {
        _npcController->EndOfTheFloor(level, offset);
    }
    TranslatePlanes(a, true);
    if (_environment) {
        _environment->ShiftAsteroids(a);
    }
    if (_camera) {
        _camera->ChangeY(a);
    }
}

// The offset is a distance downwards. The environment takes a signed shift and gets it negated
// here, while MoveDown negates it by itself.
void MeshController::TranslatePlanes(float offset, bool withStairs) {
    if (_environment) {
        _environment->Translate(-offset);
    }
    if (withStairs && _stairsMesh) {
        MoveDown(*_stairsMesh, offset);
    }
}

void MeshController::CreateMeshAroundStairs(int32_t startX, int32_t endX, int32_t startY, int32_t endY, int32_t startZ, int32_t endZ) {
    if (!_stairsMesh || !_sequence) {
        return;
    }
    // The position returns to zero because EndOfTheLevel has been lowering this object, while the
    // new mesh is built from current grid coordinates. Without this the old shift would be added
    // to it.
    _stairsMesh->GetTransform().SetPosition(glm::vec3(0.0f));
    // The previous final mesh is passed in and replaced by the one returned, so the filter has to
    // be given the returned pointer.
    _stairsMeshFinal = _meshBuilder->BuildStairs(_sequence->Cubes, startX, endX, startY, endY, startZ, endZ, *_stairsMeshSolid, _stairsMeshFinal);
    if (Engine::MeshFilter* f = _stairsMesh->GetComponent<Engine::MeshFilter>()) {
        f->SetSharedMesh(_stairsMeshFinal);
    }
}

void MeshController::SetLocationMaterials(int32_t index) {
    // A negative index turns into a huge number in this cast; the test on the signed value rejects
    // it before anything is read.
    const size_t i = static_cast<size_t>(index);
    if (index < 0 || i >= _scene.MainMaterials.size() || i >= _customBlocksMaterials.size()) {
        return;
    }
    _main = _scene.MainMaterials[i];
    _customBlocksMain = _customBlocksMaterials[i];
    _chunksMain = _chunksMaterials[i];
    // The shader is changed inside the shared material, so parts already wearing it, such as the
    // glass of merged floors, change as well. A location without a translucent shader keeps the
    // current one.
    if (_translucent && i < _scene.TranslucentShaders.size() && _scene.TranslucentShaders[i]) {
        _translucent->SetShader(_scene.TranslucentShaders[i]);
    }
    UpdateMaterials();
}

// Renderers hold their own material pointers, so a switch of location shows only after this hands
// the new ones out. Floors already merged are not touched and keep the material they were baked
// with.
void MeshController::UpdateMaterials() {
    for (Engine::GameObject* chunk : _chunks) {
        if (Engine::MeshRenderer* r = chunk ? chunk->GetComponent<Engine::MeshRenderer>() : nullptr) {
            r->SetSharedMaterial(_chunksMain);
        }
    }
    if (_ui) {
        _ui->UpdateBlocksMaterial(_main);
    }
    if (Engine::MeshRenderer* r = _stairsMesh ? _stairsMesh->GetComponent<Engine::MeshRenderer>() : nullptr) {
        r->SetSharedMaterial(_main);
    }
}

void MeshController::SetQualityShaders(const ShaderVariant& quality) {
    // The order matches the location index: 0 is Earth and 1 is the Moon. A null shader leaves
    // that location as it is.
    const Engine::Shader* shaders[] = {quality.Earth, quality.Moon};
    for (size_t i = 0; i < 2; ++i) {
        if (!shaders[i]) {
            continue;
        }
        // A shader change resets the render queue: the copies take theirs again.
        if (i < _scene.MainMaterials.size()) {
            _scene.MainMaterials[i]->SetShader(shaders[i]);
        }
        if (i < _customBlocksMaterials.size()) {
            _customBlocksMaterials[i]->SetShader(shaders[i]);
            _customBlocksMaterials[i]->SetRenderQueue(1940);
        }
        if (i < _chunksMaterials.size()) {
            _chunksMaterials[i]->SetShader(shaders[i]);
            _chunksMaterials[i]->SetRenderQueue(1950);
        }
    }
    if (_environment) {
        _environment->SetQualityShaders(quality);
    }
}

// Pooled objects are only hidden, merged floors give their meshes back before they are destroyed,
// and chests are destroyed because they have no pool.
void MeshController::Clear() {
    for (Pool<Bounce>* pool : {_pool.get(), _customPool.get(), _paintingsPool.get()}) {
        if (pool) {
            for (Bounce* b : pool->AsList()) {
                b->GetGameObject().SetActive(false);
            }
        }
    }
    for (Pool<>* pool : {_smokePool.get(), _resourcePool.get()}) {
        if (pool) {
            pool->HideAll();
        }
    }
    for (size_t i = 0; i < ChunksCount; ++i) {
        Empty(_chunkMeshes[i]);
        Empty(_translucentMeshes[i]);
    }
    Empty(_stairsMeshFinal);
    if (_oldLevels) {
        while (!_oldLevels->Children().empty()) {
            ReturnMergedFloor(*_meshBuilder, *_oldLevels->Children().front());
        }
    }
    for (Bounce* chest : _chests) {
        Engine::GameObject::Destroy(chest->GetGameObject());
    }
    _chests.clear();
    if (_npcController) {
        _npcController->Clear();
    }
    _isPaused = false;
    // With -1, level 0 passes the rising-level check of SwapChunksContentAndDrawPreviousFloor
    // again; a level left from the last location would block the new tower's first merges.
    _lastUpperLevel = -1;
    _lastGeneratedFloor = -1;
}

// Blocks still in flight are handed to the sequence as if they had arrived, and their objects go
// back out of sight. Objects that are hidden or whose Bounce is disabled are skipped, so their
// blocks are not added again.
void MeshController::DisableFallingBlocks() {
    if (!_sequence) {
        return;
    }
    auto running = [](Bounce& b) { return b.GetGameObject().ActiveSelf() && b.IsEnabled(); };
    if (_pool) {
        for (Bounce* b : _pool->AsList()) {
            if (!running(*b)) {
                continue;
            }
            // An empty list means the object carries just the block in Type. Otherwise the list is
            // the full account and Type is not added: three records give three calls, an empty
            // list gives one.
            if (b->Types().empty()) {
                _sequence->AddToReadySilent(b->Type);
            }
            for (const BlockInfo& t : b->Types()) {
                _sequence->AddToReadySilent(t);
            }
            // The list is emptied because the object will be reused, and old records would be
            // reported again with its next block.
            b->Types().clear();
            b->GetGameObject().SetActive(false);
        }
    }
    if (_customPool) {
        for (Bounce* b : _customPool->AsList()) {
            if (running(*b)) {
                _sequence->AddToReadySilent(b->Type);
                b->GetGameObject().SetActive(false);
            }
        }
    }
}

} // namespace Keldrin
