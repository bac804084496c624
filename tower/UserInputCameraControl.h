#pragma once
// Reads the touches and feeds the tower controller, the tap challenge and tower clicks.

#include "engine/Container.h"

namespace Keldrin {

class MeshController;
class TapChallengeSystem;

class UserInputCameraControl : public Engine::Injectable<UserInputCameraControl> {
public:
    void Construct(Engine::Lazy<MeshController> meshController, TapChallengeSystem& tapChallengeSystem);

private:
    Engine::Lazy<MeshController> _meshController;
    TapChallengeSystem* _tapChallengeSystem = nullptr;
};

} // namespace Keldrin
