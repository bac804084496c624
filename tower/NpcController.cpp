/*
 * Builds a walk map of one floor and places figures on it, each with a path search that ends in a
 * later frame. Generating the map fills _map, the free squares in _cells, the grid and the search
 * object, and placing a figure reads them all through RegenerateNewPath. Awake must have built the
 * container and pools before the first placement, and a figure placed before the first map gets no
 * path. The cow fill writes its room number into the same _map and lists the squares in _rooms.
 * Figures go away by being switched off, so one container holds them for reuse.
 */
#include "tower/NpcController.h"

#include "tower/MapGenerator.h"
#include "tower/ResourcesController.h"
#include "tower/Sequence.h"
#include "tower/SkinsController.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/render/MeshRenderer.h"
#include "tower/Bounce.h"
#include "tower/FloorBuildingSystem.h"
#include "tower/FloorType.h"
#include "tower/ResourcesController.h"
#include "tower/SkinsController.h"

#include <cmath>

namespace Keldrin {
namespace {

// Rounds to the nearest whole number instead of cutting off, so a cosine of 6e-17 gives 0 and one
// of 0.9999999 gives 1. In the default rounding mode a tie goes to the even number: 2.5 gives 2.
int32_t Nearest(double v) { return static_cast<int32_t>(std::nearbyint(v)); }

// Guards each index into _map that comes from a block or a figure's position: 0 and 29 pass, -1
// and 30 do not.
bool OnMap(int32_t x, int32_t z) { return x >= 0 && x < NpcController::Width && z >= 0 && z < NpcController::Depth; }

const std::string ErrorName = "error";
const std::string RedBed = "red_bed";

// A template for a kind the scene left out: a bare figure, so placement still works.
Engine::GameObject& StandIn(Engine::GameObject& holder, const char* name) {
    Engine::GameObject& o = Engine::GameObject::Create(name, &holder);
    o.AddComponent<Npc>();
    return o;
}

} // namespace

// At most every square of the map can be free or in a room, so neither list has to grow later.
NpcController::NpcController() {
    _cells.reserve(Width * Depth);
    _rooms.reserve(Width * Depth);
}

NpcController::~NpcController() = default;

// Keeps plain pointers without owning them. Other methods test these for null and fall back, for
// example to an empty palette without resources.
void NpcController::Construct(FloorBuildingSystem& building, SkinsController& skins, ResourcesController& resources,
                              Engine::Resolver& resolver) {
    _building = &building;
    _skins = &skins;
    _resources = &resources;
    _resolver = &resolver;
}

void NpcController::Awake() {
    Engine::GameObject& container = Engine::GameObject::Create("NpcContainer", &GetGameObject());
    _npcContainer = &container.GetTransform();
    if (!_prefabs.Npc || !_prefabs.Cat || !_prefabs.Cow || !_prefabs.Imposter) {
        Engine::GameObject& holder = Engine::GameObject::Create("Npc stand-ins", &GetGameObject());
        holder.SetActive(false);
        if (!_prefabs.Npc) _prefabs.Npc = &StandIn(holder, "Npc");
        if (!_prefabs.Cat) _prefabs.Cat = &StandIn(holder, "Cat");
        if (!_prefabs.Cow) _prefabs.Cow = &StandIn(holder, "Cow");
        if (!_prefabs.Imposter) _prefabs.Imposter = &StandIn(holder, "Imposter");
    }
    // Each pool gets _npcContainer as its parent, which is where Figures looks. Imposters have no
    // pool here: they are made on first use, one per name.
    auto pool = [this](Engine::GameObject* prefab, int count) {
        const Npc* origin = prefab->GetComponent<Npc>();
        if (!origin) {
            throw std::logic_error("figure template \"" + prefab->Name() + "\" has no Npc");
        }
        return std::make_unique<Pool<Npc>>(*origin, *_npcContainer, count, _resolver);
    };
    _humanPool = pool(_prefabs.Npc, HumansInAdvance);
    _catPool = pool(_prefabs.Cat, CatsInAdvance);
    _cowPool = pool(_prefabs.Cow, CowsInAdvance);
}

// Looks only at direct children of the container, so a figure moved under another parent would be
// missed by EndOfTheFloor and Clear.
std::vector<Npc*> NpcController::Figures() const {
    std::vector<Npc*> out;
    if (!_npcContainer) {
        return out;
    }
    for (size_t i = 0; i < _npcContainer->ChildCount(); ++i) {
        if (Npc* npc = _npcContainer->GetChild(i).GetGameObject().GetComponent<Npc>()) {
            out.push_back(npc);
        }
    }
    return out;
}

void NpcController::FillMap(const BlockInfo& block, std::vector<uint8_t>& isFree) {
    const BlockType& p = block.Parameters;
    // Only rows 1 and 2 count as in a walker's way. Blocks in other rows leave the map as it is.
    if (!block.Block || (p.Y != 1 && p.Y != 2)) {
        return;
    }
    // A palette number outside the list, or a name without a block entry, falls back to the error
    // block. If that is missing too, mb stays null and the square is closed.
    const std::string* name = p.Id >= 0 && static_cast<size_t>(p.Id) < _palette.size() ? &_palette[static_cast<size_t>(p.Id)] : &ErrorName;
    const MeshBlock* mb = _resources ? _resources->Blocks().Find(*name) : nullptr;
    if (!mb && _resources) {
        mb = _resources->Blocks().Find(ErrorName);
    }
    if (OnMap(p.X, p.Z)) {
        // A door changes the map value but not the free flag, so its square can still be a goal
        // unless another block closes it.
        if (mb && mb->Group == BlockGroup::Door) {
            _map[static_cast<size_t>(p.X)][static_cast<size_t>(p.Z)] = Door;
        } else if (!mb || !mb->Walkthrough) {
            _map[static_cast<size_t>(p.X)][static_cast<size_t>(p.Z)] = NotEnabled;
            isFree[static_cast<size_t>(p.X * Depth + p.Z)] = 0;
        }
    }
    // The bed covers a second square, found from its turn in degrees. At (5, 5), 0 degrees gives
    // (4, 5) and 90 degrees gives (5, 6). The value 1 differs from Possible, so a room fill stops
    // there too.
    if (*name == RedBed) {
        const double d = static_cast<double>(p.D) * (3.14159265358979323846 / 180.0);
        const int32_t x = p.X - Nearest(std::cos(d));
        const int32_t z = p.Z + Nearest(std::sin(d));
        // A bed at the edge of a mirrored floor may point its foot off the map.
        if (OnMap(x, z)) {
            _map[static_cast<size_t>(x)][static_cast<size_t>(z)] = 1;
            isFree[static_cast<size_t>(x * Depth + z)] = 0;
        }
    }
}

// Floor squares start open, then walls, doors and furniture are marked in that order. A later
// block overwrites the map value of an earlier one, but a cleared free flag is never set again.
void NpcController::GenerateMapAndFreeCellsByBlockSequence(FloorType& level) {
    ++_maps;
    _palette = _resources ? _resources->GetPalette(level.Settings.PaletteName).Colors : std::vector<std::string>{};
    _cells.clear();
    std::vector<uint8_t> isFree(static_cast<size_t>(Width * Depth), 0);
    for (int32_t x = 0; x < Width; ++x) {
        for (int32_t z = 0; z < Depth; ++z) {
            const bool floor = level.FloorMap[static_cast<size_t>(x)][static_cast<size_t>(z)] != 0;
            _map[static_cast<size_t>(x)][static_cast<size_t>(z)] = floor ? Possible : NotEnabled;
            isFree[static_cast<size_t>(x * Depth + z)] = floor ? 1 : 0;
        }
    }
    auto mark = [&](const Dict& blocks) {
        blocks.ForEach([&](int32_t, const BlockInfo& block) { FillMap(block, isFree); });
    };
    mark(level.OuterWalls);
    mark(level.InnerWalls);
    // Coming after the walls, a door's value replaces NotEnabled where both share a square, though
    // that square stays out of _cells.
    if (level.Settings.LayoutName == "cafeteria") {
        mark(level.Doors);
    }
    mark(level.Furniture);
    // Keys only ever leave the free set after it is filled, so its order is the fill order.
    for (int32_t x = 0; x < Width; ++x) {
        for (int32_t z = 0; z < Depth; ++z) {
            if (isFree[static_cast<size_t>(x * Depth + z)]) {
                _cells.push_back({static_cast<float>(x), static_cast<float>(z)});
            }
        }
    }
    ReloadGraph(_map);
    // The grid and the search are new objects, so a holder of the earlier shared pointers keeps
    // the old ones.
    _algorithm = std::make_shared<Algorithm>(_grid);
    _layoutSkins = _skins ? _skins->GetForLayout(level.Index, level.Settings.LayoutName) : std::vector<std::string>{};
    Engine::Log::Info("[NpcController] Walk map of " + level.Settings.LayoutName + ": " + std::to_string(_cells.size()) +
                      " free squares");
}

// The nested arrays lie in one block, so square (x, z) is x * Depth + z values from the start: (2,
// 5) is at 65.
void NpcController::ReloadGraph(const Map& map) {
    _grid = std::make_shared<Grid2D>(Width, Depth);
    _grid->Generate(&map[0][0], Depth);
}

// Fills through the four side neighbours and stops at walls and doors. It appends to _rooms, so
// the caller clears that first. fillColor must differ from Possible, or squares would be visited
// without end.
void NpcController::BoundaryFill4(int32_t x, int32_t y, int32_t fillColor) {
    // The recursive fill's visit order, with the neighbours pushed in reverse.
    _fillStack.clear();
    _fillStack.emplace_back(x, y);
    while (!_fillStack.empty()) {
        const auto [cx, cy] = _fillStack.back();
        _fillStack.pop_back();
        // A square can be on the stack several times. Its first visit changes the value, so later
        // copies are dropped here.
        if (!OnMap(cx, cy) || _map[static_cast<size_t>(cx)][static_cast<size_t>(cy)] != Possible) {
            continue;
        }
        _map[static_cast<size_t>(cx)][static_cast<size_t>(cy)] = fillColor;
        _rooms.push_back({static_cast<float>(cx), static_cast<float>(cy)});
        _fillStack.emplace_back(cx, cy - 1);
        _fillStack.emplace_back(cx - 1, cy);
        _fillStack.emplace_back(cx, cy + 1);
        _fillStack.emplace_back(cx + 1, cy);
    }
}

Npc& NpcController::FromPool(Pool<Npc>& pool) { return pool.GetCubeFromPool(); }

Engine::GameObject& NpcController::Make(Engine::GameObject* prefab) {
    Engine::GameObject* parent = &_npcContainer->GetGameObject();
    return _resolver ? _resolver->Instantiate(*prefab, parent) : Engine::GameObject::Instantiate(*prefab, parent);
}

// Picks figure, kind and dress first, then places it. Dress is taken from the caller's skin, else
// the bonus character's name, else a random layout skin, else a random default. A cow ignores the
// skin passed in, and an imposter always wears its own name.
Npc& NpcController::GenerateNpcInRandomPlaceWithTarget(int32_t x, int32_t y, int32_t z, Name name, const std::string& skin) {
    Npc* npc = nullptr;
    NpcType type = NpcType::Human;
    std::optional<Character> character;
    std::string dress = skin;
    if (name && name.Str() == "cow") {
        npc = &FromPool(*_cowPool);
        dress = "cow";
        type = NpcType::Cow;
    } else {
        if (_building) {
            character = _building->IsItBonus();
        }
        const std::string mesh = character && character->Info ? character->Info->Mesh : std::string();
        if (mesh == "cat") {
            npc = &FromPool(*_catPool);
            type = NpcType::Cat;
        } else if (mesh == "imposter") {
            dress = character->Info->Name;
            // One figure exists per imposter name, so placing the same name again moves that
            // figure rather than adding a second.
            auto it = _impostersPool.find(dress);
            if (it == _impostersPool.end()) {
                Npc* made = Make(_prefabs.Imposter).GetComponent<Npc>();
                it = _impostersPool.emplace(dress, made).first;
            }
            npc = it->second;
            type = NpcType::Imposter;
        } else {
            npc = &FromPool(*_humanPool);
        }
        if (dress.empty()) {
            if (character && character->Info) {
                dress = character->Info->Name;
            } else if (!_layoutSkins.empty()) {
                dress = _layoutSkins[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(_layoutSkins.size())))];
            } else {
                dress = _skinsDefault[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(_skinsDefault.size())))];
            }
        }
    }
    npc->Manager = this;
    Engine::Transform& t = npc->GetTransform();
    t.SetPosition(glm::vec3(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)));
    t.SetParent(_npcContainer);
    npc->SetSkin(dress, type);
    npc->SetCharacter(std::move(character));
    npc->Reset();
    // The number must go up before the search is queued, because the job carries it. If a search
    // from placement 4 ends after this makes it 5, TakePath drops its path.
    npc->Placed();
    RegenerateNewPath(*npc, {static_cast<float>(x), static_cast<float>(z)});
    return *npc;
}

