#pragma once
// Shared character constants.

namespace Keldrin::Constants {

inline constexpr char Comma = ',';   // Separator of sound clip lists

} // namespace Keldrin::Constants
