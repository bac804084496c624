#pragma once
// The fixed upper-snake names that analytics events send for enumeration values; a value outside
// the table sends its number.

#include "core/Localization.h"

#include <string>

namespace Keldrin {

class AnalyticsEnumNames {
public:
    static std::string ToAnalyticsName(Localization::Lang language);   // "ENGLISH" … "PORTUGESE"
};

} // namespace Keldrin
