#pragma once
// The HUD's milestone progress bar.

#include "engine/Container.h"

namespace Keldrin {

class MilestonesSystem;

class GlobalProgress : public Engine::Injectable<GlobalProgress> {
public:
    void Construct(MilestonesSystem& milestonesSystem);

private:
    MilestonesSystem* _milestonesSystem = nullptr;
};

} // namespace Keldrin
