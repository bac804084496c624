#pragma once
// Square-grid path finding for the characters of a floor: the walkable cells of a walk map, a
// search over their side neighbours and a second pass that shortens the path along clear lines.
// Plain objects; one search at a time per grid, since a search writes into the grid's cells.

#include <array>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

namespace Keldrin {

// A position on the walk grid: x is the map's first index (world x), y its second (world z).
struct GridVector {
    float x = 0.0f;
    float y = 0.0f;
};

// One walkable square with the bookkeeping of the search that last touched it.
class Cell {
public:
    explicit Cell(GridVector position) : Position(position) {}

    GridVector Position;
    float Cost = 0.0f;       // Best known path length from the search's start
    float Heuristic = 0.0f;  // Straight-line distance to the goal
    Cell* Parent = nullptr;  // Previous cell on the best known path
    float F() const { return Cost + Heuristic; }

private:
    friend class Algorithm;
    int32_t _openSlot = -1;      // Slot in the open set, -1 when not in it
    uint32_t _closedStamp = 0;   // Equals the search's stamp while in the closed set
};

// A position outside the grid.
class GridError : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

class Grid2D {
public:
    Grid2D(int32_t width, int32_t length);

    int32_t Width = 0;
    int32_t Length = 0;

    // Walkable squares (value >= -1) get a cell; map is indexed map[x * length + y].
    void Generate(const int32_t* map, int32_t mapLength);
    Cell* FindCellByPosition(GridVector pos);        // Truncates toward zero; throws GridError outside
    Cell* GetCellByPosition(int32_t x, int32_t y);   // Throws GridError outside
    bool CheckBounds(int32_t x, int32_t y) const { return x >= 0 && x < Width && y >= 0 && y < Length; }
    // Side neighbours in the order (x, y + 1), (x + 1, y), (x, y - 1), (x - 1, y); none when blocked or off the grid.
    std::array<Cell*, 4> GetMooreNeighbours(const Cell& current);
    // The later path cells the smoothing pass may jump to from current, into out (cleared first).
    void GetMooreNeighbours2(const std::vector<Cell*>& path, const Cell& current, std::vector<Cell*>& out);
    bool CheckCrossObstacles(GridVector current, GridVector next); // The widened line passes a blocked square
    // Every square strictly between two cells of one row or column is walkable.
    bool IsStraightLineWalkable(GridVector current, GridVector next) const;

    const std::vector<Cell*>& Cells() const { return _cells; }

private:
    bool IsBlocked(int32_t x, int32_t y) const { return CheckBounds(x, y) && _cells[Index(x, y)] == nullptr; }
    size_t Index(int32_t x, int32_t y) const { return static_cast<size_t>(x) * static_cast<size_t>(Length) + static_cast<size_t>(y); }

    std::vector<Cell> _storage; // Reserved once per Generate, so entries keep their addresses
    std::vector<Cell*> _cells; // Entry x * Length + y, none for a blocked square
    friend class Algorithm;
};

class Algorithm {
public:
    explicit Algorithm(std::shared_ptr<Grid2D> grid);

    std::vector<Cell*> AStarSearch(GridVector start, GridVector goal); // Start and goal included, or empty
    std::vector<Cell*> AStarSearch(const std::vector<Cell*>& path);    // The shortened path, or empty
    Cell* GetBestCell();                                               // First minimum F in slot order
    void Open(Cell& cell);        // Joins the open set: the most recently freed slot, else a new one at the end
    void RemoveFromOpen(Cell& cell);
    std::vector<Cell*> ConstructPath(Cell* destination, Cell* start);

    Grid2D& Grid() { return *_grid; }
    size_t OpenCount() const { return _openCount; }

private:
    void ClearSets();
    void Close(Cell& cell) { cell._closedStamp = _stamp; }
    bool IsOpen(const Cell& cell) const { return cell._openSlot >= 0; }
    bool IsClosed(const Cell& cell) const { return cell._closedStamp == _stamp; }
    // Relaxes n reached from current towards goal; false when it was left alone.
    void Relax(Cell& current, Cell& n, GridVector goal);

    std::shared_ptr<Grid2D> _grid;
    std::vector<Cell*> _openSlots;   // Open set by slot; none in a freed slot
    std::vector<int32_t> _freeSlots; // Freed slots, the most recent last
    size_t _openCount = 0;
    uint32_t _stamp = 0;             // Closed set of the current search
    std::vector<Cell*> _candidates;  // Reused by the smoothing pass
    std::vector<Cell*> _reversed;    // Reused by ConstructPath
    GridVector _start;
    GridVector _goal;
};

} // namespace Keldrin
