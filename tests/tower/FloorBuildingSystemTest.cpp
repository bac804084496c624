/*
 * Drives a real FloorBuildingSystem through the life of a floor and checks what reaches the tower
 * state, the mesh, the HUD record and the task record. A floor begins when FirstBlockOfTheFloor
 * takes the head of the build queue as the current type; landed blocks then move the progress, and
 * CreateLastBlockOfTheFloor reports the finish. Many tests enter that path midway through
 * UpdateProfit, which sets the current type, seats the visiting characters and splits the profit.
 * Scripted random values are used up in order, so a change in the number or order of draws changes
 * the results.
 */
#include "tower/FloorBuildingSystem.h"

#include "tower/FloorLoopFixture.h"

#include <cmath>

namespace KeldrinTest {
namespace {

using Keldrin::Character;
using Keldrin::CharacterBoost;
using Keldrin::CharacterInfo;
using Keldrin::HudCall;
using Keldrin::NextFloorType;
using Keldrin::TaskType;
using Keldrin::TypeFloor;

class FloorBuildingSystemTest : public FloorLoopFixture {
protected:
    // The character goes to the end of the owned list, and that order matters where the system
    // walks the list until the places are full. A floor of -1 fits any ordinary type. Nothing is
    // notified here, so a test has to trigger the recalculation before it reads a speed or a
    // multiplier.
    std::shared_ptr<Character> Own(std::string name, int floor, CharacterBoost bonus, int level) {
        auto info = std::make_shared<CharacterInfo>();
        info->Name = std::move(name);
        info->Floor = floor;
        info->Bonus = bonus;
        auto c = std::make_shared<Character>();
        c->Info = info;
        c->Level = level;
        _state.Characters.push_back(c);
        return c;
    }
    // An entry that Put refuses is added at the front instead, so a list that mixes both kinds
    // would not keep its order. The test that uses this queues one entry at a time.
    void Queue(std::initializer_list<int> entries) {
        _state.Queue().Clear();
        for (int e : entries) {
            if (!_state.Queue().Put(e)) _state.Queue().AddFirst(e);
        }
    }
    // Keeps the seating order and shows an empty place as "-", so a test can compare or count
    // both.
    std::vector<std::string> NpcNames() const {
        std::vector<std::string> names;
        for (const auto& npc : _building->Npcs()) names.push_back(npc ? npc->Info->Name : "-");
        return names;
    }
};

// Follows the path of play: the first level is prepared, a click queues type 0, and the first
// block takes that entry out. The recordings are cleared after the click, otherwise its own HUD
// calls would mix with the four that are compared in order.
TEST_F(FloorBuildingSystemTest, FirstFloorStartsInOrderAndCountsOnlyTheBlocksAfterItsPlate) {
    _mesh.Pause();
    _sequence->PrepareFirstLevel();
    _queue->Click(Type(0), nullptr, Keldrin::AddToQueueSource::Fast);
    _ui->ClearCalls();
    _tasks.Updates.clear();
    _building->FirstBlockOfTheFloor();
    EXPECT_TRUE(_state.Queue().Empty());
    EXPECT_EQ(_state.Current, _state.Types[0]);
    EXPECT_EQ(_state.LevelsCount, 1);
    EXPECT_EQ(_mesh.HoldSpeed(), 33);
    EXPECT_EQ(CallKinds(), (std::vector<HudCall>{HudCall::SetLevelsCounter, HudCall::RemoveFirstFromTheQueue,
                               HudCall::UpdateFastUpgrade, HudCall::UpdateTypes}));
    EXPECT_EQ(_ui->LevelsCounter(), 1);
    // The hall's 10 x 10 plate was placed at once.
    EXPECT_EQ(_building->BlocksCount(), _sequence->GetSequenceLength(false) - 100);
    EXPECT_EQ(_building->FalledBlocks(), 0);
    EXPECT_EQ(_tasks.Updates, std::vector<TaskType>{TaskType::Floor});
    auto starts = Events("level_start", true);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0]["parameters"]["level"], 1);
    EXPECT_EQ(starts[0]["parameters"]["location"], "earth");
}

