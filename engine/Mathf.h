#pragma once
// Helpers of game code: approach a value at a speed, and a critically damped spring (scalar and 2D).

#include <glm/vec2.hpp>

#include <limits>

namespace Engine::Mathf {

// current moved toward target by at most maxDelta, never past it.
float MoveTowards(float current, float target, float maxDelta);

// A critically damped spring from current toward target reaching it in about smoothTime seconds;
// velocity is kept by the caller between frames. maxSpeed limits the speed; deltaTime 0 leaves
// current and velocity as they are.
float SmoothDamp(float current, float target, float& velocity, float smoothTime,
                 float maxSpeed = std::numeric_limits<float>::infinity(), float deltaTime = -1.0f); // deltaTime < 0: Time::DeltaTime

// The same spring for a 2D point; maxSpeed limits the length of the change. deltaTime 0 (time
// scale 0 while an ad plays) leaves both as they are instead of dividing by it.
glm::vec2 SmoothDamp(glm::vec2 current, glm::vec2 target, glm::vec2& velocity, float smoothTime,
                     float maxSpeed = std::numeric_limits<float>::infinity(), float deltaTime = -1.0f);

} // namespace Engine::Mathf
