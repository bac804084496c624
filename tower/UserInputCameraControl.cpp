#include "tower/UserInputCameraControl.h"

#include "features/TapChallengeSystem.h"
#include "tower/MeshController.h"

namespace Keldrin {

void UserInputCameraControl::Construct(Engine::Lazy<MeshController> meshController, TapChallengeSystem& tapChallengeSystem) {
    _meshController = std::move(meshController);
    _tapChallengeSystem = &tapChallengeSystem;
}

} // namespace Keldrin