// Negative queue entries are markers: -1 picks the bonus type and -2 the odd one, while 1 is an
// ordinary type index. The bonus marker leaves the HUD's queue icons alone, the other two remove
// one. Type 1 is unlocked first so that the bonus floor has two types to average, (1 + 5) / 2 = 3.
TEST_F(FloorBuildingSystemTest, DequeuedMarkersChooseThePseudoTypes) {
    _types->Unlock(Type(1));
    _state.LevelsCount = 4;
    const struct { int entry; int index; bool removesIcon; double money; } cases[] = {
        {-1, TypeFloor::BonusFloor, false, 3.0},   // mean of 1 and 5
        {-2, TypeFloor::OddFloor, true, 0.0},
        {1, 1, true, 5.0},
    };
    for (const auto& c : cases) {
        Queue({c.entry});
        _ui->ClearCalls();
        _building->FirstBlockOfTheFloor();
        EXPECT_EQ(_state.Current->Index, c.index);
        auto kinds = CallKinds();
        EXPECT_EQ(std::count(kinds.begin(), kinds.end(), HudCall::RemoveFirstFromTheQueue), c.removesIcon ? 1 : 0) << c.entry;
        EXPECT_DOUBLE_EQ(_state.Current->MoneyPerBlock, c.money) << c.entry;
    }
    // Started from 4, three first blocks give 7: a pseudo type counts as a floor like any other.
    EXPECT_EQ(_state.LevelsCount, 7);
    // An empty queue keeps the type.
    _building->FirstBlockOfTheFloor();
    EXPECT_EQ(_state.Current->Index, 1);
    EXPECT_EQ(_mesh.HoldSpeed(), 33);
}

// A speed boost adds 10 percent of the base for each level, the global boost 100 percent at level
// 1. Level 3 gives 33 * 30 = 990, a hundredth of that is 9.9, and the cast cuts it to 9. With the
// coach it is 130 percent: 42.9 becomes 42, and 33 + 42 = 75.
TEST_F(FloorBuildingSystemTest, CharactersOfTheFloorSpeedUpHolding) {
    Own("far", 5, CharacterBoost::SpeedBoost, 9);   // another type's: no effect
    Own("builder", 0, CharacterBoost::SpeedBoost, 3);
    _building->CalculateHoldSpeed();
    EXPECT_EQ(_mesh.HoldSpeed(), 42);   // 33 + (int)(990 / 100)
    Own("coach", -1, CharacterBoost::GlobalSpeedBoost, 1);
    _building->CalculateHoldSpeed();
    EXPECT_EQ(_mesh.HoldSpeed(), 75);   // 33 + (int)(4290 / 100)
    // An upgrade recomputes it: base 37, 37 + (int)(4810 / 100).
    SetPoints(5000.0);
    _types->ClickUpgrade(0);
    EXPECT_EQ(_mesh.HoldSpeed(), 85);
}

