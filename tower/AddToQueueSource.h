#pragma once
// Where a request to queue a floor comes from; its name goes to analytics.

#include <cstdint>
#include <string_view>

namespace Keldrin {

enum class AddToQueueSource : int32_t { Fast = 0, FastUpgrade = 1, BuildMenu = 2, HoldManager = 3, ContinuousQueue = 4 };

constexpr std::string_view ToString(AddToQueueSource source) {
    switch (source) {
    case AddToQueueSource::Fast: return "Fast";
    case AddToQueueSource::FastUpgrade: return "FastUpgrade";
    case AddToQueueSource::BuildMenu: return "BuildMenu";
    case AddToQueueSource::HoldManager: return "HoldManager";
    case AddToQueueSource::ContinuousQueue: return "ContinuousQueue";
    }
    return "Unknown";
}

} // namespace Keldrin
