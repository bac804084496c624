/*
 * Checks how consent answers are kept in the key store and read back: the form's answer date, the
 * accepted terms version, the yes to the terms and the tracking answer. The tests write raw values
 * under the keys to see how the context reads them, and call its setters to see what lands in the
 * store. The manual clock supplies the current time, so ages and written dates are exact.
 */
#include "consent/UserConsentContext.h"

#include "consent/ConsentDates.h"
#include "consent/ConsentFixture.h"

#include <fstream>
#include <sstream>

namespace Vantor {
namespace {

class UserConsentContextTest : public ConsentFixture {
protected:
    UserConsentContext context{Version(6, 1, 0)};
};

// Unshown and deleted are two different outcomes. An expired date is ignored but kept, a text that
// is no date is removed, and an empty one is ignored and kept. February 2026 has 28 days, so 5
// February to 7 March is exactly 30 days, which is already too old.
TEST_F(UserConsentContextTest, ConsentFormAnswerCountsForLessThanThirtyDays) {
    struct Case {
        const char* stored;
        bool shown;
        bool kept;
    } cases[] = {
        {"02/05/2026 14:24:00", true, true},     // 29.9 days before 03/07/2026 12:00:00
        {"02/05/2026 12:00:00", false, true},    // exactly 30 days
        {"03/07/2026 12:00:00", true, true},
        {"2/5/2026 14:24:00", true, true},       // one-digit month and day
        {"yesterday", false, false},             // not a date: deleted
        {"02/30/2026 10:00:00", false, false},
        {"", false, true},
    };
    for (const auto& c : cases) {
        store.SetString(UserConsentContext::CmpKey, c.stored);
        EXPECT_EQ(context.CmpEverShown(), c.shown) << c.stored;
        EXPECT_EQ(store.HasKey(UserConsentContext::CmpKey), c.kept) << c.stored;
    }
    store.DeleteKey(UserConsentContext::CmpKey);
    EXPECT_FALSE(context.CmpEverShown());
}

// The offset of one hour must not show: noon plus 2:05:09 is stored as 14:05:09, not as the local
// 15:05:09.
TEST_F(UserConsentContextTest, AnswerDateIsWrittenInUtcWithTheGeneralPattern) {
    Engine::WallClock::Set(Noon + 2 * 3600 + 5 * 60 + 9, 3600);
    context.SetCmpAnswered();
    EXPECT_EQ(store.GetString("conscmp"), "03/07/2026 14:05:09");
    EXPECT_TRUE(context.CmpEverShown());
    context.ResetCmpAnswered();
    EXPECT_FALSE(store.HasKey("conscmp"));
}

// 1.0 and 1.0.0 don't match, since their texts differ, so the number of parts passed in must stay
// the same between saving and comparing.
TEST_F(UserConsentContextTest, TermsVersionIsComparedAsText) {
    EXPECT_FALSE(context.IsTermsPrivacyVersionMatch(Version(1, 0)));   // nothing stored
    store.SetString("constpver", "1.0");
    EXPECT_TRUE(context.IsTermsPrivacyVersionMatch(Version(1, 0)));
    EXPECT_FALSE(context.IsTermsPrivacyVersionMatch(Version(1, 0, 0)));
    EXPECT_FALSE(context.IsTermsPrivacyVersionMatch(Version(1, 1)));
    context.SaveTermsPrivacyVersion(Version(1, 1, 2));
    EXPECT_EQ(store.GetString("constpver"), "1.1.2");
}

TEST_F(UserConsentContextTest, TermsConsentIsAOneOrNoKey) {
    EXPECT_FALSE(context.GdprConsent());
    EXPECT_FALSE(context.GdprEverAnswered());
    context.SetGdprConsent(true);
    EXPECT_EQ(store.GetInt("cons", -1), 1);
    EXPECT_TRUE(context.GdprConsent());
    // A no removes the key instead of writing 0.
    context.SetGdprConsent(false);
    EXPECT_FALSE(store.HasKey("cons"));
    // A 0 already in the store counts as answered but not as consent, because the one question
    // looks for the key and the other at its value.
    store.SetInt("cons", 0);
    EXPECT_FALSE(context.GdprConsent());
    EXPECT_TRUE(context.GdprEverAnswered());
    EXPECT_FALSE(context.AttEverAnswered());
    context.SetAttAnswered();
    EXPECT_EQ(store.GetInt("consatt", -1), 1);
    context.SaveVersionOfVantorAsCurrent();
    EXPECT_EQ(store.GetString("consver"), "6.1.0");
    EXPECT_TRUE(Logged("[Orvane User Consent Manager] Save current version of Vantor: 6.1.0!"));
}

TEST_F(UserConsentContextTest, TheAnswersLandInTheSettingsFileAtOnce) {
    context.SetGdprConsent(true);
    context.SaveTermsPrivacyVersion(Version(1, 0));
    context.SetCmpAnswered();
    // Read while the context is still alive and without a save call, so every setter must have
    // written through. The keys stand in alphabetical order, not in the order of the calls.
    std::ifstream in(folder.File("settings"));
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "{\n  \"cons\": 1,\n  \"conscmp\": \"03/07/2026 12:00:00\",\n  \"constpver\": \"1.0\"\n}\n");
}

TEST_F(UserConsentContextTest, LocalDayFollowsTheLocalOffset) {
    EXPECT_EQ(Dates::TodayLocal(), "2026-03-07");
    Engine::WallClock::Set(Noon + 11 * 3600 + 30 * 60, 3600);   // 23:30 UTC is 00:30 the next day here
    EXPECT_EQ(Dates::TodayLocal(), "2026-03-08");
    // The day is read as midnight UTC, noon plus 12 hours, without the local offset. Unlike the
    // form's date it needs two digits for month and day.
    EXPECT_EQ(Dates::ParseDay("2026-03-08"), Noon + 12 * 3600);
    EXPECT_FALSE(Dates::ParseDay("2026-3-8"));
    EXPECT_FALSE(Dates::ParseDay("2026-02-30"));
}

} // namespace
} // namespace Vantor
