#pragma once
// The fixed upper-snake names that analytics events send for enumeration values; a value outside
// its table sends its number.

#include "core/Localization.h"
#include "features/NextFloorType.h"
#include "features/TaskType.h"
#include "services/AdPlacement.h"
#include "tower/AddToQueueSource.h"
#include "tower/UpgradeSource.h"
#include "ui/OfflineProgress.h"
#include "ui/Shop.h"

#include <string>

namespace Keldrin {

class AnalyticsEnumNames {
public:
    static std::string ToAnalyticsName(UpgradeSource value);              // "FAST", "UPGRADES_MENU"
    static std::string ToAnalyticsName(AddToQueueSource value);           // "FAST" … "CONTINUOUS_QUEUE"
    static std::string ToAnalyticsName(AdPlacement value);                // "OFFLINE_PROGRESS" … "BEFORE_10_FLOOR"
    static std::string ToAnalyticsName(OfflineProgress::ClickAction value); // "AD", "GEMS", "NOTHING"
    static std::string ToAnalyticsName(NextFloorType value);              // "RANDOM" … "IMPOSTER"
    static std::string ToAnalyticsName(Shop::ScrollToPlace value);        // "GEMS", "COINS", "MAIN"
    static std::string ToAnalyticsName(TaskType value);                   // "TUTORIAL" … "LANDMARK_OR_MILESTONE"
    static std::string ToAnalyticsName(Localization::Lang value);         // "ENGLISH" … "PORTUGESE"
};

} // namespace Keldrin
