#pragma once
// One walking figure: follows its waypoints, idles between paths, opens the doors in front of it
// and closes them behind, and carries its skin, glow and its share of the floor's profit.

#include "core/Character.h"
#include "engine/Container.h"
#include "engine/Object.h"
#include "tower/NpcProfit.h"
#include "tower/NpcType.h"
#include "tower/PathJob.h"
#include "tower/SkinsController.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Animator;
class SkinnedMeshRenderer;
}

namespace Keldrin {

class Door;
class MapGenerator;
class NpcController;
class ResourcesController;
class Sequence;

class Npc : public Engine::Injectable<Npc> {
public:
    static constexpr float DefaultSpeed = 1.6f;   // The walk animation plays at normal rate at this speed

    Npc() = default;
    Npc(const Npc& other);

    void Construct(MapGenerator& map, Sequence& sequence, SkinsController& skins, ResourcesController& resources);

    const std::vector<GridVector>& Path() const { return _path; }
    void SetPath(std::vector<GridVector> path);         // Also marks the path as delivered
    NpcController* Manager = nullptr;
    std::function<Door*(int32_t, int32_t, int32_t)> GetAsDoor = [](int32_t, int32_t, int32_t) -> Door* { return nullptr; };
    int32_t Level = 0;                                   // The tower's floor count when placed
    NpcProfit Profit;                                    // Paid when it first touches down
    NpcType Type() const { return _type; }

    void OnTheGround();                                  // Landed: walks on with waypoints, idles without
    void Reset();
    void SetWalk(bool isWalk);
    void SetSkin(const std::string& name, NpcType type);
    void SetShadows(bool enable);
    void SetCharacter(std::optional<Character> character);
    const Character* GetCharacter() const { return _character ? &*_character : nullptr; }
    void CreateNewPath();
    void CheckDoor();
    void CheckImposterHat();

    // Takes a finished job's path; one asked for before the figure was placed again is dropped.
    bool TakePath(const PathJob& job);
    uint32_t Placement() const { return _placement; }
    void Placed() { ++_placement; }                      // Each placement numbers the requests made for it

    // Inspection for tests and the runs.
    bool IsWalking() const { return _isWalk; }
    bool IsGenerated() const { return _isGenerated; }
    float IdleTime() const { return _idleTime; }
    int32_t Current() const { return _current; }
    float Speed() const { return _speed; }
    Engine::GameObject* Glow() const { return _glow; }
    const std::vector<Engine::SkinnedMeshRenderer*>& Renderers() const { return _renderers; }
    Engine::SkinnedMeshRenderer* ImposterHat() const { return _imposterHat; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void FindParts();
    void Walk(float dt);

    MapGenerator* _map = nullptr;
    Sequence* _sequence = nullptr;
    SkinsController* _skins = nullptr;
    ResourcesController* _resources = nullptr;
    std::vector<GridVector> _path;
    int32_t _current = 0;
    bool _isWalk = false;
    float _idleTime = 0.0f;
    Engine::Animator* _animator = nullptr;
    float _speed = DefaultSpeed;
    bool _isGenerated = false;
    Engine::GameObject* _glow = nullptr;
    std::vector<Engine::SkinnedMeshRenderer*> _renderers;
    std::optional<Character> _character;
    Engine::SkinnedMeshRenderer* _imposterHat = nullptr;
    Engine::SkinnedMeshRenderer* _imposterBody = nullptr;
    Engine::SkinnedMeshRenderer* _imposterFace = nullptr;
    bool _imposterPartsFound = false;
    NpcType _type = NpcType::Human;
    glm::ivec3 _lastImposterHatCheck{-1, -1, -1};
    uint32_t _placement = 0;
};

} // namespace Keldrin
