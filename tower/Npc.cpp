/*
 * Moves a figure around its floor: it walks a path, rests for a while, then walks the next one,
 * opening and closing doors on the way. Update drives this through the walking flag, the idle
 * timer and the index of the current path point. When a path ends, the manager is asked for
 * another, and the result comes back through TakePath or SetPath. The rest handles looks: skin,
 * glow, shadows and the imposter's hat, which is hidden under a low ceiling.
 */
#include "tower/Npc.h"

#include "core/Extensions.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "tower/Door.h"
#include "tower/FloorType.h"
#include "tower/MapGenerator.h"
#include "tower/NpcController.h"
#include "tower/ResourcesController.h"
#include "tower/Sequence.h"
#include "tower/SkinsController.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace Keldrin {
namespace {

// Halves go to the even neighbour.
int32_t Nearest(float v) { return static_cast<int32_t>(std::nearbyint(v)); }

// Only the turn about the vertical axis is taken and height is ignored. With +z as forward, the
// direction (1, 0, 0) gives 90 degrees.
glm::quat LookRotation(glm::vec3 d) { return glm::angleAxis(std::atan2(d.x, d.z), glm::vec3(0.0f, 1.0f, 0.0f)); }

// The step never overshoots: from 0 to 10 with a limit of 3 it gives 3, and from 8 it gives 10.
// The zero-length test keeps the division below defined.
glm::vec3 MoveTowards(glm::vec3 current, glm::vec3 target, float maxDelta) {
    const glm::vec3 d = target - current;
    const float length = glm::length(d);
    if (length <= maxDelta || length == 0.0f) {
        return target;
    }
    return current + d / length * maxDelta;
}

} // namespace

// Just the wiring and the type are copied. Renderers, animator, glow and path belong to one
// figure, so the copy starts without them and finds its own parts in Awake.
Npc::Npc(const Npc& other)
    : Injectable<Npc>(other), Manager(other.Manager), GetAsDoor(other.GetAsDoor), _map(other._map), _sequence(other._sequence),
      _skins(other._skins), _resources(other._resources), _type(other._type) {}

void Npc::Construct(MapGenerator& map, Sequence& sequence, SkinsController& skins, ResourcesController& resources) {
    _map = &map;
    _sequence = &sequence;
    _skins = &skins;
    _resources = &resources;
}

void Npc::Awake() { FindParts(); }

void Npc::FindParts() {
    _renderers = GetGameObject().GetComponentsInChildren<Engine::SkinnedMeshRenderer>(true);
    _animator = GetGameObject().GetComponentInChildren<Engine::Animator>(true);
}

void Npc::Start() {
    // Speeds are drawn once for the figure's life, whatever it is dressed as later.
    switch (_type) {
    case NpcType::Imposter: _speed = Engine::Random::Range(2.0f, 3.0f); break;
    case NpcType::Cow: _speed = Engine::Random::Range(0.8f, 1.2f); break;
    default: _speed = Engine::Random::Range(1.4f, 2.5f); break;
    }
    // Playback scales with walking speed so that the steps fit the ground covered. At DefaultSpeed
    // the factor is 1, or 0.7 for an imposter.
    if (_animator) {
        _animator->SetSpeed(_type == NpcType::Imposter ? 0.7f * _speed / DefaultSpeed : _speed / DefaultSpeed);
    }
}

void Npc::SetPath(std::vector<GridVector> path) {
    _path = std::move(path);
    _isGenerated = true;
}

// A finished job still counts only if it was made for the current placement; a late result for an
// earlier one would send the figure along a path that no longer fits. False covers both "not
// ready" and "outdated".
bool Npc::TakePath(const PathJob& job) {
    if (!job.IsDone() || job.Placement != _placement) {
        return false;
    }
    SetPath(job.Result);
    return true;
}

