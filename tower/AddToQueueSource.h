#pragma once
// Where a request to queue a floor comes from; its name goes to analytics.

#include <cstdint>

namespace Keldrin {

enum class AddToQueueSource : int32_t { Fast = 0, FastUpgrade = 1, BuildMenu = 2, HoldManager = 3, ContinuousQueue = 4 };

} // namespace Keldrin
