#include "ui/FloorTypeLayouts.h"

#include "core/SoundController.h"
#include "engine/ui/Layout.h"
#include "ui/BuildMenu.h"
#include "ui/ClickAndHold.h"
#include "ui/FastUpgrade.h"
#include "ui/FloorsQueue.h"
#include "tower/ResourcesController.h"
#include "ui/TypeFloorItem.h"
#include "ui/UIController.h"
#include "core/Localization.h"
#include "tower/BuildQueueSystem.h"
#include "tower/FloorTypesSystem.h"

namespace Keldrin {

void RegisterFloorTypeLayoutTypes() {
    using Engine::UI::LayoutTypes;
    LayoutTypes::Register<ClickAndHold>("ClickAndHold");
    LayoutTypes::Register<FloorsQueue>("FloorsQueue");
    LayoutTypes::Register<BuildMenu>("BuildMenu");
    LayoutTypes::Register<FastUpgrade>("FastUpgrade");
    LayoutTypes::Register<TypeFloorItem>("TypeFloorItem");
}

} // namespace Keldrin
