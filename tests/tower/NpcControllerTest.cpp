/*
 * Checks how a floor's blocks become a walk map, a list of goal squares and a search grid, and how
 * pooled figures are placed, dressed, sent on a path, lowered and hidden. Tests that depend on
 * goals or rooms first pass a floor to GenerateMapAndFreeCellsByBlockSequence and then ask for
 * figures. A figure is returned at once, but its path comes from a search that finishes later, and
 * Deliver brings the result to it. Random draws are queued beforehand, so the order in which the
 * controller uses them is part of what is tested. Cows also flood-fill their room on the same map.
 */
#include "tower/NpcController.h"

#include "NpcFixture.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "tower/MeshController.h"
#include "tower/Bounce.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace KeldrinTest;
using Keldrin::GridVector;
using Keldrin::Npc;
using Keldrin::NpcController;
using Keldrin::NpcType;

class NpcControllerTest : public NpcFixture {
protected:
    int32_t At(int x, int z) const { return controller->WalkMap()[static_cast<size_t>(x)][static_cast<size_t>(z)]; }
    bool IsCell(int x, int z) const {
        const auto& cells = controller->Cells();
        return std::any_of(cells.begin(), cells.end(), [&](GridVector c) { return c.x == x && c.y == z; });
    }
    // The figure is switched on because a hidden one may be handed out again, and two calls have
    // to give two figures. A falling one gets a Bounce with offset 10, reusing the one it has, so
    // that OffsetOf reads the component that was set.
    Npc& Place(int32_t level, bool falling) {
        Npc& npc = controller->GenerateNpcInRandomPlaceWithTarget(1, 2, 3, Keldrin::Name(), "");
        npc.GetGameObject().SetActive(true);
        npc.Level = level;
        if (falling) {
            Keldrin::Bounce* bounce = npc.GetGameObject().GetComponent<Keldrin::Bounce>();
            (bounce ? *bounce : npc.GetGameObject().AddComponent<Keldrin::Bounce>()).Type.Offset = 10;
        }
        return npc;
    }
    static int32_t OffsetOf(const Npc& npc) {
        const Keldrin::Bounce* bounce = npc.GetGameObject().GetComponent<Keldrin::Bounce>();
        return bounce != nullptr ? bounce->Type.Offset : -1;
    }
    std::vector<Npc*> Shown() const {
        std::vector<Npc*> out;
        for (Npc* npc : controller->Figures()) {
            if (npc->GetGameObject().ActiveSelf()) out.push_back(npc);
        }
        return out;
    }
};

TEST_F(NpcControllerTest, CreationMakesTheContainerAndThePoolsInAdvance) {
    ASSERT_NE(controller->NpcContainer(), nullptr);
    EXPECT_EQ(controller->NpcContainer()->GetGameObject().Name(), "NpcContainer");
    int humans = 0, cats = 0, cows = 0;
    for (Npc* npc : controller->Figures()) {
        EXPECT_FALSE(npc->GetGameObject().ActiveSelf());
        const Engine::Animator* animator = npc->GetGameObject().GetComponent<Engine::Animator>();
        ASSERT_NE(animator, nullptr);
        const std::string& kind = animator->ModelKind();
        humans += kind == "Human";
        cats += kind == "Cat";
        cows += kind == "Cow";
    }
    EXPECT_EQ(humans, 20);
    EXPECT_EQ(cats, 1);
    EXPECT_EQ(cows, 3);
}

