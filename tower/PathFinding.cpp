/*
 * Turns a walk map into a grid of cells and finds paths over it in two A* passes. The first pass
 * steps between side neighbours from start to goal; the second takes that path and searches only
 * its cells, jumping ahead wherever the line between two of them is clear. Both passes keep cost,
 * parent and set membership inside the grid's cells, so each search overwrites the one before. The
 * second pass also reuses the goal stored by the first, so it must follow it on the same
 * Algorithm.
 */
#include "tower/PathFinding.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <sstream>

namespace Keldrin {

namespace {

float Distance(GridVector a, GridVector b)
{
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

// True below a distance of 0.00001; cells lie at whole coordinates, so two different ones are at
// least 1 apart.
bool SamePosition(GridVector a, GridVector b)
{
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return dx * dx + dy * dy < 1e-10f;
}

int32_t Sign(int32_t v) { return (v > 0) - (v < 0); }

} // namespace

// Every square counts as blocked until Generate fills the grid.
Grid2D::Grid2D(int32_t width, int32_t length)
    : Width(width), Length(length), _cells(static_cast<size_t>(width) * static_cast<size_t>(length), nullptr)
{
}

void Grid2D::Generate(const int32_t* map, int32_t mapLength)
{
    _storage.clear();
    // Room for every square up front: a reallocation while filling would leave the pointers in
    // _cells dangling. Cells handed out before this call are gone.
    _storage.reserve(_cells.size());
    for (int32_t x = 0; x < Width; ++x) {
        for (int32_t y = 0; y < Length; ++y) {
            Cell*& entry = _cells[Index(x, y)];
            entry = nullptr;
            // The map's row stride is mapLength, the grid's is Length: with a mapLength of 10,
            // square (2, 3) reads map[23]. A value of -1 is still walkable, -2 is not.
            if (map[static_cast<size_t>(x) * static_cast<size_t>(mapLength) + static_cast<size_t>(y)] >= -1)
                entry = &_storage.emplace_back(GridVector{static_cast<float>(x), static_cast<float>(y)});
        }
    }
}

// Position (2.9, 3.1) gives cell (2, 3). A blocked square inside the grid returns null rather than
// throwing, so callers have to check for both.
Cell* Grid2D::FindCellByPosition(GridVector pos)
{
    const auto x = static_cast<int32_t>(pos.x);
    const auto y = static_cast<int32_t>(pos.y);
    if (!CheckBounds(x, y)) {
        std::ostringstream text;
        text << "There is no cell on the grid corresponding to position (" << pos.x << ", " << pos.y << ")";
        throw GridError(text.str());
    }
    return _cells[Index(x, y)];
}

Cell* Grid2D::GetCellByPosition(int32_t x, int32_t y)
{
    if (!CheckBounds(x, y))
        throw GridError("There is no cell on the grid corresponding to position");
    return _cells[Index(x, y)];
}

// The order matters: neighbours join the open set in it, and GetBestCell settles equal F by slot.
std::array<Cell*, 4> Grid2D::GetMooreNeighbours(const Cell& current)
{
    const auto x = static_cast<int32_t>(current.Position.x);
    const auto y = static_cast<int32_t>(current.Position.y);
    std::array<Cell*, 4> result{};
    if (y < Length - 1) result[0] = _cells[Index(x, y + 1)];
    if (x < Width - 1) result[1] = _cells[Index(x + 1, y)];
    if (y > 0) result[2] = _cells[Index(x, y - 1)];
    if (x > 0) result[3] = _cells[Index(x - 1, y)];
    return result;
}

void Grid2D::GetMooreNeighbours2(const std::vector<Cell*>& path, const Cell& current, std::vector<Cell*>& out)
{
    out.clear();
    const auto found = std::find(path.begin(), path.end(), &current);
    // Only cells after current are offered, so a jump never leads back. A cell that is not on the
    // path gets the whole path.
    const size_t from = found == path.end() ? 0 : static_cast<size_t>(found - path.begin()) + 1;
    for (size_t j = from; j < path.size(); ++j) {
        Cell* next = path[j];
        const bool diagonal = next->Position.x != current.Position.x && next->Position.y != current.Position.y;
        // A straight jump must not pass through walls or furniture; the widened test would refuse walks along a wall.
        const bool hidden = diagonal ? CheckCrossObstacles(current.Position, next->Position)
                                     : !IsStraightLineWalkable(current.Position, next->Position);
        // Stops at the first hidden cell, even if a later one would be visible again. Two side
        // neighbours have no square between them, so on a path from the first pass the next cell
        // is always offered.
        if (hidden)
            break;
        out.push_back(next);
    }
}

// From (2, 3) to (6, 3) it tests (3, 3), (4, 3) and (5, 3); the two ends are not tested.
bool Grid2D::IsStraightLineWalkable(GridVector current, GridVector next) const
{
    const auto cx = static_cast<int32_t>(current.x);
    const auto cy = static_cast<int32_t>(current.y);
    const int32_t dx = static_cast<int32_t>(next.x) - cx;
    const int32_t dy = static_cast<int32_t>(next.y) - cy;
    const int32_t steps = std::max(std::abs(dx), std::abs(dy));
    for (int32_t k = 1; k < steps; ++k) {
        if (IsBlocked(cx + k * Sign(dx), cy + k * Sign(dy)))
            return false;
    }
    return true;
}

// True means the line is obstructed. Squares off the grid do not obstruct it in the longer walks
// below, since IsBlocked is false there.
bool Grid2D::CheckCrossObstacles(GridVector current, GridVector next)
{
    const auto dx = static_cast<int32_t>(next.x - current.x);
    const auto dy = static_cast<int32_t>(next.y - current.y);
    const auto cx = static_cast<int32_t>(current.x);
    const auto cy = static_cast<int32_t>(current.y);
    // A single diagonal step needs both squares beside the corner: (2, 2) to (3, 3) needs (3, 2)
    // and (2, 3).
    if (std::abs(dx) == 1 && std::abs(dy) == 1)
        return GetCellByPosition(cx + dx, cy) == nullptr || GetCellByPosition(cx, cy + dy) == nullptr;
    // Walks the longer axis square by square and tests the two squares around the line's height
    // there. From (0, 0) to (4, 2), column 1 has height 0.5 and tests (1, 0) and (1, 1); column 2
    // has height 1 and tests (2, 1) and (2, 2).
    if (std::abs(dy) < std::abs(dx)) {
        const auto steps = static_cast<float>(std::abs(dx));
        for (int32_t k = 1; k <= std::abs(dx); ++k) {
            const int32_t xk = cx + k * Sign(dx);
            const float yk = current.y + static_cast<float>(k * dy) / steps;
            if (xk >= 0 && (IsBlocked(xk, static_cast<int32_t>(yk)) || IsBlocked(xk, static_cast<int32_t>(yk + 1.0f))))
                return true;
        }
        return false;
    }
    // The same walk along y, also taken when both distances are equal.
    const auto steps = static_cast<float>(std::abs(dy));
    for (int32_t k = 1; k <= std::abs(dy); ++k) {
        const int32_t yk = cy + k * Sign(dy);
        const float xk = current.x + static_cast<float>(k * dx) / steps;
        if (IsBlocked(static_cast<int32_t>(xk), yk) || IsBlocked(static_cast<int32_t>(xk + 1.0f), yk))
            return true;
    }
    return false;
}

Algorithm::Algorithm(std::shared_ptr<Grid2D> grid) : _grid(std::move(grid)) {}

// A search that reaches its goal returns with cells still open, so their slots are reset here
// before the next one.
void Algorithm::ClearSets()
{
    for (Cell* cell : _openSlots) {
        if (cell != nullptr)
            cell->_openSlot = -1;
    }
    _openSlots.clear();
    _freeSlots.clear();
    _openCount = 0;
    // A new stamp empties the closed set without visiting the cells. 0 is skipped because fresh
    // cells carry it and would count as closed.
    if (++_stamp == 0) {
        // Wrapped after four billion searches: forget every old stamp.
        for (Cell& cell : _grid->_storage)
            cell._closedStamp = 0;
        _stamp = 1;
    }
}

void Algorithm::Open(Cell& cell)
{
    if (IsOpen(cell))
        return;
    if (!_freeSlots.empty()) {
        cell._openSlot = _freeSlots.back();
        _freeSlots.pop_back();
        _openSlots[static_cast<size_t>(cell._openSlot)] = &cell;
    } else {
        cell._openSlot = static_cast<int32_t>(_openSlots.size());
        _openSlots.push_back(&cell);
    }
    ++_openCount;
}

// Leaves a hole instead of moving other cells, so their stored slot numbers stay right; Open fills
// the hole later.
void Algorithm::RemoveFromOpen(Cell& cell)
{
    if (!IsOpen(cell))
        return;
    _openSlots[static_cast<size_t>(cell._openSlot)] = nullptr;
    _freeSlots.push_back(cell._openSlot);
    cell._openSlot = -1;
    --_openCount;
}

// Scans all slots. The strict comparison lets the lowest slot win a tie; an empty set gives null,
// which the searches rule out through _openCount.
Cell* Algorithm::GetBestCell()
{
    Cell* best = nullptr;
    float bestF = std::numeric_limits<float>::infinity();
    for (Cell* cell : _openSlots) {
        if (cell != nullptr && cell->F() < bestF) {
            best = cell;
            bestF = cell->F();
        }
    }
    return best;
}

void Algorithm::Relax(Cell& current, Cell& n, GridVector goal)
{
    const float c = current.Cost + Distance(n.Position, current.Position);
    const float h = Distance(goal, n.Position);
    // Cost and Heuristic of a cell in neither set are left over from an earlier search and must
    // not be compared. On equal F the newer parent wins, and a closed cell is opened again.
    if ((IsOpen(n) || IsClosed(n)) && n.F() < c + h)
        return;
    n.Cost = c;
    n.Heuristic = h;
    n.Parent = &current;
    Open(n);
}

// Returns an empty path when either end is blocked or no way exists; an end outside the grid
// throws GridError.
std::vector<Cell*> Algorithm::AStarSearch(GridVector start, GridVector goal)
{
    _start = start;
    _goal = goal;
    ClearSets();
    Cell* s = _grid->FindCellByPosition(start);
    Cell* g = _grid->FindCellByPosition(goal);
    if (s == nullptr || g == nullptr)
        return {};
    // Costs are counted from this search's start, not left over from the one before.
    s->Cost = 0.0f;
    s->Parent = nullptr;
    s->Heuristic = Distance(goal, s->Position);
    Open(*s);
    while (_openCount > 0) {
        Cell* current = GetBestCell();
        RemoveFromOpen(*current);
        for (Cell* n : _grid->GetMooreNeighbours(*current)) {
            if (n == nullptr)
                continue;
            // The goal ends the search as soon as it is seen as a neighbour and is never opened
            // itself. If start and goal share a square, a step to a neighbour and back finds it,
            // and the path is that one cell.
            if (SamePosition(n->Position, g->Position)) {
                n->Parent = current;
                return ConstructPath(n, s);
            }
            Relax(*current, *n, goal);
        }
        Close(*current);
    }
    return {};
}

// With a clear row (0, 0), (1, 0), (2, 0) the first cell already sees the last, so the result is
// (0, 0), (2, 0). A path of one cell has nothing to jump to and gives an empty result.
std::vector<Cell*> Algorithm::AStarSearch(const std::vector<Cell*>& path)
{
    ClearSets();
    if (path.empty())
        return path;
    Cell* first = path.front();
    Cell* last = path.back();
    first->Cost = 0.0f;
    first->Parent = nullptr;
    first->Heuristic = Distance(_goal, first->Position);
    Open(*first);
    while (_openCount > 0) {
        Cell* current = GetBestCell();
        RemoveFromOpen(*current);
        _grid->GetMooreNeighbours2(path, *current, _candidates);
        for (Cell* n : _candidates) {
            if (SamePosition(n->Position, last->Position)) {
                n->Parent = current;
                return ConstructPath(n, first);
            }
            Relax(*current, *n, _goal);
        }
        Close(*current);
    }
    return {};
}

// Follows Parent back from the destination, then copies the chain in forward order. The test for
// start comes first because start's own Parent may have been set when it is also the goal.
std::vector<Cell*> Algorithm::ConstructPath(Cell* destination, Cell* start)
{
    _reversed.clear();
    _reversed.push_back(destination);
    while (_reversed.back() != start && _reversed.back()->Parent != nullptr)
        _reversed.push_back(_reversed.back()->Parent);
    return std::vector<Cell*>(_reversed.rbegin(), _reversed.rend());
}

} // namespace Keldrin