// The level 5 money boost adds 0.05, the global boost adds 10, and double money then doubles the
// sum: (1 + 0.05) * 2 = 2.1. The bonuses are added and not multiplied, or the fourth case would be
// 1.05 * 11 = 11.55. "other" belongs to type 3, so its level 50 must not show while type 0 is
// current.
TEST_F(FloorBuildingSystemTest, IncomeMultiplierByCharactersAndDoubleMoney) {
    const struct { bool money5, global, doubled; double multiplier; } cases[] = {
        {false, false, false, 1.0}, {true, false, false, 1.05}, {false, true, false, 11.0},
        {true, true, false, 11.05}, {false, false, true, 2.0}, {true, false, true, 2.1},
    };
    for (const auto& c : cases) {
        _state.Characters.clear();
        if (c.money5) Own("clerk", 0, CharacterBoost::MoneyBoost, 5);
        if (c.global) Own("coach", -1, CharacterBoost::GlobalSpeedBoost, 1);
        Own("other", 3, CharacterBoost::MoneyBoost, 50);
        _doubleMoney->IsEnabled = c.doubled;
        // Raised after the characters and the flag are in place, since this is the step that
        // brings the multiplier up to date.
        _doubleMoney->Changed.Raise();
        EXPECT_NEAR(_state.LevelsMultiplier, c.multiplier, 1e-12) << c.money5 << c.global << c.doubled;
    }
    // Counting a floor recomputes it with the floor multiplier.
    _state.Characters.clear();
    _doubleMoney->IsEnabled = false;
    _state.LevelsCount = 9;
    _building->PlusLevel();
    EXPECT_EQ(_state.LevelsCount, 10);
    EXPECT_DOUBLE_EQ(_state.LevelsMultiplier, Keldrin::Economy::FloorMultiplier(10));
}

// UpdateProfit takes the number of visitor places and the type index. A profit of 10 over 3 places
// is split into whole shares of 3, with the 1 left over in the first, so the sum stays 10.
// GetProfit hands them out in order and then gives 0.
TEST_F(FloorBuildingSystemTest, ProfitSharesAddUpToTheFloorsProfit) {
    _building->UpdateProfit(3, 0);
    ASSERT_EQ(Type(0).Profit, 10.0);
    EXPECT_EQ(_building->NpcProfits(), (std::vector<double>{4.0, 3.0, 3.0}));
    EXPECT_EQ(NpcNames(), (std::vector<std::string>{"-", "-", "-"}));
    const double expected[] = {4.0, 3.0, 3.0, 0.0};
    for (double share : expected) {
        Keldrin::NpcProfit p = _building->GetProfit();
        EXPECT_EQ(p.Index, 0);
        EXPECT_EQ(p.Count, share);
    }
    // Starting at -1 shows that a failed take still writes both outputs: the current type's index
    // and a zero.
    int32_t index = -1;
    double profit = -1;
    EXPECT_FALSE(_building->TryTakeNpcProfit(index, profit));
    EXPECT_EQ(index, 0);
    EXPECT_EQ(profit, 0.0);
    // Fills the shares again after the GetProfit calls above have used them up.
    _building->UpdateProfit(3, 0);
    EXPECT_TRUE(_building->TryTakeNpcProfit(index, profit));
    EXPECT_EQ(profit, 4.0);
    EXPECT_TRUE(_building->IsItBonus().has_value() == false);
}

// The profit of a pseudo type is NaN, which would spread through any sum it entered. The shares
// therefore have to come out as plain zeros, while the index still names the pseudo type.
TEST_F(FloorBuildingSystemTest, PseudoTypesCarryNoProfitAndNoShareIsANumberConversion) {
    for (int index : {TypeFloor::BonusFloor, TypeFloor::OddFloor}) {
        _building->UpdateProfit(3, index);
        EXPECT_TRUE(std::isnan(_state.Current->Profit));
        EXPECT_EQ(_building->NpcProfits(), (std::vector<double>{0.0, 0.0, 0.0})) << index;
        Keldrin::NpcProfit p = _building->GetProfit();
        EXPECT_EQ(p.Index, index);
        EXPECT_EQ(p.Count, 0.0);
        int32_t resource = 0;
        double profit = 1;
        EXPECT_FALSE(_building->TryTakeNpcProfit(resource, profit));
        EXPECT_EQ(resource, index);
        EXPECT_EQ(profit, 0.0);
    }
}

