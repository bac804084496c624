#include "services/AnalyticsEnumNames.h"

#include <array>
#include <string_view>

namespace Keldrin {

std::string AnalyticsEnumNames::ToAnalyticsName(Localization::Lang language) {
    static constexpr std::array<std::string_view, 9> names = {
        "ENGLISH", "RUSSIAN", "SPANISH", "UKRAINIAN", "POLISH", "FRENCH", "INDONESIAN", "ITALIAN", "PORTUGESE",
    };
    auto index = static_cast<int32_t>(language);
    if (index < 0 || static_cast<size_t>(index) >= names.size()) {
        return std::to_string(index);
    }
    return std::string(names[static_cast<size_t>(index)]);
}

} // namespace Keldrin
