#include "services/identity/ApplicationIdentity.h"

#include "core/AppIdentity.h"
#include "engine/Log.h"
#include "engine/SystemInfo.h"
#include "services/identity/ScriptedIdentityProvider.h"
#include "support/EngineFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace Keldrin::Identity {
namespace {

using Answer = ScriptedIdentityProvider::Answer;

class ApplicationIdentityTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::SystemInfo::SetDeviceUniqueIdentifier("device-42");
    }
    void TearDown() override {
        ApplicationIdentity::SetProvider(nullptr);
        Engine::SystemInfo::SetDeviceUniqueIdentifier(std::nullopt);
        EngineFixture::TearDown();
    }
    std::shared_ptr<ScriptedIdentityProvider> Script(std::vector<ScriptedIdentityProvider::Attempt> script) {
        auto provider = std::make_shared<ScriptedIdentityProvider>(std::move(script));
        ApplicationIdentity::SetProvider(provider);
        return provider;
    }
    // Frames of 10 ms until the task is done, at most `limit` of them; returns the seconds it took.
    template <typename T>
    double RunUntilDone(const Engine::Task<T>& task, int limit = 1000) {
        double started = clock->Now();
        for (int i = 0; i < limit && !task.IsCompleted(); ++i) {
            Frames(1, 0.01);
        }
        return clock->Now() - started;
    }
};

TEST_F(ApplicationIdentityTest, FailingEveryAttemptRetriesThreeTimesThenTakesTheDeviceId) {
    Engine::LogCapture log;
    auto provider = Script({{Answer::NoAnswer, {}}});
    AppIdentity identity;
    auto task = identity.RequestAsync();
    double took = RunUntilDone(task);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(provider->Calls(), 3);
    EXPECT_EQ(identity.Value, "device-42");
    // Three time-outs of 0.5 s and two pauses of 0.1 s, give or take a frame each.
    EXPECT_GE(took, 1.7 - 1e-9);
    EXPECT_LE(took, 1.8);
    EXPECT_TRUE(log.Contains("[ApplicationIdentity]: (1) Timeout (00:00:00.5000000)"));
    EXPECT_TRUE(log.Contains("[ApplicationIdentity]: (3) Timeout (00:00:00.5000000)"));
    EXPECT_TRUE(log.Contains(
        "[ApplicationIdentity]: Failed to request application identity after 3 attempts. [RegularIdentity] was requested as fallback"));
    EXPECT_FALSE(log.Contains("Something went wrong"));
}

TEST_F(ApplicationIdentityTest, AnIdOfZerosAndDashesCountsAsAFailedAttempt) {
    Engine::LogCapture log;
    auto provider = Script({{Answer::InvalidId, "0000-0000-\xE2\x80\x90" "0000"}, {Answer::Success, "player-7"}});
    AppIdentity identity;
    auto task = identity.RequestAsync();
    RunUntilDone(task);
    EXPECT_EQ(provider->Calls(), 2);
    EXPECT_EQ(identity.Value, "player-7");
    EXPECT_TRUE(log.Contains("[ApplicationIdentity]: (1) Invalid identity [0000-0000-\xE2\x80\x90" "0000] received"));
    EXPECT_TRUE(log.Contains("[ApplicationIdentity]: player-7"));
    EXPECT_TRUE(log.Contains("[ApplicationIdentity]: Time to retrieve identity: 00:00:00"));
}

TEST_F(ApplicationIdentityTest, ErrorsAreReportedByTheirMessageOrAsUnknown) {
    Engine::LogCapture log;
    Script({{Answer::Error, "no service"}, {Answer::Error, "  "}, {Answer::Success, "abc"}});
    auto task = ApplicationIdentity::RequestAsync();
    RunUntilDone(task);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.Result().Result, "abc");
    EXPECT_TRUE(log.Contains("[ApplicationIdentity]: (1) no service"));
    EXPECT_TRUE(log.Contains("[ApplicationIdentity]: (2) Unknown error"));
}

TEST_F(ApplicationIdentityTest, CompletedSeesTheFinalResult) {
    Script({{Answer::Success, "first"}});
    std::vector<std::string> seen;
    auto previous = ApplicationIdentity::Completed;
    ApplicationIdentity::Completed = [&](const IdentityResult& r) { seen.push_back(r.Result); };
    auto task = ApplicationIdentity::RequestAsync();
    RunUntilDone(task);
    ApplicationIdentity::Completed = previous;
    EXPECT_EQ(seen, (std::vector<std::string>{"first"}));
}

TEST_F(ApplicationIdentityTest, ZeroRetryAttemptsStillMakeOneAttempt) {
    Engine::LogCapture log;
    Script({{Answer::NoAnswer, {}}});
    Options options;
    options.RetryAttempts = 0;   // counts as one attempt
    options.Token = Engine::CancellationToken();
    auto task = ApplicationIdentity::RequestAsync(options);
    RunUntilDone(task);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_TRUE(log.Contains("after 1 attempts."));
}

TEST_F(ApplicationIdentityTest, ACancelledCallerGetsOperationCancelled) {
    Engine::LogCapture log;
    Script({{Answer::NoAnswer, {}}});
    Engine::CancellationTokenSource caller;
    auto task = ApplicationIdentity::Identity().RequestAsync(caller.Token(), 10.0);
    Frames(2, 0.01);
    caller.Cancel();
    RunUntilDone(task);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_FALSE(task.Result().IsSuccess);
    EXPECT_EQ(task.Result().Message, "Operation cancelled");
}

TEST_F(ApplicationIdentityTest, NoProviderFailsWithoutThrowing) {
    auto task = ApplicationIdentity::Identity().RequestAsync({}, 0.5);
    RunUntilDone(task);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.Result().Message, "Failed to initialize [DesktopIdentity] - [_provider]: [null]]");
}

} // namespace
} // namespace Keldrin::Identity
