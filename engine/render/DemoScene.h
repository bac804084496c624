#pragma once
// The renderer's test scene (--demo render): lit, fogged, vertex-coloured cubes on a ground that runs into the
// fog, a textured quad and a particle burst. Tests read its layout from here.

#include "engine/Object.h"
#include "engine/render/Mesh.h"

#include <memory>

namespace Engine::DemoScene {

inline constexpr float FogStart = 8.0f;
inline constexpr float FogEnd = 30.0f;
inline const glm::vec3 ShadedCube{-2.5f, 0.0f, 2.0f};       // Seen from the camera's right: its +X face is in shade
inline const glm::vec3 CameraPosition{0.0f, 5.0f, -12.0f};
inline const glm::vec3 CameraTarget{0.0f, 0.5f, 4.0f};

void Build(Scene& scene);                                   // Adds the demo's objects to the scene
std::shared_ptr<Mesh> MakeCube(const Color& top, const Color& sideTop, const Color& sideBottom); // The 24-vertex unit cube, base on y = 0

} // namespace Engine::DemoScene
