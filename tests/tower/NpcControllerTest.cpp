#include "tower/NpcController.h"

#include "core/TowerState.h"
#include "support/EngineFixture.h"
#include "tower/Bounce.h"
#include "tower/MeshController.h"

#include <gtest/gtest.h>

namespace {

using Keldrin::Npc;
using Keldrin::NpcController;

class NpcControllerTest : public TestSupport::EngineFixture {
protected:
    Npc& Place(int32_t level, bool falling) {
        Npc& npc = _controller.GenerateNpcInRandomPlaceWithTarget(1, 2, 3, Keldrin::Name(), "");
        npc.Level = level;
        if (falling) {
            npc.GetGameObject().AddComponent<Keldrin::Bounce>().Type.Offset = 10;
        }
        return npc;
    }
    static int32_t OffsetOf(const Npc& npc) {
        const Keldrin::Bounce* bounce = npc.GetGameObject().GetComponent<Keldrin::Bounce>();
        return bounce ? bounce->Type.Offset : -1;
    }

    NpcController _controller;
};

TEST_F(NpcControllerTest, EndOfTheFloorKeepsTheNextFloorLoweredAndHidesTheTrimmedOne) {
    Npc& trimmed = Place(4, true);
    Npc& next = Place(5, true);
    Npc& nextStill = Place(5, false);
    Npc& gone = Place(3, false);
    gone.GetGameObject().SetActive(false);
    _controller.EndOfTheFloor(4, 3);
    EXPECT_FALSE(trimmed.GetGameObject().ActiveSelf());
    EXPECT_EQ(OffsetOf(trimmed), 10);
    EXPECT_TRUE(next.GetGameObject().ActiveSelf());
    EXPECT_EQ(OffsetOf(next), 7);
    EXPECT_TRUE(nextStill.GetGameObject().ActiveSelf());
    EXPECT_FALSE(gone.GetGameObject().ActiveSelf());
    EXPECT_EQ(gone.Level, 3);
}

TEST_F(NpcControllerTest, ClearHidesEveryFigureAndForgetsItsFloor) {
    Npc& shown = Place(6, false);
    Npc& hidden = Place(2, false);
    hidden.GetGameObject().SetActive(false);
    _controller.Clear();
    for (const Npc* npc : {&shown, &hidden}) {
        EXPECT_FALSE(npc->GetGameObject().ActiveSelf());
        EXPECT_EQ(npc->Level, 0);
    }
}

TEST_F(NpcControllerTest, ALatePathForAFigurePlacedAgainIsDropped) {
    Npc& npc = Place(1, false);
    Keldrin::PathJob asked;
    asked.Placement = npc.Placement();
    asked.Result = {{1.0f, 3.0f}, {4.0f, 3.0f}};
    EXPECT_FALSE(npc.TakePath(asked)) << "not done yet";
    asked.Done.store(true, std::memory_order_release);
    npc.Placed(); // Back from its pool onto another floor
    EXPECT_FALSE(npc.TakePath(asked));
    EXPECT_FALSE(npc.IsGenerated());
    EXPECT_TRUE(npc.Path().empty());

    Keldrin::PathJob current;
    current.Placement = npc.Placement();
    current.Result = {{2.0f, 2.0f}};
    current.Done.store(true, std::memory_order_release);
    EXPECT_TRUE(npc.TakePath(current));
    EXPECT_TRUE(npc.IsGenerated());
    ASSERT_EQ(npc.Path().size(), 1u);
    EXPECT_EQ(npc.Path()[0].x, 2.0f);
}

} // namespace
