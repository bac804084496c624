// The nine shipped language tables: every key the game looks up is present in each, composite formats
// take the arguments that language's phrases pass, and the declined forms fit what the phrases cut.

#include "core/CompositeFormat.h"
#include "core/GameScenes.h"
#include "core/Localization.h"
#include "core/Utf8.h"
#include "features/Landmark.h"
#include "features/Milestones.h"
#include "support/MilestoneTextsGuard.h"

#include "engine/Resources.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Keldrin {
namespace {

using Engine::Json;
using Engine::SystemLanguage;
using Lang = Localization::Lang;

// Ties together the ways a language is identified: the enum that selects grammar rules here, the
// system language passed to Init, and the name of the table in the resources, which also appears
// in failure messages.
struct Language {
    Lang lang;
    SystemLanguage system;
    const char* name;
};

// The spelling "portugese" is the resource name passed to LoadFromResources, so it has to match
// the table's file, even though the system language is spelt differently.
constexpr Language kLanguages[] = {
    {Lang::English, SystemLanguage::English, "english"},       {Lang::Russian, SystemLanguage::Russian, "russian"},
    {Lang::Spanish, SystemLanguage::Spanish, "spanish"},       {Lang::Ukrainian, SystemLanguage::Ukrainian, "ukrainian"},
    {Lang::Polish, SystemLanguage::Polish, "polish"},          {Lang::French, SystemLanguage::French, "french"},
    {Lang::Indonesian, SystemLanguage::Indonesian, "indonesian"}, {Lang::Italian, SystemLanguage::Italian, "italian"},
    {Lang::Portugese, SystemLanguage::Portuguese, "portugese"},
};

// Every interface key that the game reads through the key lookup or the cached words.
const std::vector<std::string> kUiKeys = {
    // cached words
    "floor", "better_than", "is_now", "built", "upgrade", "evolve", "unlock", "lvl", "level", "free", "s",
    "blocks_per_sec", "build", "min", "challenge", "tap_faster", "you_are_here", "coming_soon", "play", "no_thanks", "ok",
    "loading", "s_small", "m_small", "watch", "why_not", "later", "open", "activate", "days_small", "hours_small",
    // phrase builders
    "left_until", "do", "also", "left_small", "left", "en", "reached", "reached_plural", "floors_until", "effect", "speed",
    "gem_drop_chance", "coins_drop_chance", "upgrade_tier", "reach_height", "reach_height_del", "do_build", "first_place",
    "second_place", "third_place",
    // save storage and notifications
    "disk_full", "not_enough_space", "construction_completed", "grab_your_reward", "so_close",
    // popups, settings and credits
    "quit_game_confirm", "yes", "no", "no_internet", "ad_in", "leaderboard", "discord", "consent_settings",
    "privacy_settings", "credits", "sound", "on", "off", "vibration", "music", "quality_high", "quality_low", "error",
    "leaderboards_failed", "music_credits", "models", "translators", "special_thanks", "settings", "moon", "best_floor",
    // tutorial and HUD
    "new", "tutorial_add_to_queue", "tutorial_tap", "tutorial_fast_upgrade", "tutorial_queue", "gives", "new_type",
    // boosters, offline earnings, shop and notices
    "double_revenue", "max_cumulative_time_text", "max_cumulative_time_time", "double_revenue_promo",
    "double_revenue_button_text", "claim", "earned_while", "collect", "collect_x5", "collect_x3", "watch_video", "get",
    "gems", "instant_coins", "instant_floors", "boosters", "not_enough", "try_to_build", "not_enough_coins", "queue_full",
    "boost_activated",
    // bonus scenes
    "watch_and_get", "bonus_title", "save_the_cat", "new_character", "character_upgrade", "take", "drone_title",
    "drone_subtitle", "yeah", "parts", "open_portal", "get_last", "tap_to_spin", "max_speed", "x4_speed_speech",
    "hold_manager_speech",
    // tap challenge
    "your_reward", "missed_reward", "claim_x3_and_upgrade", "claim_x3_and_bonus", "challenge_completed",
    "challenge_failed", "upgrade_title",
    // milestones, map, missions and tournament
    "nice", "higher_than", "earth", "missions", "reward", "complete_tutorial", "reach_floor", "do_collect",
    "upgrade_character", "reward_from_drone", "use_x4", "win_tap", "unlock_new_type", "build_bonus", "mission_completed",
    "you", "ends_in", "ended", "place", "username", "tournament", "prizes", "rating", "plus_character",
};

// Ids and their order are both checked: the updater test compares the game's own tables with these
// lists element by element. A new milestone or landmark must be added here at the same position.
const std::vector<int> kMilestoneIds = {1, 2, 3, 4, 5, 6};
const std::vector<int> kLandmarkIds = {200, 201, 202, 203, 204, 205, 206, 207, 208};
// Floor types are numbered from 0, so valid ones run from 0 to 7 and a list indexed by type needs
// at least eight entries.
constexpr int kFloorTypes = 8;

// Milestones first, then landmarks: 6 + 9 = 15 ids.
std::vector<int> AllIds() {
    std::vector<int> ids = kMilestoneIds;
    ids.insert(ids.end(), kLandmarkIds.begin(), kLandmarkIds.end());
    return ids;
}

// The arguments each language's phrase passes to "floors_until".
size_t FloorsUntilArguments(Lang lang) {
    // A count of 4 means that the text must use exactly {0}, {1}, {2} and {3}. Change the number
    // together with the phrase that passes the arguments, or the format test will check against
    // the wrong set.
    switch (lang) {
    case Lang::Indonesian: return 2;
    case Lang::Spanish:
    case Lang::Polish:
    case Lang::Italian: return 4;
    default: return 3;
    }
}

// The least number of forms a plural entry needs. Russian, Ukrainian and Polish tell apart counts
// such as 1, 2 and 5, Indonesian does not inflect for number, and the rest have a singular and a
// plural.
size_t PluralForms(Lang lang) {
    switch (lang) {
    case Lang::Russian:
    case Lang::Ukrainian:
    case Lang::Polish: return 3;
    case Lang::Indonesian: return 1;
    default: return 2;
    }
}

// Languages whose tables must carry declined tier names for both earth and moon.
bool Declines(Lang lang) { return lang == Lang::Russian || lang == Lang::Ukrainian || lang == Lang::Polish; }

// A wider group than the one above: French, Spanish, Italian and Portuguese also need a separate
// form of the milestone names, though not of the tiers.
bool UsesMilestoneCases(Lang lang) { return lang != Lang::English && lang != Lang::Indonesian; }

// Names the data tables refer to, read from the shipped data when it is there.
struct DataNames {
    // Order matters here, since a phrase can ask for a tier by its index in this list.
    std::vector<std::string> tiers;
    // A set, because the same layout may be named by several of the sources read below and needs
    // checking once.
    std::set<std::string> layouts;
    std::vector<std::string> characters;
};

DataNames ReadDataNames() {
    DataNames names;
    // Gives the fallback both when the resource does not exist and when it lacks the field. The
    // fallback's kind, array or object, has to suit the loop that reads it.
    auto table = [](const char* path, const char* field, Json fallback) {
        return Engine::Resources::Exists(path) ? Engine::Resources::LoadJson(path).value(field, fallback) : fallback;
    };
    const Json tiers = table("palettes", "Order", Json::array());
    for (const auto& tier : tiers) {
        names.tiers.push_back(tier.get<std::string>());
    }
    // Held in a named variable because items() refers to the object it is called on; on the
    // temporary returned by table it would outlive its data.
    const Json groups = table("layouts", "Types", Json::object());
    for (const auto& [group, list] : groups.items()) {
        for (const auto& layout : list) {
            names.layouts.insert(layout.get<std::string>());
        }
    }
    const Json bonusFloors = table("bonus_floors", "Floors", Json::array());
    for (const auto& floor : bonusFloors) {
        // An entry without a layout adds an empty string, which is taken out again at the end;
        // otherwise each language would be reported for lacking an empty key.
        names.layouts.insert(floor.value("Layout", ""));
    }
    const Json oddFloors = table("Scenes/GameScene", "OddFloors", Json::array());
    for (const auto& odd : oddFloors) {
        names.layouts.insert(odd.value("TranslationKey", ""));
    }
    // The first floor of every tower.
    names.layouts.insert("hall");
    const Json characters = table("characters", "Items", Json::object());
    // Only the keys are used: a character's name in the data is its key in the language tables.
    for (const auto& [name, data] : characters.items()) {
        names.characters.push_back(name);
    }
    names.layouts.erase("");
    // Before the data tables ship, the English table's own names stand for them.
    const Json english = Engine::Resources::LoadJson("Localizations/english");
    // Only tiers have this substitute. With none of the data tables present, layouts hold just
    // "hall" and characters stay empty, so the character checks have nothing to go through.
    if (names.tiers.empty()) {
        for (const auto& [tier, text] : english.at("Tiers").at("earth").items()) names.tiers.push_back(tier);
    }
    return names;
}

// Points the resources at the shipped folder and collects the names the data uses. Tests either
// read a raw table by its name or call Load to go through the game's own Localization component.
class LocalizationContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* resources = std::getenv("KELDRIN_RESOURCES");
        // A fatal failure in SetUp keeps the test body from running, so nothing is loaded without
        // a root.
        ASSERT_NE(resources, nullptr) << "KELDRIN_RESOURCES is not set";
        Engine::Resources::SetRoot(resources);
        // Reads through Engine::Resources, so it must come after SetRoot.
        _names = ReadDataNames();
    }

    // A component with the language's table loaded; its tier list is the shipped one.
    std::unique_ptr<Localization> Load(const Language& language) {
        // Construct has to come before Init, which loads the table. The tier callback captures the
        // fixture, so the component must not outlive the test. Its explicit return type hands out
        // the fixture's own vector and not a copy.
        auto loc = std::make_unique<Localization>();
        loc->Construct(_builder, [this]() -> const std::vector<std::string>& { return _names.tiers; });
        loc->Init(language.system);
        return loc;
    }

    DataNames _names;
    TextBuilder _builder;
};