TEST_F(NpcControllerTest, WalkMapOfTheFloorsBlocks) {
    // The plate covers x and z from 2 up to but not including 20, which gives 18 x 18 squares.
    // Only blocks in rows 1 and 2 count, so the wall in row 0 and the one in row 3 leave their
    // squares free.
    auto f = Floor("kitchen", 2, 2, 20, 20);
    f->OuterWalls.Set(2, 0, 2, Block(Sponge, 2, 0, 2));     // Below walking height: skipped
    f->OuterWalls.Set(3, 1, 2, Block(Sponge, 3, 1, 2));
    f->InnerWalls.Set(4, 2, 2, Block(Sponge, 4, 2, 2));
    f->InnerWalls.Set(5, 3, 2, Block(Sponge, 5, 3, 2));     // Above it: skipped
    f->Furniture.Set(6, 1, 2, Block(Lamp, 6, 1, 2));        // Walk-through
    f->Doors.Set(7, 1, 2, Block(DoorSlot, 7, 1, 2));        // Not a cafeteria: ignored
    f->Furniture.Set(8, 1, 2, Block(Unknown, 8, 1, 2));     // The solid "error" block
    Keldrin::BlockInfo bare = Block(Sponge, 9, 1, 2);
    bare.Block = nullptr;                                  // No kind: skipped
    f->Furniture.Set(9, 1, 2, bare);
    controller->GenerateMapAndFreeCellsByBlockSequence(*f);

    EXPECT_EQ(At(0, 0), NpcController::NotEnabled) << "no floor plate";
    EXPECT_EQ(At(1, 5), NpcController::NotEnabled);
    const struct { int x; int32_t value; bool free; } row[] = {
        {2, 0, true}, {3, -2, false}, {4, -2, false}, {5, 0, true}, {6, 0, true}, {7, 0, true}, {8, -2, false}, {9, 0, true},
    };
    for (const auto& c : row) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(At(c.x, 2), c.value);
        EXPECT_EQ(IsCell(c.x, 2), c.free);
    }
    // Free squares in x-major order, 18 x 18 less the three walls.
    ASSERT_EQ(controller->Cells().size(), 18u * 18u - 3u);
    // z runs fastest: the first cell is (2, 2) and the next (2, 3). A goal is drawn as an index
    // into this list, so a change of order would send figures elsewhere for the same draw.
    EXPECT_EQ(controller->Cells()[0].x, 2.0f);
    EXPECT_EQ(controller->Cells()[0].y, 2.0f);
    EXPECT_EQ(controller->Cells()[1].y, 3.0f);
    EXPECT_EQ(controller->Cells().back().x, 19.0f);
    EXPECT_EQ(controller->Cells().back().y, 19.0f);
    ASSERT_NE(controller->Search(), nullptr);
    EXPECT_EQ(controller->Search()->Grid().FindCellByPosition({3.0f, 2.0f}), nullptr);
    EXPECT_NE(controller->Search()->Grid().FindCellByPosition({7.0f, 2.0f}), nullptr);
}

TEST_F(NpcControllerTest, DoorsCountOnlyOnTheCafeteria) {
    for (const char* layout : {"cafeteria", "kitchen"}) {
        SCOPED_TRACE(layout);
        auto f = Floor(layout, 0, 0, 10, 10);
        f->Doors.Set(4, 1, 4, Block(DoorSlot, 4, 1, 4));
        f->Doors.Set(5, 2, 5, Block(DoorSlot, 5, 2, 5));
        controller->GenerateMapAndFreeCellsByBlockSequence(*f);
        // Only the cafeteria marks its doors. The mark does not take the square off the goal list,
        // so both layouts keep all 10 x 10 cells.
        const int32_t expected = std::string(layout) == "cafeteria" ? NpcController::Door : NpcController::Possible;
        EXPECT_EQ(At(4, 4), expected);
        EXPECT_EQ(At(5, 5), expected);
        EXPECT_TRUE(IsCell(4, 4)) << "a door square stays a goal";
        EXPECT_EQ(controller->Cells().size(), 100u);
    }
}

TEST_F(NpcControllerTest, TheBedsSecondSquareByItsFacing) {
    // (X - nearest(cos D), Z + nearest(sin D)).
    const struct { int d; int x; int z; } cases[] = {{0, 9, 10}, {90, 10, 11}, {180, 11, 10}, {270, 10, 9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.d);
        auto f = Floor("kitchen", 0, 0, 30, 30);
        f->Furniture.Set(10, 1, 10, Block(RedBed, 10, 1, 10, c.d));
        controller->GenerateMapAndFreeCellsByBlockSequence(*f);
        // The bed's own square is closed and its second one holds 1: a path may cross it, but no
        // figure is sent there. Both leave the goal list, hence 900 - 2. At 90 degrees the cosine
        // is 0 and the sine is 1, so a bed at (10, 10) reaches to (10, 11).
        EXPECT_EQ(At(10, 10), NpcController::NotEnabled);
        EXPECT_EQ(At(c.x, c.z), 1);
        EXPECT_FALSE(IsCell(c.x, c.z));
        EXPECT_NE(controller->Search()->Grid().FindCellByPosition({static_cast<float>(c.x), static_cast<float>(c.z)}), nullptr)
            << "walkable, never a goal";
        EXPECT_EQ(controller->Cells().size(), 900u - 2u);
    }
}