// Picks a random goal and queues the search; pos.y holds the map's z. With no goals or no search
// object it returns, and the figure keeps the path it has.
void NpcController::RegenerateNewPath(Npc& npc, GridVector pos) {
    const std::vector<GridVector>* list = &_cells;
    if (npc.Type() == NpcType::Cow) {
        const int32_t cx = Nearest(pos.x);
        const int32_t cz = Nearest(pos.y);
        // The first cow in a room turns its squares from 0 to 2. A later call from a square
        // already at 2 skips the fill and picks from _rooms as the last fill left it.
        if (OnMap(cx, cz) && _map[static_cast<size_t>(cx)][static_cast<size_t>(cz)] == Possible) {
            _rooms.clear();
            FillRoomIndex(cx, cz, CowRoom);
        }
        list = &_rooms;
    }
    if (list->empty() || !_algorithm) {
        return;
    }
    const GridVector goal = (*list)[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(list->size())))];
    auto job = QueuePathJob(_executor, _algorithm, pos, goal, npc.Placement());
    Engine::StartRoutine(*this, RegenerateNewPathCoroutine(&npc, std::move(job)));
}

// Holds a raw figure pointer across frames, which relies on figures being switched off and not
// destroyed while a search runs.
Engine::Routine NpcController::RegenerateNewPathCoroutine(Npc* npc, std::shared_ptr<PathJob> job) {
    ++_pending;
    // Looked at from the next frame on, so a quick search never hands its path over mid-placement.
    do {
        co_await Engine::NextFrame{};
    } while (!job->IsDone());
    --_pending;
    npc->TakePath(*job);
}

void NpcController::EndOfTheFloor(int32_t level, int32_t offset) {
    for (Npc* npc : Figures()) {
        Engine::GameObject& o = npc->GetGameObject();
        if (!o.ActiveSelf()) {
            continue;
        }
        // With level 5 and offset 3, a figure of Level 6 has its bounce offset cut by 3, while one
        // of Level 5 is switched off.
        if (npc->Level > level) {
            if (Bounce* bounce = o.GetComponent<Bounce>()) {
                bounce->Type.Offset -= offset;
            }
        } else {
            o.SetActive(false);
        }
    }
}

void NpcController::Clear() {
    for (Npc* npc : Figures()) {
        // Reset on inactive figures as well, so none comes back with an old floor number.
        npc->Level = 0;
        Engine::GameObject& o = npc->GetGameObject();
        if (o.ActiveSelf()) {
            o.SetActive(false);
        }
    }
}

void NpcController::TurnFast(bool enabled) {
    // Pools are null until Awake has run. Imposters are not in a pool, so this does not reach
    // them.
    for (auto* pool : {&_humanPool, &_catPool, &_cowPool}) {
        if (*pool) {
            (*pool)->TurnFast(enabled);
        }
    }
}

} // namespace Keldrin
