#pragma once
// The non-player characters walking the tower. Here: a character is a plain figure placed on its
// cell; walking comes later.

#include "engine/Container.h"
#include "engine/Object.h"
#include "tower/Name.h"
#include "tower/NpcProfit.h"
#include "tower/PathJob.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Keldrin {

class Character;
class Door;
class FloorType;
class TowerState;

// One walking character.
class Npc : public Engine::Component {
public:
    NpcProfit Profit;                                     // What its landing throws
    int32_t Level = 0;                                    // Floor it belongs to
    std::function<Door*(int32_t, int32_t, int32_t)> DoorLookup; // The door at a cell, or none
    std::string Skin;
    const Character* Owned = nullptr;                     // The owned character it stands for, if any
    bool IsOnTheGround() const { return _onTheGround; }
    void OnTheGround() { _onTheGround = true; }           // Settled after its fall

    const std::vector<GridVector>& Path() const { return _path; }
    void SetPath(std::vector<GridVector> path) { _path = std::move(path); _isGenerated = true; }
    bool IsGenerated() const { return _isGenerated; }    // A path was delivered since the last request
    uint32_t Placement() const { return _placement; }
    void Placed() { ++_placement; _isGenerated = false; } // Each placement numbers the requests made for it
    // Takes a finished job's path; one asked for before the figure was placed again is dropped.
    bool TakePath(const PathJob& job);

private:
    bool _onTheGround = false;
    std::vector<GridVector> _path;
    bool _isGenerated = false;
    uint32_t _placement = 0;
};

class NpcController : public Engine::Injectable<NpcController> {
public:
    void Construct(TowerState& towerState);

    // The template of every character; a plain object when none is set.
    void SetFigure(Engine::GameObject* figure) { _figure = figure; }
    // A new character at (x, y, z) of the given name and skin (none: its own), active.
    Npc& GenerateNpcInRandomPlaceWithTarget(int32_t x, int32_t y, int32_t z, Name name, const std::string& skin);
    // The walk map of a new floor.
    void GenerateMapAndFreeCellsByBlockSequence(FloorType& floor);
    int MapsGenerated() const { return _maps; }
    // A trim of floor level: figures above it keep walking with their fall lowered by offset rows;
    // the others go away.
    void EndOfTheFloor(int32_t level, int32_t offset);
    // Every figure forgets its floor and goes away.
    void Clear();
    const std::vector<Npc*>& Characters() const { return _characters; }

private:
    TowerState* _towerState = nullptr;
    Engine::GameObject* _figure = nullptr;
    std::vector<Npc*> _characters;
    int _maps = 0;
    int _floorEnds = 0;
    int _clears = 0;
};

} // namespace Keldrin