TEST_F(NpcControllerTest, ABedPointingOffTheMapMarksNothingOutside) {
    auto f = Floor("kitchen", 0, 0, 30, 30);
    f->Furniture.Set(0, 1, 5, Block(RedBed, 0, 1, 5, 180));   // Foot at (1, 5)
    f->Furniture.Set(29, 1, 7, Block(RedBed, 29, 1, 7, 180)); // Foot at (30, 7): off the map
    f->Furniture.Set(3, 1, 29, Block(RedBed, 3, 1, 29, 90));  // Foot at (3, 30)
    controller->GenerateMapAndFreeCellsByBlockSequence(*f);
    EXPECT_EQ(At(1, 5), 1);
    EXPECT_EQ(At(29, 7), NpcController::NotEnabled);
    EXPECT_EQ(At(3, 29), NpcController::NotEnabled);
    EXPECT_EQ(At(29, 8), 0) << "the next row is untouched";
    // In a flat array with 30 entries per x, writing (3, 30) would land on 3 x 30 + 30 = 120,
    // which is square (4, 0), so an index that fits the array can still be off the map.
    EXPECT_EQ(At(4, 0), 0);
    EXPECT_EQ(controller->Cells().size(), 900u - 4u);
}

TEST_F(NpcControllerTest, CowRoomFloodsDepthFirstInItsOrder) {
    auto f = Floor("kitchen", 5, 5, 7, 7);   // A 2 x 2 room
    controller->GenerateMapAndFreeCellsByBlockSequence(*f);
    controller->FillRoomIndex(5, 5, NpcController::CowRoom);
    // (5,5) -> (6,5) -> its (6,6) -> its (5,6).
    const GridVector expected[] = {{5, 5}, {6, 5}, {6, 6}, {5, 6}};
    // The order tells depth-first from breadth-first: a breadth-first fill would take (5, 6)
    // before (6, 6).
    ASSERT_EQ(controller->Rooms().size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(controller->Rooms()[i].x, expected[i].x) << i;
        EXPECT_EQ(controller->Rooms()[i].y, expected[i].y) << i;
        EXPECT_EQ(At(static_cast<int>(expected[i].x), static_cast<int>(expected[i].y)), NpcController::CowRoom);
    }
    // A flooded square stops a second fill.
    controller->FillRoomIndex(6, 6, 7);
    EXPECT_EQ(controller->Rooms().size(), 4u);
}

TEST_F(NpcControllerTest, AWholeFloorFloodsWithoutRecursion) {
    auto f = Floor("kitchen", 0, 0, 30, 30);
    controller->GenerateMapAndFreeCellsByBlockSequence(*f);
    controller->FillRoomIndex(0, 0, NpcController::CowRoom);
    EXPECT_EQ(controller->Rooms().size(), 900u);
}

TEST_F(NpcControllerTest, CowsKeepToTheirRoomButLeakThroughDoorsOffTheCafeteria) {
    for (const char* layout : {"cafeteria", "kitchen"}) {
        SCOPED_TRACE(layout);
        auto f = Floor(layout, 0, 0, 11, 5);
        // A wall at x = 5 splits the 11 x 5 floor into two rooms of 25 squares, with a gap at z =
        // 2 for the door.
        for (int z = 0; z < 5; ++z) {
            if (z != 2) f->InnerWalls.Set(5, 1, z, Block(Sponge, 5, 1, z));
        }
        f->Doors.Set(5, 1, 2, Block(DoorSlot, 5, 1, 2));
        controller->GenerateMapAndFreeCellsByBlockSequence(*f);
        Npc& cow = controller->GenerateNpcInRandomPlaceWithTarget(1, 1, 1, Keldrin::Name::Intern("cow"), "");
        EXPECT_EQ(cow.Type(), NpcType::Cow);
        const bool cafeteria = std::string(layout) == "cafeteria";
        // On the cafeteria the door square stops the fill and leaves 5 x 5 = 25. In the kitchen it
        // is plain floor, so the fill takes 25 + 1 + 25 = 51.
        EXPECT_EQ(controller->Rooms().size(), cafeteria ? 25u : 51u);
        for (GridVector c : controller->Rooms()) {
            if (cafeteria) {
                EXPECT_LT(c.x, 5.0f);
            }
        }
    }
}