// Currency characters come by a random draw; the others that fit the floor come without one. In
// the first call soft0 and hard2 miss, builder takes the first place, librarian belongs to type 3,
// and soft1 takes the second place. The limit is inclusive, so a draw equal to the chance is a
// hit.
TEST_F(FloorBuildingSystemTest, CharactersOfAFloorWithOneDrawPerCurrencyCharacterReached) {
    auto random = std::make_shared<Engine::ScriptedRandom>();
    auto shuffle = std::make_shared<Engine::ScriptedRandom>();
    Engine::Random::SetSource(random);
    Engine::Random::SetShuffleSource(shuffle);
    Own("soft0", -1, CharacterBoost::SoftCurrency, 0);
    Own("hard2", 0, CharacterBoost::HardCurrency, 2);
    Own("builder", 0, CharacterBoost::SpeedBoost, 1);
    Own("librarian", 3, CharacterBoost::MoneyBoost, 1);
    Own("soft1", 0, CharacterBoost::SoftCurrency, 1);
    Own("late", 0, CharacterBoost::SoftCurrency, 1);
    // Level 0 misses at 0.5; level 2 hard needs 0.04 or less; level 1 soft takes exactly 0.075.
    random->Push({0.5, 0.05, 0.075});
    shuffle->Push(0);   // two entries: one swap of the last with the first
    _building->UpdateProfit(2, 0);
    // The seating before the swap was builder, soft1.
    EXPECT_EQ(NpcNames(), (std::vector<std::string>{"soft1", "builder"}));
    EXPECT_EQ(random->Draws().size(), 3u);   // none for "late": the places were full
    EXPECT_EQ(shuffle->Draws().size(), 1u);
    // Level 0 comes only at u = 0; fillers take the places left.
    random->ClearDraws();
    random->Push({0.0, 1.0, 1.0, 1.0});
    shuffle->Push({3, 2, 1});
    // soft0 gets in at 0.0, and builder stays out because it belongs to type 0, so three of the
    // four places are empty. The names are counted, not listed, which keeps the shuffled order out
    // of the check.
    _building->UpdateProfit(4, 1);   // type 1: only "any type" characters belong
    std::vector<std::string> names = NpcNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "soft0"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "-"), 3);
    EXPECT_EQ(random->Draws().size(), 4u);   // every currency character reached draws, on this floor or not
    // A bonus floor takes any character.
    random->ClearDraws();
    random->Push({1.0, 1.0, 1.0, 1.0});
    shuffle->Push({0, 0, 0});
    // All four currency characters miss at 1.0. builder and librarian belong to types 0 and 3 and
    // both come, leaving two places empty.
    _building->UpdateProfit(4, TypeFloor::BonusFloor);
    names = NpcNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "builder"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "librarian"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "-"), 2);
}

// On the cafeteria layout chef and waiter are seated first, at level 0, although neither is in the
// owned list. With two places they fill the floor, so soft1 is not reached and no chance is drawn,
// yet the shuffle still makes its one draw.
TEST_F(FloorBuildingSystemTest, AFullCafeteriaIsStillShuffled) {
    auto random = std::make_shared<Engine::ScriptedRandom>();
    auto shuffle = std::make_shared<Engine::ScriptedRandom>();
    Engine::Random::SetSource(random);
    Engine::Random::SetShuffleSource(shuffle);
    Own("soft1", 0, CharacterBoost::SoftCurrency, 1);
    Keldrin::FloorSettings cafeteria("cafeteria", "p", 0, false, false, 0, 0, false);
    _map->PrepareNextLevelSync(cafeteria);
    // Drops whatever was drawn while the layout was prepared, so that the check below counts the
    // draws of UpdateProfit alone.
    random->ClearDraws();
    shuffle->Push(0);
    _building->UpdateProfit(2, 0);
    EXPECT_EQ(NpcNames(), (std::vector<std::string>{"waiter", "chef"}));   // table order, then one swap
    EXPECT_TRUE(random->Draws().empty());
    EXPECT_EQ(shuffle->Draws().size(), 1u);
    for (const auto& npc : _building->Npcs()) EXPECT_EQ(npc->Level, 0);
    // More places than cafeteria characters: the walk fills the rest.
    random->Push(0.0);
    // Four places take three swaps, hence three values. soft1 gets in on its draw of 0.0 and one
    // place stays empty.
    shuffle->Push({0, 0, 0});
    _building->UpdateProfit(4, 0);
    std::vector<std::string> names = NpcNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "chef"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "waiter"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "soft1"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "-"), 1);
}

