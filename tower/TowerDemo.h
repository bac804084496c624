#pragma once
// A view of the shipped content without the game around it: the hall and a few generated floors,
// built at once and drawn as block meshes through the tower camera rig, lit and fogged.

namespace Engine {
class Scene;
}

namespace Keldrin::TowerDemo {

constexpr int MaxFloors = 8;                              // What the block grid holds without trimming

// Builds the demo into the scene; floors is clamped to 0..MaxFloors.
void Build(Engine::Scene& scene, int floors);

} // namespace Keldrin::TowerDemo
