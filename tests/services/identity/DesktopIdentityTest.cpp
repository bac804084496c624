#include "services/identity/DesktopIdentity.h"

#include "services/identity/ScriptedIdentityProvider.h"
#include "services/identity/TimeSpanText.h"

#include <gtest/gtest.h>

namespace Keldrin::Identity {
namespace {

TEST(DesktopIdentityTest, IsValidRefusesIdsWithoutInformation) {
    struct Case {
        const char* id;
        bool valid;
    } cases[] = {
        {"", false},
        {"   ", false},
        {"0", false},
        {"----", false},
        {"00000000-0000-0000-0000-000000000000", false},
        {"0\xE2\x80\x90" "0\xE2\x80\x95" "0", false},       // hyphen and horizontal bar
        {"0\xE2\x80\x96", true},                             // U+2016 is no dash
        {"00000000-0000-0000-0000-000000000001", true},
        {"a", true},
        {"f3b2-9c", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DesktopIdentity::IsValid(c.id), c.valid) << "[" << c.id << "]";
    }
}

TEST(DesktopIdentityTest, TimeSpanTextMatchesTheLogFormat) {
    EXPECT_EQ(TimeSpanText(0.5), "00:00:00.5000000");
    EXPECT_EQ(TimeSpanText(0.0), "00:00:00");
    EXPECT_EQ(TimeSpanText(3725.25), "01:02:05.2500000");
    EXPECT_EQ(TimeSpanText(90061.0), "1.01:01:01");
}

TEST(DesktopIdentityTest, ScriptEntriesParse) {
    EXPECT_EQ(ScriptedIdentityProvider::Parse("success:abc")->Text, "abc");
    EXPECT_EQ(ScriptedIdentityProvider::Parse("invalid")->Kind, ScriptedIdentityProvider::Answer::InvalidId);
    EXPECT_EQ(ScriptedIdentityProvider::Parse("error:boom")->Text, "boom");
    EXPECT_EQ(ScriptedIdentityProvider::Parse("none")->Kind, ScriptedIdentityProvider::Answer::NoAnswer);
    EXPECT_FALSE(ScriptedIdentityProvider::Parse("success"));
    EXPECT_FALSE(ScriptedIdentityProvider::Parse("maybe"));
}

} // namespace
} // namespace Keldrin::Identity