TEST_F(LocalizationContentTest, EveryTableLoads) {
    for (const Language& language : kLanguages) {
        SCOPED_TRACE(language.name);
        // Goes through Init with the system language, so it covers the choice of the table as well
        // as its parsing.
        EXPECT_NO_THROW(Load(language)) << language.name << ": the table does not load";
    }
}

TEST_F(LocalizationContentTest, EveryInterfaceKeyIsPresent) {
    for (const Language& language : kLanguages) {
        StringsMap map = StringsMap::LoadFromResources(language.name);
        // Fatal, because the loop below dereferences the table. A language without one ends the
        // whole test, and the languages after it are not looked at.
        ASSERT_TRUE(map.Ui) << language.name << ": no Ui table";
        for (const std::string& key : kUiKeys) {
            // An empty text counts as missing. The count comes first because at() would throw on
            // an absent key and hide the remaining gaps.
            if (!map.Ui->count(key) || map.Ui->at(key).empty()) {
                ADD_FAILURE() << language.name << ": Ui key \"" << key << "\" missing";
            }
        }
    }
}

// Compares in both directions. This also covers keys that are not in kUiKeys: one added to a
// single language is reported as unknown to English, and one added only to English is reported as
// missing elsewhere.
TEST_F(LocalizationContentTest, TablesHoldTheSameInterfaceKeys) {
    StringsMap english = StringsMap::LoadFromResources("english");
    for (const Language& language : kLanguages) {
        StringsMap map = StringsMap::LoadFromResources(language.name);
        for (const auto& [key, text] : *map.Ui) {
            if (!english.Ui->count(key)) {
                ADD_FAILURE() << language.name << ": Ui key \"" << key << "\" is not in english";
            }
        }
        for (const auto& [key, text] : *english.Ui) {
            if (!map.Ui->count(key)) {
                ADD_FAILURE() << language.name << ": Ui key \"" << key << "\" missing";
            }
        }
    }
}