void Npc::Update() {
    const float dt = Engine::Time::DeltaTime();
    if (_isWalk) {
        // While a requested path is still on its way, CreateNewPath returns at once, so this
        // simply tries again each frame.
        if (_current >= static_cast<int32_t>(_path.size())) {
            CreateNewPath();
            return;
        }
        Walk(dt);
    } else if (_idleTime >= 0.0f) {
        // A timer below zero means that no rest is running. Zero still counts as resting, so after
        // Reset the first frame with time passing ends the rest.
        _idleTime -= dt;
        if (_idleTime < 0.0f) {
            SetWalk(true);
        }
    } else if (!_path.empty()) {
        // Landed before its first path came: once the path is there it walks it.
        SetWalk(true);
    }
    if (_type == NpcType::Imposter) {
        CheckImposterHat();
    }
}

void Npc::Walk(float dt) {
    Engine::Transform& t = GetTransform();
    const GridVector w = _path[static_cast<size_t>(_current)];
    const glm::vec3 p = t.Position();
    // Path points are flat, with their y holding the world z. Taking the figure's own height keeps
    // the walk level.
    const glm::vec3 target(w.x, p.y, w.y);
    const glm::vec3 d = target - p;
    // The distance is squared, so a point counts as reached within about 0.32 units.
    if (glm::dot(d, d) > 0.1f) {
        t.SetRotation(glm::slerp(t.Rotation(), LookRotation(d), std::clamp(10.0f * dt, 0.0f, 1.0f)));
        // The goal lies 10 units beyond the point along the new facing, so the figure walks
        // roughly where it looks and curves into turns. At the origin facing +z with the point at
        // (1, 0, 0), it heads for (1, 0, 10) and swings round as it turns.
        t.SetPosition(MoveTowards(p, target + 10.0f * t.Forward(), _speed * dt));
        CheckDoor();
        return;
    }
    if (++_current >= static_cast<int32_t>(_path.size())) {
        CreateNewPath();
    }
}

void Npc::CreateNewPath() {
    if (!_isGenerated) {
        return;
    }
    // Clearing the flag first blocks a second request while one is pending. It also has to happen
    // before the manager is called, or a path delivered during that call would be marked as not
    // there.
    _isGenerated = false;
    SetWalk(false);
    _idleTime = Engine::Random::Range(2.0f, 5.0f);
    GridVector start;
    // The new path starts at the last point reached: after a path of 5 points the index is 5 and
    // the start is point 4. With no such point, the figure's own rounded position serves. This is
    // read before the index goes back to 0.
    if (_current - 1 >= 0 && _current - 1 < static_cast<int32_t>(_path.size())) {
        start = _path[static_cast<size_t>(_current - 1)];
    } else {
        const glm::vec3 p = GetTransform().Position();
        start = {static_cast<float>(Nearest(p.x)), static_cast<float>(Nearest(p.z))};
    }
    if (Manager) {
        Manager->RegenerateNewPath(*this, start);
    }
    _current = 0;
}

void Npc::CheckDoor() {
    const Engine::Transform& t = GetTransform();
    const glm::vec3 p = t.Position();
    const glm::vec3 f = t.Forward();
    // The cell one step ahead is tested, and a closed door there is opened with a half-second
    // wait. The path index is unchanged, so the same path resumes afterwards.
    if (Door* ahead = GetAsDoor(Nearest(p.x + f.x), 0, Nearest(p.z + f.z)); ahead && ahead->IsClosed()) {
        ahead->Open();
        SetWalk(false);
        _idleTime = 0.5f;
    }
    // The look back reaches further, so the door shuts once the figure is clear of it. At x = 3
    // facing +x, the cell ahead is 4 and the one behind is 1.5, rounded to 2.
    if (Door* behind = GetAsDoor(Nearest(p.x - 1.5f * f.x), 0, Nearest(p.z - 1.5f * f.z)); behind && behind->IsOpened()) {
        behind->Close(true, true);
    }
}

void Npc::OnTheGround() { SetWalk(!_path.empty()); }

// Repeating the current state does nothing, so the animation is not triggered again. Resetting the
// opposite trigger stops a leftover one from firing after a quick change.
void Npc::SetWalk(bool isWalk) {
    if (_isWalk == isWalk) {
        return;
    }
    _isWalk = isWalk;
    if (_animator) {
        _animator->ResetTrigger(isWalk ? "Idle" : "Walking");
        _animator->SetTrigger(isWalk ? "Walking" : "Idle");
    }
}

