/*
 * Checks the grid, the search over it and the smoothing of its result, on small maps drawn as
 * text. Drawn turns the rows into the integer map that Generate reads, an Algorithm works on that
 * grid, and PositionsOf turns the returned cells into coordinates to compare. AStarSearch has two
 * forms: from two points it gives a path cell by cell, and from such a path it gives a shortened
 * one. Costs live in the cells themselves, so searches on one grid share state.
 */
#include "tower/PathFinding.h"

#include <gtest/gtest.h>

#include <cmath>

#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace Keldrin {
namespace {

using Points = std::vector<std::pair<int, int>>;

// A grid drawn as rows of y: character x of row y is '#' for a blocked square, anything else walkable.
std::shared_ptr<Grid2D> Drawn(const std::vector<std::string>& rows)
{
    // The first row sets the width, so there must be at least one row and the others must be as
    // long.
    const auto width = static_cast<int32_t>(rows.front().size());
    const auto length = static_cast<int32_t>(rows.size());
    // The map is stored column by column, at x * length + y: in a grid 3 wide and 2 long, (2, 1)
    // is entry 5. The length passed to Generate is that same stride.
    std::vector<int32_t> map(static_cast<size_t>(width * length), 0);
    for (int32_t y = 0; y < length; ++y)
        for (int32_t x = 0; x < width; ++x)
            map[static_cast<size_t>(x * length + y)] = rows[static_cast<size_t>(y)][static_cast<size_t>(x)] == '#' ? -2 : 0;
    auto grid = std::make_shared<Grid2D>(width, length);
    grid->Generate(map.data(), length);
    return grid;
}

std::shared_ptr<Grid2D> Open(int32_t width, int32_t length)
{
    return Drawn(std::vector<std::string>(static_cast<size_t>(length), std::string(static_cast<size_t>(width), '.')));
}

// Cells of two grids have different addresses, so paths are compared by coordinates.
Points PositionsOf(const std::vector<Cell*>& path)
{
    Points out;
    for (const Cell* cell : path)
        out.emplace_back(static_cast<int>(cell->Position.x), static_cast<int>(cell->Position.y));
    return out;
}

GridVector At(float x, float y) { return GridVector{x, y}; }

TEST(Grid2DTest, GeneratesCellsForWalkableValuesOnly)
{
    // map[x * 2 + y] for a 2 x 2 grid.
    const int32_t map[] = {-2, -1, 0, 2};
    Grid2D grid(2, 2);
    grid.Generate(map, 2);
    // Here -2 alone leaves a gap; -1 at (0, 1) is walkable like 0 and 2. A blocked square gives
    // null, while a position off the grid throws, so callers have two cases to handle.
    EXPECT_EQ(grid.GetCellByPosition(0, 0), nullptr);
    ASSERT_NE(grid.GetCellByPosition(0, 1), nullptr);
    EXPECT_EQ(grid.GetCellByPosition(0, 1)->Position.y, 1.0f);
    EXPECT_NE(grid.GetCellByPosition(1, 0), nullptr);
    EXPECT_NE(grid.GetCellByPosition(1, 1), nullptr);
    EXPECT_THROW(grid.GetCellByPosition(2, 0), GridError);
}

TEST(Grid2DTest, FindCellByPositionTruncatesTowardZero)
{
    auto grid = Open(30, 30);
    // -0.5 is cut to 0 and still finds a cell, where rounding down would give -1 and throw. From
    // -1.0 on, the cut no longer helps, as the last check shows.
    const struct { GridVector pos; int x, y; } cases[] = {
        {At(29.9f, 0.5f), 29, 0},
        {At(-0.5f, 3.0f), 0, 3},
        {At(0.0f, 29.99f), 0, 29},
    };
    for (const auto& c : cases) {
        const Cell* cell = grid->FindCellByPosition(c.pos);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->Position.x, static_cast<float>(c.x));
        EXPECT_EQ(cell->Position.y, static_cast<float>(c.y));
    }
    try {
        grid->FindCellByPosition(At(30.0f, 0.0f));
        FAIL() << "no error for a position off the grid";
    } catch (const GridError& error) {
        EXPECT_STREQ(error.what(), "There is no cell on the grid corresponding to position (30, 0)");
    }
    EXPECT_THROW(grid->FindCellByPosition(At(0.0f, -1.0f)), GridError);
}