// LevelsCount holds the floors already counted, so 9 means the tenth comes next. There an ordinary
// head gives way to a special floor: the viewpoint if the current milestone is set for exactly
// that floor, otherwise a bonus chest. That is why the milestone at 10 does nothing at 19. A head
// of -2 wins over this rule, and a head that is already -1 gets no second marker.
TEST_F(FloorBuildingSystemTest, NextFloorByHeadFloorNumberAndMilestone) {
    Keldrin::Milestones::Milestone ten{0, 10, 77, 0, "ten"};
    const struct {
        std::vector<int> queue;
        int levels;
        bool milestoneAtTen;
        NextFloorType kind;
        std::string layout;
        std::vector<int32_t> after;
    } cases[] = {
        {{3}, 5, false, NextFloorType::Random, "room", {3}},
        {{1}, 5, false, NextFloorType::Random, "wide", {1}},
        {{3}, 9, false, NextFloorType::RandomBonus, "bonus_chest", {-1, 3}},
        {{3, 3, 3, 3, 3}, 9, false, NextFloorType::RandomBonus, "bonus_chest", {-1, 3, 3, 3, 3, 3}},
        {{3}, 9, true, NextFloorType::Viewpoint, "viewpoint", {-1, 3}},
        {{3}, 19, true, NextFloorType::RandomBonus, "bonus_chest", {-1, 3}},
        {{-2, 3}, 9, false, NextFloorType::Cake, "cake", {-2, 3}},
        {{-2}, 4, false, NextFloorType::Cake, "cake", {-2}},
        {{-1, 3}, 9, false, NextFloorType::RandomBonus, "bonus_chest", {-1, 3}},
    };
    for (const auto& c : cases) {
        _state.Queue().Clear();
        for (int e : c.queue) {
            if (e < 0) _state.Queue().AddFirst(e); else _state.Queue().Put(e);
        }
        // AddFirst put the markers in front in reverse; the cases list at most one.
        _state.LevelsCount = c.levels;
        _milestones.SetCurrent(c.milestoneAtTen ? &ten : nullptr);
        // The queue is compared after both this call and GetNextFloor, so together they may put
        // the marker in front just once.
        EXPECT_EQ(_building->GetNextFloorType(), c.kind) << c.levels << " " << c.queue.front();
        auto next = _building->GetNextFloor();
        ASSERT_TRUE(next.has_value());
        EXPECT_EQ(next->Layout, c.layout) << c.levels << " " << c.queue.front();
        EXPECT_EQ(_state.Queue().ToArray(), c.after) << c.levels << " " << c.queue.front();
    }
    _state.Queue().Clear();
    // LevelsCount is still 9 from the last case: without a queued floor there is no next floor,
    // even where a bonus would be due.
    EXPECT_FALSE(_building->GetNextFloor().has_value());
    // A character with a bonus floor of its own replaces the golden chest's.
    _bonuses->Character = _resources.BonusFloorCharacters()[1];
    // The cases above may have asked for a character already, so the count restarts here; 1 then
    // means a single request for the thirtieth floor.
    _bonuses->Picks = 0;
    _state.Queue().Put(2);
    _state.LevelsCount = 29;
    _milestones.SetCurrent(nullptr);
    auto next = _building->GetNextFloor();
    EXPECT_EQ(next->Layout, "cake");
    EXPECT_EQ(next->Palette, "q");
    EXPECT_EQ(_bonuses->Picks, 1);
}