TEST_F(LocalizationContentTest, CompositeFormatsTakeThePhraseArguments) {
    // Builds the indexes a format must use: 3 gives {0, 1, 2}.
    auto expect = [](size_t count) {
        std::set<int> indexes;
        for (size_t i = 0; i < count; ++i) indexes.insert(static_cast<int>(i));
        return indexes;
    };
    for (const Language& language : kLanguages) {
        StringsMap map = StringsMap::LoadFromResources(language.name);
        // Built anew for each language because the count for "floors_until" depends on it. The
        // other counts are the same everywhere.
        const std::map<std::string, size_t> formats = {
            {"floors_until", FloorsUntilArguments(language.lang)}, {"upgrade_tier", 2}, {"reach_height", 1},
            {"reach_height_del", 1}, {"ad_in", 1}, {"reach_floor", 1},
        };
        for (const auto& [key, text] : *map.Ui) {
            auto format = formats.find(key);
            size_t arguments = format == formats.end() ? 0 : format->second;
            std::set<int> used;
            try {
                // Run on every text, not only on the known formats, so a stray brace in a plain
                // label is reported too.
                used = CompositeFormat::Placeholders(text);
            } catch (const FormatError& e) {
                ADD_FAILURE() << language.name << ": Ui key \"" << key << "\" is not a valid format: " << e.what();
                // A text that cannot be parsed has no placeholders to compare, so one failure is
                // enough for it.
                continue;
            }
            // Compares the sets and not their sizes. With two arguments, a text using {0} and {2}
            // has the right number but still fails, as does one that leaves an argument out.
            // Repeating {0} is fine.
            if (format != formats.end() && used != expect(arguments)) {
                ADD_FAILURE() << language.name << ": Ui key \"" << key << "\" uses " << used.size()
                              << " placeholders, the phrase passes " << arguments;
            } else if (format == formats.end() && !used.empty()) {
                // Such a text is never passed through formatting, so the player would see the
                // braces.
                ADD_FAILURE() << language.name << ": Ui key \"" << key << "\" has placeholders but is shown as it is";
            }
        }
    }
}

