/*
 * Turns time away into coins and resources. ResumeAfterPause asks for the server time, compares it
 * with the game clock and passes a long enough gap to AddFloors, which converts it to a block
 * budget and runs the queued floors through the sequence while callbacks fill a shared Grant. The
 * grant is paid at once, or waits in the popup for OnChoice, which applies the multiplier and lets
 * Pay run when the coins land. Asynchronous steps hold a weak _alive and stop if the system has
 * gone.
 */
#include "features/OfflineProgressSystem.h"

#include "core/Economy.h"
#include "core/GameController.h"
#include "core/TowerState.h"
#include "engine/Object.h"
#include "engine/render/Camera.h"
#include "features/GameClock.h"
#include "features/ServerTimeClient.h"
#include "features/TapChallengeSystem.h"
#include "services/Analytics.h"
#include "tower/FloorBuildingSystem.h"
#include "tower/FloorSettings.h"
#include "tower/MeshController.h"
#include "tower/Sequence.h"
#include "tower/TypeFloor.h"
#include "ui/UIController.h"

#include <limits>
#include <optional>
#include <utility>

namespace Keldrin {

OfflineProgressSystem::OfflineProgressSystem(Economy& economy, TowerState& state, GameClock& clock, ServerTimeClient& serverTime,
    UIController& ui, Engine::Lazy<MeshController> mesh, GameController& game, TapChallengeSystem& tapChallenge,
    Engine::Lazy<FloorBuildingSystem> building, Engine::Lazy<Sequence> sequence)
    : _economy(&economy), _state(&state), _clock(&clock), _serverTime(&serverTime), _ui(&ui), _mesh(std::move(mesh)),
      _game(&game), _tapChallenge(&tapChallenge), _building(std::move(building)), _sequence(std::move(sequence)) {}

// At 4 blocks a second, 5.3 s gives 21.2 and so 21 blocks. The negated comparison also sends NaN
// to 0, and the upper check comes before the cast because converting a float outside the int range
// is undefined.
int32_t OfflineProgressSystem::Budget(float seconds) {
    const float blocks = seconds * static_cast<float>(BlocksPerSecond);
    if (!(blocks > 0.0f)) {
        return 0;
    }
    // 2^31 is the first float past the int range.
    if (blocks >= 2147483648.0f) {
        return std::numeric_limits<int32_t>::max();
    }
    return static_cast<int32_t>(blocks);
}

Engine::Task<void> OfflineProgressSystem::ResumeAfterPause() {
    ++_resumeCalls;
    std::weak_ptr<bool> alive = _alive;
    _ui->ShowLoading();
    // Only what this call paused is resumed: a bonus floor or a milestone claim keeps its own pause.
    MeshController& mesh = *_mesh;
    // Must be read before Pause: afterwards the mesh would look paused already and the Resume
    // below would be skipped.
    const bool pausedHere = !mesh.IsPaused();
    mesh.Pause();
    std::optional<int64_t> now = co_await _serverTime->GetAsync();
    // The system may have been destroyed while the request ran, so no member is touched before
    // this check.
    if (alive.expired()) {
        co_return;
    }
    if (now) {
        // A clock that has not started has no earlier time to compare with, so it is started and
        // nothing is granted. Without a server time the clock is left as it is.
        if (_clock->IsStarted()) {
            const auto away = static_cast<float>(_clock->SecondsBehind(*now));
            if (away > MinOfflineSeconds) {
                if (_state->Mode == GameMode::Tap) {
                    _tapChallenge->Hide();
                }
                // The gap is already held in away, so the clock can move on before the floors are
                // built.
                _clock->CatchUp(*now);
                AddFloors(away, true);
            }
        } else {
            _clock->Start(*now);
        }
    }
    if (pausedHere) {
        mesh.Resume();
    }
    _ui->HideLoading();
}

void OfflineProgressSystem::AddFloors(float seconds, bool withMultiplierOffer) {
    ++_addFloorsCalls;
    auto grant = std::make_shared<Grant>();
    grant->PickedResources.assign(_state->ResourceAmounts.size(), 0.0);

    Engine::Transform* camera = nullptr;
    glm::vec3 cameraPosition{0.0f};
    if (Engine::Camera* main = Engine::Camera::Main()) {
        camera = &main->GetGameObject().GetTransform();
        cameraPosition = camera->Position();
    }

    _lastBudget = Budget(seconds);
    FloorBuildingSystem& building = *_building;
    Sequence& sequence = *_sequence;
    LevelsQueue& queue = _state->Queue();
    // The callbacks capture locals by reference, so DrawCount must be done with them when it
    // returns. The first supplies the next floor or none, the second adds coins for a number of
    // blocks, the third collects resources.
    sequence.DrawCount(
        _lastBudget, queue.Count(),
        [&]() -> std::optional<FloorSettings> {
            if (queue.Empty()) {
                return std::nullopt;
            }
            // Fetched before the head is dequeued, so that when there is no floor the queue keeps
            // its entry.
            std::optional<NextLevelSettings> next = building.GetNextFloor();
            if (!next) {
                return std::nullopt;
            }
            // A head that indexes Types is an ordinary floor; other values are markers, one for
            // the odd floor and the rest treated as bonus floors. Current must be set here because
            // the coin callback reads its MoneyPerBlock.
            const int32_t head = queue.Dequeue();
            if (head >= 0 && static_cast<size_t>(head) < _state->Types.size()) {
                _state->Current = _state->Types[static_cast<size_t>(head)];
                _ui->RemoveFirstFromTheQueue(true);
            } else if (head == TypeFloor::OddFloor) {
                _state->Current = _state->OddFloorType();
                _ui->RemoveFirstFromTheQueue(true);
            } else {
                _state->BonusFloorType->MoneyPerBlock = _state->GetBonusBlockMoney();
                _state->Current = _state->BonusFloorType;
                // A bonus floor of its own has no icon on the strip; other markers do.
                if (head != TypeFloor::BonusFloor) {
                    _ui->RemoveFirstFromTheQueue(true);
                }
            }
            building.PlusLevel();
            const int32_t deg = 90 * FloorBuildingSystem::Rand(0, 4);
            const bool flipX = FloorBuildingSystem::Rand(0, 2) == 0;
            const bool flipZ = FloorBuildingSystem::Rand(0, 2) == 0;
            return FloorSettings(next->Layout, next->Palette, deg, flipX, flipZ, 0, 0, true);
        },
        [&](int32_t blocks) {
            const double perBlock = _state->Current ? _state->Current->MoneyPerBlock : 0.0;
            // With 100 blocks, a multiplier of 2 and 3 coins per block, this adds 600.
            grant->TotalMoney += static_cast<double>(blocks) * _state->LevelsMultiplier.Value * perBlock;
        },
        [&] {
            int32_t index = -1;
            double amount = 0.0;
            if (building.TryTakeNpcProfit(index, amount) && index >= 0 &&
                static_cast<size_t>(index) < grant->PickedResources.size()) {
                grant->PickedResources[static_cast<size_t>(index)] += amount;
            }
        });

    // Puts the camera back where it stood before the floors were drawn, whatever the drawing did
    // to it.
    if (camera) {
        camera->SetPosition(cameraPosition);
    }
    if (!(grant->TotalMoney > 0.0)) {
        return;
    }
    if (!withMultiplierOffer) {
        grant->Paid = true;
        Pay(*grant);
        return;
    }
    // Raised here and lowered in OnChoice once the coins have landed, so IsGrantWaiting covers
    // both the open popup and the flight of the coins.
    ++_waitingGrants;
    std::weak_ptr<bool> alive = _alive;
    // The lambda shares ownership of the grant, which therefore outlives this call for as long as
    // the popup keeps the callback.
    _ui->ShowOfflineProgress(grant->TotalMoney, grant->PickedResources, GemsMult,
        [this, alive, grant](OfflineProgress::ClickAction action, glm::vec2 from) {
            if (!alive.expired()) OnChoice(grant, action, from);
        });
    sequence.SetCameraToUp();
}

void OfflineProgressSystem::OnChoice(const std::shared_ptr<Grant>& grant, OfflineProgress::ClickAction action, glm::vec2 from) {
    // A grant pays once: later choices and late video callbacks find it paid.
    if (grant->Paid) {
        return;
    }
    // Gems are charged before Paid is set, so a refused payment leaves the grant and the popup
    // open for another choice.
    if (action == OfflineProgress::ClickAction::Gems && !_game->MinusGems(GemsPrice, true)) {
        return;
    }
    grant->Paid = true;
    const double mult = action == OfflineProgress::ClickAction::Ad ? AdMult
                        : action == OfflineProgress::ClickAction::Gems ? GemsMult : 1.0;
    // The multiplied sums are written into the grant because Pay reads them later, when the coins
    // land: 200 coins become 600 with the ad and 1000 with gems.
    grant->TotalMoney *= mult;
    std::vector<int32_t> resources;
    for (size_t i = 0; i < grant->PickedResources.size(); ++i) {
        if (grant->PickedResources[i] > 0.0) {
            grant->PickedResources[i] *= mult;
            resources.push_back(static_cast<int32_t>(i));
        }
    }
    std::weak_ptr<bool> alive = _alive;
    _ui->PullCoins(from.x, from.y, std::move(resources), [this, alive, grant] {
        if (alive.expired()) return;
        Pay(*grant);
        // Lowered after Pay, so listeners of GrantCollected run when the reward has been handed
        // over. With two grants waiting, the first to land raises nothing.
        if (--_waitingGrants == 0) {
            GrantCollected.Raise();
        }
    }, PullCoinType::Coin);
    _ui->HideOfflineProgress();
    Analytics::SendOfflineAdResult(action);
}

// Hands out the amounts as they stand, so any multiplier must be applied beforehand. Resources
// with nothing picked are skipped.
void OfflineProgressSystem::Pay(const Grant& grant) {
    _economy->AddReward(grant.TotalMoney);
    FloorBuildingSystem& building = *_building;
    for (size_t i = 0; i < grant.PickedResources.size(); ++i) {
        if (grant.PickedResources[i] > 0.0) {
            building.ResourceFlew(static_cast<int32_t>(i), grant.PickedResources[i]);
        }
    }
}

} // namespace Keldrin
