/*
 * Drives the economy against a plain state object and a task recorder, covering purchases, rewards
 * paid in instalments, the floor multiplier and character upgrades. A reward pays its first tenth
 * inside AddReward and one more tenth per frame, so the tests advance the engine time and compare
 * the balance after a known number of frames. Engine time is global, which is why it is reset
 * before and after the tests that use it.
 */
#include "core/Economy.h"

#include "engine/FrameLoop.h"
#include "engine/Time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using Keldrin::CharacterInfo;
using Keldrin::Economy;
using Keldrin::TaskType;

// Keeps the reported task types in order, so a test can check both how many reports came and of
// which kind.
class RecordingTasks : public Keldrin::TasksSystem {
public:
    void UpdateTask(TaskType type) override { reports.push_back(type); }
    std::vector<TaskType> reports;
};

class EconomyTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Time::Reset(); }
    void TearDown() override { Engine::Time::Reset(); }
    // The time must advance before Update: a second Update within the same frame pays nothing.
    void Frame() {
        Engine::Time::BeginFrame(1.0 / 60.0);
        _economy.Update();
    }
    Keldrin::TowerState _state;
    RecordingTasks _tasks;
    // Declared last because it is built from the two members above, which therefore exist before
    // it and are destroyed after it.
    Economy _economy{_state, _tasks};
};

TEST_F(EconomyTest, TrySpendTable) {
    // NaN must be refused like a negative price, although comparisons such as "price < 0" are
    // false for it.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double balance, price;
        bool spent;
        double after;
    } cases[] = {
        {0.0, 0.0, true, 0.0},
        {10.0, -1.0, false, 10.0},
        {10.0, nan, false, 10.0},
        {10.0, 10.0, true, 0.0},
        {10.0, 10.5, false, 10.0},
        {10.0, 4.0, true, 6.0},
    };
    for (const Case& c : cases) {
        _state.Points = c.balance;
        int raised = 0;
        auto h = _economy.BalanceChanged.Add([&] { ++raised; });
        EXPECT_EQ(_economy.TrySpend(c.price), c.spent) << c.balance << " " << c.price;
        EXPECT_EQ(_state.Points, c.after);
        // A purchase changes the balance without raising BalanceChanged, even when it succeeds.
        EXPECT_EQ(raised, 0);
        // The handler refers to the counter of this loop pass, so it must be gone before the next
        // pass.
        _economy.BalanceChanged.Remove(h);
    }
}

TEST_F(EconomyTest, AddPointsRaisesBalanceThenPointsThenTask) {
    std::vector<std::string> order;
    _economy.BalanceChanged.Add([&] { order.push_back("balance"); });
    _economy.PointsChanged.Add([&](double v) { order.push_back("points " + std::to_string(static_cast<int>(v))); });
    _economy.AddPoints(25.0);
    EXPECT_EQ(order, (std::vector<std::string>{"balance", "points 25"}));
    EXPECT_EQ(_tasks.reports, (std::vector<TaskType>{TaskType::Money}));
    // With false the handlers may run, but no second task report is made.
    _economy.NotifyPointsChanged(false);
    EXPECT_EQ(_tasks.reports.size(), 1u);
}

TEST_F(EconomyTest, RewardIsPaidOverTenFrames) {
    std::vector<double> balances;
    _economy.PointsChanged.Add([&](double v) { balances.push_back(v); });
    _economy.AddReward(100.0);
    EXPECT_EQ(balances, (std::vector<double>{10.0}));
    _economy.Update();  // Same frame: no second step
    EXPECT_EQ(balances.size(), 1u);
    // Nine instalments are left. Running twelve frames shows that nothing is paid after the tenth.
    for (int i = 0; i < 12; ++i) {
        Frame();
    }
    ASSERT_EQ(balances.size(), 10u);
    for (size_t i = 0; i < balances.size(); ++i) {
        EXPECT_DOUBLE_EQ(balances[i], 10.0 * static_cast<double>(i + 1));
    }
    EXPECT_EQ(_tasks.reports.size(), 10u);
    EXPECT_EQ(_economy.RunningRewards(), 0u);
}

