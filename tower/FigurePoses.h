#pragma once
// The walk and idle poses of the figure kinds: the body's bob and sway through the animator, and
// the swing of the legs and arms. A walk cycle at playback speed 1 carries a figure 1.6 units a
// second: a stance foot moves back under the body as fast as the body moves on.

#include "engine/Object.h"

#include <array>
#include <string_view>

namespace Engine {
class Animator;
}

namespace Keldrin {

// The walk of one model kind: cycle seconds at playback 1 and hip-to-sole leg length.
struct Gait {
    float Period = 0.75f;
    float LegLength = 0.66f;
    float SwingDegrees() const;   // The leg swing whose stance stride matches 1.6 units a second
};

Gait GaitOf(std::string_view kind);   // "Human", "Cat", "Cow" or "Imposter"; a human's for others

// Limb angles in degrees about the figure's right axis, forward positive: left and right legs (a
// four-legged kind's front pair; its back pair moves like the opposite front leg) and the arms.
struct LimbAngles {
    float LegL = 0.0f, LegR = 0.0f, ArmL = 0.0f, ArmR = 0.0f;
};
LimbAngles FigureLimbPose(std::string_view kind, std::string_view state, float seconds);

// Registers the body poses of the four kinds with the animator; idempotent.
void RegisterFigurePoses();

// Swings the limb parts of its figure ("LegL", "LegR", "ArmL", "ArmR"; "LegFL", "LegFR", "LegBL",
// "LegBR" of a four-legged kind) after the animator has stepped.
class FigureLimbs : public Engine::Component {
public:
    FigureLimbs() = default;
    FigureLimbs(const FigureLimbs& other) : Engine::Component(other) {}

protected:
    void LateUpdate() override;

private:
    void Find();

    bool _found = false;
    Engine::Animator* _animator = nullptr;
    std::array<Engine::Transform*, 8> _limbs{};
};

} // namespace Keldrin
