#pragma once
// The three-hop flight of coins and pickups: each hop a quarter as high as the one before and
// covering a quarter of its share of the way (16/21, 4/21, 1/21), so the hops end at the target.

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Keldrin {

struct CoinHops {
    static constexpr float Speed0 = 5.0f;
    static constexpr float FirstShare = 0.7619048f;      // 16/21 of the way
    static constexpr float HalfTurn = 3.14f;             // What the share of a hop is measured against

    float Length = 0.0f;     // Squared distance from start to target
    float Speed = 0.0f;
    float TimeDelta = 0.0f;  // Horizontal progress, 0 to 1
    float Offset = 0.0f;     // Share of the way the current hop covers
    float Cc = 0.0f;         // Progress at the start of the current hop
    float Time = 0.0f;
    float Ampl = 0.0f;       // Height of the current hop
    int32_t Count = 0;       // Hop 1 to 3, then 4
    float H = 0.0f;          // Current height

    // A first hop of |s - g|² / 100 + extra.
    void Start(glm::vec3 s, glm::vec3 g, float extra) {
        Count = 1;
        Speed = Speed0;
        TimeDelta = 0.0f;
        Offset = FirstShare;
        Cc = 0.0f;
        Time = 0.0f;
        glm::vec3 d = s - g;
        Length = glm::dot(d, d);
        Ampl = Length / 100.0f + extra;
        H = 0.0f;
    }

    bool Hopping() const { return Count <= 3; }

    // One frame of a hop; a hop whose height turns negative is over.
    void Step(float dt) {
        Time += dt;
        float angle = Speed * Time * static_cast<float>(Count);
        H = Ampl * std::sin(angle);
        TimeDelta = angle / HalfTurn * Offset + Cc;
        if (H < 0.0f) {
            Time = 0.0f;
            Count += 1;
            H = 0.0f;
            Ampl *= 0.25f;
            Offset *= 0.25f;
            Cc = TimeDelta;
        }
    }

    float Progress() const { return std::clamp(TimeDelta, 0.0f, 1.0f); }

    // Where a coin or pickup stands during the hops: along the ground line, lifted over the target.
    glm::vec3 Place(glm::vec3 s, glm::vec3 g, float lift) const {
        float t = Progress();
        return {s.x + t * (g.x - s.x), g.y + H + lift, s.z + t * (g.z - s.z)};
    }
};

// Where the line through linePoint along lineVec meets the plane; false (and zero) when parallel.
bool LinePlaneIntersection(glm::vec3& intersection, glm::vec3 linePoint, glm::vec3 lineVec, glm::vec3 planeNormal,
                           glm::vec3 planePoint);

// Share of the flight to a counter after time: an ease-in, whole from time 1 on.
inline float EaseIn(float time) { return std::clamp(time * time * time, 0.0f, 1.0f); }

} // namespace Keldrin
