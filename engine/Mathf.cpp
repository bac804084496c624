/*
 * Moves values toward a target frame by frame without holding state: the caller passes the current
 * value back in, and for the springs the velocity too. Both springs take the same steps; the 2D
 * one works with lengths and a dot product where the scalar one compares signs.
 */
#include "engine/Mathf.h"

#include "engine/Time.h"

#include <algorithm>
#include <cmath>

namespace Engine::Mathf {

// From 2 toward 10 with maxDelta 3 gives 5; from 9 it gives exactly 10.
float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) {
        return target;
    }
    return current + std::copysign(maxDelta, target - current);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    if (deltaTime < 0.0f) {
        deltaTime = Time::DeltaTime();
    }
    if (deltaTime <= 0.0f) {
        return current;
    }
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Polynomial approximation of exp(-x) that stays positive for long frames; x = 1 gives 0.3683
    // against 0.3679.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float maxChange = maxSpeed * smoothTime;
    // A limited speed shortens the lag, and shiftedTarget below moves nearer to match. With an
    // infinite maxSpeed the clamp changes nothing.
    const float change = std::clamp(current - target, -maxChange, maxChange);
    const float goal = target;
    const float shiftedTarget = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = shiftedTarget + (change + temp) * decay;
    // No overshoot: land on the goal and stop there.
    if ((goal - current > 0.0f) == (output > goal)) {
        output = goal;
        velocity = 0.0f;
    }
    return output;
}

glm::vec2 SmoothDamp(glm::vec2 current, glm::vec2 target, glm::vec2& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    if (deltaTime < 0.0f) {
        deltaTime = Time::DeltaTime();
    }
    if (deltaTime <= 0.0f) {
        return current;
    }
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    glm::vec2 change = current - target;
    const float maxChange = maxSpeed * smoothTime;
    const float squared = change.x * change.x + change.y * change.y;
    if (squared > maxChange * maxChange) {
        // Scales both axes alike, so the direction stays: (30, 40) with maxChange 25 becomes (15,
        // 20).
        change *= maxChange / std::sqrt(squared);
    }
    const glm::vec2 shiftedTarget = current - change;
    const glm::vec2 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    glm::vec2 output = shiftedTarget + (change + temp) * decay;
    // No overshoot: once past the goal, land on it and stop.
    const glm::vec2 toGoal = target - current;
    const glm::vec2 past = output - target;
    // A positive dot product means the output lies beyond the target as seen from the start.
    if (toGoal.x * past.x + toGoal.y * past.y > 0.0f) {
        output = target;
        velocity = glm::vec2(0.0f);
    }
    return output;
}

} // namespace Engine::Mathf