TEST_F(NpcControllerTest, ACowOffAFreeSquareReusesTheLastRoom) {
    auto f = Floor("cafeteria", 0, 0, 11, 5);
    for (int z = 0; z < 5; ++z) {
        if (z != 2) f->InnerWalls.Set(5, 1, z, Block(Sponge, 5, 1, z));
    }
    f->Doors.Set(5, 1, 2, Block(DoorSlot, 5, 1, 2));
    f->Furniture.Set(8, 1, 0, Block(RedBed, 8, 1, 0, 0));   // Foot at (7, 0)
    controller->GenerateMapAndFreeCellsByBlockSequence(*f);
    controller->GenerateNpcInRandomPlaceWithTarget(8, 1, 3, Keldrin::Name::Intern("cow"), "");
    // This is a copy, so later calls cannot change it. The cow at (8, 3) fills the right room,
    // less the bed at (8, 0) and its foot at (7, 0): 25 - 2 = 23.
    const auto right = controller->Rooms();
    EXPECT_EQ(right.size(), 25u - 2u);
    // None of these starts is a plain free square, so no new fill replaces the list and Rooms
    // keeps the earlier one instead of becoming empty.
    for (auto [x, z] : {std::pair{5, 2}, std::pair{7, 0}, std::pair{9, 4}}) {
        SCOPED_TRACE(x * 100 + z);   // A door, a bed foot, a flooded square
        controller->GenerateNpcInRandomPlaceWithTarget(x, 1, z, Keldrin::Name::Intern("cow"), "");
        ASSERT_EQ(controller->Rooms().size(), right.size());
        EXPECT_EQ(controller->Rooms()[0].x, right[0].x);
    }
}

TEST_F(NpcControllerTest, NoFreeSquareGivesNoPath) {
    // Equal corners give a plate with no squares, so there is no goal to draw and no search is
    // queued. Deliver still runs, to show that nothing arrives later.
    auto f = Floor("kitchen", 0, 0, 0, 0);
    controller->GenerateMapAndFreeCellsByBlockSequence(*f);
    Npc& npc = controller->GenerateNpcInRandomPlaceWithTarget(3, 1, 3, Keldrin::Name::Intern("npc"), "");
    EXPECT_EQ(controller->PendingSearches(), 0);
    Deliver();
    EXPECT_FALSE(npc.IsGenerated());
    EXPECT_TRUE(npc.Path().empty());
}

TEST_F(NpcControllerTest, AFigureGetsItsPathOnceTheSearchIsDone) {
    auto f = Floor("kitchen", 0, 0, 10, 10);
    controller->GenerateMapAndFreeCellsByBlockSequence(*f);
    // Draws are used up in the order they are queued. With 100 goals listed by x and then z, index
    // 99 is 9 x 10 + 9, the square (9, 9).
    random->Push({0.0, 99.0});   // The skin, then the goal: the last free square, (9, 9)
    Npc& npc = controller->GenerateNpcInRandomPlaceWithTarget(0, 1, 0, Keldrin::Name::Intern("npc"), "");
    EXPECT_FALSE(npc.IsGenerated());
    Deliver();
    ASSERT_TRUE(npc.IsGenerated());
    ASSERT_GE(npc.Path().size(), 2u);
    EXPECT_EQ(npc.Path().front().x, 0.0f);
    EXPECT_EQ(npc.Path().back().x, 9.0f);
    EXPECT_EQ(npc.Path().back().y, 9.0f);
    EXPECT_EQ(controller->PendingSearches(), 0);
}

