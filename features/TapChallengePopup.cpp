/*
 * Keeps a non-owning pointer to the challenge system given to Construct.
 */
#include "features/TapChallengePopup.h"

#include "features/TapChallengeSystem.h"

namespace Keldrin {

void TapChallengePopup::Construct(TapChallengeSystem& tapChallengeSystem) {
    _tapChallengeSystem = &tapChallengeSystem;
}

} // namespace Keldrin
