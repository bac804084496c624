#include "ui/FloorTypeLayouts.h"

#include "core/SoundController.h"
#include "engine/ui/Layout.h"
#include "ui/ClickAndHold.h"
#include "ui/FloorsQueue.h"

namespace Keldrin {

void RegisterFloorTypeLayoutTypes() {
    using Engine::UI::LayoutTypes;
    LayoutTypes::Register<ClickAndHold>("ClickAndHold");
    LayoutTypes::Register<FloorsQueue>("FloorsQueue");
}

} // namespace Keldrin
