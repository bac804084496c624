/*
 * Checks how remote values reach the interstitial cool-down and the minimum level, using a local
 * file in place of the server. A test writes the file, starts a loader over it and runs frames
 * until the loader has either applied its values or logged a warning. The cool-down is static in
 * Ads, while the level belongs to the policy the loader was given. Bad answers must leave the
 * defaults of 90 s and level 1 in place.
 */
#include "services/RemoteConfigLoader.h"

#include "core/Localization.h"
#include "engine/Log.h"
#include "services/Ads.h"
#include "services/InterstitialPolicy.h"
#include "services/LocalRemoteConfig.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"
#include "ui/UIController.h"

#include <fstream>
#include <thread>

namespace Keldrin {
namespace {

// Lifetimes are nested: the loader uses the policy and the policy uses the UI. Loaders are locals
// of the tests, so they are gone before TearDown removes the policy, and after it the scene.
class RemoteConfigLoaderTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Ads::Reset();
        ui = &Engine::GameObject::Create("HUD").AddComponent<UIController>();
        policy = std::make_unique<InterstitialPolicy>(*ui);
        // Only warnings are collected, because Settle treats one as the sign of a failed fetch.
        // The sink captures this fixture, so TearDown removes it before anything else.
        _sink = Engine::Log::AddSink([this](Engine::LogLevel level, std::string_view line) {
            if (level == Engine::LogLevel::Warning) {
                warnings.emplace_back(line);
            }
        });
    }
    void TearDown() override {
        Engine::Log::RemoveSink(_sink);
        RemoteConfigLoader::SetConfig(nullptr);
        Ads::Reset();
        policy.reset();
        EngineFixture::TearDown();
    }
    // A loader over that file, started.
    std::unique_ptr<RemoteConfigLoader> Start(const std::string& path, double delay = 0.0, std::optional<std::string> fail = {}) {
        // The fixture shares the config with the static holder, which lets a test ask how often it
        // was fetched.
        config = std::make_shared<LocalRemoteConfig>(path, delay, std::move(fail));
        RemoteConfigLoader::SetConfig(config);
        auto loader = std::make_unique<RemoteConfigLoader>(*policy);
        loader->Start();
        return loader;
    }
    // The path is the same on each call, so a later case overwrites the file of the one before.
    std::string File(const std::string& text) {
        std::string path = folder.File("remote_config.json");
        std::ofstream(path) << text;
        return path;
    }
    // Frames until the fetch has answered one way or the other; the file is read on a pool thread.
    void Settle(const RemoteConfigLoader& loader) {
        // Frames of zero length let results arrive without moving the clock, so a delay has to be
        // run down with Frames before this is called. Warnings must be empty on entry, or the loop
        // ends at once. The limit keeps a lost answer from hanging the test.
        for (int i = 0; i < 100000 && !loader.HasApplied() && warnings.empty(); ++i) {
            Frames(1, 0.0);
            std::this_thread::yield();
        }
    }

    TestSupport::TempFolder folder;
    UIController* ui = nullptr;
    std::unique_ptr<InterstitialPolicy> policy;
    std::shared_ptr<LocalRemoteConfig> config;
    std::vector<std::string> warnings;

private:
    int _sink = 0;
};

TEST_F(RemoteConfigLoaderTest, RemoteValuesArriveOnlyAfterTheFetchFromTheServer) {
    auto loader = Start(File(R"({"inter_cooldown": 20, "first_inter_level": 3})"), 2.0);
    EXPECT_EQ(config->Fetches(), 1);
    // An expiration of 0 means that no cached values are accepted in place of fetched ones.
    EXPECT_EQ(config->LastCacheExpiration(), 0.0);
    // 19 frames of 0.1 s reach 1.9 s, short of the 2 s delay, so the defaults still hold; two more
    // bring it to 2.1 s.
    Frames(19, 0.1);
    EXPECT_EQ(Ads::InterstitialCooldown, 90.0f);
    EXPECT_EQ(policy->MinLevel(), 1);
    Frames(2, 0.1);
    Settle(*loader);
    EXPECT_EQ(Ads::InterstitialCooldown, 20.0f);
    EXPECT_EQ(policy->MinLevel(), 3);
    EXPECT_TRUE(warnings.empty());
}

