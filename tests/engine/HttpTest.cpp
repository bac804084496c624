#include "engine/Http.h"

#include "engine/Dispatcher.h"
#include "tools/timeserver/TimeServer.h"

#include <gtest/gtest.h>

namespace {

// Waits for the continuation on the main thread, as a coroutine awaiting the request would.
Engine::HttpResponse Await(Engine::Task<Engine::HttpResponse> task) {
    bool resumed = false;
    task.OnCompleted([&] { resumed = true; });
    EXPECT_TRUE(Engine::Dispatcher::RunUntil([&] { return resumed; }, 30.0));
    return task.Result();
}

class HttpTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Dispatcher::SetMainThread();
        server.Start();
    }
    Tools::TimeServer server;
};

TEST_F(HttpTest, GetGivesStatusAndBody) {
    server.SetBody("hello");
    auto reply = Await(Engine::Http::Get(server.BaseUrl() + "/time.php", 5.0));
    EXPECT_TRUE(reply.IsSuccess());
    EXPECT_EQ(reply.Status, 200);
    EXPECT_EQ(reply.Body, "hello");
}

TEST_F(HttpTest, ErrorStatusIsAnAnswerButNoSuccess) {
    server.SetStatus(503);
    auto reply = Await(Engine::Http::Get(server.BaseUrl() + "/time.php", 5.0));
    EXPECT_TRUE(reply.Completed);
    EXPECT_FALSE(reply.IsSuccess());
    EXPECT_EQ(reply.Error, "HTTP 503");
}

TEST_F(HttpTest, NothingListeningIsATransportError) {
    int port = server.Port();
    server.Stop();
    auto reply = Await(Engine::Http::Get("http://127.0.0.1:" + std::to_string(port) + "/time.php", 5.0));
    EXPECT_FALSE(reply.Completed);
    EXPECT_FALSE(reply.Error.empty());
}

TEST_F(HttpTest, ResultContinuesOnTheMainThread) {
    bool onMain = false;
    auto task = Engine::Http::Get(server.BaseUrl() + "/time.php", 5.0);
    task.OnCompleted([&] { onMain = Engine::Dispatcher::IsMainThread(); });
    ASSERT_TRUE(Engine::Dispatcher::RunUntil([&] { return onMain; }, 30.0));
}

TEST(HttpUrlTest, UnsupportedSchemeFailsWithoutThrowing) {
    auto reply = Engine::Http::GetBlocking("file:///etc/passwd", 1.0);
    EXPECT_FALSE(reply.Completed);
    EXPECT_TRUE(reply.Body.empty());
}

} // namespace
