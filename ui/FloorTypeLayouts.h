#pragma once
// Registers the floor-type screens' components for layout files.

namespace Keldrin {

void RegisterFloorTypeLayoutTypes();
// The named sheets of rich text ("coin_icon", "floors_icons", "resources_icons"), from the resources in use.
void RegisterRichTextSheets();

} // namespace Keldrin
