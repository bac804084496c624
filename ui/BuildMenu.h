#pragma once
// The build menu and its floor-type cards.

#include "engine/Container.h"

namespace Keldrin {

class BuildQueueSystem;

class BuildMenu : public Engine::Injectable<BuildMenu> {
public:
    void Construct(Engine::Lazy<BuildQueueSystem> buildQueueSystem);

private:
    Engine::Lazy<BuildQueueSystem> _buildQueueSystem;
};

} // namespace Keldrin
