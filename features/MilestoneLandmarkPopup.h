#pragma once
// The milestone and landmark popup.

#include "engine/Container.h"

namespace Keldrin {

class MilestonesSystem;

class MilestoneLandmarkPopup : public Engine::Injectable<MilestoneLandmarkPopup> {
public:
    void Construct(MilestonesSystem& milestonesSystem);

private:
    MilestonesSystem* _milestonesSystem = nullptr;
};

} // namespace Keldrin
