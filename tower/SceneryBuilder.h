#pragma once
// Makes the scenery's objects (ground with its islands, water, planet system, next planet, stars,
// asteroids) from the scene's assets and hands them to the environment component.

#include "tower/SceneAssets.h"

namespace Engine {
class GameObject;
}

namespace Keldrin {

class TowerEnvironment;

// Everything starts hidden but the ground and the water; the location's flow lays the scenery out.
Engine::GameObject& BuildScenery(const SceneryAssets& assets, TowerEnvironment& environment);

} // namespace Keldrin