TEST(Grid2DTest, SideNeighboursInFixedOrder)
{
    auto grid = Drawn({
        "...",
        "...",
        ".#.",
    });
    // Slots run y + 1, x + 1, y - 1, x - 1, with no diagonals. A blocked or off-grid neighbour
    // leaves its slot null instead of closing the gap, so a caller must check each one.
    const auto middle = grid->GetMooreNeighbours(*grid->GetCellByPosition(1, 1));
    EXPECT_EQ(middle[0], nullptr); // (1, 2) blocked
    EXPECT_EQ(middle[1], grid->GetCellByPosition(2, 1));
    EXPECT_EQ(middle[2], grid->GetCellByPosition(1, 0));
    EXPECT_EQ(middle[3], grid->GetCellByPosition(0, 1));
    const auto corner = grid->GetMooreNeighbours(*grid->GetCellByPosition(0, 0));
    EXPECT_EQ(corner[0], grid->GetCellByPosition(0, 1));
    EXPECT_EQ(corner[1], grid->GetCellByPosition(1, 0));
    EXPECT_EQ(corner[2], nullptr);
    EXPECT_EQ(corner[3], nullptr);
}

// A true result means something is in the way. Step k moves along the longer axis and tests the
// square at the other coordinate, rounded down, and the one above it. For (0, 0) to (3, 1), k = 3
// gives y = 1; a sum of thirds landing just under 1 would test (3, 0) and (3, 1) instead and turn
// the first two cases round.
TEST(Grid2DTest, CrossObstaclesOnSlopesEndOnWholeSquares)
{
    // Each blocked square lies beside the last step only when the end height is computed exactly.
    const struct { GridVector from, to; std::pair<int, int> blocked; bool expected; } cases[] = {
        {At(0, 0), At(3, 1), {3, 0}, false}, // k = 3 tests (3, 1) and (3, 2)
        {At(0, 0), At(3, 1), {3, 2}, true},
        {At(0, 0), At(3, 1), {1, 1}, true},  // k = 1: y = 1/3 tests (1, 0) and (1, 1)
        {At(0, 0), At(3, 2), {3, 1}, false}, // k = 3 tests (3, 2) and (3, 3)
        {At(0, 0), At(3, 2), {3, 3}, true},
        {At(0, 0), At(7, 3), {7, 2}, false}, // k = 7 tests (7, 3) and (7, 4)
        {At(0, 0), At(7, 3), {7, 4}, true},
        {At(2, 1), At(9, 4), {9, 3}, false},
        {At(0, 0), At(1, 3), {0, 3}, false}, // steep: k = 3 tests (1, 3) and (2, 3)
        {At(0, 0), At(1, 3), {2, 3}, true},
        {At(0, 0), At(1, 1), {1, 0}, true},  // a corner: both side squares
        {At(0, 0), At(1, 1), {0, 1}, true},
        {At(0, 0), At(1, 1), {2, 2}, false},
        {At(7, 3), At(0, 0), {0, 1}, true},  // backwards: k = 7 tests (0, 0) and (0, 1)
        {At(7, 3), At(0, 0), {0, 2}, false},
    };
    for (const auto& c : cases) {
        std::vector<std::string> rows(10, std::string(10, '.'));
        rows[static_cast<size_t>(c.blocked.second)][static_cast<size_t>(c.blocked.first)] = '#';
        auto grid = Drawn(rows);
        EXPECT_EQ(grid->CheckCrossObstacles(c.from, c.to), c.expected)
            << c.from.x << "," << c.from.y << " -> " << c.to.x << "," << c.to.y << " blocked " << c.blocked.first << "," << c.blocked.second;
    }
}

TEST(AlgorithmTest, HandWorkedSearchUpdatesOnEqualF)
{
    // Worked on paper: (1, 1) and then (1, 2) are taken over by later parents of equal F.
    Algorithm algorithm(Open(3, 3));
    const auto path = algorithm.AStarSearch(At(0, 0), At(2, 2));
    EXPECT_EQ(PositionsOf(path), (Points{{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}}));
    EXPECT_EQ(PositionsOf(algorithm.AStarSearch(path)), (Points{{0, 0}, {2, 2}}));
}

