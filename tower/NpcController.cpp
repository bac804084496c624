#include "tower/NpcController.h"

#include "core/TowerState.h"
#include "tower/Bounce.h"

namespace Keldrin {

void NpcController::Construct(TowerState& towerState) {
    _towerState = &towerState;
}

Npc& NpcController::GenerateNpcInRandomPlaceWithTarget(int32_t x, int32_t y, int32_t z, Name name, const std::string& skin) {
    Engine::GameObject& o = _figure ? Engine::GameObject::Instantiate(*_figure) : Engine::GameObject::Create();
    o.SetName(name ? name.Str() : std::string("npc"));
    o.SetActive(true);
    o.GetTransform().SetPosition(glm::vec3(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)));
    Npc* npc = o.GetComponent<Npc>();
    if (!npc) {
        npc = &o.AddComponent<Npc>();
    }
    npc->Skin = skin;
    npc->Placed();
    _characters.push_back(npc);
    return *npc;
}

void NpcController::GenerateMapAndFreeCellsByBlockSequence(FloorType& floor) {
    (void)floor;
    ++_maps;
}

bool Npc::TakePath(const PathJob& job) {
    if (!job.IsDone() || job.Placement != _placement) {
        return false;
    }
    SetPath(job.Result);
    return true;
}

void NpcController::EndOfTheFloor(int32_t level, int32_t offset) {
    for (Npc* npc : _characters) {
        Engine::GameObject& o = npc->GetGameObject();
        if (!o.ActiveSelf()) {
            continue;
        }
        Bounce* bounce = o.GetComponent<Bounce>();
        if (npc->Level > level) {
            if (bounce) {
                bounce->Type.Offset -= offset;
            }
        } else {
            o.SetActive(false);
        }
    }
}

void NpcController::Clear() {
    for (Npc* npc : _characters) {
        npc->Level = 0;
        Engine::GameObject& o = npc->GetGameObject();
        if (o.ActiveSelf()) {
            o.SetActive(false);
        }
    }
}

} // namespace Keldrin
