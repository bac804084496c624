// The running-game root in the real game scene: the consent form of the settings and the reached
// milestones it hands to the save writer.

#include "core/GameController.h"

#include "consent/UserConsentManager.h"
#include "core/LevelsController.h"
#include "core/SaveFiles.h"
#include "core/SaveFormat.h"
#include "core/StartupFixture.h"
#include "features/MilestonesSystem.h"
#include "consent/ConsentPlatform.h"
#include "services/MaxAdsService.h"
#include "support/FakeConsentSdk.h"
#include "support/SaveSamples.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace Keldrin {
namespace {

// The game scene over a temporary data folder, offline.
class GameControllerTest : public StartupFixture {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        _oldFolder = SaveFiles::Folder();
        SaveFiles::SetFolder(folder.Path().string());
    }
    void TearDown() override {
        Engine::SceneManager::Reset();
        SaveFiles::SetFolder(_oldFolder);
        StartupFixture::TearDown();
    }
    void StartGame() {
        Install();
        LoadGameScene();
        Frames(1);
    }
    static std::vector<uint8_t> ReadMain() {
        std::ifstream in(SaveFiles::Main(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    TestSupport::TempFolder folder;

private:
    std::string _oldFolder;
};

TEST_F(GameControllerTest, AConsentChangeInTheSettingsReachesTheAdsOnceTheFormCloses) {
    StartGame();
    auto sdk = std::make_shared<TestSupport::FakeConsentSdk>();
    Vantor::ConsentPlatform::Install(_services->Settings(), _services->SharedPreferences(), sdk, {});
    auto& consent = Vantor::UserConsentManager::Instance();
    auto& ads = Game<MaxAdsService>();
    ASSERT_TRUE(ads.HasUserConsent());   // the planted answer, read when the ads started
    for (bool answer : {false, true}) {
        Game<GameController>().OpenConsentSettings();
        sdk->AnswerLoad(true);
        consent.Context().SetGdprConsent(answer);   // the player answers in the open form
        Frames(2);
        EXPECT_EQ(ads.HasUserConsent(), !answer) << "heard before the form closed";
        sdk->AnswerPrivacy(std::nullopt);
        Frames(1);
        EXPECT_EQ(ads.HasUserConsent(), answer);
    }
}

TEST_F(GameControllerTest, TheSettingsButtonFollowsTheConsentPackage) {
    StartGame();
    auto sdk = std::make_shared<TestSupport::FakeConsentSdk>();
    Vantor::ConsentPlatform::Install(_services->Settings(), _services->SharedPreferences(), sdk, {});
    auto& consent = Vantor::UserConsentManager::Instance();
    EXPECT_FALSE(Game<GameController>().ShouldShowConsentSettings());   // never answered
    consent.Context().SetCmpAnswered();
    EXPECT_TRUE(Game<GameController>().ShouldShowConsentSettings());
    // A package that can't be built answers no and says why.
    Vantor::UserConsentManager::ResetInstance();
    auto old = Engine::Resources::Root();
    Engine::Resources::SetRoot(folder.Path().string());
    Engine::LogCapture log;
    EXPECT_FALSE(Game<GameController>().ShouldShowConsentSettings());
    EXPECT_TRUE(log.Contains("[GameController] Consent settings unavailable:"));
    Engine::Resources::SetRoot(old);
}

// Two landmarks and then the first milestone, reached in that order: the saved set keeps the order
// it was reached in, byte for byte, run after run.
TEST_F(GameControllerTest, ReachedMilestonesAreSavedInTheOrderTheyWereReached) {
    SaveData save;
    save.TutorialSteps = 4;
    auto earth = TestSupport::SampleLocation(0, 12, 1);
    earth.Characters.clear();
    earth.LastTimestamp = 0;
    earth.Milestones = {200, 201, 1};
    save.Locations.push_back(earth);
    TestSupport::WriteSaveFile(SaveFiles::Main(), save);

    const OrderedSet<int32_t> reached{200, 201, 1};
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        StartGame();
        EXPECT_EQ(Game<MilestonesSystem>().ReachedIds(), reached);
        Game<LevelsController>().SaveAll(true);
        EXPECT_EQ(SaveFormat::Read(SaveFiles::Main()).Locations.at(0).Milestones, reached);
        // The time stamp of 0, the count 3, then 200, 201, 1 as stored bytes; sorted would be 1, 200, 201.
        const std::vector<uint8_t> stored = {0, 0, 0, 0, 0, 0, 0, 0, 3, 200, 201, 1};
        const std::vector<uint8_t> sorted = {0, 0, 0, 0, 0, 0, 0, 0, 3, 1, 200, 201};
        auto plain = TestSupport::Descramble(ReadMain());
        EXPECT_NE(std::search(plain.begin(), plain.end(), stored.begin(), stored.end()), plain.end());
        EXPECT_EQ(std::search(plain.begin(), plain.end(), sorted.begin(), sorted.end()), plain.end());
        EndRun();
    }
}

} // namespace
} // namespace Keldrin