TEST_F(NpcControllerTest, SkinsFallBackToTheThreeDefaults) {
    auto f = Floor("nowhere", 0, 0, 10, 10);
    f->Index = -1;   // A type and layout that list no skins
    controller->GenerateMapAndFreeCellsByBlockSequence(*f);
    const char* defaults[] = {"orange_hoodie", "red_hoodie", "girl1"};
    for (int i = 0; i < 3; ++i) {
        // The queued number is the index of the skin, so draws 0, 1 and 2 go through the defaults
        // in order. Switching each figure on afterwards keeps it from being handed out again.
        random->Push(static_cast<double>(i));
        Npc& npc = controller->GenerateNpcInRandomPlaceWithTarget(1, 1, 1, Keldrin::Name::Intern("npc"), "");
        ASSERT_FALSE(npc.Renderers().empty());
        EXPECT_EQ(npc.Renderers()[0]->SharedMaterial(), skins.GetSkin(defaults[i], NpcType::Human)) << defaults[i];
        npc.GetGameObject().SetActive(true);
    }
    // A floor whose layout lists skins dresses from that list; a given skin wins.
    auto cafeteria = Floor("cafeteria", 0, 0, 10, 10);
    controller->GenerateMapAndFreeCellsByBlockSequence(*cafeteria);
    // Draw 1 picks the second skin of the cafeteria's list, the chef. The next request names its
    // own skin, which is used in place of the list.
    random->Push(1.0);
    Npc& chef = controller->GenerateNpcInRandomPlaceWithTarget(1, 1, 1, Keldrin::Name::Intern("npc"), "");
    EXPECT_EQ(chef.Renderers()[0]->SharedMaterial(), skins.GetSkin("chef", NpcType::Human));
    chef.GetGameObject().SetActive(true);
    Npc& duck = controller->GenerateNpcInRandomPlaceWithTarget(1, 1, 1, Keldrin::Name::Intern("npc"), "duckgirl");
    EXPECT_EQ(duck.Renderers()[0]->SharedMaterial(), skins.GetSkin("duckgirl", NpcType::Human));
}

TEST_F(NpcControllerTest, CharactersPickTheirPoolAndSkin) {
    auto f = Floor("kitchen", 0, 0, 10, 10);
    controller->GenerateMapAndFreeCellsByBlockSequence(*f);
    building.next = {MakeCharacter("tabby", "cat"), MakeCharacter("builder", "human"), nullptr};
    Npc& cat = controller->GenerateNpcInRandomPlaceWithTarget(1, 2, 1, Keldrin::Name::Intern("npc"), "");
    EXPECT_EQ(cat.Type(), NpcType::Cat);
    EXPECT_EQ(cat.Renderers()[0]->SharedMaterial(), skins.GetSkin("tabby", NpcType::Cat));
    // A skin is looked up by name and type together, so the same name gives a different result for
    // a cat and a human.
    EXPECT_NE(skins.GetSkin("tabby", NpcType::Cat), skins.GetSkin("tabby", NpcType::Human));
    ASSERT_NE(cat.GetCharacter(), nullptr);
    Npc& human = controller->GenerateNpcInRandomPlaceWithTarget(2, 2, 1, Keldrin::Name::Intern("npc"), "");
    EXPECT_EQ(human.Type(), NpcType::Human);
    EXPECT_EQ(human.Renderers()[0]->SharedMaterial(), skins.GetSkin("builder", NpcType::Human));
    // A cow ignores the skin it is given and takes no character.
    building.next = {MakeCharacter("tabby", "cat")};
    Npc& cow = controller->GenerateNpcInRandomPlaceWithTarget(3, 2, 1, Keldrin::Name::Intern("cow"), "duckgirl");
    EXPECT_EQ(cow.Type(), NpcType::Cow);
    EXPECT_EQ(cow.GetCharacter(), nullptr);
    EXPECT_EQ(cow.Renderers()[0]->SharedMaterial(), skins.GetSkin("cow", NpcType::Cow));
    EXPECT_EQ(building.next.size(), 1u) << "a cow does not take the floor's character";
    EXPECT_EQ(cow.GetTransform().Position(), glm::vec3(3.0f, 2.0f, 1.0f));
    EXPECT_EQ(cow.GetTransform().Parent(), controller->NpcContainer());
    EXPECT_EQ(cow.Manager, controller);
}

