#pragma once
// A view of the shipped content without the game around it: the hall and a few generated floors,
// built at once and drawn as block meshes through the tower camera rig, lit and fogged; or built
// live by the tower controller.

#include "tower/NextLevelSettings.h"

#include <vector>

namespace Engine {
class Scene;
}

namespace Keldrin {
class MapGenerator;
class MeshController;
class ResourcesController;
class Sequence;
class TowerState;
}

namespace Keldrin::TowerDemo {

constexpr int MaxFloors = 8;                              // What the block grid holds without trimming

constexpr int LiveHoldSpeed = 33;                         // Blocks a second while the screen is held

// Builds the demo into the scene; floors is clamped to 0..MaxFloors.
void Build(Engine::Scene& scene, int floors);
// The same tower built live by the real controller: blocks drop from the sky, 5 a second, and
// faster while the screen (or the mouse) is held.
void BuildLive(Engine::Scene& scene, int floors);

// The live tower's parts, for views and timings that hand the blocks out themselves.
struct LiveWorld {
    MeshController& mesh;
    Sequence& sequence;
    MapGenerator& map;
    ResourcesController& resources;
    TowerState& state;
};
// The live tower's world with the given floors after the hall; nothing starts and no touch is
// read. The controller wakes with the scene's first frame.
LiveWorld BuildLiveWorld(Engine::Scene& scene, std::vector<NextLevelSettings> floors);
// Hands out the hall, the first given floor and the next one's ceiling and plate, each block placed
// as a landed one (figures left out); the hall bakes when the first floor begins. The first floor
// then stands finished under its complete next plate, its level 1 and its trim still to come.
// False when the orders end before that.
bool PlaceUnderNextPlate(LiveWorld& world);

} // namespace Keldrin::TowerDemo
