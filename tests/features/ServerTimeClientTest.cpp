/*
 * Exercises the time client against a time server that each test starts for itself and tells what
 * time, body, status or delay to answer with. The fixture points the client's static host at that
 * server and clears it afterwards. Get drives one request to its end on the test's own thread, and
 * the tests then judge the optional ticks, the captured log and the number of requests the server
 * saw. The last tests need no server, since building the url and converting to ticks are static.
 */
#include "features/ServerTimeClient.h"

#include "engine/Dispatcher.h"
#include "engine/Log.h"
#include "tools/timeserver/TimeServer.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace Keldrin {
namespace {

class ServerTimeClientTest : public ::testing::Test {
protected:
    // This thread is named the dispatcher's main one first, because Get later pumps the dispatcher
    // from it.
    void SetUp() override {
        Engine::Dispatcher::SetMainThread();
        server.Start();
        ServerTimeClient::SetHost(server.BaseUrl());
    }
    // The host is static and outlives the fixture, so a later test would otherwise still aim at a
    // server that is gone.
    void TearDown() override { ServerTimeClient::SetHost({}); }

    // Pumps the dispatcher until the task completes. The limit of 30 leaves room for the slow
    // reply's delay of 8. EXPECT is used because gtest's fatal ASSERT macros cannot be used in a
    // function that returns a value.
    std::optional<int64_t> Get() {
        auto task = client.GetAsync();
        EXPECT_TRUE(Engine::Dispatcher::RunUntil([&] { return task.IsCompleted(); }, 30.0));
        return task.Result();
    }