TEST_F(NpcControllerTest, ASecondImposterOfOneNameMovesTheFirst) {
    auto f = Floor("kitchen", 0, 0, 10, 10);
    controller->GenerateMapAndFreeCellsByBlockSequence(*f);
    // The third character repeats the first one's name. An imposter's name identifies one figure,
    // so that request moves the red figure from (1, 2, 1) to (7, 1, 8) and adds no figure to the
    // list.
    building.next = {MakeCharacter("red", "imposter"), MakeCharacter("cyan", "imposter"), MakeCharacter("red", "imposter")};
    Npc& red = controller->GenerateNpcInRandomPlaceWithTarget(1, 2, 1, Keldrin::Name::Intern("npc"), "");
    Npc& cyan = controller->GenerateNpcInRandomPlaceWithTarget(2, 2, 2, Keldrin::Name::Intern("npc"), "");
    EXPECT_NE(&red, &cyan);
    EXPECT_EQ(red.Type(), NpcType::Imposter);
    const size_t figures = controller->Figures().size();
    Npc& again = controller->GenerateNpcInRandomPlaceWithTarget(7, 1, 8, Keldrin::Name::Intern("npc"), "");
    EXPECT_EQ(&again, &red);
    EXPECT_EQ(controller->Figures().size(), figures);
    EXPECT_EQ(red.GetTransform().Position(), glm::vec3(7.0f, 1.0f, 8.0f));
    // Its body wears the imposter's colours, its hat the named hat.
    ASSERT_NE(red.ImposterHat(), nullptr);
    const auto* hat = resources.ImposterHats().Find("red");
    ASSERT_NE(hat, nullptr);
    EXPECT_EQ(red.ImposterHat()->SharedMesh(), *hat);
    // The body is reached as child 1, so this check depends on the order in which a figure's
    // children are built.
    const Engine::SkinnedMeshRenderer* body = red.GetTransform().GetChild(1).GetGameObject().GetComponent<Engine::SkinnedMeshRenderer>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->SharedMaterial(), skins.GetImposterSkin("red"));
}

TEST_F(NpcControllerTest, EndOfTheFloorKeepsTheNextFloorLoweredAndHidesTheTrimmedOne) {
    Npc& trimmed = Place(4, true);
    Npc& next = Place(5, true);
    Npc& nextStill = Place(5, false);
    Npc& gone = Place(3, false);
    gone.GetGameObject().SetActive(false);
    // Floor 4 is the one trimmed and 3 is the shift. The figure on floor 4 is hidden with its
    // offset still 10; the falling one on floor 5 goes from 10 to 7, and the one standing there
    // has no Bounce to lower and stays in view.
    controller->EndOfTheFloor(4, 3);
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
    controller->Clear();
    // Clear has to reach hidden figures as well as shown ones; a level left over would tie a
    // pooled figure to a floor that is gone.
    for (const Npc* npc : controller->Figures()) {
        EXPECT_FALSE(npc->GetGameObject().ActiveSelf());
        EXPECT_EQ(npc->Level, 0);
    }
    EXPECT_EQ(shown.Level, 0);
    // A hidden figure goes back to its pool and is handed out again.
    Npc& reused = controller->GenerateNpcInRandomPlaceWithTarget(1, 2, 3, Keldrin::Name(), "");
    EXPECT_TRUE(&reused == &shown || &reused == &hidden || !reused.GetGameObject().ActiveSelf());
}

TEST_F(NpcControllerTest, ALatePathForAFigurePlacedAgainIsDropped) {
    auto f = Floor("kitchen", 0, 0, 10, 10);
    controller->GenerateMapAndFreeCellsByBlockSequence(*f);
    Npc& npc = Place(1, false);
    // A job carries the placement its figure had when the path was asked for. Reset and Placed
    // leave the figure with a different one, so a finished job with the old placement is refused,
    // and a path for the earlier floor cannot move the figure on the new one.
    Keldrin::PathJob asked;
    asked.Placement = npc.Placement();
    asked.Result = {{1.0f, 3.0f}, {4.0f, 3.0f}};
    EXPECT_FALSE(npc.TakePath(asked)) << "not done yet";
    // Result is filled before Done is stored with release order, so a thread that sees Done
    // through an acquire load also sees the whole path.
    asked.Done.store(true, std::memory_order_release);
    npc.Reset();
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

TEST_F(NpcControllerTest, TurnFastReachesThePools) {
    controller->TurnFast(true);
    // Neither figure is switched on between the two requests, so a pool that returned the first
    // inactive figure would give the same one twice.
    Npc& a = controller->GenerateNpcInRandomPlaceWithTarget(1, 1, 1, Keldrin::Name(), "");
    Npc& b = controller->GenerateNpcInRandomPlaceWithTarget(1, 1, 1, Keldrin::Name(), "");
    EXPECT_NE(&a, &b) << "strict index order, even while inactive";
    controller->TurnFast(false);
}

} // namespace
