#pragma once
// The tap challenge's progress bar.

#include "engine/Container.h"

namespace Keldrin {

class TapChallengeSystem;

class TapProgress : public Engine::Injectable<TapProgress> {
public:
    void Construct(TapChallengeSystem& tapChallengeSystem);

private:
    TapChallengeSystem* _tapChallengeSystem = nullptr;
};

} // namespace Keldrin
