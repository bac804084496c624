#include "services/Analytics.h"

#include "engine/Files.h"

#include <gtest/gtest.h>

namespace {

using Keldrin::Analytics;

class AnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override { Analytics::ClearCrashLog(); }
    void TearDown() override { Analytics::ClearCrashLog(); }
};

TEST_F(AnalyticsTest, CrashLogKeepsTheLatestLines) {
    for (size_t i = 0; i < Analytics::MaxCrashLogLines + 3; ++i) {
        Analytics::LogCrashlytics("line " + std::to_string(i));
    }
    auto lines = Analytics::CrashLog();
    ASSERT_EQ(lines.size(), Analytics::MaxCrashLogLines);
    EXPECT_EQ(lines.front(), "line 3");
    EXPECT_EQ(lines.back(), "line " + std::to_string(Analytics::MaxCrashLogLines + 2));
}

TEST_F(AnalyticsTest, SendCrashReportsAndLogsTheTypeAndMessage) {
    Analytics::SendCrash(Engine::FileError(Engine::FileErrorKind::Io, 5, "disk said no"));
    ASSERT_EQ(Analytics::CrashReports().size(), 1u);
    EXPECT_EQ(Analytics::CrashReports()[0], "Engine::FileError: disk said no");
    EXPECT_EQ(Analytics::CrashLog(), Analytics::CrashReports());
    Analytics::SendCrash(std::make_exception_ptr(std::runtime_error("boom")));
    EXPECT_EQ(Analytics::CrashReports()[1], "std::runtime_error: boom");
}

} // namespace
