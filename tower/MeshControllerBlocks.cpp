// Block creation: each handed-out block becomes a falling object of its kind.
#include "tower/MeshController.h"

#include "core/TowerState.h"
#include "engine/Random.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "features/BonusChest.h"
#include "tower/BlockOrderMask.h"
#include "tower/BlockPlacement.h"
#include "tower/Bounce.h"
#include "tower/CameraForwardSmooth.h"
#include "tower/CubeMesh.h"
#include "tower/Coin.h"
#include "tower/Door.h"
#include "tower/PaintingCreator.h"
#include "tower/FloorBuildingSystem.h"
#include "tower/MapGenerator.h"
#include "tower/NpcController.h"
#include "tower/ResourcesController.h"
#include "tower/Sequence.h"

#include <cmath>

namespace Keldrin {
namespace {

Engine::GameObject* ObjectOf(const BlockInfo& info) { return info.Mesh.Get(); }

void SetObject(BlockInfo& info, Engine::GameObject& o) { info.Mesh = Engine::ObjectHandle::Of(o); }

// Works on any object, pooled or new: a missing MeshFilter is added, so callers need not prepare
// the object first. SetMaterial does the same for the renderer.
void SetMesh(Engine::GameObject& o, std::shared_ptr<Engine::Mesh> mesh) {
    Engine::MeshFilter* filter = o.GetComponent<Engine::MeshFilter>();
    if (!filter) {
        filter = &o.AddComponent<Engine::MeshFilter>();
    }
    filter->SetSharedMesh(std::move(mesh));
}

void SetMaterial(Engine::GameObject& o, std::shared_ptr<Engine::Material> material) {
    Engine::MeshRenderer* renderer = o.GetComponent<Engine::MeshRenderer>();
    if (!renderer) {
        renderer = &o.AddComponent<Engine::MeshRenderer>();
    }
    renderer->SetSharedMaterial(std::move(material));
}

const char* const BonusChestName = "golden_chest";

} // namespace

glm::vec3 MeshController::Rotation(const BlockInfo& info) { return BlockPlacement::Euler(info.Block, info.Parameters); }

// The translucent test comes first and ignores customMain: a door gets _translucent even when its
// group is not Translucent. For the remaining blocks customMain chooses between _customBlocksMain
// and _main.
std::shared_ptr<Engine::Material> MeshController::MaterialOf(const MeshBlock& block, bool customMain) const {
    if (block.Group == BlockGroup::Translucent || block.Type == BlockModelType::Door) {
        return _translucent;
    }
    return customMain ? _customBlocksMain : _main;
}

// A pooled object in service again: no door is left on it from an earlier life, it stands upright,
// and its Bounce reports to this controller.
Bounce& MeshController::TakeBounce(Pool<Bounce>& pool) {
    // Mesh, material, position and Type are not touched here. They may still be those of the
    // object's last use, so the caller has to set the ones it needs.
    Bounce& bounce = pool.GetCubeFromPool();
    Engine::GameObject& o = bounce.GetGameObject();
    Door::Refit(o, false, nullptr);
    o.GetTransform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    o.GetTransform().SetLocalScale(glm::vec3(1.0f));
    bounce.Construct(*this);
    // Of the callers here, only CreateSimpleBlocks fills this list again, and only for two or more
    // cubes. Without the clear, a reused object would keep the cubes of an earlier batch.
    bounce.Types().clear();
    return bounce;
}

// Takes the info by value, because the level, the handle and the mask may change on the way to the
// object. The mask's floor events run first, then the block goes down one of four paths:
// character, chest, object with its own mesh or painting, or plain cube. Plain cubes do not fall
// at once but are gathered in _cubes.
void MeshController::CreateBlock(BlockInfo info, float timeOffset) {
    const BlockType& p = info.Parameters;
    if (BlockOrderMask::Has(info.Mask, BlockOrderMask::First) && Building()) {
        Building()->FirstBlockOfTheFloor();
    }
    // Must stay ahead of the Last step below, which passes info.Level on. When one block carries
    // both marks and LevelsCount is 12, CreateLastBlockOfTheFloor gets 12. A block without this
    // mark keeps the level it came with.
    if (BlockOrderMask::Has(info.Mask, BlockOrderMask::FirstOfTheFloor) && _state) {
        info.Level = _state->LevelsCount;
    }
    if (BlockOrderMask::Has(info.Mask, BlockOrderMask::LastOfTheFloor) && _camera && _map && _map->Cur) {
        _camera->SetAxis(_map->Cur->Center, _map->Cur->Size);
    }
    if (BlockOrderMask::Has(info.Mask, BlockOrderMask::Last) && Building()) {
        Building()->CreateLastBlockOfTheFloor(info.Level);
    }
    // Placed after the mask steps on purpose of order: an entry with no block still opens a floor,
    // moves the camera axis or closes the floor.
    if (!info.Block) {
        return;
    }
    const MeshBlock& block = *info.Block;
    if (block.Type == BlockModelType::Npc) {
        MakeNpc(info, true);
        return;
    }
    // The draw comes first for every chest block, so the random sequence does not depend on the mask.
    const bool isChest = block.Type == BlockModelType::Chest || block.Chest;
    const bool drawn = isChest && Engine::Random::Range(0, ChestChance) == 0;
    const bool bonusChest = BlockOrderMask::Has(info.Mask, BlockOrderMask::Bonus) && info.Name == BonusChestName;
    // A chest block that is not drawn, or one met while no chest prefab is set, goes on below and
    // falls as an ordinary mesh or cube.
    if ((drawn || bonusChest) && _scene.Chest) {
        MakeChest(info);
        return;
    }
    // A painting is let through without a mesh, since PlaceOwnMesh has the painting creator fill
    // its object instead of setting block.Mesh.
    if (block.HasMesh() || block.Type == BlockModelType::Painting) {
        Pool<Bounce>* pool = block.Type == BlockModelType::Painting ? _paintingsPool.get() : _customPool.get();
        if (!pool) {
            return;
        }
        Bounce& bounce = TakeBounce(*pool);
        PlaceOwnMesh(bounce.GetGameObject(), info, true);
        // The handle and YUp have to be written before info is assigned to bounce.Type; a later
        // change to the local info would not reach the bounce.
        SetObject(info, bounce.GetGameObject());
        info.YUp = p.Ys == -1;
        bounce.Type = info;
        Show(bounce);
        bounce.Fall(false, timeOffset, true);
        if (_camera) {
            _camera->SetTarget(glm::vec3(static_cast<float>(p.X), 0.0f, static_cast<float>(p.Z)));
        }
        return;
    }
    std::shared_ptr<Engine::Material> material = block.Group == BlockGroup::Translucent ? _translucent : _main;
    // A batch shares one offset and one material, so a change in either sends the waiting cubes
    // off under the old values before the new ones are stored. Three cubes at 0.1 followed by one
    // at 0.2 give one falling object of three cubes, and the fourth starts a new batch. The newest
    // batch stays in _cubes until another change or a direct call of CreateSimpleBlocks.
    if (timeOffset != _lastOffset || material != _lastMaterial) {
        CreateSimpleBlocks(_lastOffset);
        _lastOffset = timeOffset;
        _lastMaterial = material;
    }
    _cubes.push_back(info);
    if (_camera) {
        _camera->SetTarget(glm::vec3(static_cast<float>(p.X), 0.0f, static_cast<float>(p.Z)));
    }
}

// Steps 1 to 5 of a block of its own mesh or a painting: mesh, material, place, extra block, door.
void MeshController::PlaceOwnMesh(Engine::GameObject& o, const BlockInfo& info, bool falling) {
    // Both callers have already checked info.Block, which is dereferenced here without a test. The
    // falling flag affects only the extra block; starting or stopping the main object is left to
    // the caller.
    const BlockType& p = info.Parameters;
    const MeshBlock& block = *info.Block;
    // A block with Ys of -1 sits one unit higher: Y 3 with Offset 10 gives 14 instead of 13.
    const float y = static_cast<float>(p.Y + info.Offset + (p.Ys == -1 ? 1 : 0));
    if (block.Type == BlockModelType::Painting) {
        if (_paintingCreator) {
            _paintingCreator->CreatePainting(o);
        }
    } else {
        SetMesh(o, block.Mesh);
        SetMaterial(o, MaterialOf(block, true));
    }
    Engine::Transform& t = o.GetTransform();
    t.SetPosition(glm::vec3(static_cast<float>(p.X), y, static_cast<float>(p.Z)));
    t.SetLocalScale(glm::vec3(1.0f));
    t.SetEulerAngles(Rotation(info));
    // A block may name a second one in p.I, which gets an object of its own in the same place. It
    // copies the position and rotation before the door shift below, so that shift never moves it.
    // A name that is not found adds nothing.
    if (p.I && _resources && _customPool) {
        if (const MeshBlock* extra = _resources->Blocks().Find(p.I.View())) {
            // The main object is switched on before the second is taken, as both may come from
            // _customPool.
            o.SetActive(true);
            Bounce& other = TakeBounce(*_customPool);
            Engine::GameObject& e = other.GetGameObject();
            SetMesh(e, extra->Mesh);
            SetMaterial(e, extra->Group == BlockGroup::Translucent ? _translucent : _customBlocksMain);
            e.GetTransform().SetPosition(t.Position());
            e.GetTransform().SetRotation(t.Rotation());
            e.GetTransform().SetLocalScale(glm::vec3(1.0f));
            other.Type = info;
            Show(other);
            if (falling) {
                // The extra block starts with offset 0 whatever the main block's offset is. When
                // nothing is falling, its Bounce is disabled so that it stays where it was put.
                other.Fall(false, 0.0f, false);
            } else {
                other.SetEnabled(false);
            }
        }
    }
    if (block.Type == BlockModelType::Door) {
        // The shift is in the door's own space and so must follow SetEulerAngles: the same local
        // offset then points a different way in the world for each facing.
        t.Translate(glm::vec3(DoorOffset, 0.0f, DoorOffset), Engine::Space::Self);
        if (Door* door = Door::Refit(o, true, _resolver)) {
            door->Construct(*this);
        }
    }
}

void MeshController::Show(Bounce& bounce) { bounce.GetGameObject().SetActive(true); }

// Serves both ways a character can appear. A falling one starts at height 2, takes its profit from
// the building system and gets a Bounce; a restored one is placed directly on the tower, is shown
// and needs no fall.
void MeshController::MakeNpc(const BlockInfo& info, bool falling) {
    if (!_npcController) {
        return;
    }
    const BlockType& p = info.Parameters;
    SetupNpcController();
    const char* skin = BlockOrderMask::Has(info.Mask, BlockOrderMask::Bonus) ? "duckgirl" : "";
    // A standing character goes one above the sequence's offset, so Offset 20 gives 21, and 1 is
    // used when there is no sequence.
    const int32_t y = falling ? 2 : (_sequence ? _sequence->Offset + 1 : 1);
    Npc& npc = _npcController->GenerateNpcInRandomPlaceWithTarget(p.X, y, p.Z, info.Name, skin);
    if (falling && Building()) {
        // FirstHitOfObject pays this amount out when the character lands, so it has to be set
        // before the fall starts.
        npc.Profit = Building()->GetProfit();
    }
    Engine::GameObject& o = npc.GetGameObject();
    // Kept inactive while the door lookup, level and Bounce are filled in, so the character
    // becomes active only with these in place.
    o.SetActive(false);
    // The callback captures the controller by raw pointer, so the character must not call it after
    // the controller is gone.
    npc.GetAsDoor = [this](int32_t x, int32_t yy, int32_t z) { return GetAsDoor(x, yy, z); };
    npc.Level = _state ? static_cast<int32_t>(_state->LevelsCount) : 0;
    if (!falling) {
        o.SetActive(true);
        return;
    }
    Bounce* bounce = o.GetComponent<Bounce>();
    if (!bounce) {
        bounce = &o.AddComponent<Bounce>();
    }
    bounce->Construct(*this);
    bounce->Type = info;
    o.SetActive(true);
    bounce->Fall(false, 0.0f, true);
}

// Builds one of two chests. The named golden chest with the Bonus mark gets only its material; any
// other becomes a tappable reward with a coin marker, a glow and a BonusChest component. The
// caller's info is changed: it receives the object handle and, for the tappable kind, a mask bit.
void MeshController::MakeChest(BlockInfo& info) {
    const BlockType& p = info.Parameters;
    const bool bonus = BlockOrderMask::Has(info.Mask, BlockOrderMask::Bonus) && info.Name == BonusChestName;
    int32_t yaw = p.D;
    if (p.Xs == -1) {
        // Turns the chest half round for Xs of -1 and keeps the angle below a full turn: 90 gives
        // 270, while 270 would reach 450 and so becomes 90.
        yaw = p.D + 180 < 360 ? p.D + 180 : p.D - 180;
    }
    Engine::GameObject& chest = _resolver ? _resolver->Instantiate(*_scene.Chest) : Engine::GameObject::Instantiate(*_scene.Chest);
    chest.SetActive(true);
    chest.GetTransform().SetPosition(glm::vec3(static_cast<float>(p.X), static_cast<float>(p.Y + info.Offset), static_cast<float>(p.Z)));
    chest.GetTransform().SetEulerAngles(glm::vec3(0.0f, static_cast<float>(yaw), 0.0f));
    chest.GetTransform().SetLocalScale(glm::vec3(1.0f));
    Bounce& bounce = chest.AddComponent<Bounce>();
    bounce.Construct(*this);
    if (_resources) {
        const auto& material = bonus ? _resources->GetChestMaterial(info.Name.Str()) : _resources->GetUnlitChestMaterial(info.Name.Str());
        for (Engine::SkinnedMeshRenderer* r : chest.GetComponentsInChildren<Engine::SkinnedMeshRenderer>(true)) {
            r->SetSharedMaterial(material);
        }
    }
    if (!bonus) {
        // CheckClickResults looks for a BonusChest component only on objects of this layer, so the
        // chest would not react to a tap without it.
        chest.SetLayer(BonusNpcLayer);
        Engine::GameObject* marker = nullptr;
        if (_scene.Coin) {
            marker = _resolver ? &_resolver->Instantiate(*_scene.Coin, &chest) : &Engine::GameObject::Instantiate(*_scene.Coin, &chest);
            // The marker is a copy of the coin prefab used only for show. With its Coin component
            // destroyed it no longer acts as a coin.
            if (Coin* c = marker->GetComponent<Coin>()) {
                Engine::GameObject::Destroy(*c);
            }
            marker->GetTransform().SetLocalPosition(glm::vec3(0.0f, 2.0f, 0.0f));
            marker->SetActive(true);
        }
        Engine::GameObject* glow = nullptr;
        if (_scene.GlowBox) {
            glow = &Engine::GameObject::Instantiate(*_scene.GlowBox, &chest);
            glow->GetTransform().SetLocalPosition(glm::vec3(0.0f));
            glow->SetActive(true);
        }
        // AddToMesh tests this bit to keep the chest out of the grid. It must be set before info
        // is copied into bounce.Type below.
        info.Mask |= BlockOrderMask::BonusChest;
        BonusChest& bonusChest = chest.AddComponent<BonusChest>();
        bonusChest.Glow = glow;
        bonusChest.Coin = marker;
        bonusChest.CeilY = _map && _map->Cur ? static_cast<int>(_map->Cur->Size.y) : 0;
        // Borrowed from the sequence, not owned: the pointer is good only as long as _sequence
        // exists.
        bonusChest.Cubes = _sequence ? &_sequence->Cubes : nullptr;
    }
    SetObject(info, chest);
    bounce.Type = info;
    bounce.Fall(false, 0.0f, true);
    _chests.push_back(&bounce);
}

// Turns the waiting cubes into a single falling object, which spares one object per cube. _cubes
// is empty afterwards in every case; without a pool the waiting cubes are dropped.
void MeshController::CreateSimpleBlocks(float timeOffset) {
    if (_cubes.empty() || !_pool) {
        _cubes.clear();
        return;
    }
    Bounce& bounce = TakeBounce(*_pool);
    Engine::GameObject& o = bounce.GetGameObject();
    CubeMesh* cube = o.GetComponent<CubeMesh>();
    // A lone cube uses the cube mesh of its type, and the object itself stands at the block's
    // place. Types() stays empty, as TakeBounce left it, and Type describes the cube.
    if (_cubes.size() == 1) {
        const BlockInfo& only = _cubes.front();
        if (cube) {
            cube->SetType(only.Block);
        }
        o.GetTransform().SetPosition(glm::vec3(static_cast<float>(only.Parameters.X),
                                               static_cast<float>(only.Parameters.Y + only.Offset),
                                               static_cast<float>(only.Parameters.Z)));
        bounce.Type = only;
    } else {
        bounce.Types().assign(_cubes.begin(), _cubes.end());
        if (cube) {
            _meshBuilder->BuildCubes(*cube, _cubes);
        }
        // Several cubes share one mesh built from the list, which holds their places, so the
        // object itself stays at the origin.
        o.GetTransform().SetPosition(glm::vec3(0.0f));
    }
    // Reads the member, not an argument, which is why CreateBlock calls this method before it
    // stores the next material.
    SetMaterial(o, _lastMaterial);
    Show(bounce);
    bounce.Fall(false, timeOffset, true);
    _cubes.clear();
}

// Puts a block straight into its settled state. Characters are made only when isNpc is set and are
// otherwise skipped. The caller's info gets YUp and, for blocks with an object, the handle.
void MeshController::CreateBlockWithoutFall(BlockInfo& info, bool isNpc) {
    const BlockType& p = info.Parameters;
    if (!info.Block) {
        return;
    }
    const MeshBlock& block = *info.Block;
    if (block.Type == BlockModelType::Npc) {
        if (isNpc) {
            MakeNpc(info, false);
        }
        return;
    }
    info.YUp = p.Ys == -1;
    // A plain cube has no object of its own; it is drawn by its chunk, so marking that chunk is
    // enough. The cube must be in the grid by the time RedrawMarkedChunks runs.
    if (!block.HasMesh() && block.Type != BlockModelType::Painting) {
        RedrawChunk(p.X, p.Y + info.Offset, p.Z);
        return;
    }
    Pool<Bounce>* pool = block.Type == BlockModelType::Painting ? _paintingsPool.get() : _customPool.get();
    if (!pool) {
        return;
    }
    Bounce& bounce = TakeBounce(*pool);
    Engine::GameObject& o = bounce.GetGameObject();
    PlaceOwnMesh(o, info, false);
    if (block.Type == BlockModelType::Door) {
        if (_doorsContainer) {
            o.SetParent(_doorsContainer, true);
        }
        // Cells are stored column after column as X * Depth + Z: with Depth 12, X 2 and Z 5 give
        // slot 29. The range test keeps the index inside the table, and a later door in the same
        // cell replaces the earlier one.
        if (p.X >= 0 && p.Z >= 0 && p.X < _scene.Width && p.Z < _scene.Depth) {
            if (Door* door = o.GetComponent<Door>()) {
                _doors[static_cast<size_t>(p.X * _scene.Depth + p.Z)] = DoorRef(*door);
            }
        }
    }
    SetObject(info, o);
    bounce.Type = info;
    o.SetActive(true);
    // The object stays visible but its Bounce is switched off, so nothing moves it from its place.
    bounce.SetEnabled(false);
}

// Throws a block off the tower, outwards from the floor's centre and down. Characters are ignored.
// The block's own object is reused where there is one; otherwise a pooled object is dressed up to
// take its place.
void MeshController::DrawFallingBlock(const BlockInfo& info, int32_t y) {
    if (!info.Block || info.Block->Type == BlockModelType::Npc) {
        return;
    }
    const MeshBlock& block = *info.Block;
    const BlockType& p = info.Parameters;
    Bounce* bounce = nullptr;
    // Blocks of the plain Block type are drawn by chunks, so their handle is not consulted and a
    // new object is always taken for them.
    Engine::GameObject* existing = block.Type != BlockModelType::Block ? ObjectOf(info) : nullptr;
    if (existing) {
        bounce = existing->GetComponent<Bounce>();
    }
    const bool made = bounce == nullptr;
    if (made) {
        if (block.HasMesh() && _customPool) {
            bounce = &TakeBounce(*_customPool);
            SetMesh(bounce->GetGameObject(), block.Mesh);
        } else if (_pool) {
            bounce = &TakeBounce(*_pool);
            if (CubeMesh* cube = bounce->GetGameObject().GetComponent<CubeMesh>()) {
                cube->SetType(&block);
            }
        } else {
            return;
        }
        SetMaterial(bounce->GetGameObject(), MaterialOf(block, true));
        bounce->Type = info;
    }
    Engine::GameObject& o = bounce->GetGameObject();
    o.GetTransform().SetPosition(glm::vec3(static_cast<float>(p.X), static_cast<float>(y), static_cast<float>(p.Z)));
    glm::vec2 d(0.0f);
    if (_map && _map->Cur) {
        d = glm::vec2(static_cast<float>(p.X - _map->Cur->Center.x), static_cast<float>(p.Z - _map->Cur->Center.z));
    }
    const float length = glm::length(d);
    // Ten units outwards and down to -20. With the centre at (6, 4), a block at X 9, Z 8 has d =
    // (3, 4) and length 5, which gives (6, -20, 8). A block right at the centre drops straight
    // down, which avoids a division by zero.
    bounce->Target = length > 0.00001f ? glm::vec3(d.x / length * 10.0f, -20.0f, d.y / length * 10.0f) : glm::vec3(0.0f, -20.0f, 0.0f);
    o.SetActive(true);
    // A reused object did not pass through TakeBounce here and may still hold a list of types.
    bounce->Types().clear();
    bounce->Fall(true, 0.0f, true);
    if (made) {
        RedrawChunk(p.X, y, p.Z);
    }
}

// Hands out a pooled object dressed as the named block, without placing it, activating it or
// starting a fall. An unknown name leaves the mesh as it was; null comes back only when the pool
// or the resources are missing.
Engine::GameObject* MeshController::GetBlock(Name name) {
    if (!_customPool || !_resources) {
        return nullptr;
    }
    const MeshBlock* block = _resources->Blocks().Find(name.View());
    Bounce& bounce = TakeBounce(*_customPool);
    Engine::GameObject& o = bounce.GetGameObject();
    if (block) {
        SetMesh(o, block->Mesh);
    }
    SetMaterial(o, _main);
    return &o;
}

// Doors are kept one per column, so the height plays no part. Null means off the field, a table
// not yet laid out, or no live door in that cell.
Door* MeshController::GetAsDoor(int32_t x, int32_t y, int32_t z) const {
    (void)y;
    if (x < 0 || z < 0 || x >= _scene.Width || z >= _scene.Depth || _doors.empty()) {
        return nullptr;
    }
    // A door whose object went back to its pool is no longer this cell's door.
    return _doors[static_cast<size_t>(x * _scene.Depth + z)].Get();
}

} // namespace Keldrin