TEST_F(EconomyTest, PaymentsInterleaveAndMayStartFromAHandler) {
    _economy.AddReward(10.0);
    Frame();
    bool started = false;
    _economy.PointsChanged.Add([&](double) {
        // AddReward raises PointsChanged itself and so enters this handler again. The flag is set
        // before the call, otherwise the handler would start rewards without end.
        if (!started) {
            started = true;
            _economy.AddReward(1000.0);
        }
    });
    Frame();  // 1 from the first payment, then 100 at once from the second
    // The first reward has paid 1 on the call and 1 in each of two frames, which makes 3. The new
    // one adds its first 100 at once and no second step in the same frame.
    EXPECT_DOUBLE_EQ(_state.Points, 3.0 + 100.0);
    for (int i = 0; i < 20; ++i) {
        Frame();
    }
    EXPECT_DOUBLE_EQ(_state.Points, 1010.0);
}

TEST_F(EconomyTest, PaymentFollowsTheStateAcrossALocationChange) {
    _economy.AddReward(50.0);
    // Zeroing the balance wipes out the first 5. The nine instalments still due add to the new
    // balance, 9 * 5 = 45, instead of restoring an old total.
    _state.Points = 0.0;
    for (int i = 0; i < 10; ++i) {
        Frame();
    }
    EXPECT_DOUBLE_EQ(_state.Points, 45.0);
}

TEST(EconomyFrameLoopTest, TheFrameLoopStepsThePayments) {
    Engine::Time::Reset();
    Engine::FrameLoop loop;
    Keldrin::TowerState state;
    RecordingTasks tasks;
    Economy economy(state, tasks);
    economy.AddReward(100.0);
    for (int i = 0; i < 5; ++i) {
        // Update is not called here; the loop itself has to reach the economy. The payment on the
        // call plus five frames gives 6 * 10 = 60.
        loop.RunFrame(1.0 / 60.0);
    }
    EXPECT_DOUBLE_EQ(state.Points, 60.0);
    for (int i = 0; i < 10; ++i) {
        loop.RunFrame(1.0 / 60.0);
    }
    EXPECT_DOUBLE_EQ(state.Points, 100.0);
    EXPECT_EQ(economy.RunningRewards(), 0u);
    Engine::Time::Reset();
}

TEST_F(EconomyTest, FloorMultiplier) {
    EXPECT_DOUBLE_EQ(Economy::FloorMultiplier(0), 1.0);
    EXPECT_DOUBLE_EQ(Economy::FloorMultiplier(10), 2.0);
    EXPECT_DOUBLE_EQ(Economy::FloorMultiplier(25), std::pow(2.0, 2.5));
    EXPECT_DOUBLE_EQ(Economy::FloorMultiplier(1424), std::pow(2.0, 142.4));
    // The formula changes at floor 1425, but 8^47.5 equals 2^142.5, one tenth of an exponent above
    // floor 1424, so the curve has no jump there.
    EXPECT_DOUBLE_EQ(Economy::FloorMultiplier(1425), std::pow(8.0, 47.5));
    EXPECT_NEAR(std::log2(Economy::FloorMultiplier(1425)) - std::log2(Economy::FloorMultiplier(1424)), 0.1, 1e-9);
}

TEST_F(EconomyTest, UpgradeCharacterMatchesByName) {
    auto row = std::make_shared<CharacterInfo>();
    row->Name = "duck";
    auto sameName = std::make_shared<CharacterInfo>();
    sameName->Name = "duck";
    auto other = std::make_shared<CharacterInfo>();
    other->Name = "cat";
    _economy.UpgradeCharacter(row);
    ASSERT_EQ(_state.Characters.size(), 1u);
    EXPECT_EQ(_state.Characters[0]->Level, 1);
    _economy.UpgradeCharacter(row);
    EXPECT_EQ(_state.Characters[0]->Level, 2);
    // A different object with the same name raises the existing entry to level 3 and adds no new
    // one.
    _economy.UpgradeCharacter(sameName);
    EXPECT_EQ(_state.Characters[0]->Level, 3);
    _economy.UpgradeCharacter(other);
    ASSERT_EQ(_state.Characters.size(), 2u);
    EXPECT_EQ(_state.Characters[1]->Info->Name, "cat");
    EXPECT_EQ(_tasks.reports, std::vector<TaskType>(4, TaskType::Character));
}

} // namespace
