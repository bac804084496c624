/*
 * Keeps a non-owning pointer to the challenge system given to Construct.
 */
#include "features/TapProgress.h"

#include "features/TapChallengeSystem.h"

namespace Keldrin {

void TapProgress::Construct(TapChallengeSystem& tapChallengeSystem) {
    _tapChallengeSystem = &tapChallengeSystem;
}

} // namespace Keldrin
