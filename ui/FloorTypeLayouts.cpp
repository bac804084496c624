/*
 * Makes the floor-type components available to layouts by name and adds the icon sheets to the
 * sprites that rich text can use.
 */
#include "ui/FloorTypeLayouts.h"

#include "core/SoundController.h"
#include "engine/Log.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "ui/BuildMenu.h"
#include "ui/ClickAndHold.h"
#include "ui/FastUpgrade.h"
#include "ui/FloorsQueue.h"
#include "ui/NewFloorType.h"
#include "tower/ResourcesController.h"
#include "ui/TypeFloorItem.h"
#include "ui/UIController.h"
#include "core/Localization.h"
#include "tower/BuildQueueSystem.h"
#include "tower/FloorTypesSystem.h"

namespace Keldrin {

// The strings are the names layouts use for these components, so renaming one means changing the
// layouts too.
void RegisterFloorTypeLayoutTypes() {
    using Engine::UI::LayoutTypes;
    LayoutTypes::Register<ClickAndHold>("ClickAndHold");
    LayoutTypes::Register<FloorsQueue>("FloorsQueue");
    LayoutTypes::Register<BuildMenu>("BuildMenu");
    LayoutTypes::Register<FastUpgrade>("FastUpgrade");
    LayoutTypes::Register<NewFloorType>("NewFloorType");
    LayoutTypes::Register<TypeFloorItem>("TypeFloorItem");
}

void RegisterRichTextSheets() {
    for (const char* name : {"coin_icon", "floors_icons", "resources_icons"}) {
        // The try block sits inside the loop, so a sheet that fails to load is logged and the
        // remaining ones are still added.
        try {
            Engine::UI::Text::GlobalSprites().Add(Engine::UI::Layout::Sheet(name));
        } catch (const std::exception& e) {
            Engine::Log::Exception(e, std::string("[Interface] No rich-text sheet \"") + name + "\":");
        }
    }
}

} // namespace Keldrin