TEST_F(LocalizationContentTest, NamesAndListsArePresent) {
    for (const Language& language : kLanguages) {
        StringsMap map = StringsMap::LoadFromResources(language.name);
        const std::string lang = language.name;
        for (int id : AllIds()) {
            // Gaps are added as non-fatal failures, so a single run lists all of them for all
            // languages.
            if (!map.MilestoneName || !map.MilestoneName->count(id)) {
                ADD_FAILURE() << lang << ": MilestoneName key " << id << " missing";
            }
        }
        // Descriptions are required for landmarks only; milestones need just a name.
        for (int id : kLandmarkIds) {
            if (!map.MilestoneDescription || !map.MilestoneDescription->count(id)) {
                ADD_FAILURE() << lang << ": MilestoneDescription key " << id << " missing";
            }
        }
        // Pointers let one loop check three lists without copying them. In the check below, the
        // first star follows the pointer, and the result is then tested for presence before its
        // size is read.
        for (const auto& [list, field] : {std::pair{&map.Types, "Types"}, {&map.TypesShort, "TypesShort"},
                                          {&map.Descriptions, "Descriptions"}}) {
            if (!*list || (*list)->size() < kFloorTypes) {
                ADD_FAILURE() << lang << ": " << field << " holds fewer than " << kFloorTypes << " entries";
            }
        }
        for (const char* location : {"earth", "moon"}) {
            if (!map.Tiers || !map.Tiers->count(location)) {
                ADD_FAILURE() << lang << ": Tiers key \"" << location << "\" missing";
                // Without the location, the at() call below would throw and end the test before
                // the other tables were checked.
                continue;
            }
            for (const std::string& tier : _names.tiers) {
                if (!map.Tiers->at(location).count(tier)) {
                    ADD_FAILURE() << lang << ": Tiers." << location << " key \"" << tier << "\" missing";
                }
            }
        }
        // Includes "hall" and the layouts of bonus and odd floors, since all of them were merged
        // into one set.
        for (const std::string& layout : _names.layouts) {
            if (!map.Layouts || !map.Layouts->count(layout)) {
                ADD_FAILURE() << lang << ": Layouts key \"" << layout << "\" missing";
            }
        }
        for (const std::string& character : _names.characters) {
            if (!map.CharactersName || !map.CharactersName->count(character)) {
                ADD_FAILURE() << lang << ": CharactersName key \"" << character << "\" missing";
            }
            if (!map.CharactersDescription || !map.CharactersDescription->count(character)) {
                ADD_FAILURE() << lang << ": CharactersDescription key \"" << character << "\" missing";
            }
        }
        for (const char* word : {"floor", "left", "left_until"}) {
            // At least the language's number of forms is needed: Russian must have three for each
            // of these words, Indonesian one. Extra forms are accepted.
            if (!map.Plurals || !map.Plurals->count(word) || map.Plurals->at(word).size() < PluralForms(language.lang)) {
                ADD_FAILURE() << lang << ": Plurals key \"" << word << "\" missing or short of forms";
            }
        }
    }
}