TEST(AlgorithmTest, GoalEqualToStart)
{
    Algorithm open(Open(3, 3));
    // (1.5, 1.5) is cut to cell (1, 1), the start itself. The path is then one cell long, and
    // smoothing a single cell gives an empty path, not that cell.
    const auto path = open.AStarSearch(At(1, 1), At(1.5f, 1.5f));
    EXPECT_EQ(PositionsOf(path), (Points{{1, 1}}));
    EXPECT_TRUE(open.AStarSearch(path).empty());

    Algorithm walled(Drawn({
        ".#.",
        "#.#",
        ".#.",
    }));
    // With no walkable neighbour the result is empty even though the start is the goal.
    EXPECT_TRUE(walled.AStarSearch(At(1, 1), At(1, 1)).empty());
}

TEST(AlgorithmTest, EmptyResults)
{
    auto grid = Drawn({
        "..#..",
        "..#..",
        "..#.#",
    });
    Algorithm algorithm(grid);
    // An empty path covers several cases: column 2 cuts the grid in two, and either end may be a
    // blocked square. A position off the grid is an error instead: x = 5 on a width of 5 throws.
    EXPECT_TRUE(algorithm.AStarSearch(At(0, 0), At(4, 0)).empty()) << "unreachable";
    EXPECT_TRUE(algorithm.AStarSearch(At(2, 0), At(0, 0)).empty()) << "blocked start";
    EXPECT_TRUE(algorithm.AStarSearch(At(0, 0), At(4, 2)).empty()) << "blocked goal";
    EXPECT_TRUE(algorithm.AStarSearch(std::vector<Cell*>{}).empty());
    EXPECT_THROW(algorithm.AStarSearch(At(0, 0), At(5, 0)), GridError);
}

TEST(AlgorithmTest, CornerTouchingCellsAreNoNeighbours)
{
    auto corner = Drawn({
        ".#",
        "#.",
    });
    Algorithm algorithm(corner);
    EXPECT_TRUE(algorithm.AStarSearch(At(0, 0), At(1, 1)).empty());

    // Smoothing cuts a corner only when both squares beside it are walkable.
    auto open = Open(2, 2);
    Algorithm free(open);
    free.AStarSearch(At(0, 0), At(1, 1));
    // Written out by hand, since an open 2 x 2 grid has two routes of equal length and the check
    // must not depend on which one the search picks.
    const std::vector<Cell*> bend = {open->GetCellByPosition(0, 0), open->GetCellByPosition(0, 1), open->GetCellByPosition(1, 1)};
    EXPECT_EQ(PositionsOf(free.AStarSearch(bend)), (Points{{0, 0}, {1, 1}}));

    auto blocked = Drawn({
        ".#",
        "..",
    });
    Algorithm around(blocked);
    const auto path = around.AStarSearch(At(0, 0), At(1, 1));
    EXPECT_EQ(PositionsOf(path), (Points{{0, 0}, {0, 1}, {1, 1}}));
    EXPECT_EQ(PositionsOf(around.AStarSearch(path)), (Points{{0, 0}, {0, 1}, {1, 1}}));
}

TEST(AlgorithmTest, OpenSetTiesGoToTheEarlierSlotAndFreedSlotsAreReused)
{
    auto grid = Open(3, 1);
    Algorithm algorithm(grid);
    Cell& a = *grid->GetCellByPosition(0, 0);
    Cell& b = *grid->GetCellByPosition(1, 0);
    Cell& c = *grid->GetCellByPosition(2, 0);
    // Equal scores of 1 + 1 leave the slot number to decide.
    for (Cell* cell : {&a, &b, &c}) {
        cell->Cost = 1.0f;
        cell->Heuristic = 1.0f;
    }
    algorithm.Open(a); // slot 0
    algorithm.Open(b); // slot 1
    EXPECT_EQ(algorithm.GetBestCell(), &a);
    algorithm.RemoveFromOpen(a); // frees slot 0
    algorithm.Open(c);           // takes slot 0, ahead of b
    EXPECT_EQ(algorithm.GetBestCell(), &c);
    algorithm.RemoveFromOpen(b); // frees 1
    // Freed slots are taken back last in, first out: 1 and then 0 are freed, so b gets 0, a gets
    // 1, and b wins the tie.
    algorithm.RemoveFromOpen(c); // frees 0, the most recent
    algorithm.Open(b);           // slot 0
    algorithm.Open(a);           // slot 1
    EXPECT_EQ(algorithm.GetBestCell(), &b);
    // Changed while a is already open: its score falls to 1.5 against 2 for b and the next call
    // sees it, so scores are read from the cells at the time of asking.
    a.Cost = 0.5f;
    EXPECT_EQ(algorithm.GetBestCell(), &a);
    EXPECT_EQ(algorithm.OpenCount(), 2u);
}

