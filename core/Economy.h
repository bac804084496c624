#pragma once
// Coins in and out of the current location's balance, reward payments over ten frames, and the
// income multiplier of the tower's height.

#include "core/TowerState.h"
#include "engine/Event.h"
#include "engine/FrameLoop.h"
#include "features/TasksSystem.h"
#include "tower/CharacterInfo.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Keldrin {

class Economy {
public:
    static constexpr int RewardSteps = 10;

    Economy(TowerState& state, TasksSystem& tasks);   // Steps its payments from the running frame loop, if any
    ~Economy();
    Economy(const Economy&) = delete;
    Economy& operator=(const Economy&) = delete;

    Engine::Event<> BalanceChanged;              // Raised on every notified balance change
    Engine::Event<double> PointsChanged;         // Raised right after, with the new balance

    static double FloorMultiplier(int32_t level);                          // 2^(level/10), slower past floor 1424
    bool TrySpend(double price);                                           // Spends when affordable; raises nothing
    void AddPoints(double value);                                          // Adds to the balance and notifies
    void NotifyPointsChanged(bool updateTask);                             // Raises both events, then the money task
    void AddReward(double reward);                                         // Pays in 10 steps: now and in the next 9 frames
    void UpgradeCharacter(const std::shared_ptr<const CharacterInfo>& character); // Levels up or adds a character

    void Update();                                                         // Per-frame step of the running payments (once per frame)
    size_t RunningRewards() const { return _payments.size(); }
    void PayRunningRewards();                                              // Pays the unpaid rest of every reward now
    void DropRunningRewards();                                             // Forgets them (the game they belong to is replaced)

private:
    struct Payment {
        double perStep;
        int stepsLeft;
        int64_t lastFrame;  // Frame of the last step: one step per frame
    };

    TowerState& _state;
    TasksSystem& _tasks;
    std::vector<Payment> _payments;
    Engine::FrameLoop* _loop = nullptr;
    int _loopHook = 0;
};

} // namespace Keldrin
