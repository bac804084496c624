// Landings: the coin throttle, sounds and smoke, characters; thrown coins and where they land;
// taps on the tower's tappable objects; everything in flight collected at once.
#include "MeshControllerFixture.h"

#include "core/Character.h"
#include "core/Vibration.h"
#include "features/BonusChest.h"
#include "features/Drone.h"
#include "tower/BlockOrderMask.h"
#include "tower/Bounce.h"
#include "tower/Coin.h"
#include "tower/FloorType.h"
#include "tower/Pickup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace KeldrinTest;
using Keldrin::BlockGroup;
using Keldrin::Bounce;
using Keldrin::BlockModelType;
using Keldrin::BlockOrderMask;
using Keldrin::HudCall;
using Keldrin::MeshBlock;

namespace {

// Drives the controller without waiting for a fall: a test makes a Bounce, reports its first hit
// by hand, then reads the result from the pools, the recorded sounds and haptics, the HUD calls
// and the floor counter. Time moves when the test says so, which makes the coin and smoke gaps
// exact.
class MeshControllerLandingTest : public AttachedMeshFixture {
protected:
    // The base goes first because it makes the mesh and the map changed below. The scripted source
    // goes in after the base has run the first frame, so draws made there take nothing from it;
    // the base TearDown unsets it again.
    void SetUp() override {
        AttachedMeshFixture::SetUp();
        random = std::make_shared<Engine::ScriptedRandom>(5);
        Engine::Random::SetSource(random);
        // World positions double as touch positions, so the tap tests can place an object and a
        // finger in the same numbers without a camera.
        mesh->screenIsWorld = true;
        mesh->SetLastCoinTime(-100.0f);   // The previous coin and puff long ago
        mesh->SetLastSmokeTime(-100.0f);
        ui.RecordCalls(true);
        wall.Group = BlockGroup::Solid;
        wall.Sound = Keldrin::Name::Intern("stone");
        walker.Type = BlockModelType::Npc;
        walker.Group = BlockGroup::Npc;
        floor.Center = {15, 0, 15};
        floor.Size = {30, 4, 30};
        // The map holds a pointer to this member, so a test that changes floor, such as its
        // height, changes what the controller sees at once.
        map->Cur = &floor;
    }
    // A falling object of one block of kind, row y of its floor, with mask.
    Bounce& Falling(MeshBlock& kind, int32_t y, int32_t mask) {
        // The object keeps the address of kind, not a copy, so kind has to outlive the landing;
        // the tests pass the fixture's own wall and walker.
        Engine::GameObject& o = Engine::GameObject::Create("Falling");
        Bounce& b = o.AddComponent<Bounce>();
        b.Type.Block = &kind;
        b.Type.Parameters.Y = y;
        b.Type.Mask = mask;
        return b;
    }
    // Calls the hit handler directly at a fixed point, to the low side of the floor's centre on x
    // and z. The sound comes from the block kind, so walker lands with whatever a default
    // MeshBlock holds.
    void Land(Bounce& b) { mesh->FirstHitOfObject(b, glm::vec3(5.0f, 2.0f, 5.0f), b.Type.Block->Sound); }
    // Moves the clock without running the frame loop, so the gaps elapse while coins and puffs are
    // not updated. Use loop.RunFrame where objects have to age.
    static void Advance(double seconds) { Engine::Time::BeginFrame(seconds); }
    // Values of the coins in flight, smallest first.
    std::vector<double> CoinsInFlight() const {
        std::vector<double> values;
        for (Keldrin::Coin* c : mesh->CoinPool()->AsList()) {
            // Pooled coins stay in the list after use; being active is what marks one as in
            // flight.
            if (c->GetGameObject().ActiveSelf()) {
                values.push_back(c->Value());
            }
        }
        // Sorting keeps the expectations independent of the order in which the pool hands out its
        // coins.
        std::sort(values.begin(), values.end());
        return values;
    }
    std::vector<Keldrin::Coin*> Coins() const {
        std::vector<Keldrin::Coin*> out;
        for (Keldrin::Coin* c : mesh->CoinPool()->AsList()) {
            if (c->GetGameObject().ActiveSelf()) {
                out.push_back(c);
            }
        }
        return out;
    }
    int ActiveSmoke() const {
        int n = 0;
        for (Engine::GameObject* o : mesh->SmokePool()->AsList()) {
            n += o->ActiveSelf() ? 1 : 0;
        }
        return n;
    }
    // Counts from SetUp onwards, as the record is not cleared between steps of a test.
    int Texts(HudCall call) const {
        return static_cast<int>(std::count_if(ui.Calls().begin(), ui.Calls().end(), [&](const Keldrin::HudRecord& r) { return r.Call == call; }));
    }