// The odd floor reports the BonusFloor task, while ordinary and bonus floors report FloorsCount.
// The mesh is resumed before each case because the bonus case leaves it paused, which would spoil
// the check of the odd floor after it.
TEST_F(FloorBuildingSystemTest, LastBlockCreationReportsTheFloorAndPausesOnABonusFloor) {
    const struct { int index; TaskType task; bool paused; } cases[] = {
        {0, TaskType::FloorsCount, false},
        {TypeFloor::BonusFloor, TaskType::FloorsCount, true},
        {TypeFloor::OddFloor, TaskType::BonusFloor, false},
    };
    int level = 7;
    for (const auto& c : cases) {
        _building->UpdateProfit(0, c.index);
        _mesh.Resume();
        _tasks.Updates.clear();
        // Each case adds 12.7 seconds to the same running time, so the finishes fall at 12.7, 25.4
        // and 38.1 and are reported as 12, 25 and 38.
        _building->Tick(12.0f);
        _building->Tick(0.7f);
        _building->CreateLastBlockOfTheFloor(level++);
        EXPECT_EQ(_tasks.Updates, std::vector<TaskType>{c.task}) << c.index;
        EXPECT_EQ(_mesh.IsPaused(), c.paused) << c.index;
    }
    auto finishes = Events("level_finish", true);
    ASSERT_EQ(finishes.size(), 3u);
    EXPECT_EQ(finishes[0]["parameters"]["level"], 7);
    EXPECT_EQ(finishes[0]["parameters"]["time"], 12);   // whole seconds of the floor; never reset here
    EXPECT_EQ(finishes[2]["parameters"]["time"], 38);
}

// The total is set before the first block lands, since progress is landed blocks over that total:
// 2 / 8 = 0.25. The ring is set to zero once, ahead of the first fill, and not again for the
// second block.
TEST_F(FloorBuildingSystemTest, LandedBlocksFillTheProgressRing) {
    _building->UpdateProfit(0, 0);
    _building->SetBlocksCount(8);
    _ui->ClearCalls();
    _building->AddBlock();
    _building->AddBlock();
    EXPECT_EQ(_ui->Calls(), (std::vector<Keldrin::HudRecord>{{HudCall::UpdateCurrentFloorProgress, 0, 0.0},
                                {HudCall::FillCurrentFloorProgress, 1, 8.0}, {HudCall::FillCurrentFloorProgress, 2, 8.0}}));
    EXPECT_FLOAT_EQ(_building->CurrentFloorProgress(), 0.25f);
    EXPECT_FLOAT_EQ(_ui->CurrentFloorProgress(), 0.25f);
}

// An arrival rechecks the next two types and stops at the last one, 7: resource 2 rechecks types 3
// and 4, resource 6 only type 7, and resource 7 none.
TEST_F(FloorBuildingSystemTest, ResourceArrivalRechecksTheTwoConsumingTypes) {
    const struct { int index; std::vector<Keldrin::HudRecord> calls; } cases[] = {
        {6, {{HudCall::UpdateResource, 6, 4.5}, {HudCall::UpdateCanBuy, 7, 0.0}}},
        {7, {{HudCall::UpdateResource, 7, 4.5}}},
        {2, {{HudCall::UpdateResource, 2, 4.5}, {HudCall::UpdateCanBuy, 3, 0.0}, {HudCall::UpdateCanBuy, 4, 0.0}}},
    };
    for (const auto& c : cases) {
        _ui->ClearCalls();
        _tasks.Updates.clear();
        _building->ResourceFlew(c.index, 4.5);
        EXPECT_EQ(_ui->Calls(), c.calls) << c.index;
        EXPECT_EQ(_state.ResourceAmounts[static_cast<size_t>(c.index)], 4.5);
        EXPECT_EQ(_tasks.Updates, std::vector<TaskType>{TaskType::Resources});
    }
    // Resource 2 buys type 3 (one floor needs 10).
    Type(3).IsOpen = true;
    // The 4.5 left by the last case and these 5.5 make exactly 10, so an amount equal to the need
    // is enough.
    _building->ResourceFlew(2, 5.5);
    EXPECT_TRUE(Type(3).CanBuild);
}