void Npc::SetSkin(const std::string& name, NpcType type) {
    // The type is stored even when no skins are available, because the speed, glow and hat rules
    // depend on it.
    _type = type;
    if (!_skins) {
        return;
    }
    if (type == NpcType::Imposter) {
        // The parts are found by child position, once per figure, so reordering the model's
        // children would dress the wrong parts. A part that is not found stays null and is
        // skipped.
        if (!_imposterPartsFound) {
            _imposterPartsFound = true;
            const Engine::Transform& t = GetTransform();
            auto part = [&t](size_t i) -> Engine::SkinnedMeshRenderer* {
                return i < t.ChildCount() ? t.GetChild(i).GetGameObject().GetComponent<Engine::SkinnedMeshRenderer>() : nullptr;
            };
            _imposterHat = part(0);
            _imposterBody = part(1);
            _imposterFace = part(3);
        }
        if (_imposterHat && _resources) {
            if (const auto* hat = _resources->ImposterHats().Find(name)) {
                Extensions::SetImposterHat(*_imposterHat, *hat);
            }
        }
        if (_imposterBody) {
            // The legs hang off the body and wear its colour.
            const auto material = _skins->GetImposterSkin(name);
            for (Engine::SkinnedMeshRenderer* r : _imposterBody->GetGameObject().GetComponentsInChildren<Engine::SkinnedMeshRenderer>(true)) {
                r->SetSharedMaterial(material);
            }
        }
        return;
    }
    Extensions::SetSkin(_renderers, _skins->GetSkin(name, type));
}

void Npc::SetShadows(bool enable) {
    for (Engine::SkinnedMeshRenderer* r : _renderers) {
        r->SetReceiveShadows(enable);
        r->SetCastShadows(enable);
    }
}

// The glow is made when a character first needs it and is then only switched on and off. Imposters
// leave early: their glow stays off and their shadows are not turned off.
void Npc::SetCharacter(std::optional<Character> character) {
    _character = std::move(character);
    if (!_character) {
        if (_glow && _glow->ActiveSelf()) {
            _glow->SetActive(false);
        }
        SetShadows(true);
        return;
    }
    if (!_glow) {
        Engine::GameObject* prefab = Manager ? Manager->GetGlowPrefab() : nullptr;
        if (prefab) {
            _glow = &Engine::GameObject::Instantiate(*prefab, &GetGameObject());
            _glow->GetTransform().SetLocalPosition(glm::vec3(0.0f));
            _glow->GetTransform().SetLocalScale(_type == NpcType::Cat ? glm::vec3(3.0f, 1.5f, 3.0f) : glm::vec3(3.0f));
        }
    }
    if (_type == NpcType::Imposter) {
        if (_glow) {
            _glow->SetActive(false);
        }
        return;
    }
    if (_glow) {
        _glow->SetActive(true);
    }
    SetShadows(false);
}

void Npc::Reset() {
    SetWalk(false);
    _idleTime = 0.0f;
    _current = 0;
    _isGenerated = false;
    _path.clear();
    // CheckImposterHat may have hidden the hat under a ceiling, so a reused figure gets it back
    // here.
    if (_type == NpcType::Imposter && _imposterHat) {
        _imposterHat->GetGameObject().SetActive(true);
    }
}

void Npc::CheckImposterHat() {
    if (!_map || !_map->Cur || _map->Cur->Size.y > 3 || !_imposterHat) {
        return;
    }
    const glm::vec3 p = GetTransform().Position();
    // Adding 0.5 before the cast rounds positive positions: 2.6 becomes 3.1 and then 3. The grid
    // is read only when this square changes, so a block placed above a standing figure is noticed
    // after it moves on.
    const glm::ivec3 square(static_cast<int32_t>(p.x + 0.5f), 4, static_cast<int32_t>(p.z + 0.5f));
    if (square == _lastImposterHatCheck) {
        return;
    }
    _lastImposterHatCheck = square;
    // The bounds test must come first, as it guards the grid read; outside the grid counts as open
    // sky.
    const bool ceiling = _sequence && BlockGrid::Contains(square.x, square.y, square.z) &&
                         _sequence->Cubes(square.x, square.y, square.z).Block != nullptr;
    _imposterHat->GetGameObject().SetActive(!ceiling);
}

} // namespace Keldrin