    Tools::TimeServer server;
    ServerTimeClient client;
    Engine::LogCapture log;
};

TEST_F(ServerTimeClientTest, GoodReplyGivesItsDateUnchanged) {
    server.SetTime(Tools::TimeOfDay{2026, 12, 26, 10, 30, 15});
    auto ticks = Get();
    ASSERT_TRUE(ticks.has_value());
    EXPECT_EQ(*ticks, *ServerTimeClient::ToTicks(2026, 12, 26, 10, 30, 15));
    EXPECT_EQ(server.RequestCount(), 1);
}

TEST_F(ServerTimeClientTest, MemberNamesMatchWithoutCase) {
    // 29 February exists because 2024 is a leap year, so this body also checks a date that is
    // valid only in some years.
    server.SetBody(R"({"year":2024,"MONTH":2,"dAy":29,"hour":23,"minute":59,"second":59})");
    auto ticks = Get();
    ASSERT_TRUE(ticks.has_value());
    EXPECT_EQ(*ticks, *ServerTimeClient::ToTicks(2024, 2, 29, 23, 59, 59));
}

TEST_F(ServerTimeClientTest, SteppingServerMovesEachAnswerOn) {
    // From a set time: the first answer tells it, each later one an hour more (across the year's end).
    server.SetTime(Tools::TimeOfDay{2026, 12, 31, 23, 30, 0});
    server.SetStep(3600);
    EXPECT_EQ(Get(), ServerTimeClient::ToTicks(2026, 12, 31, 23, 30, 0));
    EXPECT_EQ(Get(), ServerTimeClient::ToTicks(2027, 1, 1, 0, 30, 0));
    EXPECT_EQ(Get(), ServerTimeClient::ToTicks(2027, 1, 1, 1, 30, 0));

    // From now: only the gap between two answers is known.
    server.SetTime(std::nullopt);
    server.SetStep(7200);
    auto first = Get();
    auto second = Get();
    ASSERT_TRUE(first && second);
    // Ticks run at 10,000,000 a second, and 7200 x 10,000,000 does not fit 32 bits, hence the LL.
    // The match is exact, so real time spent between the two requests must not enter the second
    // answer.
    EXPECT_EQ(*second - *first, 7200LL * 10'000'000);
}

TEST_F(ServerTimeClientTest, SlowReplyPastTheTimeOutIsUnavailable) {
    server.SetDelay(8.0);
    EXPECT_FALSE(Get().has_value());
    EXPECT_TRUE(log.Contains("Time server is unavailable: "));
}

TEST_F(ServerTimeClientTest, ServerErrorIsUnavailable) {
    server.SetStatus(500);
    EXPECT_FALSE(Get().has_value());
    EXPECT_TRUE(log.Contains("Time server is unavailable: HTTP 500"));
}

TEST_F(ServerTimeClientTest, NoServerListeningIsUnavailable) {
    // The host stays set, so the client does try to connect, unlike the case with no host.
    server.Stop();
    EXPECT_FALSE(Get().has_value());
    EXPECT_TRUE(log.Contains("Time server is unavailable: "));
}

TEST_F(ServerTimeClientTest, NoHostPlaysOffline) {
    ServerTimeClient::SetHost({});
    EXPECT_FALSE(Get().has_value());
    // The server is still running here, so a count of 0 proves that no request was sent.
    EXPECT_EQ(server.RequestCount(), 0);
}

struct BadReply {
    const char* name;
    const char* body;
};

class ServerTimeClientBadReplyTest : public ServerTimeClientTest, public ::testing::WithParamInterface<BadReply> {};

TEST_P(ServerTimeClientBadReplyTest, IsUnexpectedAndGivesNone) {
    server.SetBody(GetParam().body);
    EXPECT_FALSE(Get().has_value());
    EXPECT_TRUE(log.Contains("Unexpected time server response: ")) << GetParam().name;
    // A reply that arrived but cannot be used is logged apart from a server that gave no usable
    // answer at all; the two messages must not appear together.
    EXPECT_FALSE(log.Contains("Time server is unavailable")) << GetParam().name;
}

// The name doubles as the test's suffix, so it must be unique and hold only letters, digits or
// underscores. February30 has a day that other months allow, and HugeYear does not fit 32 bits.
INSTANTIATE_TEST_SUITE_P(Replies, ServerTimeClientBadReplyTest,
    ::testing::Values(BadReply{"NotJson", "<html>maintenance</html>"},
        BadReply{"Empty", ""},
        BadReply{"Array", "[2026,1,1,0,0,0]"},
        BadReply{"MissingSecond", R"({"Year":2026,"Month":1,"Day":1,"Hour":0,"Minute":0})"},
        BadReply{"TextMember", R"({"Year":"2026","Month":1,"Day":1,"Hour":0,"Minute":0,"Second":0})"},
        BadReply{"February30", R"({"Year":2026,"Month":2,"Day":30,"Hour":0,"Minute":0,"Second":0})"},
        BadReply{"Hour24", R"({"Year":2026,"Month":1,"Day":1,"Hour":24,"Minute":0,"Second":0})"},
        BadReply{"YearZero", R"({"Year":0,"Month":1,"Day":1,"Hour":0,"Minute":0,"Second":0})"},
        BadReply{"HugeYear", R"({"Year":99999999999,"Month":1,"Day":1,"Hour":0,"Minute":0,"Second":0})"}),
    [](const ::testing::TestParamInfo<BadReply>& p) { return std::string(p.param.name); });

TEST(ServerTimeClientUrlTest, HostSettingMakesTheEndpoint) {
    struct Case {
        const char* host;
        const char* url;
    } cases[] = {
        {"", ""},
        {"time.example.org", "https://time.example.org/time.php"},
        {"https://time.example.org/", "https://time.example.org/time.php"},
        {"http://127.0.0.1:8123", "http://127.0.0.1:8123/time.php"},
    };
    // A bare host gets https, a given scheme and port are kept, a trailing slash is not doubled,
    // and an empty host gives an empty url.
    for (const auto& c : cases) {
        ServerTimeClient::SetHost(c.host);
        EXPECT_EQ(ServerTimeClient::Url(), c.url) << c.host;
    }
    ServerTimeClient::SetHost({});
}

TEST(ServerTimeClientTicksTest, UnixEpochAndFirstDay) {
    // 719162 days lie between 1 January of year 1 and 1970: 719162 x 86400 x 10,000,000 ticks.
    EXPECT_EQ(*ServerTimeClient::ToTicks(1970, 1, 1, 0, 0, 0), 621355968000000000);
    EXPECT_EQ(*ServerTimeClient::ToTicks(1, 1, 1, 0, 0, 1), ServerTimeClient::TicksPerSecond);
}

} // namespace
} // namespace Keldrin