// Type 2 pays 25 a block, so ten blocks at a multiplier of 2 give 500. A character or chest pays a
// tenth of what 1200 blocks would, here 6000. The multiplier is written after UpdateProfit so that
// choosing the type cannot replace it.
TEST_F(FloorBuildingSystemTest, CoinsOfBlocksCharactersAndChests) {
    _types->Unlock(Type(2));
    _building->UpdateProfit(0, 2);
    _state.LevelsMultiplier = 2.0;
    EXPECT_DOUBLE_EQ(_building->CalculatePointsForCount(10), 500.0);
    EXPECT_DOUBLE_EQ(_building->GetNpcOrChestBonusPoints(), 25.0 * 1200 * 2.0 * 0.1);
    auto random = std::make_shared<Engine::ScriptedRandom>();
    Engine::Random::SetSource(random);
    // Only a draw of 0 out of twenty values gives a chest; 1 is the nearest miss and 19 the
    // highest value.
    random->Push({0, 1, 19});
    EXPECT_TRUE(_building->IsBonusChest());
    EXPECT_FALSE(_building->IsBonusChest());
    EXPECT_FALSE(_building->IsBonusChest());
    EXPECT_EQ(random->Draws()[0].max, 20.0);
}

// The camera moves to the middle, x = z = 14, when the odd floor is a cake and the queue is empty.
// The mushroom case and the queued case each break one of the two conditions.
TEST_F(FloorBuildingSystemTest, TheOddFloorsLastBlockCentresTheCameraWhenNothingFollows) {
    const struct { NextFloorType kind; bool queued; bool centred; } cases[] = {
        {NextFloorType::Cake, false, true},
        {NextFloorType::Mushroom, false, false},
        {NextFloorType::Cake, true, false},
    };
    for (const auto& c : cases) {
        // Put off centre again for each case, so that a centred target left by the case before
        // cannot pass for a result.
        _camera.SetTarget(glm::vec3(1.0f, 2.0f, 3.0f));
        _bonuses->SetNextOddFloor({c.kind, "cake", {}, {}, {}});
        _state.Queue().Clear();
        if (c.queued) _state.Queue().Put(0);
        _building->UpdateProfit(0, TypeFloor::OddFloor);
        _building->LastBlockOfTheFloor();
        const glm::vec3 t = _camera.Target();
        EXPECT_EQ(t.x == 14.0f && t.z == 14.0f, c.centred) << static_cast<int>(c.kind) << c.queued;
    }
    // Any other type: nothing.
    _camera.SetTarget(glm::vec3(1.0f));
    _state.Queue().Clear();
    _building->UpdateProfit(0, 0);
    _building->LastBlockOfTheFloor();
    EXPECT_EQ(_camera.Target(), glm::vec3(1.0f));
}

// The script has to follow the system's order of draws: type, layout, palette, turn, X flip, Z
// flip. The turn is drawn in quarters, so 2 gives 180 degrees, and for a flip 0 means yes.
TEST_F(FloorBuildingSystemTest, RandomOrdinaryFloorSettings) {
    auto random = std::make_shared<Engine::ScriptedRandom>();
    Engine::Random::SetSource(random);
    // Type 1, its layout, its palette, a half turn, no X flip, a Z flip.
    random->Push({1, 0, 1, 2, 1, 0});
    Keldrin::FloorSettings s = _building->GetRandomFloorSettings();
    EXPECT_EQ(s.LayoutName, "wide");
    EXPECT_EQ(s.PaletteName, "q");
    EXPECT_EQ(s.Deg, 180);
    EXPECT_FALSE(s.FlipX);
    EXPECT_TRUE(s.FlipZ);
    EXPECT_EQ(s.DeltaX, 0);
    EXPECT_EQ(s.DeltaZ, 0);
    EXPECT_TRUE(s.IsRandDelta);
}

} // namespace
} // namespace KeldrinTest
