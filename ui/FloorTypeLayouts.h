#pragma once
// Registers the floor-type screens' components for layout files.

namespace Keldrin {

void RegisterFloorTypeLayoutTypes();

} // namespace Keldrin