TEST_F(RemoteConfigLoaderTest, AMissingFileIsAServerWithoutValues) {
    auto loader = Start(folder.File("remote_config.json"));
    Settle(*loader);
    // A missing file counts as a successful fetch with no values in it: applied, with no warning.
    EXPECT_TRUE(loader->HasApplied());
    EXPECT_EQ(Ads::InterstitialCooldown, 90.0f);
    EXPECT_EQ(policy->MinLevel(), 1);
    EXPECT_TRUE(warnings.empty());
}

// Covers JSON that is cut short, valid JSON that is an array instead of an object, and good JSON
// behind a forced failure. The last has a fixed reason, so its warning is compared in full.
TEST_F(RemoteConfigLoaderTest, AFailedFetchKeepsTheDefaultsWithAWarning) {
    const struct {
        const char* text;            // none: no file
        std::optional<std::string> fail;
        const char* warning;         // the start of the warning
    } cases[] = {
        {R"({"inter_cooldown": 20)", std::nullopt, "Remote config fetch failed: "},
        {R"([20])", std::nullopt, "Remote config fetch failed: "},
        {R"({"inter_cooldown": 20})", "server down", "Remote config fetch failed: server down"},
    };
    for (const auto& c : cases) {
        // Cleared because Settle stops at any warning and the check below expects exactly one per
        // case.
        warnings.clear();
        Ads::InterstitialCooldown = 90.0f;
        auto loader = Start(File(c.text), 0.0, c.fail);
        Settle(*loader);
        EXPECT_FALSE(loader->HasApplied()) << c.text;
        EXPECT_EQ(Ads::InterstitialCooldown, 90.0f) << c.text;
        EXPECT_EQ(policy->MinLevel(), 1) << c.text;
        ASSERT_EQ(warnings.size(), 1u) << c.text;
        EXPECT_EQ(warnings[0].rfind(c.warning, 0), 0u) << warnings[0];
        if (c.fail) {
            EXPECT_EQ(warnings[0], c.warning);
        }
    }
}

// The value is shown in the warning as it stands in the JSON, so the string "20" keeps its quotes
// and differs from the number 20, which would be accepted.
TEST_F(RemoteConfigLoaderTest, ANegativeOrNonWholeValueKeepsItsDefaultWithAWarningNamingIt) {
    const struct {
        const char* value;
        const char* shown;
    } cases[] = {{"-5", "-5"}, {"12.5", "12.5"}, {R"("20")", R"("20")"}, {"true", "true"}};
    for (const auto& c : cases) {
        warnings.clear();
        Ads::InterstitialCooldown = 90.0f;
        // Only the cool-down is bad. The level of 4 next to it must still be applied, so one bad
        // value does not reject the whole answer.
        auto loader = Start(File(std::string(R"({"first_inter_level": 4, "inter_cooldown": )") + c.value + "}"));
        Settle(*loader);
        EXPECT_TRUE(loader->HasApplied());
        EXPECT_EQ(Ads::InterstitialCooldown, 90.0f) << c.value;
        EXPECT_EQ(policy->MinLevel(), 4) << c.value;   // the good value is still taken
        ASSERT_EQ(warnings.size(), 1u) << c.value;
        EXPECT_EQ(warnings[0], std::string("[RemoteConfigLoader] Remote value inter_cooldown = ") + c.shown +
                                   " is not a whole number of 0 or more; the default is kept");
    }
}

TEST_F(RemoteConfigLoaderTest, ALoaderGoneBeforeTheAnswerTouchesNothing) {
    auto loader = Start(File(R"({"inter_cooldown": 20, "first_inter_level": 3})"), 1.0);
    // The loader goes while its fetch is still waiting out the 1 s delay, so the answer arrives
    // with nobody left to take it.
    loader.reset();
    Frames(15, 0.1);
    // 1.5 s have passed by now; the extra frames of zero length give the file read on the pool
    // thread time to come back to the main thread.
    for (int i = 0; i < 1000; ++i) {
        Frames(1, 0.0);
    }
    EXPECT_EQ(Ads::InterstitialCooldown, 90.0f);
}

} // namespace
} // namespace Keldrin