TEST_F(LocalizationContentTest, DeclinedFormsArePresent) {
    for (const Language& language : kLanguages) {
        StringsMap map = StringsMap::LoadFromResources(language.name);
        const std::string lang = language.name;
        // Checks one entry of the nested Cases table, testing each level before going into it.
        // Keys here are strings even for ids and types, so landmark 200 is looked up as "200",
        // unlike the number used for its name.
        auto requireCase = [&](const std::string& table, const std::string& key) {
            if (!map.Cases || !map.Cases->count(table) || !map.Cases->at(table).count(key)) {
                ADD_FAILURE() << lang << ": Cases." << table << " key \"" << key << "\" missing";
            }
        };
        if (UsesMilestoneCases(language.lang)) {
            for (int id : AllIds()) requireCase("milestones", std::to_string(id));
        }
        // French needs the most numbered entries: 15 milestones from the check above, 15 reached
        // forms and 8 types, 38 in all.
        if (language.lang == Lang::French) {
            for (int id : AllIds()) requireCase("reached_milestones", std::to_string(id));
            for (int type = 0; type < kFloorTypes; ++type) requireCase("types", std::to_string(type));
        }
        // The table name differs from the French one, "reached" and not "reached_milestones",
        // because each language's phrase looks up its own table.
        if (language.lang == Lang::Italian) {
            for (int id : AllIds()) requireCase("reached", std::to_string(id));
        }
        if (Declines(language.lang)) {
            // The tier names are declined separately for each location, so a tier needs an entry
            // in both tables.
            for (const char* table : {"tiers_earth", "tiers_moon"}) {
                for (const std::string& tier : _names.tiers) requireCase(table, tier);
            }
        }
    }
}

