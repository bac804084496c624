#include "services/AnalyticsEnumNames.h"

#include <gtest/gtest.h>

namespace Keldrin {
namespace {

using Lang = Localization::Lang;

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
        EXPECT_EQ(AnalyticsEnumNames::ToAnalyticsName(c.language), c.name);
    }
}

} // namespace
} // namespace Keldrin
