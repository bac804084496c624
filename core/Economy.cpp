/*
 * Changes the balance held in TowerState and spreads rewards over frames. AddReward pays a first
 * step at once and queues the rest, which Update pays from the frame loop's Routines hook.
 * Additions go through AddPoints, which stores the new balance before raising events, so handlers
 * read the updated value. TrySpend is silent, so its caller decides when to call
 * NotifyPointsChanged.
 */
#include "core/Economy.h"

#include "engine/Time.h"

#include <algorithm>
#include <cmath>

namespace Keldrin {

Economy::Economy(TowerState& state, TasksSystem& tasks) : _state(state), _tasks(tasks) {
    _payments.reserve(16);
    // Payments resume with the routines: a reward added during a frame pays its next step the frame after.
    if (Engine::FrameLoop* loop = Engine::FrameLoop::Current()) {
        _loop = loop;
        _loopHook = loop->AddHook(Engine::FramePhase::Routines, [this] { Update(); });
    }
}

Economy::~Economy() {
    // The hook is removed only while the same loop is still current; otherwise the stored pointer
    // is not touched.
    if (_loop && Engine::FrameLoop::Current() == _loop) {
        _loop->RemoveHook(_loopHook);
    }
}

double Economy::FloorMultiplier(int32_t level) {
    if (level <= 1424) {
        return std::pow(2.0, level / 10.0);
    }
    // The two curves meet at level 1425: sqrt(225) + 32.5 = 47.5 and 8^47.5 = 2^142.5. At level
    // 1600 this one gives 2^157.5 instead of 2^160.
    return std::pow(8.0, std::sqrt(static_cast<double>(level) - 1200.0) + 32.5);
}

bool Economy::TrySpend(double price) {
    // NaN needs its own test because every comparison with it is false, so it would pass the
    // balance check and turn Points into NaN.
    if (std::isnan(price) || price < 0.0) {
        return false;
    }
    if (_state.Points < price) {
        return false;
    }
    _state.Points = _state.Points - price;
    return true;
}

void Economy::AddPoints(double value) {
    _state.Points = _state.Points + value;
    NotifyPointsChanged(true);
}

void Economy::NotifyPointsChanged(bool updateTask) {
    BalanceChanged.Raise();
    PointsChanged.Raise(_state.Points);
    if (updateTask) {
        _tasks.UpdateTask(TaskType::Money);
    }
}

void Economy::AddReward(double reward) {
    double perStep = reward / RewardSteps;
    // A reward of 50 pays 5 now and leaves nine steps of 5. Recording the current frame keeps
    // Update from paying a second step in it.
    _payments.push_back({perStep, RewardSteps - 1, Engine::Time::FrameCount()});
    AddPoints(perStep);
}

void Economy::PayRunningRewards() {
    double rest = 0.0;
    for (const Payment& p : _payments) {
        rest += p.perStep * p.stepsLeft;
    }
    // Cleared before AddPoints raises its events, so a handler that calls this again finds nothing
    // left to pay.
    _payments.clear();
    if (rest != 0.0) {
        AddPoints(rest);
    }
}

void Economy::DropRunningRewards() { _payments.clear(); }

void Economy::Update() {
    int64_t frame = Engine::Time::FrameCount();
    // Payments added by a handler during this loop start their steps next frame.
    const size_t count = _payments.size();
    for (size_t i = 0; i < count; ++i) {
        if (_payments[i].stepsLeft <= 0 || _payments[i].lastFrame >= frame) {
            continue;
        }
        --_payments[i].stepsLeft;
        _payments[i].lastFrame = frame;
        double perStep = _payments[i].perStep;
        AddPoints(perStep);
    }
    std::erase_if(_payments, [](const Payment& p) { return p.stepsLeft <= 0; });
}

void Economy::UpgradeCharacter(const std::shared_ptr<const CharacterInfo>& character) {
    for (auto& owned : _state.Characters) {
        // Matches by name, not by pointer, so another CharacterInfo object with the same name
        // still levels up the owned character.
        if (owned && owned->Info && owned->Info->Name == character->Name) {
            owned->Level = owned->Level + 1;
            _tasks.UpdateTask(TaskType::Character);
            return;
        }
    }
    auto added = std::make_shared<Character>();
    added->Level = 1;
    added->Info = character;
    _state.Characters.push_back(std::move(added));
    _tasks.UpdateTask(TaskType::Character);
}

} // namespace Keldrin
