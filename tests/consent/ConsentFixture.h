#pragma once
// The consent package over the settings store in a temp folder, in-memory shared preferences, a consent SDK answered by hand, an analytics SDK that
// records what it hears, a wall clock set to 2026-03-07 12:00 UTC (local one hour ahead) and the
// manual frame clock.

#include "consent/ConsentPlatform.h"
#include "consent/FirebaseConsentManager.h"
#include "consent/UserConsentManager.h"
#include "engine/Log.h"
#include "engine/Network.h"
#include "engine/Resources.h"
#include "engine/SystemInfo.h"
#include "engine/WallClock.h"
#include "support/EngineFixture.h"
#include "support/FakeConsentSdk.h"
#include "support/TempFolder.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace Vantor {

// The analytics SDK as the consent package sees it; not initialised until told.
class RecordingAnalyticsSdk final : public AnalyticsConsentSdk {
public:
    struct Signals {
        bool analytics, adStorage, adUserData, adPersonalization;
        bool operator==(const Signals&) const = default;
    };
    void SetConsent(bool a, bool s, bool u, bool p) override {
        Refuse();
        applied.push_back({a, s, u, p});
    }
    void SetAnalyticsCollectionEnabled(bool enabled) override {
        Refuse();
        collection.push_back(enabled);
    }
    int refusalsLeft = 0;                                  // Calls that throw SdkNotInitialized; -1: every one
    int refused = 0;
    std::vector<Signals> applied;
    std::vector<bool> collection;

private:
    void Refuse() {
        if (refusalsLeft != 0) {
            if (refusalsLeft > 0) {
                --refusalsLeft;
            }
            ++refused;
            throw SdkNotInitialized();
        }
    }
};

class ConsentFixture : public TestSupport::EngineFixture {
protected:
    static constexpr int64_t Noon = 1772884800;           // 2026-03-07 12:00:00 UTC

    void SetUp() override {
        EngineFixture::SetUp();
        if (const char* resources = std::getenv("KELDRIN_RESOURCES")) {
            Engine::Resources::SetRoot(resources);
        }
        Engine::WallClock::Set(Noon, 3600);
        Engine::SystemInfo::SetDevelopmentBuild(false);
        Engine::Network::Reset();
        sdk = std::make_shared<TestSupport::FakeConsentSdk>();
        Install();
        FirebaseConsentManager::SetSdk(&analytics);
        FirebaseConsentManager::ResetRun();
        UserConsentManager::ResetInstance();
    }
    void TearDown() override {
        Engine::SceneManager::Reset();
        UserConsentManager::ResetInstance();
        FirebaseConsentManager::SetSdk(nullptr);
        FirebaseConsentManager::ResetRun();
        ConsentPlatform::Uninstall();
        Engine::WallClock::Set(std::nullopt);
        Engine::SystemInfo::SetDevelopmentBuild(std::nullopt);
        Engine::Network::Reset();
        EngineFixture::TearDown();
    }
    void Install(ConsentHosts hosts = {}) { ConsentPlatform::Install(store, preferences, sdk, std::move(hosts)); }

    // Frames until the task completes; false after `limit` frames.
    template <typename T>
    bool RunUntil(const Engine::Task<T>& task, int limit = 1000, double dt = 0.1) {
        for (int i = 0; i < limit && !task.IsCompleted(); ++i) {
            Frames(1, dt);
        }
        return task.IsCompleted();
    }
    bool Logged(std::string_view text) const { return log.Contains(text); }
    // The index of the first line holding the text, or -1.
    int LineOf(std::string_view text) const {
        auto lines = log.Lines();
        for (size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].find(text) != std::string::npos) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    TestSupport::TempFolder folder;
    Engine::SettingsStore store{Engine::LocalFileSystem::Shared(), folder.File("settings")};
    Engine::SettingsStore preferences;
    std::shared_ptr<TestSupport::FakeConsentSdk> sdk;
    RecordingAnalyticsSdk analytics;
    Engine::LogCapture log;
};

} // namespace Vantor