// The upgrade mission drops the preposition of a declined tier name: 3 letters in Russian, 2 in Polish,
// and in Ukrainian 3 after "ЗІ", else 2. What is dropped must end with a blank and leave a word.
TEST_F(LocalizationContentTest, DeclinedTierNamesBeginWithTheirPreposition) {
    for (const Language& language : kLanguages) {
        if (!Declines(language.lang)) continue;
        StringsMap map = StringsMap::LoadFromResources(language.name);
        for (const char* table : {"tiers_earth", "tiers_moon"}) {
            // A missing table is already reported by the test of declined forms, so it is only
            // passed over here.
            if (!map.Cases || !map.Cases->count(table)) continue;
            for (const auto& [tier, text] : map.Cases->at(table)) {
                // The count is in letters and includes the blank: "ЗІ " makes 3, a one-letter
                // preposition with its blank makes 2.
                size_t drop = language.lang == Lang::Russian ? 3
                              : language.lang == Lang::Polish ? 2
                              : Utf8::StartsWith(text, "ЗІ")   ? 3
                                                               : 2;
                // Cut with the Utf8 helpers because a Cyrillic letter takes two bytes, and a cut
                // by bytes could split one.
                std::string_view dropped = Utf8::Substring(text, 0, drop);
                std::string_view rest = Utf8::DropFirst(text, drop);
                // Dropping all but the last letter of the cut part leaves the character that has
                // to be the blank. With "ЗІ " and a drop of 3, removing 2 leaves " ". The
                // remainder must not be empty or start with a second blank.
                if (!Utf8::StartsWith(Utf8::DropFirst(dropped, drop - 1), " ") || rest.empty() || Utf8::StartsWith(rest, " ")) {
                    ADD_FAILURE() << language.name << ": Cases." << table << " key \"" << tier << "\" (\"" << text
                                  << "\") does not begin with a preposition of " << drop - 1 << " letters and a blank";
                }
            }
        }
    }
}

TEST_F(LocalizationContentTest, TablesAreTranslations) {
    StringsMap english = StringsMap::LoadFromResources("english");
    for (const Language& language : kLanguages) {
        if (language.lang == Lang::English) continue;
        StringsMap map = StringsMap::LoadFromResources(language.name);
        std::vector<std::string> same;
        for (const auto& [key, text] : *map.Ui) {
            auto it = english.Ui->find(key);
            // Keys found in only one of the two tables are left to the test that compares the key
            // sets.
            if (it != english.Ui->end() && it->second == text) same.push_back(key);
        }
        // Units, "OK" and a few international words may match; a copied table would not.
        if (same.size() > 12) {
            // Lists the keys, so that a new word that is rightly the same in both languages can be
            // told from a text left untranslated.
            std::string keys;
            for (const std::string& key : same) keys += " " + key;
            ADD_FAILURE() << language.name << ": " << same.size() << " interface texts equal the English ones:" << keys;
        }
    }
}

// The game scene's names updater over every table: 15 names and 9 descriptions, none of them empty.
TEST_F(LocalizationContentTest, TheGamesUpdaterNamesEveryMilestoneAndLandmark) {
    // The updater writes into Milestones::Items and Landmark::All, which outlive this test, so the
    // guard is held for the whole body and spans all the languages.
    TestSupport::MilestoneTextsGuard keep;
    for (const Language& language : kLanguages) {
        SCOPED_TRACE(language.name);
        auto loc = Load(language);
        ASSERT_NO_THROW(GameScenes::WriteMilestoneAndLandmarkNames(*loc));
        std::vector<int> named;
        for (const auto& location : Milestones::Items) {
            for (const Milestones::Milestone* m : location) {
                EXPECT_FALSE(m->Name.empty()) << m->Id;
                // Comparing with this language's own text matters because the tables are reused: a
                // name left from the previous round would not be empty, yet it would be wrong.
                EXPECT_EQ(m->Name, loc->GetMilestoneName(m->Id));
                named.push_back(m->Id);
            }
        }
        std::vector<int> described;
        for (const auto& location : Landmark::All) {
            for (const Landmark& l : location) {
                EXPECT_FALSE(l.Name.empty()) << l.Id;
                EXPECT_FALSE(l.Description.empty()) << l.Id;
                EXPECT_EQ(l.Name, loc->GetMilestoneName(l.Id));
                EXPECT_EQ(l.Description, loc->GetMilestoneDescription(l.Id));
                named.push_back(l.Id);
                described.push_back(l.Id);
            }
        }
        // Compared as sequences, so a missing, repeated or reordered entry in the game's tables
        // fails, even when each name is filled in. The order is ids 1 to 6, then 200 to 208.
        EXPECT_EQ(named, AllIds());
        EXPECT_EQ(described, kLandmarkIds);
    }
}

