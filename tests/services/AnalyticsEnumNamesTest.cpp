/*
 * Pins the exact text that analytics receives for enumeration values. ToAnalyticsName is
 * overloaded by enumeration type: a known value gives a fixed upper-case name, and a value outside
 * the table gives its number as text. Both tests walk a table of pairs, so a new enumerator is
 * covered by adding a row.
 */
#include "services/AnalyticsEnumNames.h"

#include <gtest/gtest.h>

namespace Keldrin {
namespace {

using Lang = Localization::Lang;

// The two cast values lie on either side of the named languages: 9 comes out as "9" and -1 as
// "-1", sign included, so an unexpected value still sends something readable.
TEST(AnalyticsEnumNamesTest, LanguagesSendTheirFixedNamesAndAnUnknownValueItsNumber) {
    const struct {
        Lang language;
        const char* name;
    } cases[] = {
        {Lang::English, "ENGLISH"}, {Lang::Russian, "RUSSIAN"}, {Lang::Spanish, "SPANISH"},
        {Lang::Ukrainian, "UKRAINIAN"}, {Lang::Polish, "POLISH"}, {Lang::French, "FRENCH"},
        {Lang::Indonesian, "INDONESIAN"}, {Lang::Italian, "ITALIAN"}, {Lang::Portugese, "PORTUGESE"},
        {static_cast<Lang>(9), "9"}, {static_cast<Lang>(-1), "-1"},
    };
    for (const auto& c : cases) {
        // Carries no case label; the expected names are all different, so the printed mismatch is
        // enough to find the row.
        EXPECT_EQ(AnalyticsEnumNames::ToAnalyticsName(c.language), c.name);
    }
}

// Each enumeration's first and last name and a value past its table, which sends its number.
TEST(AnalyticsEnumNamesTest, EveryEnumerationSendsItsNamesAndItsNumberOutsideTheTable) {
    using N = AnalyticsEnumNames;
    // The conversions run while the table is built, and the enumeration's type picks the overload.
    // That is why a number has to be cast first: static_cast<AdPlacement>(12) gives "12", one past
    // Before10Floor, which has the value 11. Digits inside a name form a word of their own, as in
    // BEFORE_10_FLOOR.
    const struct {
        // Held as std::string, so the comparison with the expected literal is by content and not
        // by address.
        std::string name;
        const char* expected;
    } cases[] = {
        {N::ToAnalyticsName(UpgradeSource::Fast), "FAST"},
        {N::ToAnalyticsName(UpgradeSource::UpgradesMenu), "UPGRADES_MENU"},
        {N::ToAnalyticsName(static_cast<UpgradeSource>(2)), "2"},
        {N::ToAnalyticsName(AddToQueueSource::FastUpgrade), "FAST_UPGRADE"},
        {N::ToAnalyticsName(AddToQueueSource::BuildMenu), "BUILD_MENU"},
        {N::ToAnalyticsName(AddToQueueSource::HoldManager), "HOLD_MANAGER"},
        {N::ToAnalyticsName(AddToQueueSource::ContinuousQueue), "CONTINUOUS_QUEUE"},
        {N::ToAnalyticsName(static_cast<AddToQueueSource>(5)), "5"},
        {N::ToAnalyticsName(AdPlacement::OfflineProgress), "OFFLINE_PROGRESS"},
        {N::ToAnalyticsName(AdPlacement::BonusLevel), "BONUS_LEVEL"},
        {N::ToAnalyticsName(AdPlacement::OddFloor), "ODD_FLOOR"},
        {N::ToAnalyticsName(AdPlacement::TapChallenge), "TAP_CHALLENGE"},
        {N::ToAnalyticsName(AdPlacement::Everywhere), "EVERYWHERE"},
        {N::ToAnalyticsName(AdPlacement::FreeGems), "FREE_GEMS"},
        {N::ToAnalyticsName(AdPlacement::Before10Floor), "BEFORE_10_FLOOR"},
        {N::ToAnalyticsName(static_cast<AdPlacement>(12)), "12"},
        {N::ToAnalyticsName(OfflineProgress::ClickAction::Ad), "AD"},
        {N::ToAnalyticsName(OfflineProgress::ClickAction::Nothing), "NOTHING"},
        {N::ToAnalyticsName(static_cast<OfflineProgress::ClickAction>(3)), "3"},
        {N::ToAnalyticsName(NextFloorType::Random), "RANDOM"},
        {N::ToAnalyticsName(NextFloorType::RandomBonus), "RANDOM_BONUS"},
        {N::ToAnalyticsName(NextFloorType::Viewpoint), "VIEWPOINT"},
        {N::ToAnalyticsName(NextFloorType::Nyancat), "NYANCAT"},
        {N::ToAnalyticsName(NextFloorType::Imposter), "IMPOSTER"},
        {N::ToAnalyticsName(static_cast<NextFloorType>(10)), "10"},
        {N::ToAnalyticsName(Shop::ScrollToPlace::Gems), "GEMS"},
        {N::ToAnalyticsName(Shop::ScrollToPlace::Main), "MAIN"},
        {N::ToAnalyticsName(static_cast<Shop::ScrollToPlace>(-2)), "-2"},
        {N::ToAnalyticsName(TaskType::Tutorial), "TUTORIAL"},
        {N::ToAnalyticsName(TaskType::NewType), "NEW_TYPE"},
        {N::ToAnalyticsName(TaskType::LandmarkOrMilestoneOld), "LANDMARK_OR_MILESTONE_OLD"},
        {N::ToAnalyticsName(TaskType::FloorsCount), "FLOORS_COUNT"},
        {N::ToAnalyticsName(TaskType::LandmarkOrMilestone), "LANDMARK_OR_MILESTONE"},
        {N::ToAnalyticsName(static_cast<TaskType>(14)), "14"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.name, c.expected);
    }
}

} // namespace
} // namespace Keldrin
