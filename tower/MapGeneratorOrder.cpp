/*
 * Puts the blocks of a floor into the order in which they are handed out, starting with the
 * ceiling left by the floor below. The cell lists recorded by Create drive most of the order, and
 * a block whose cell isn't listed is left out. Masks on single blocks mark where the stages begin
 * and end.
 */
#include "tower/BlockOrderMask.h"
#include "tower/MapGenerator.h"

#include <algorithm>

namespace Keldrin {

std::vector<BlockInfo>& MapGenerator::RegenerateSequence(FloorType& cur, FloorType* prev) {
    std::vector<BlockInfo>& order = BlocksBuffer();
    order.clear();
    // Keys hold heights in five bits.
    const int32_t h = std::min(cur.Size.y, 32);
    bool belowGaveBlocks = false;

    if (prev) {
        // Merges the old ceiling with the new floor first, since the loops below read what is left
        // in prev->Ceiling.
        prev->CombineCeilWithNextFloor(cur);
        // Takes a copy, so the ceiling stored in prev keeps its own values. The height moves into
        // Offset: a floor below of 5 layers gives Y 0 and Offset 4.
        auto appendCeiling = [&order, prev](BlockInfo b) {
            b.Parameters.Y = 0;
            b.Offset = prev->Size.y - 1;
            order.push_back(b);
        };
        if (!prev->Spiral.empty()) {
            for (int32_t cell : prev->Spiral) {
                int32_t x = cell / 100;
                int32_t z = cell % 100;
                if (!OnGrid(x, z)) {
                    continue;
                }
                BlockInfo b = prev->Ceiling.Get(x, z);
                if (b.Block) {
                    appendCeiling(b);
                }
            }
        } else {
            // A floor made for drawing only has no footprint order.
            prev->Ceiling.ForEach([&](int32_t, const BlockInfo& b) { appendCeiling(b); });
        }
        if (!order.empty()) {
            // The last ceiling block carries the mark, just before the new floor's own blocks
            // begin.
            order.back().Mask |= BlockOrderMask::FirstOfTheFloor;
            belowGaveBlocks = true;
        }
    }

    // The floor plate grows from the middle of the spiral outwards.
    for (auto it = cur.Spiral.rbegin(); it != cur.Spiral.rend(); ++it) {
        int32_t x = *it / 100;
        int32_t z = *it % 100;
        if (!OnGrid(x, z)) {
            continue;
        }
        BlockInfo b = cur.Floor.Get(x, z);
        if (b.Block) {
            order.push_back(b);
        }
    }
    if (!order.empty()) {
        // If the plate adds no blocks, this mark falls on the last ceiling block instead.
        order.back().Mask |= BlockOrderMask::LastOfTheFloor;
    }

    for (int32_t x = 0; x < GridSize; ++x) {
        for (int32_t z = 0; z < GridSize; ++z) {
            for (int32_t y = 0; y < h; ++y) {
                BlockInfo b = cur.Stairs.Get(x, y, z);
                if (b.Block) {
                    order.push_back(b);
                }
            }
        }
    }

    bool firstWall = true;
    for (int32_t cell : cur.OuterWallsSpiral) {
        int32_t x = cell / 100;
        int32_t z = cell % 100;
        if (!OnGrid(x, z)) {
            continue;
        }
        for (int32_t y = 0; y < h; ++y) {
            BlockInfo b = cur.OuterWalls.Get(x, y, z);
            if (!b.Block) {
                continue;
            }
            if (firstWall) {
                b.Mask |= BlockOrderMask::FirstOfTheOuterWalls;
                firstWall = false;
            }
            order.push_back(b);
        }
    }

    for (const Dict* blocks : {&cur.InnerWalls, &cur.Doors, &cur.Furniture}) {
        // Uses the spiral forwards, from the rim inwards, so each of the three groups is finished
        // before the next one starts.
        for (int32_t cell : cur.Spiral) {
            int32_t x = cell / 100;
            int32_t z = cell % 100;
            if (!OnGrid(x, z)) {
                continue;
            }
            for (int32_t y = 0; y < h; ++y) {
                BlockInfo b = blocks->Get(x, y, z);
                if (b.Block) {
                    order.push_back(b);
                }
            }
        }
    }

    order.insert(order.end(), cur.Bonus.begin(), cur.Bonus.end());

    if (!order.empty()) {
        order.front().Mask |= BlockOrderMask::First;
        // Without ceiling blocks from below, the first block takes over the start mark, except in
        // the "hall" layout. A single block can hold both First and Last.
        if (!belowGaveBlocks && cur.Settings.LayoutName != "hall") {
            order.front().Mask |= BlockOrderMask::FirstOfTheFloor;
        }
        order.back().Mask |= BlockOrderMask::Last;
    }
    return order;
}

} // namespace Keldrin