// Every phrase of every language over every id, type and tier: a missing entry throws naming it.
TEST_F(LocalizationContentTest, EveryPhraseBuilds) {
    for (const Language& language : kLanguages) {
        SCOPED_TRACE(language.name);
        auto loc = Load(language);
        for (const char* location : {"earth", "moon"}) {
            std::string tierCases = std::string("tiers_") + location;
            // Comes before the phrases, so that they are built for this location and the matching
            // case table, "tiers_earth" or "tiers_moon".
            EXPECT_NO_THROW(loc->SetLocation(location)) << language.name;
            // Chosen to reach the different plural forms. In Russian 1 and 21 take the first, 2
            // and 22 the second, and 0, 5 and 111 the third; 111 ends in 1 but does not follow it.
            for (int n : {0, 1, 2, 5, 21, 22, 111}) {
                EXPECT_NO_THROW(loc->GetFloorIsBuiltPhrase(n)) << language.name;
                EXPECT_NO_THROW(loc->GetLandmarkFloorsLeftText(n)) << language.name;
                EXPECT_NO_THROW(loc->GetFloorsCountText(n)) << language.name;
                for (int id : AllIds()) {
                    EXPECT_NO_THROW(loc->GetMilestoneFloorsLeftText(n, id)) << language.name << " milestone " << id;
                    EXPECT_NO_THROW(loc->GetLeftUntilMilestonePhrase(n, id)) << language.name << " milestone " << id;
                }
            }
            for (int id : AllIds()) {
                EXPECT_NO_THROW(loc->GetMilestoneName(id)) << language.name << " milestone " << id;
                EXPECT_NO_THROW(loc->GetMilestoneReachedPhrase(id)) << language.name << " milestone " << id;
                EXPECT_NO_THROW(loc->GetReachHeightMissionPhrase(id)) << language.name << " milestone " << id;
            }
            for (int type = 0; type < kFloorTypes; ++type) {
                EXPECT_NO_THROW(loc->GetTypeNameBeforeIsNowPhrase(type, "#fff")) << language.name << " type " << type;
                EXPECT_NO_THROW(loc->GetDescription(type)) << language.name << " type " << type;
                EXPECT_NO_THROW(loc->GetBuildFloorTypesCountMissionPhrase(3, type)) << language.name;
                // Here a tier is given by its index in the list that Load supplies, while the loop
                // further down gives it by name, so both ways of looking it up are covered.
                for (size_t tier = 0; tier < _names.tiers.size(); ++tier) {
                    EXPECT_NO_THROW(loc->GetUpgradeTierMissionPhrase(type, static_cast<int>(tier), tierCases))
                        << language.name << " tier " << _names.tiers[tier];
                }
            }
            for (const std::string& tier : _names.tiers) {
                EXPECT_NO_THROW(loc->GetTypeTierPhrase(tier, tierCases)) << language.name << " tier " << tier;
                // Each tier is combined with each layout, so both parts of the phrase are looked
                // up for all pairs.
                for (const std::string& layout : _names.layouts) {
                    EXPECT_NO_THROW(loc->GetFloorTierPhrase(tier, tierCases, layout)) << language.name << " " << layout;
                }
            }
        }
        // A builder of the test's own, cleared before each call so that one layout's phrase does
        // not run into the next.
        TextBuilder sb;
        for (const std::string& layout : _names.layouts) {
            EXPECT_NO_THROW(loc->GetBonusFloorPhrase(sb.Clear(), layout)) << language.name << " layout " << layout;
        }
        // Four places against three ordinal words among the interface keys, so at least one of
        // them lies outside those words.
        for (int place = 0; place < 4; ++place) {
            EXPECT_NO_THROW(loc->GetTournamentPlaceText(place)) << language.name;
        }
    }
}

} // namespace
} // namespace Keldrin
