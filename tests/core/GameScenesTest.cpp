// The game scene's localisation as the game wires it: loaded when the scene is built, the chosen
// language's names written into the milestone and landmark tables, the language reported.

#include "core/GameScenes.h"

#include "core/Localization.h"
#include "core/StartupFixture.h"
#include "engine/SystemLanguage.h"
#include "features/Landmark.h"
#include "features/Milestones.h"
#include "support/AnalyticsRecords.h"

namespace Keldrin {
namespace {

using Engine::Json;
using Engine::SystemLanguage;

// Builds the game scene under a chosen device language and reads back the analytics records of
// that run.
class GameScenesTest : public StartupFixture {
protected:
    void TearDown() override {
        Engine::SceneManager::Reset();
        // The override is static; nullopt takes it away so that later tests don't inherit a
        // language.
        Engine::SetSystemLanguage(std::nullopt);
        StartupFixture::TearDown();
    }
    void BuildGameScene(SystemLanguage system) {
        // Has to be set before the scene is loaded, because the language is chosen during the
        // build.
        Engine::SetSystemLanguage(system);
        Install();
        LoadGameScene();
    }
    static std::vector<Json> GeneralEvents(const std::string& name) {
        Analytics::FirebaseLoaded();
        std::vector<Json> out;
        for (const Json& record : TestSupport::FirebaseEvents(name)) {
            out.push_back(record.at("parameters"));
        }
        return out;
    }
};

struct LanguageCase {
    SystemLanguage system;
    const char* systemName;   // as the "language" event spells it
    const char* table;        // Localizations/<table>
    Localization::Lang chosen;
    const char* analyticsName;
    const char* clouds;       // milestone 1 and landmark 200 as the shipped table has them
    const char* pisa;
};

// One language with its own table, one that falls back to Russian and one that falls back to
// English. The table names must match the resource files letter by letter, so their spelling can't
// be changed here alone.
const LanguageCase kLanguageCases[] = {
    {SystemLanguage::Portuguese, "Portuguese", "portugese", Localization::Lang::Portugese, "PORTUGESE", "AS NUVENS",
        "A TORRE DE PISA"},
    {SystemLanguage::Belarusian, "Belarusian", "russian", Localization::Lang::Russian, "RUSSIAN", "ОБЛАКА",
        "ПИЗАНСКАЯ БАШНЯ"},
    {SystemLanguage::German, "German", "english", Localization::Lang::English, "ENGLISH", "CLOUDS", "TOWER OF PISA"},
};

TEST_F(GameScenesTest, BuildingTheSceneLoadsTheLanguageWritesItsNamesAndReportsIt) {
    // The milestone and landmark tables are static and outlive a run, so the second and third pass
    // also prove that the names of the language before are overwritten.
    for (const LanguageCase& c : kLanguageCases) {
        SCOPED_TRACE(c.table);
        BuildGameScene(c.system);
        // Loaded as the scene is built, before any frame.
        Localization& texts = Game<Localization>();
        ASSERT_TRUE(texts.IsInit());
        EXPECT_EQ(texts.Language(), c.chosen);

        EXPECT_EQ(Milestones::Clouds.Name, c.clouds);
        EXPECT_EQ(Landmark::All[0][0].Name, c.pisa);
        const Json table = Engine::Resources::LoadJson(std::string("Localizations/") + c.table);
        int milestones = 0;
        for (const auto& location : Milestones::Items) {
            for (const Milestones::Milestone* m : location) {
                EXPECT_EQ(m->Name, table.at("MilestoneName").at(std::to_string(m->Id)).get<std::string>()) << m->Id;
                ++milestones;
            }
        }
        int landmarks = 0;
        for (const auto& location : Landmark::All) {
            for (const Landmark& l : location) {
                // Landmarks take their names from the same section as milestones, which requires
                // that the ids of the two kinds never overlap.
                EXPECT_EQ(l.Name, table.at("MilestoneName").at(std::to_string(l.Id)).get<std::string>()) << l.Id;
                EXPECT_EQ(l.Description, table.at("MilestoneDescription").at(std::to_string(l.Id)).get<std::string>())
                    << l.Id;
                ++landmarks;
            }
        }
        // The counts keep the loops above from passing on empty tables.
        EXPECT_EQ(milestones, 6);
        EXPECT_EQ(landmarks, 9);

        auto events = GeneralEvents("language");
        ASSERT_EQ(events.size(), 1u);
        // The event reports the device's language even where another was chosen: Belarusian goes
        // out together with RUSSIAN.
        EXPECT_EQ(events[0], (Json{{"system_language", c.systemName}, {"choosen_language", c.analyticsName}}));
        EndRun();
    }
}

} // namespace
} // namespace Keldrin
