#include "services/AnalyticsEnumNames.h"

#include <array>
#include <string_view>

namespace Keldrin {

namespace {

template <typename Enum, size_t N>
std::string NameIn(const std::array<std::string_view, N>& names, Enum value) {
    auto index = static_cast<int32_t>(value);
    if (index < 0 || static_cast<size_t>(index) >= N) {
        return std::to_string(index);
    }
    return std::string(names[static_cast<size_t>(index)]);
}

} // namespace

std::string AnalyticsEnumNames::ToAnalyticsName(UpgradeSource value) {
    static constexpr std::array<std::string_view, 2> names = {"FAST", "UPGRADES_MENU"};
    return NameIn(names, value);
}

std::string AnalyticsEnumNames::ToAnalyticsName(AddToQueueSource value) {
    static constexpr std::array<std::string_view, 5> names = {"FAST", "FAST_UPGRADE", "BUILD_MENU", "HOLD_MANAGER", "CONTINUOUS_QUEUE"};
    return NameIn(names, value);
}

std::string AnalyticsEnumNames::ToAnalyticsName(AdPlacement value) {
    static constexpr std::array<std::string_view, 12> names = {"OFFLINE_PROGRESS", "SPEED_X4", "DRONE", "BONUS_LEVEL",
        "HOLD_MANAGER", "ODD_FLOOR", "TAP_CHALLENGE", "DOUBLE_MONEY", "EVERYWHERE", "FREE_GEMS", "FAST_UPGRADE", "BEFORE_10_FLOOR"};
    return NameIn(names, value);
}

std::string AnalyticsEnumNames::ToAnalyticsName(OfflineProgress::ClickAction value) {
    static constexpr std::array<std::string_view, 3> names = {"AD", "GEMS", "NOTHING"};
    return NameIn(names, value);
}

std::string AnalyticsEnumNames::ToAnalyticsName(NextFloorType value) {
    static constexpr std::array<std::string_view, 10> names = {"RANDOM", "RANDOM_BONUS", "VIEWPOINT", "CAKE", "MUSHROOM",
        "PIGEON", "HELICOPTER", "NYANCAT", "PIZZA", "IMPOSTER"};
    return NameIn(names, value);
}

std::string AnalyticsEnumNames::ToAnalyticsName(Shop::ScrollToPlace value) {
    static constexpr std::array<std::string_view, 3> names = {"GEMS", "COINS", "MAIN"};
    return NameIn(names, value);
}

std::string AnalyticsEnumNames::ToAnalyticsName(TaskType value) {
    static constexpr std::array<std::string_view, 14> names = {"TUTORIAL", "FLOOR", "MONEY", "RESOURCES", "CHARACTER", "DRONE",
        "TIER", "SPEED_X4", "TAP", "NEW_TYPE", "LANDMARK_OR_MILESTONE_OLD", "BONUS_FLOOR", "FLOORS_COUNT", "LANDMARK_OR_MILESTONE"};
    return NameIn(names, value);
}

std::string AnalyticsEnumNames::ToAnalyticsName(Localization::Lang value) {
    static constexpr std::array<std::string_view, 9> names = {
        "ENGLISH", "RUSSIAN", "SPANISH", "UKRAINIAN", "POLISH", "FRENCH", "INDONESIAN", "ITALIAN", "PORTUGESE",
    };
    return NameIn(names, value);
}

} // namespace Keldrin
