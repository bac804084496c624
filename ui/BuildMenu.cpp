#include "ui/BuildMenu.h"

#include "tower/BuildQueueSystem.h"

namespace Keldrin {

void BuildMenu::Construct(Engine::Lazy<BuildQueueSystem> buildQueueSystem) {
    _buildQueueSystem = std::move(buildQueueSystem);
}

} // namespace Keldrin
