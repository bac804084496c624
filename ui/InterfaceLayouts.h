#pragma once
// The game's interface types that layout files may name, and the HUD's rich-text sheet.

namespace Keldrin {

// Registers the popups and widgets with Engine::UI::LayoutTypes (once) and sets the texts' default sheet.
void RegisterInterfaceLayoutTypes();

} // namespace Keldrin
