/*
 * Takes the challenge system by injection and holds it as a plain pointer, null until Construct
 * runs.
 */
#pragma once
// The tap challenge popup.

#include "engine/Container.h"

namespace Keldrin {

class TapChallengeSystem;

class TapChallengePopup : public Engine::Injectable<TapChallengePopup> {
public:
    void Construct(TapChallengeSystem& tapChallengeSystem);

private:
    TapChallengeSystem* _tapChallengeSystem = nullptr;
};

} // namespace Keldrin
