#pragma once
// How blocks are emitted: over time, or one emission per tap during the tap challenge.

namespace Keldrin {

enum class GameMode { Auto = 0, Tap = 1 };

} // namespace Keldrin
