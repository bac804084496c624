#pragma once
// Where a floor type's upgrade was bought; reported to analytics.

#include <cstdint>

namespace Keldrin {

enum class UpgradeSource : int32_t {
    Fast = 0,
    UpgradesMenu = 1,
};

} // namespace Keldrin
