#pragma once
// A view of the shipped content without the game around it: the hall and a few generated floors,
// built at once and drawn as block meshes through the tower camera rig, lit and fogged; or built
// live by the tower controller.

namespace Engine {
class Scene;
}

namespace Keldrin::TowerDemo {

constexpr int MaxFloors = 8;                              // What the block grid holds without trimming

constexpr int LiveHoldSpeed = 33;                         // Blocks a second while the screen is held

// Builds the demo into the scene; floors is clamped to 0..MaxFloors.
void Build(Engine::Scene& scene, int floors);
// The same tower built live by the real controller: blocks drop from the sky, 5 a second, and
// faster while the screen (or the mouse) is held.
void BuildLive(Engine::Scene& scene, int floors);

} // namespace Keldrin::TowerDemo