    std::shared_ptr<Engine::ScriptedRandom> random;
    MeshBlock wall, walker;
    Keldrin::FloorType floor{glm::ivec3(30, 4, 30)};
};

// Landings come at 0, 0.05, 0.10 and 0.15 s against a gap of 0.125 s. The first throws a coin for
// one block, the next two are held back, and the fourth is past the gap and pays for all three: 3
// x 10 = 30.
TEST_F(MeshControllerLandingTest, AtTwentyBlocksASecondTheFourthLandingThrowsACoinOfThree) {
    building.pointsPerBlock = 10.0;
    mesh->SetEmission(20, 1, true);
    EXPECT_DOUBLE_EQ(mesh->LandingGap(), 0.125);
    for (int i = 0; i < 4; ++i) {
        if (i > 0) {
            Advance(0.05);
        }
        Land(Falling(wall, 1, 0));
        // The count holds the blocks not yet paid for: 0 after the first coin, then 1 and 2, and 0
        // again once the fourth landing pays them out.
        EXPECT_EQ(mesh->CurrentBlocksCount(), i == 1 ? 1 : i == 2 ? 2 : 0) << "landing " << i;
    }
    EXPECT_EQ(CoinsInFlight(), (std::vector<double>{10.0, 30.0}));
    ASSERT_EQ(mesh->sounds.size(), 2u);
    EXPECT_EQ(mesh->sounds[0].name, "stone");
    EXPECT_TRUE(std::isnan(mesh->sounds[1].pitch));   // Holding fast: the sound service's own pitch
    EXPECT_EQ(haptics.played.size(), 2u);
    EXPECT_EQ(ActiveSmoke(), 2);                     // At 0 and at 0.15 s
    EXPECT_EQ(Texts(HudCall::ShowCointText), 2);
    // The floors hear of all four landings, though just two of them threw a coin.
    EXPECT_EQ(building.added, 4);
    EXPECT_FLOAT_EQ(mesh->LastCoinTime(), 0.15f);
}

TEST_F(MeshControllerLandingTest, TheLastBlockThrowsItsCoinInsideTheGap) {
    building.pointsPerBlock = 1.0;
    Land(Falling(wall, 1, 0));
    Advance(0.05);   // Idle: the gap is 0.2 s
    Land(Falling(wall, 1, 0));
    EXPECT_EQ(mesh->sounds.size(), 1u);
    Advance(0.05);
    // At 0.10 s this is still inside the gap opened at 0, so the mask alone forces the coin. It
    // also carries the block held back at 0.05 s, hence a value of 2; without this the final
    // blocks of an order would stay unpaid.
    Land(Falling(wall, 1, BlockOrderMask::Last));
    EXPECT_EQ(CoinsInFlight(), (std::vector<double>{1.0, 2.0}));
    EXPECT_EQ(mesh->sounds.size(), 2u);
    EXPECT_EQ(haptics.played.size(), 2u);
    EXPECT_EQ(mesh->CurrentBlocksCount(), 0);
    EXPECT_EQ(ActiveSmoke(), 1);   // Smoke keeps its gap even for the last block
    // A puff lasts half a second.
    loop.RunFrame(0.3);
    EXPECT_EQ(ActiveSmoke(), 1);
    loop.RunFrame(0.3);
    EXPECT_EQ(ActiveSmoke(), 0);
}

// The pitch follows the row up to speed 5 and is left to the sound service from speed 6. Row 2
// gives 0.9 + 0.5 x 2 = 1.9, so with the spread 1.8 to 2.0. A floor plate gets no pitch of its own
// even at a slow speed.
TEST_F(MeshControllerLandingTest, PitchRisesWithTheRowWhenBuildingSlowly) {
    struct Case {
        const char* name;
        int32_t row, mask, speed;
        float low, high;   // NaN: the sound service's own pitch
    };
    // NaN is unequal to itself, so both the table and the result are tested with isnan instead of
    // a comparison.
    const float none = std::nanf("");
    const Case cases[] = {
        {"row 2 at speed 5", 2, 0, 5, 1.8f, 2.0f},
        {"row 0 at speed 5", 0, 0, 5, 0.8f, 1.0f},
        {"row 2 at speed 6", 2, 0, 6, none, none},
        {"floor plate at speed 5", 2, BlockOrderMask::FloorOrCeiling, 5, none, none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mesh->sounds.clear();
        // The clock stands still between cases, so without this the second case would fall inside
        // the coin gap and play no sound.
        mesh->SetLastCoinTime(-100.0f);
        mesh->SetEmission(c.speed, 1, false);
        Land(Falling(wall, c.row, c.mask));
        ASSERT_EQ(mesh->sounds.size(), 1u);
        const float pitch = mesh->sounds[0].pitch;
        if (std::isnan(c.low)) {
            EXPECT_TRUE(std::isnan(pitch));
        } else {
            EXPECT_GE(pitch, c.low);
            EXPECT_LE(pitch, c.high);
        }
    }
    // The spread is one draw from -0.1 to 0.1 on top of 0.9 + 0.5 x row.
    mesh->sounds.clear();
    mesh->SetLastCoinTime(-100.0f);
    mesh->SetEmission(5, 1, false);
    // The order of the values matters: two go to the coin's steps on x and z, the third to the
    // spread, giving 0.9 + 1.0 + 0.1 = 2.0. Drawing the pitch before the coin would take 1.5 as
    // the spread.
    random->Push({1.5, 1.5, 0.1});   // The coin's landing point draws first
    Land(Falling(wall, 2, 0));
    ASSERT_EQ(mesh->sounds.size(), 1u);
    EXPECT_FLOAT_EQ(mesh->sounds[0].pitch, 2.0f);
}

TEST_F(MeshControllerLandingTest, ACharacterThrowsItsProfitNotACoin) {
    building.pointsPerBlock = 10.0;
    Bounce& b = Falling(walker, 1, 0);
    // The handler reads the profit from this component on the landing object, so it has to be
    // attached before Land.
    Keldrin::Npc& npc = b.GetGameObject().AddComponent<Keldrin::Npc>();
    npc.Profit = {2, 5.0};
    // Setting a character is what makes the landing count as a fallen one; the second walker below
    // skips it and leaves that count at 1.
    npc.SetCharacter(Keldrin::Character{});
    Land(b);
    EXPECT_TRUE(CoinsInFlight().empty());
    EXPECT_TRUE(mesh->sounds.empty());
    EXPECT_TRUE(haptics.played.empty());
    EXPECT_EQ(mesh->CurrentBlocksCount(), 0);
    EXPECT_EQ(building.added, 1);
    ASSERT_EQ(building.profits.size(), 1u);
    EXPECT_EQ(building.profits[0].Index, 2);
    EXPECT_EQ(bonuses.FalledCharacters(), 1);
    EXPECT_EQ(ActiveSmoke(), 1);
    // One without an owned character only throws its profit.
    Advance(1.0);
    Bounce& plain = Falling(walker, 1, 0);
    plain.GetGameObject().AddComponent<Keldrin::Npc>();
    Land(plain);
    EXPECT_EQ(bonuses.FalledCharacters(), 1);
    EXPECT_EQ(building.profits.size(), 2u);
}

// Draws a step for x and one for z, applies them towards the centre or along the given direction,
// then sets y to one above the highest taken row. From 5.5 the point moves to 5.5 + 1.5 = 7.0 and
// 5.5 + 1.25 = 6.75. Outside the floor, with the top row taken or with no floor height, y is 0.
TEST_F(MeshControllerLandingTest, LandingPointStepsTowardsTheCentreOntoTheColumnTop) {
    struct Case {
        const char* name;
        glm::vec3 from, dir;
        std::vector<int> rows;   // Rows taken in the columns the point may fall in
        int height;              // Of the current floor
        float x, y, z;           // With steps of 1.5 on x and 1.25 on z
    };
    // A zero direction is a marker in this table: it selects the overload without a direction,
    // which works out the sign from the floor's centre.
    const glm::vec3 centre(0.0f);   // Towards the floor's centre (15, 15)
    const Case cases[] = {
        {"empty column", {5.5f, 0, 5.5f}, centre, {}, 4, 7.0f, 0.0f, 6.75f},
        {"on row 0", {5.5f, 0, 5.5f}, centre, {0}, 4, 7.0f, 1.0f, 6.75f},
        {"on rows 0 and 1", {5.5f, 0, 5.5f}, centre, {0, 1}, 4, 7.0f, 2.0f, 6.75f},
        {"on a block hanging at row 1", {5.5f, 0, 5.5f}, centre, {1}, 4, 7.0f, 2.0f, 6.75f},
        {"top row taken", {5.5f, 0, 5.5f}, centre, {0, 3}, 4, 7.0f, 0.0f, 6.75f},
        {"no floor height", {5.5f, 0, 5.5f}, centre, {0}, 0, 7.0f, 0.0f, 6.75f},
        {"past the centre steps back", {20.0f, 0, 20.0f}, centre, {}, 4, 18.5f, 0.0f, 18.75f},
        {"chest coin off the low edge", {0.5f, 0, 0.5f}, {-1, 0, -1}, {0}, 4, -1.0f, 0.0f, -0.75f},
        {"chest coin by its sign", {5.5f, 0, 5.5f}, {-1, 0, -1}, {0}, 4, 4.0f, 1.0f, 4.25f},
        {"off the high edge", {29.0f, 0, 29.0f}, {1, 0, 1}, {0}, 4, 30.5f, 0.0f, 30.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every column gets the same rows, so the expected height does not depend on how the point
        // is rounded to a cell. Clearing first removes the rows left by the previous case.
        for (int x = 0; x < 30; ++x) {
            for (int z = 0; z < 30; ++z) {
                for (int row = 0; row < 5; ++row) {
                    sequence->Cubes(x, row, z).Block = nullptr;
                }
                for (int row : c.rows) {
                    sequence->Cubes(x, row, z).Block = &wall;
                }
            }
        }
        floor.Size.y = c.height;
        // The scripted values are the steps themselves, x before z; they differ so that swapped
        // axes would show.
        random->Push({1.5, 1.25});
        const glm::vec3 p = c.dir == centre ? mesh->GetRandomPointNear(c.from) : mesh->GetRandomPointNear(c.from, c.dir);
        EXPECT_FLOAT_EQ(p.x, c.x);
        EXPECT_FLOAT_EQ(p.y, c.y);
        EXPECT_FLOAT_EQ(p.z, c.z);
    }
}

// The rows pin each box from both sides of an edge. A chest reaches less than 60 on x and 80 on y
// around a centre raised by 40, so y 619.5 hits while 620 and 460 miss. The golden chest has the
// same height but reaches 80 on x. The drone reaches 150 both ways with no raise.
TEST_F(MeshControllerLandingTest, ClickBoxesHaveOpenEdges) {
    struct Case {
        const char* name;
        int layer;
        glm::vec2 touch;   // The object stands at (500, 500) on the screen
        bool hit;
    };
    // The layer names are easy to mix up: the ordinary chest is on BonusNpcLayer, and
    // BonusChestLayer belongs to the golden one.
    const int chestLayer = Keldrin::MeshController::BonusNpcLayer;
    const int droneLayer = Keldrin::MeshController::DroneLayer;
    const int goldenLayer = Keldrin::MeshController::BonusChestLayer;
    const Case cases[] = {
        {"chest inside on x", chestLayer, {559.5f, 540.0f}, true},
        {"chest on its x edge", chestLayer, {560.0f, 540.0f}, false},
        {"chest inside above", chestLayer, {500.0f, 619.5f}, true},
        {"chest on its top edge", chestLayer, {500.0f, 620.0f}, false},
        {"chest on its bottom edge", chestLayer, {500.0f, 460.0f}, false},
        {"drone inside", droneLayer, {649.5f, 500.0f}, true},
        {"drone on its x edge", droneLayer, {650.0f, 500.0f}, false},
        {"drone on its bottom edge", droneLayer, {500.0f, 350.0f}, false},
        {"drone inside below", droneLayer, {500.0f, 350.5f}, true},
        {"golden chest inside", goldenLayer, {579.5f, 540.0f}, true},
        {"golden chest on its x edge", goldenLayer, {420.0f, 540.0f}, false},
        {"golden chest raised", goldenLayer, {500.0f, 460.5f}, true},
        {"golden chest on its bottom edge", goldenLayer, {500.0f, 460.0f}, false},
        {"default layer", Keldrin::MeshController::DefaultLayer, {500.0f, 500.0f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::GameObject& o = Engine::GameObject::Create(c.name);
        o.SetLayer(c.layer);
        o.GetTransform().SetPosition({500.0f, 500.0f, 0.0f});
        // Each object carries both components, so it is the layer that decides which box and which
        // action apply. The drone is shown because one that is not ready ignores taps.
        o.AddComponent<Keldrin::BonusChest>();
        o.AddComponent<Keldrin::Drone>().Show(true);
        mesh->Clickable().assign(1, &o);
        Engine::Touch t;
        t.position = c.touch;
        EXPECT_EQ(mesh->CheckClickResults(t), c.hit);
        o.SetActive(false);
    }
    // Totals over the whole table: two drone rows are hits, so the misses must not have shown a
    // bonus.
    EXPECT_EQ(bonuses.DronesShown(), 2);
    EXPECT_EQ(bonuses.Single.size(), 2u);
}

// All three objects stand at the origin and the touch at (0, 40) lies in each of their boxes, so a
// spent or unready object has to let the tap through to the next one.
TEST_F(MeshControllerLandingTest, TapsSkipAnOpenedChestAndADroneNotReadyThenOpenAChest) {
    building.chestPoints = 100.0;
    Engine::GameObject& opened = Engine::GameObject::Create("Opened");
    opened.SetLayer(Keldrin::MeshController::BonusNpcLayer);
    opened.AddComponent<Keldrin::BonusChest>().OpenChest();
    Engine::GameObject& drone = Engine::GameObject::Create("Drone");
    drone.SetLayer(Keldrin::MeshController::DroneLayer);
    drone.AddComponent<Keldrin::Drone>();
    Engine::GameObject& chest = Engine::GameObject::Create("Chest");
    chest.SetLayer(Keldrin::MeshController::BonusNpcLayer);
    Keldrin::BonusChest& bonusChest = chest.AddComponent<Keldrin::BonusChest>();
    Engine::GameObject& marker = Engine::GameObject::Create("Marker");
    marker.GetTransform().SetPosition({10.0f, 0.0f, 10.0f});
    // The coins start from this object's position, not from the chest, so the targets below are
    // measured from 10.
    bonusChest.Coin = &marker;
    // The usable chest comes last on purpose; placed first, it would take the tap before the other
    // two were tried.
    mesh->Clickable() = {&opened, &drone, &chest};
    Engine::Touch t;
    t.position = {0.0f, 40.0f};
    EXPECT_TRUE(mesh->CheckClickResults(t));
    EXPECT_TRUE(bonusChest.IsOpened());
    EXPECT_EQ(bonuses.DronesShown(), 0);
    // Ten coins from the marker, one step back on x and z, only the first one showing its value.
    const auto coins = Coins();
    ASSERT_EQ(coins.size(), 10u);
    for (const Keldrin::Coin* c : coins) {
        // The chest's 100 points are split evenly over the ten coins.
        EXPECT_DOUBLE_EQ(c->Value(), 10.0);
        // Steps of 1 to 2 back from 10 put the target between 8 and 9.
        EXPECT_GE(c->Target().x, 8.0f);
        EXPECT_LE(c->Target().x, 9.0f);
        EXPECT_GE(c->Target().z, 8.0f);
        EXPECT_LE(c->Target().z, 9.0f);
    }
    EXPECT_EQ(Texts(HudCall::ShowCointText), 1);
    // Every object spent: a second tap hits nothing.
    EXPECT_FALSE(mesh->CheckClickResults(t));
}

// The callback gets one call for all coins together, under index -1, and then one for the pickup
// under its own index. Coins of 1 and 3 blocks at 10 points give 40.
TEST_F(MeshControllerLandingTest, CollectingInFlightSumsCoinsOnceAndEachPickup) {
    std::vector<std::pair<int32_t, double>> sums;
    auto sum = [&](int32_t index, double value) { sums.emplace_back(index, value); };
    mesh->PickupMoneyAndResources(sum);
    EXPECT_TRUE(sums.empty());   // Nothing in flight, no coin call

    building.pointsPerBlock = 10.0;
    mesh->PullCoin(glm::vec3(5.0f), 1);
    mesh->PullCoin(glm::vec3(5.0f), 3);
    mesh->PullProfit(glm::vec3(5.0f), 2, 5.0);
    EXPECT_EQ(Texts(HudCall::ShowResourceText), 1);
    mesh->PickupMoneyAndResources(sum);
    EXPECT_EQ(sums, (std::vector<std::pair<int32_t, double>>{{-1, 40.0}, {2, 5.0}}));
    // Collecting also takes the objects out of flight, so the same money cannot be picked up
    // again.
    EXPECT_TRUE(Coins().empty());
    for (Engine::GameObject* o : mesh->ResourcePool()->AsList()) {
        EXPECT_FALSE(o->ActiveSelf());
    }
}

} // namespace
