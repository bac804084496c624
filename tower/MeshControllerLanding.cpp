// What landings do: coins, sound and smoke, floor progress and its end; the coins and pickups the
// tower throws and where they land; taps on the tower's tappable objects; everything in flight
// collected at once.
#include "tower/MeshController.h"

#include "core/LevelsController.h"
#include "core/Rotator.h"
#include "core/TowerState.h"
#include "core/Vibration.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "features/BonusChest.h"
#include "features/BonusesSystem.h"
#include "features/Drone.h"
#include "services/Analytics.h"
#include "tower/BlockOrderMask.h"
#include "tower/Bounce.h"
#include "tower/Coin.h"
#include "tower/FloorBuildingSystem.h"
#include "tower/FloorType.h"
#include "tower/MapGenerator.h"
#include "tower/NpcController.h"
#include "tower/Pickup.h"
#include "tower/ResourcesController.h"
#include "tower/Sequence.h"
#include "ui/UIController.h"

#include <cmath>
#include <limits>

namespace Keldrin {

// Runs the effects of a landing. Characters pay their profit, and other blocks earn coins and
// sound at a limited rate. Smoke and floor progress follow for both, and the end of the level
// comes last.
void MeshController::FirstHitOfObject(Bounce& bounce, glm::vec3 position, Name sound) {
    const BlockInfo& info = bounce.Type;
    const bool isLast = BlockOrderMask::Has(info.Mask, BlockOrderMask::Last);
    const double now = Engine::Time::TimeSinceStart();
    const double gap = LandingGap();
    if (info.Block && info.Block->Group == BlockGroup::Npc) {
        // A character throws its profit, never a coin, and makes no landing sound.
        if (const Npc* npc = bounce.GetGameObject().GetComponent<Npc>()) {
            if (npc->GetCharacter() && _bonuses.IsSet()) {
                _bonuses->FalledCharacter(*npc->GetCharacter(), position);
            }
            if (Building()) {
                Building()->PullProfit(npc->Profit, position);
            }
        }
    } else {
        ++_currentBlocksCount;
        // Landings between two coins are counted, and the next coin is worth them together. With
        // the last coin at 1.0 and a gap of 0.2, blocks at 1.05 and 1.10 only raise the count, and
        // one at 1.25 pays for three. The last block pays regardless of the gap, so no counted
        // block is left over.
        if (now > static_cast<double>(_lastCoinTime) + gap || isLast) {
            if (_spawnCoin) {
                PullCoin(position, _currentBlocksCount);
            }
            // Building slowly, walls sound higher the higher they stand in the floor.
            float pitch = std::numeric_limits<float>::quiet_NaN();
            if (!BlockOrderMask::Has(info.Mask, BlockOrderMask::FloorOrCeiling) && _blocksSpeed <= 5) {
                // Each row adds 0.5: a wall at Y 2 gets 1.9, give or take 0.1. For floors,
                // ceilings and faster building, the pitch stays NaN.
                pitch = 0.9f + 0.5f * static_cast<float>(info.Parameters.Y) + Engine::Random::Range(-0.1f, 0.1f);
            }
            PlayLandingSound(sound, pitch, position);
            Vibration::Block(_isHold);
            // Reset even when _spawnCoin is off, so blocks landed without coins are not paid for
            // later.
            _currentBlocksCount = 0;
            _lastCoinTime = static_cast<float>(now);
        }
    }
    // Smoke has a timer of its own, apart from the coin's, so a character's landing can raise
    // smoke as well.
    if (now > static_cast<double>(_lastSmokeTime) + gap && _smokePool) {
        Engine::GameObject& smoke = _smokePool->GetCubeFromPool();
        smoke.GetTransform().SetPosition(position);
        smoke.SetActive(true);
        _lastSmokeTime = static_cast<float>(now);
    }
    if (Building()) {
        Building()->AddBlock();
    }
    // Comes after AddBlock, so the last block is already counted when the level ends.
    if (isLast && _levels.IsSet()) {
        _levels->EndOfTheLevel(info.Level);
    }
}

void MeshController::PlayLandingSound(Name sound, float pitch, glm::vec3 position) {
    if (_sound && !sound.Str().empty()) {
        _sound->PlayClipForMaterial(sound.Str(), pitch, position);
    }
}

// Empty when there is no main camera; callers then leave out the floating text or give up on the
// tap.
std::optional<glm::vec3> MeshController::ScreenPoint(glm::vec3 world) const {
    if (const Engine::Camera* camera = Engine::Camera::Main()) {
        return camera->WorldToScreenPoint(world);
    }
    return std::nullopt;
}

// Prices the coin by the number of landed blocks it stands for, or at 0 without a building system.
// The coin is activated last, with position, target and value already set.
void MeshController::PullCoin(glm::vec3 position, int32_t gensToNextCoin) {
    if (!_coinPool) {
        return;
    }
    const double value = Building() ? Building()->CalculatePointsForCount(gensToNextCoin) : 0.0;
    Coin& coin = _coinPool->GetCubeFromPool();
    coin.GetTransform().SetPosition(position);
    coin.SetTarget(GetRandomPointNear(position));
    coin.SetValue(value);
    if (_ui) {
        if (auto screen = ScreenPoint(position + glm::vec3(0.0f, 1.0f, 0.0f))) {
            _ui->ShowCointText(*screen, value);
        }
    }
    coin.GetGameObject().SetActive(true);
}

// Only the signs of the direction's x and z matter; its length does not change how far the coin
// flies.
void MeshController::PullCoin(glm::vec3 position, double value, glm::vec3 direction, bool showText) {
    if (!_coinPool) {
        return;
    }
    Coin& coin = _coinPool->GetCubeFromPool();
    coin.GetTransform().SetPosition(position);
    coin.SetTarget(GetRandomPointNear(position, direction));
    coin.SetValue(value);
    if (showText && _ui) {
        if (auto screen = ScreenPoint(position + glm::vec3(0.0f, 1.0f, 0.0f))) {
            _ui->ShowCointText(*screen, value);
        }
    }
    coin.GetGameObject().SetActive(true);
}

// Splits the bonus into ten equal coins: a total of 50 gives ten of 5. Only the first shows its
// text, so the figure on screen is one coin's share.
void MeshController::PullNpcOrChestCoins(glm::vec3 position) {
    const double total = Building() ? Building()->GetNpcOrChestBonusPoints() : 0.0;
    for (int i = 0; i < 10; ++i) {
        PullCoin(position, total / 10.0, glm::vec3(-1.0f, 0.0f, -1.0f), i == 0);
    }
}

void MeshController::PullProfit(glm::vec3 position, int32_t index, double value) {
    if (!_resourcePool) {
        return;
    }
    Engine::GameObject& object = _resourcePool->GetCubeFromPool();
    Pickup* pickup = object.GetComponent<Pickup>();
    if (!pickup) {
        return;
    }
    object.GetTransform().SetPosition(position);
    // An index without an icon keeps the object's present mesh and spin, but is still handed to
    // the pickup and the text.
    if (_resources && index >= 0 && static_cast<size_t>(index) < _resources->FloorsIcons().size()) {
        const FloorIcon& icon = _resources->FloorsIcons()[static_cast<size_t>(index)];
        if (Engine::MeshFilter* filter = object.GetComponent<Engine::MeshFilter>(); filter && icon.ResourceMesh) {
            filter->SetSharedMesh(icon.ResourceMesh);
        }
        if (Rotator* rotator = object.GetComponent<Rotator>()) {
            rotator->SetSpeed(static_cast<float>(icon.Speed));
        }
    }
    pickup->SetValue(value);
    pickup->Pull(index, GetRandomPointNear(position));
    if (_ui) {
        if (auto screen = ScreenPoint(position)) {
            _ui->ShowResourceText(*screen, value, index);
        }
    }
}

namespace {

// The row just above the highest block of column (x, z) of a floor h rows high; 0 when the top
// row is taken, the column is empty or lies off the grid.
float LandingHeight(const BlockGrid& cubes, float x, float z, int32_t h) {
    // The cast cuts off the fraction, so x 3.7 falls in column 3.
    const int32_t ix = static_cast<int32_t>(x);
    const int32_t iz = static_cast<int32_t>(z);
    // Chest coins step towards -x and -z and may leave the grid: nothing to stand on there.
    if (h < 1 || !BlockGrid::Contains(ix, 0, iz)) {
        return 0.0f;
    }
    int32_t row = std::min(h, BlockGrid::Height) - 1;
    int32_t lastEmpty = -1;
    // Scans down from the top row to the first block. With h 6 and blocks in rows 0 to 2, rows 5,
    // 4 and 3 are empty and the result is 3. If row 5 is taken, no empty row was seen and the
    // result is 0.
    while (row >= 0 && !cubes(ix, row, iz).Block) {
        lastEmpty = row;
        --row;
    }
    return row >= 0 && lastEmpty >= 0 ? static_cast<float>(lastEmpty) : 0.0f;
}

} // namespace

// Aims at the floor's centre, so things thrown from an edge land inwards: from x 10 with the
// centre at 6 the direction is -4 and the point moves towards -x.
glm::vec3 MeshController::GetRandomPointNear(glm::vec3 position) const {
    glm::ivec3 c{0};
    if (_map && _map->Cur) {
        c = _map->Cur->Center;
    }
    return GetRandomPointNear(position, glm::vec3(static_cast<float>(c.x) - position.x, 0.0f, static_cast<float>(c.z) - position.z));
}

glm::vec3 MeshController::GetRandomPointNear(glm::vec3 position, glm::vec3 dir) const {
    const float r1 = Engine::Random::Range(1.0f, 2.0f);
    const float r2 = Engine::Random::Range(1.0f, 2.0f);
    // Moves between one and two units along each axis, so x 10 with a negative direction lands at
    // 8 to 9. A zero direction counts as positive.
    const float x = dir.x < 0.0f ? position.x - r1 : position.x + r1;
    const float z = dir.z < 0.0f ? position.z - r2 : position.z + r2;
    const int32_t h = _map && _map->Cur ? _map->Cur->Size.y : 0;
    const float y = _sequence ? LandingHeight(_sequence->Cubes, x, z, h) : 0.0f;
    return {x, y, z};
}

// The sizes are half extents and the edges lie outside: a centre of 100 with size 60 accepts
// values strictly between 40 and 160.
bool MeshController::PointInsideQuad(glm::vec2 point, glm::vec2 quad, float sizeX, float sizeY) {
    return quad.x - sizeX < point.x && point.x < quad.x + sizeX && quad.y - sizeY < point.y && point.y < quad.y + sizeY;
}

// Shifts the point before the test. CheckClickResults passes the object as the point and the tap
// as the centre, so with size 80 and offset 40 a tap hits from 40 below to 120 above the object's
// screen y.
bool MeshController::PointInsideQuad(glm::vec2 point, glm::vec2 quad, float sizeX, float sizeY, float yOffset) {
    return PointInsideQuad(point + glm::vec2(0.0f, yOffset), quad, sizeX, sizeY);
}

// The first object hit uses up the tap and ends the search. The layer decides which component and
// which tap area apply; false means that nothing took the tap.
bool MeshController::CheckClickResults(const Engine::Touch& touch) {
    const glm::vec2 t = touch.position;
    // By index: opening a chest or showing the drone may change the list.
    for (size_t i = 0; i < _clickable.size(); ++i) {
        Engine::GameObject* o = _clickable[i];
        if (!o) {
            continue;
        }
        const auto screen = ScreenPoint(o->GetTransform().Position());
        if (!screen) {
            return false;
        }
        const glm::vec2 s{screen->x, screen->y};
        const int layer = o->Layer();
        if (layer == BonusNpcLayer) {
            BonusChest* chest = o->GetComponent<BonusChest>();
            // An opened chest is passed over, so tapping it again does not pay again.
            if (!chest || chest->IsOpened() || !PointInsideQuad(s, t, 60.0f, 80.0f, 40.0f)) {
                continue;
            }
            // Read before OpenChest, so the coins start from where the marker, or else the chest,
            // was at the tap.
            const glm::vec3 p = chest->Coin ? chest->Coin->GetTransform().Position() : o->GetTransform().Position();
            chest->OpenChest();
            PullNpcOrChestCoins(p);
            if (_sound) {
                _sound->PlayChestOpen();
            }
            Analytics::BonusChestClicked();
            return true;
        }
        if (layer == DroneLayer) {
            const Drone* drone = o->GetComponent<Drone>();
            if (!drone || !drone->IsReady() || !PointInsideQuad(s, t, 150.0f, 150.0f)) {
                continue;
            }
            if (_bonuses.IsSet()) {
                _bonuses->ShowDrone(*o, "drone");
            }
            if (_sound) {
                _sound->PlayDroneTap();
            }
            return true;
        }
        if (layer == BonusChestLayer) {
            if (!PointInsideQuad(s, t, 80.0f, 80.0f, 40.0f)) {
                continue;
            }
            if (_bonuses.IsSet()) {
                _bonuses->ShowBonus(*o, "golden_chest");
            }
            return true;
        }
    }
    return false;
}

// Collects what is in flight and reports it through sum, which must hold a callable. Coins arrive
// as one total under index -1, pickups one call at a time under their own index.
void MeshController::PickupMoneyAndResources(const std::function<void(int32_t, double)>& sum) {
    if (_coinPool) {
        double total = 0.0;
        for (Coin* coin : _coinPool->AsList()) {
            if (coin && coin->GetGameObject().ActiveSelf()) {
                total += coin->Value();
                // Hiding a counted coin also keeps the next call from counting it again, since
                // only active ones are added up.
                coin->GetGameObject().SetActive(false);
            }
        }
        if (total > 0.0) {
            sum(-1, total);
        }
    }
    if (_resourcePool) {
        for (Engine::GameObject* object : _resourcePool->AsList()) {
            if (!object || !object->ActiveSelf()) {
                continue;
            }
            if (const Pickup* pickup = object->GetComponent<Pickup>()) {
                sum(pickup->Index(), pickup->Value());
            }
            // Applies to active objects without a Pickup too: they are hidden but add nothing.
            object->SetActive(false);
        }
    }
}

} // namespace Keldrin
