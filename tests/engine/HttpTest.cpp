/*
 * Sends HTTP requests to a small server run by the test itself and checks replies, transport
 * errors, aborts and the thread on which results arrive. The fixture names the current thread as
 * the main thread and starts the server. Continuations then arrive through the dispatcher, so a
 * test has to pump it with RunUntil, as Await does, before it can see them.
 */
#include "engine/Http.h"

#include "engine/Dispatcher.h"
#include "tools/timeserver/TimeServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

// Waits for the continuation on the main thread, as a coroutine awaiting the request would.
Engine::HttpResponse Await(Engine::Task<Engine::HttpResponse> task) {
    bool resumed = false;
    task.OnCompleted([&] { resumed = true; });
    // Pumps the dispatcher until the continuation has set the flag, for at most 30 seconds, longer
    // than the 5 second timeouts of the awaited requests.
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
    // The server answered, so Completed is true, but the status still fills in Error.
    EXPECT_EQ(reply.Error, "HTTP 503");
}

TEST_F(HttpTest, NothingListeningIsATransportError) {
    // The port is read while the server runs. After the stop nothing should listen on it, so the
    // connection fails.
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
    // The wait is for onMain itself, so a continuation on another thread would leave it false and
    // run into the limit.
    ASSERT_TRUE(Engine::Dispatcher::RunUntil([&] { return onMain; }, 30.0));
}

TEST_F(HttpTest, AbortEndsAHeldRequestAtOnce) {
    // The server holds its answer for 30 seconds and the request allows 60, so neither can end the
    // task before the abort does.
    server.SetDelay(30.0);
    Engine::CancellationTokenSource abort;
    auto task = Engine::Http::Get(server.BaseUrl() + "/time.php", 60.0, abort.Token());
    // The server counts the request as it arrives; nothing is posted to the main thread for it.
    for (int i = 0; i < 20000 && server.RequestCount() == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(server.RequestCount(), 1);
    EXPECT_FALSE(task.IsCompleted());
    abort.Cancel();
    // The dispatcher is not pumped between the cancel and this check, so Cancel must complete the
    // task itself.
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_FALSE(task.Result().Completed);
    EXPECT_EQ(task.Result().Error, Engine::Http::AbortedError);
}

TEST_F(HttpTest, AnAbortedTokenSendsNothing) {
    Engine::CancellationTokenSource abort;
    abort.Cancel();
    auto reply = Engine::Http::GetBlocking(server.BaseUrl() + "/time.php", 5.0, abort.Token());
    EXPECT_EQ(reply.Error, Engine::Http::AbortedError);
    // The token is checked before anything is sent: the server has seen no request.
    EXPECT_EQ(server.RequestCount(), 0);
}

TEST(HttpUrlTest, UnsupportedSchemeFailsWithoutThrowing) {
    // A scheme other than HTTP must give a failed reply with no file content in the body.
    auto reply = Engine::Http::GetBlocking("file:///etc/passwd", 1.0);
    EXPECT_FALSE(reply.Completed);
    EXPECT_TRUE(reply.Body.empty());
}

} // namespace