// True when every jump of a path keeps clear of blocked squares.
bool JumpsAreClear(Grid2D& grid, const std::vector<Cell*>& path)
{
    for (size_t i = 1; i < path.size(); ++i) {
        const GridVector a = path[i - 1]->Position;
        const GridVector b = path[i]->Position;
        const bool straight = a.x == b.x || a.y == b.y;
        // The two checks answer in opposite senses: one is true for a free line, the other for a
        // blocked one. A path of fewer than two cells passes untested, so the caller has to rule
        // out an empty one first.
        if (straight ? !grid.IsStraightLineWalkable(a, b) : grid.CheckCrossObstacles(a, b))
            return false;
    }
    return true;
}

TEST(AlgorithmTest, PathAroundAWallKeepsItsDetour)
{
    // Two rooms in one row: the smoothed path must not jump along row 0 through the wall.
    auto grid = Drawn({
        "..#..",
        "..#..",
        "..#..",
        "..#..",
        ".....",
    });
    Algorithm algorithm(grid);
    const auto path = algorithm.AStarSearch(At(0, 0), At(4, 0));
    ASSERT_EQ(path.size(), 13u); // 4 up, 4 across, 4 down
    for (size_t i = 1; i < path.size(); ++i) {
        const float step = std::abs(path[i]->Position.x - path[i - 1]->Position.x) + std::abs(path[i]->Position.y - path[i - 1]->Position.y);
        EXPECT_EQ(step, 1.0f);
    }
    const auto smooth = algorithm.AStarSearch(path);
    ASSERT_FALSE(smooth.empty());
    EXPECT_EQ(PositionsOf({smooth.front()}), (Points{{0, 0}}));
    EXPECT_EQ(PositionsOf({smooth.back()}), (Points{{4, 0}}));
    EXPECT_LT(smooth.size(), path.size());
    EXPECT_TRUE(JumpsAreClear(*grid, smooth));
    // The wall fills rows 0 to 3 of column 2, so a valid path has to touch row 4, the sole gap.
    bool passesBelow = false;
    for (const Cell* cell : smooth)
        passesBelow |= cell->Position.y == 4.0f;
    EXPECT_TRUE(passesBelow);
}

TEST(AlgorithmTest, SearchesOnOneGridMatchFreshGrids)
{
    const std::vector<std::string> rows = {
        "....#.....",
        ".##.#.###.",
        ".#..#...#.",
        ".#.###..#.",
        "..........",
        "####.#.##.",
        "...#.#....",
        ".#.....##.",
        ".#.###..#.",
        "...#......",
    };
    auto shared = Drawn(rows);
    Algorithm reused(shared);
    std::mt19937 random(20);
    // Staying below 10 keeps the cut coordinates within 0 to 9, so no search throws for being off
    // the grid.
    std::uniform_real_distribution<float> coordinate(0.0f, 9.99f);
    int found = 0;
    for (int i = 0; i < 1000; ++i) {
        const GridVector start = At(coordinate(random), coordinate(random));
        const GridVector goal = At(coordinate(random), coordinate(random));
        const auto first = reused.AStarSearch(start, goal);
        const auto firstPositions = PositionsOf(first);
        const auto smooth = PositionsOf(reused.AStarSearch(first));
        // A new grid carries nothing over from earlier searches, so leftovers in the shared one
        // would show up as a different path.
        Algorithm fresh(Drawn(rows));
        const auto expected = fresh.AStarSearch(start, goal);
        ASSERT_EQ(firstPositions, PositionsOf(expected)) << "search " << i;
        ASSERT_EQ(smooth, PositionsOf(fresh.AStarSearch(expected))) << "search " << i;
        // Without a lower bound on this count, the comparison could pass on empty paths alone.
        found += first.empty() ? 0 : 1;
    }
    EXPECT_GT(found, 300); // Both ends walkable about half the time
}

} // namespace
} // namespace Keldrin
