#pragma once
// Scalar helpers of game code: approach a value at a speed, and a critically damped spring.

#include <limits>

namespace Engine::Mathf {

// current moved toward target by at most maxDelta, never past it.
float MoveTowards(float current, float target, float maxDelta);

// A critically damped spring from current toward target reaching it in about smoothTime seconds;
// velocity is kept by the caller between frames. maxSpeed limits the speed; deltaTime 0 leaves
// current and velocity as they are.
float SmoothDamp(float current, float target, float& velocity, float smoothTime,
                 float maxSpeed = std::numeric_limits<float>::infinity(), float deltaTime = -1.0f); // deltaTime < 0: Time::DeltaTime

} // namespace Engine::Mathf
