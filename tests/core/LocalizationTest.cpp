/*
 * Checks the lookup, loading, plural and phrase rules of Localization against generated tables
 * instead of real translations. The fixture points the engine's resource root at a temporary
 * folder, writes one JSON table per language there, and puts the old root back afterwards. Tests
 * then initialise a component for a system language, which picks and loads one table, and compare
 * its output with the markers in that table. Components made through the fixture's helper write
 * into one shared text builder, so a phrase has to be read or copied before the next one is
 * requested.
 */
#include "core/Localization.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <fstream>
#include <unistd.h>

namespace Keldrin {
namespace {

namespace fs = std::filesystem;
using Engine::Json;
using Engine::SystemLanguage;
using Lang = Localization::Lang;

// Init depends on these interface keys: BrokenTableStopsInit erases "later" from the table and
// expects loading to throw. Dropping an entry here can therefore make unrelated tests fail while
// they set up.
constexpr const char* kCachedKeys[] = {
    "floor", "better_than", "is_now", "built", "upgrade", "evolve", "unlock", "lvl", "level", "free", "s",
    "blocks_per_sec", "build", "min", "challenge", "tap_faster", "you_are_here", "coming_soon", "play", "no_thanks", "ok",
    "loading", "s_small", "m_small", "watch", "why_not", "later", "open", "activate", "days_small", "hours_small",
};

// Words used inside phrases. The texts that take numbered placeholders, such as floors_until, are
// added separately in MarkerTable because they need more than an upper-cased key.
constexpr const char* kPhraseKeys[] = {
    "left_until", "do", "also", "left_small", "left", "en", "reached", "reached_plural", "effect", "speed",
    "gem_drop_chance", "coins_drop_chance", "do_build", "first_place", "second_place", "third_place",
};

// Every text is a marker naming its key, so word order and blanks show in the results.
Json MarkerTable(Lang language) {
    Json ui = Json::object();
    for (const char* key : kCachedKeys) {
        std::string marker = key;
        // The cast to unsigned char is needed because toupper is undefined for negative values
        // other than EOF, and plain char may be signed. For example "better_than" becomes
        // "BETTER_THAN".
        for (char& c : marker) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        ui[key] = marker;
    }
    for (const char* key : kPhraseKeys) {
        std::string marker = key;
        for (char& c : marker) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        ui[key] = marker;
    }
    // The placeholder count follows the pieces each language supplies: two for Indonesian (number,
    // milestone), four for Spanish, Polish and Italian, which also pass a separate "left" word,
    // and three for the rest. Polish puts that word first, so 5 floors give
    // "FU[Left_2|5|floor_2|m1]".
    ui["floors_until"] = language == Lang::Indonesian                               ? "FU[{0}|{1}]"
                         : language == Lang::Spanish || language == Lang::Polish ||
                                   language == Lang::Italian                       ? "FU[{0}|{1}|{2}|{3}]"
                                                                                   : "FU[{0}|{1}|{2}]";
    // The brackets and bars make stray blanks visible in the result, as in the Polish case that
    // expects a blank right after the bar.
    ui["upgrade_tier"] = "UT[{0}|{1}]";
    ui["reach_height"] = "RH[{0}]";
    ui["reach_height_del"] = "RHD[{0}]";
    ui["disk_full"] = "Disk full";

    Json table = Json::object();
    table["Layouts"] = {{"office", "L_OFFICE"}};
    // The gaps are deliberate inputs for the tier tests: "moon" has no "gold", and neither
    // location has "marble".
    table["Tiers"] = {{"earth", {{"wood", "T_WOOD"}, {"gold", "T_GOLD"}}}, {"moon", {{"wood", "TM_WOOD"}}}};
    table["Descriptions"] = {"DESC0", "DESC1"};
    // Eight entries make 7 the last valid index, so index 8 is the first one that has to be
    // counted on from "TYPE7".
    table["Types"] = {"TYPE0", "TYPE1", "TYPE2", "TYPE3", "TYPE4", "TYPE5", "TYPE6", "TYPE7"};
    table["TypesShort"] = {"SHORT0", "SHORT1"};
    table["MilestoneName"] = {{"1", "NAME1"}, {"2", "NAME2"}, {"5", "NAME5"}, {"6", "NAME6"}, {"200", "PISA"}};
    table["MilestoneDescription"] = {{"200", "LEANING"}};
    table["CharactersName"] = {{"cat", "CAT"}};
    table["CharactersDescription"] = {{"cat", "CAT_DESC"}};
    table["Ui"] = ui;
    // Three forms are listed for every language, even those that use two, so the digit in a result
    // shows which plural index was picked. The "left" forms are lower case, which lets the Polish
    // "Left_2" prove that the first letter was capitalised.
    table["Plurals"] = {{"floor", {"FLOOR_0", "FLOOR_1", "FLOOR_2"}},
                        {"left", {"left_0", "left_1", "left_2"}},
                        {"left_until", {"LU_0", "LU_1", "LU_2"}}};
    // Declined forms differ from the plain names (M1 against NAME1, C_WOOD against T_WOOD), so a
    // result shows which table was read. Milestones 2, 5 and 6 start with D, LES and DU because
    // the height mission phrases treat those beginnings differently. The gold entry is Cyrillic,
    // two bytes per letter in UTF-8, so cutting its first word by bytes instead of letters would
    // show.
    table["Cases"] = {
        {"milestones", {{"1", "M1"}, {"2", "DM2"}, {"5", "LES M5"}, {"6", "DU M6"}}},
        {"types", {{"3", "CT3"}}},
        {"reached_milestones", {{"1", "RM1"}}},
        {"reached", {{"1", "R1"}}},
        {"tiers_earth", {{"wood", "C_WOOD"}, {"gold", "ЗІ ЗОЛОТА"}}},
        {"tiers_moon", {{"wood", "CM_WOOD"}}},
    };
    return table;
}

// A resources folder of its own holding the marker tables.
class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The root is shared by the whole process, so the old value is kept for TearDown;
        // otherwise later tests would look in a deleted folder.
        _savedRoot = Engine::Resources::Root();
        // The process id separates test programs running at the same time, and the test name
        // separates tests within one process.
        _root = fs::temp_directory_path() / ("keldrin_loc_" + std::to_string(::getpid()) + "_" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The folder must exist before the first Write, because an ofstream doesn't create
        // directories and its failure to open would pass silently here.
        fs::create_directories(_root / "Localizations");
        Engine::Resources::SetRoot(_root.string());
        // Covers the nine Lang values by number. A new language needs this bound raised, along
        // with the same bound in the other loops and a new entry in the kSystem array.
        for (int i = 0; i <= 8; ++i) {
            auto language = static_cast<Lang>(i);
            Write(std::string(Localization::ResourceName(language)), MarkerTable(language).dump());
        }
    }
    void TearDown() override {
        Engine::Resources::SetRoot(_savedRoot);
        fs::remove_all(_root);
    }
    void Write(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the next call can load it. Opening also truncates, which lets tests replace a table
        // written by SetUp.
        std::ofstream(_root / "Localizations" / (name + ".json")) << text;
    }
    void Remove(const std::string& name) { fs::remove(_root / "Localizations" / (name + ".json")); }

    // A component for the system language that selects the language.
    std::unique_ptr<Localization> Make(Lang language) {
        // Indexed by the numeric value of Lang, so the order has to match that enum: index 1 is
        // Russian, index 8 Portuguese. A mismatch would silently test the wrong language.
        static constexpr SystemLanguage kSystem[] = {
            SystemLanguage::English, SystemLanguage::Russian, SystemLanguage::Spanish,
            SystemLanguage::Ukrainian, SystemLanguage::Polish, SystemLanguage::French,
            SystemLanguage::Indonesian, SystemLanguage::Italian, SystemLanguage::Portuguese,
        };
        auto loc = std::make_unique<Localization>();
        // The explicit return type matters: without it the lambda would return a copy of the
        // vector, and a reference bound to that copy would dangle. Both the builder and the list
        // belong to the fixture, so the component must not be used after the fixture is gone.
        loc->Construct(_builder, [this]() -> const std::vector<std::string>& { return _tiers; });
        loc->Init(kSystem[static_cast<int>(language)]);
        return loc;
    }

    std::string _savedRoot;
    fs::path _root;
    TextBuilder _builder;
    // The position in this list is the index passed to GetTierName. "marble" comes last and has no
    // translation, so index 2 gives the raw name and index 3 gives "marble 2".
    std::vector<std::string> _tiers = {"wood", "gold", "marble"};
};

TEST_F(LocalizationTest, KeyLookupReadsTheInterfaceTable) {
    auto loc = Make(Lang::English);
    EXPECT_EQ((*loc)["disk_full"], "Disk full");
    EXPECT_EQ(loc->Floor(), "FLOOR");
    EXPECT_EQ(loc->HoursSmall(), "HOURS_SMALL");
    EXPECT_THROW((*loc)["no_such_key"], MissingKeyError);
}

TEST_F(LocalizationTest, MissingKeyErrorNamesTheKey) {
    auto loc = Make(Lang::English);
    // A plain try block is used instead of EXPECT_THROW because the message is inspected as well
    // as the type.
    try {
        (void)(*loc)["no_such_key"];
        FAIL();
    } catch (const MissingKeyError& e) {
        EXPECT_NE(std::string(e.what()).find("no_such_key"), std::string::npos);
    }
}

TEST_F(LocalizationTest, LanguageFollowsTheSystemLanguage) {
    struct Case {
        SystemLanguage system;
        Lang chosen;
        const char* resource;
    };
    // Belarusian maps to Russian, while German and Unknown fall back to English. The spelling
    // "portugese" is the actual resource name, so the table file has to carry it too.
    const Case cases[] = {
        {SystemLanguage::Belarusian, Lang::Russian, "russian"},   {SystemLanguage::Russian, Lang::Russian, "russian"},
        {SystemLanguage::German, Lang::English, "english"},       {SystemLanguage::Unknown, Lang::English, "english"},
        {SystemLanguage::Portuguese, Lang::Portugese, "portugese"}, {SystemLanguage::Spanish, Lang::Spanish, "spanish"},
        {SystemLanguage::Ukrainian, Lang::Ukrainian, "ukrainian"}, {SystemLanguage::Polish, Lang::Polish, "polish"},
        {SystemLanguage::French, Lang::French, "french"},          {SystemLanguage::Indonesian, Lang::Indonesian, "indonesian"},
        {SystemLanguage::Italian, Lang::Italian, "italian"},       {SystemLanguage::English, Lang::English, "english"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Engine::SystemLanguageName(c.system)));
        EXPECT_EQ(Localization::ChooseLanguage(c.system), c.chosen);
        EXPECT_EQ(Localization::ResourceName(c.chosen), c.resource);
    }
    // Values just outside the range 0 to 8 resolve to the English table instead of failing.
    EXPECT_EQ(Localization::ResourceName(static_cast<Lang>(9)), "english");
    EXPECT_EQ(Localization::ResourceName(static_cast<Lang>(-1)), "english");
}

TEST_F(LocalizationTest, InitLoadsTheTableOfTheChosenLanguage) {
    // Each table's floor word names its own resource.
    for (int i = 0; i <= 8; ++i) {
        auto language = static_cast<Lang>(i);
        Json table = MarkerTable(language);
        // The tables from SetUp share the same floor word, which couldn't tell one file from
        // another. Adding the resource name shows which file was really read.
        table["Ui"]["floor"] = "FLOOR_" + std::string(Localization::ResourceName(language));
        Write(std::string(Localization::ResourceName(language)), table.dump());
    }
    struct Case {
        SystemLanguage system;
        const char* floor;
    };
    const Case cases[] = {
        {SystemLanguage::Belarusian, "FLOOR_russian"}, {SystemLanguage::German, "FLOOR_english"},
        {SystemLanguage::Portuguese, "FLOOR_portugese"}, {SystemLanguage::Unknown, "FLOOR_english"},
        {SystemLanguage::Ukrainian, "FLOOR_ukrainian"}, {SystemLanguage::Indonesian, "FLOOR_indonesian"},
    };
    for (const Case& c : cases) {
        // A new component is needed per case because a second Init on the same one is ignored, as
        // InitRunsOnce shows.
        Localization loc;
        loc.Init(c.system);
        EXPECT_EQ(loc.Floor(), c.floor) << Engine::SystemLanguageName(c.system);
    }
}

TEST_F(LocalizationTest, InitLoadsTheChosenTableAndReportsTheLanguage) {
    // Only the table of the chosen language exists: loading another would fail.
    for (const char* name : {"english", "russian", "spanish", "ukrainian", "french", "indonesian", "italian", "polish"}) {
        Remove(name);
    }
    Localization loc;
    std::string reported;
    loc.SetLanguageReporter([&](std::string_view system, Lang chosen) {
        reported = std::string(system) + "/" + std::string(Localization::ResourceName(chosen));
    });
    loc.Init(SystemLanguage::Portuguese);
    EXPECT_EQ(reported, "Portuguese/portugese");
    EXPECT_EQ(loc.Language(), Lang::Portugese);

    Localization german;
    german.SetLanguageReporter([&](std::string_view system, Lang chosen) {
        reported = std::string(system) + "/" + std::string(Localization::ResourceName(chosen));
    });
    // Loading fails because the English table was removed, yet the report still arrives. That pins
    // the order inside Init: the language is chosen and reported before the table is read.
    EXPECT_THROW(german.Init(SystemLanguage::German), Engine::ResourceError);
    EXPECT_EQ(reported, "German/english");
}

TEST_F(LocalizationTest, InitRunsOnce) {
    Localization loc;
    int updates = 0;
    // The updater reads names from the component it is given, so it must run after the tables are
    // in place, not at the start of Init.
    loc.SetNamesUpdater([&](const Localization& l) {
        ++updates;
        EXPECT_EQ(l.GetMilestoneName(200), "PISA");
        EXPECT_EQ(l.GetMilestoneDescription(200), "LEANING");
    });
    loc.Init(SystemLanguage::English);
    Remove("english");
    // The Russian table still exists, so a second load would succeed and change the language. The
    // unchanged language and the single update show that the call did nothing.
    loc.Init(SystemLanguage::Russian);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(loc.Language(), Lang::English);
}

TEST_F(LocalizationTest, AnUpdaterSetAfterInitRunsAtOnce) {
    Localization loc;
    int updates = 0;
    loc.SetNamesUpdater([&](const Localization&) { ++updates; });
    EXPECT_EQ(updates, 0);   // nothing loaded yet
    loc.Init(SystemLanguage::English);
    EXPECT_EQ(updates, 1);

    Localization late;
    late.Init(SystemLanguage::English);
    std::string pisa;
    // The component is already loaded, so the callback fires inside this call, and no further Init
    // is needed for the names to arrive.
    late.SetNamesUpdater([&](const Localization& l) { pisa = l.GetMilestoneName(200); });
    EXPECT_EQ(pisa, "PISA");
}

TEST_F(LocalizationTest, TheComponentLoadsItsTableWhenCreated) {
    Engine::SceneManager::Reset();
    // Must be set before AddComponent, since the component reads the system language while it is
    // being created. Changing the setting afterwards leaves the component on French.
    Engine::SetSystemLanguage(SystemLanguage::French);
    auto& loc = Engine::GameObject::Create("Texts").AddComponent<Localization>();
    Engine::SetSystemLanguage(std::nullopt);
    EXPECT_TRUE(loc.IsInit());
    EXPECT_EQ(loc.Language(), Lang::French);
    Engine::SceneManager::Reset();
}

TEST_F(LocalizationTest, BrokenTableStopsInit) {
    // JSON cut off in the middle. A failed load must also leave the component reporting that it
    // isn't initialised.
    Write("english", "{ \"Ui\": { \"floor\": ");
    Localization loc;
    EXPECT_THROW(loc.Init(SystemLanguage::English), Engine::ResourceError);
    EXPECT_FALSE(loc.IsInit());

    Json table = MarkerTable(Lang::English);
    // The file is valid JSON but lacks one interface key, so the error has to surface during Init
    // and not at the first use of the word.
    table["Ui"].erase("later");
    Write("english", table.dump());
    Localization missing;
    EXPECT_THROW(missing.Init(SystemLanguage::English), MissingKeyError);

    // Here the JSON parses but an entry has the wrong type. The message must name that entry so a
    // broken table can be traced.
    Write("english", R"({"Types": "not a list"})");
    Localization wrongShape;
    try {
        wrongShape.Init(SystemLanguage::English);
        FAIL();
    } catch (const Engine::ResourceError& e) {
        EXPECT_NE(std::string(e.what()).find("Types"), std::string::npos);
    }
}

TEST(LocalizationPlurals, IndexTables) {
    struct Case {
        int n;
        int russian;
        int polish;
        int french;
        int english;
    };
    // Russian goes by the last digit except for 11 to 14: 21 gives 0, 22 gives 1, 12 gives 2. The
    // hundreds are ignored, so 111 and 114 act like 11 and 14. Polish differs in that only 1
    // itself gives 0, so 21 and 1001 give 2. French counts 0 as singular, while English doesn't.
    const Case cases[] = {
        {0, 2, 2, 0, 1},   {1, 0, 0, 0, 0},   {2, 1, 1, 1, 1},   {5, 2, 2, 1, 1},    {11, 2, 2, 1, 1},
        {12, 2, 2, 1, 1},  {21, 0, 2, 1, 1},  {22, 1, 1, 1, 1},  {111, 2, 2, 1, 1},  {104, 1, 1, 1, 1},
        {114, 2, 2, 1, 1}, {1001, 0, 2, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(Localization::GetRussianPluralIndex(c.n), c.russian);
        EXPECT_EQ(Localization::GetPolishPluralIndex(c.n), c.polish);
        EXPECT_EQ(Localization::GetFrenchPluralIndex(c.n), c.french);
        EXPECT_EQ(Localization::GetEnglishPluralIndex(c.n), c.english);
    }
}

TEST_F(LocalizationTest, TypeNamesPastTheEndCountOn) {
    auto loc = Make(Lang::English);
    EXPECT_EQ(loc->GetTypeName(7, false), "TYPE7");
    // The suffix counts from the last entry, which stands for 1: index 8 is one past 7 and gives
    // 2, index 9 gives 3. Short names count the same way from their own last entry, index 1.
    EXPECT_EQ(loc->GetTypeName(8, false), "TYPE7 2");
    EXPECT_EQ(loc->GetTypeName(9, false), "TYPE7 3");
    EXPECT_EQ(loc->GetTypeName(1, true), "SHORT1");
    EXPECT_EQ(loc->GetTypeName(2, true), "SHORT1 2");
    EXPECT_THROW(loc->GetTypeName(-1, false), std::out_of_range);
    // Descriptions aren't counted on as type names are, so the first index past the two entries
    // throws.
    EXPECT_THROW(loc->GetDescription(2), std::out_of_range);
}

TEST_F(LocalizationTest, TierNamesKeepUntranslatedNamesAndFollowTheLocation) {
    auto loc = Make(Lang::English);
    EXPECT_EQ(loc->GetTierName(0), "T_WOOD");
    EXPECT_EQ(loc->GetTierName(2), "marble");
    EXPECT_EQ(loc->GetTierName(3), "marble 2");
    EXPECT_EQ(loc->GetTier("gold"), "T_GOLD");
    // Switching location replaces the tier table in use. GetTierName then falls back to the raw
    // "gold", which "moon" doesn't translate, while GetTier throws for the same name.
    loc->SetLocation("moon");
    EXPECT_EQ(loc->GetTierName(0), "TM_WOOD");
    EXPECT_EQ(loc->GetTierName(1), "gold");
    EXPECT_THROW(loc->GetTier("gold"), MissingKeyError);
    EXPECT_THROW(loc->SetLocation("mars"), MissingKeyError);
}

TEST_F(LocalizationTest, CharacterNamesAreEmptyWhenAbsent) {
    auto loc = Make(Lang::English);
    EXPECT_EQ(loc->GetCharacterDisplayedName("cat"), "CAT");
    EXPECT_EQ(loc->GetCharacterDescription("cat"), "CAT_DESC");
    // An unknown character yields an empty text, unlike an unknown interface key, which throws.
    EXPECT_EQ(loc->GetCharacterDisplayedName("dog"), "");
    EXPECT_EQ(loc->GetCharacterDescription("dog"), "");
}

TEST_F(LocalizationTest, TournamentPlaces) {
    auto loc = Make(Lang::English);
    EXPECT_EQ(loc->GetTournamentPlaceText(0), "FIRST_PLACE");
    EXPECT_EQ(loc->GetTournamentPlaceText(1), "SECOND_PLACE");
    EXPECT_EQ(loc->GetTournamentPlaceText(2), "THIRD_PLACE");
    // Places are counted from zero, and those from 2 upwards share the third-place text.
    EXPECT_EQ(loc->GetTournamentPlaceText(5), "THIRD_PLACE");
}

TEST_F(LocalizationTest, PhrasesWriteIntoTheSharedBuilder) {
    auto loc = Make(Lang::English);
    // Leftover text shows that the phrase clears the shared builder before writing. The returned
    // reference is that same builder, so the next phrase overwrites this one.
    _builder.Append("old");
    TextBuilder& sb = loc->GetFloorIsBuiltPhrase(3);
    EXPECT_EQ(&sb, &_builder);
    EXPECT_EQ(&loc->Sb(), &_builder);
    EXPECT_EQ(_builder.View(), "FLOOR 3 BUILT!");

    // A builder passed in by the caller is appended to and not cleared, which is why the opening
    // bracket survives.
    TextBuilder own;
    own.Append("[");
    EXPECT_EQ(&loc->GetBonusFloorPhrase(own, "office"), &own);
    EXPECT_EQ(own.View(), "[L_OFFICE FLOOR");
}

struct PhraseCase {
    // Selects which of the prepared components the phrase is run on.
    Lang language;
    std::function<std::string(Localization&)> phrase;
    std::string expected;
};

// Copies the text out, because the builder behind the reference is reused by the next phrase.
std::string Str(TextBuilder& sb) { return sb.ToString(); }

// Each language's word order, plural form and declined form over the marker table.
TEST_F(LocalizationTest, PhraseBuilders) {
    constexpr Lang EN = Lang::English, RU = Lang::Russian, ES = Lang::Spanish, UK = Lang::Ukrainian, PL = Lang::Polish,
                   FR = Lang::French, ID = Lang::Indonesian, IT = Lang::Italian, PT = Lang::Portugese;
    // These helpers return a lambda that runs later, after the helper itself has returned, so the
    // numbers are captured by value.
    auto built = [](int n) { return [n](Localization& l) { return Str(l.GetFloorIsBuiltPhrase(n)); }; };
    auto milestoneLeft = [](int n, int id) { return [n, id](Localization& l) { return Str(l.GetMilestoneFloorsLeftText(n, id)); }; };
    auto landmarkLeft = [](int n) { return [n](Localization& l) { return Str(l.GetLandmarkFloorsLeftText(n)); }; };
    auto count = [](int n) { return [n](Localization& l) { return Str(l.GetFloorsCountText(n)); }; };
    auto floorTier = [](Localization& l) { return Str(l.GetFloorTierPhrase("wood", "tiers_earth", "office")); };
    auto beforeIsNow = [](Localization& l) { return Str(l.GetTypeNameBeforeIsNowPhrase(3, "#fff")); };
    auto typeTier = [](Localization& l) { return Str(l.GetTypeTierPhrase("wood", "tiers_earth")); };
    auto reached = [](int id) { return [id](Localization& l) { return Str(l.GetMilestoneReachedPhrase(id)); }; };
    auto bonus = [](Localization& l) {
        TextBuilder sb;
        return Str(l.GetBonusFloorPhrase(sb, "office"));
    };
    auto leftUntil = [](int n, int id) { return [n, id](Localization& l) { return l.GetLeftUntilMilestonePhrase(n, id); }; };
    // The floor type is fixed at 2, which is where the index=2 in the expected icon comes from;
    // only the tier varies.
    auto upgradeTier = [](int tier) { return [tier](Localization& l) { return l.GetUpgradeTierMissionPhrase(2, tier, "tiers_earth"); }; };
    auto reach = [](int id) { return [id](Localization& l) { return Str(l.GetReachHeightMissionPhrase(id)); }; };
    const std::string icon = "<sprite=\"floors_icons\" index=2>";

    // M1 in a result means the declined form was used, NAME1 the plain name. The Spanish cases
    // expect REACHED_PLURAL for milestones 1 and 5 but REACHED for 2. French height missions turn
    // "LES M5" into "DES M5" and use the RHD text, as they do for "DU M6"; M1 keeps the RH text.
    // In the tier missions "C_WOOD" loses its first two characters. For gold, Ukrainian also drops
    // the blank after the first word, while Polish keeps it.
    const PhraseCase cases[] = {
        {ES, built(5), "\u00A1FLOOR 5 BUILT!"},
        {ID, built(5), "5 FLOOR BUILT!"},
        {PL, built(5), "BUILT FLOOR 5!"},
        {EN, built(5), "FLOOR 5 BUILT!"},
        {RU, built(5), "FLOOR 5 BUILT!"},
        {FR, built(5), "FLOOR 5 BUILT!"},

        {RU, milestoneLeft(5, 1), "5 FLOOR_2 LEFT_UNTIL M1"},
        {UK, milestoneLeft(22, 1), "22 FLOOR_1 LEFT_UNTIL M1"},
        {ES, milestoneLeft(5, 1), "left_1 5 FLOOR_1 LEFT_UNTIL M1"},
        {ES, milestoneLeft(1, 1), "left_0 1 FLOOR_0 LEFT_UNTIL M1"},
        {PL, milestoneLeft(5, 1), "left_2 5 FLOOR_2 DO M1"},
        {PL, milestoneLeft(21, 1), "left_2 21 FLOOR_2 DO M1"},
        {FR, milestoneLeft(0, 1), "0 FLOOR_0 LEFT_UNTIL M1"},
        {FR, milestoneLeft(5, 1), "5 FLOOR_1 LEFT_UNTIL M1"},
        {ID, milestoneLeft(5, 1), "5 FLOOR LEFT_UNTIL NAME1"},
        {IT, milestoneLeft(5, 1), "5 FLOOR_1 LU_1 M1"},
        {PT, milestoneLeft(1, 1), "1 FLOOR_0 LU_0 M1"},
        {EN, milestoneLeft(5, 1), "5 FLOOR_1 LEFT_UNTIL NAME1"},

        {RU, landmarkLeft(7), "ALSO 7"},
        {UK, landmarkLeft(7), "ALSO 7"},
        {PL, landmarkLeft(7), "LEFT_SMALL 7"},
        {ES, landmarkLeft(7), "7 ALSO"},
        {EN, landmarkLeft(7), "7 LEFT"},
        {ID, landmarkLeft(7), "7 LEFT"},

        {RU, count(21), "21 FLOOR_0"},
        {RU, count(5), "5 FLOOR_2"},
        {PL, count(21), "21 FLOOR_2"},
        {PL, count(3), "3 FLOOR_1"},
        {FR, count(0), "0 FLOOR_0"},
        {ID, count(5), "5 FLOOR"},
        {EN, count(1), "1 FLOOR_0"},
        {IT, count(21), "21 FLOOR_1"},

        {RU, floorTier, "L_OFFICE C_WOOD!"},
        {PL, floorTier, "L_OFFICE C_WOOD!"},
        {ES, floorTier, "\u00A1L_OFFICE DE T_WOOD!"},
        {FR, floorTier, "L_OFFICE EN T_WOOD!"},
        {ID, floorTier, "L_OFFICE T_WOOD!"},
        {IT, floorTier, "L_OFFICE IN T_WOOD!"},
        {PT, floorTier, "L_OFFICE DE T_WOOD!"},
        {EN, floorTier, "T_WOOD L_OFFICE!"},

        {FR, beforeIsNow, "<color=#fff>CT3"},
        {EN, beforeIsNow, "<color=#fff>TYPE3"},
        {UK, typeTier, "IS_NOW C_WOOD"},
        {PL, typeTier, "IS_NOW C_WOOD"},
        {IT, typeTier, "IS_NOW T_WOOD"},

        {RU, reached(1), "REACHED M1!"},
        {ES, reached(1), "\u00A1NAME1 REACHED_PLURAL!"},
        {ES, reached(5), "\u00A1NAME5 REACHED_PLURAL!"},
        {ES, reached(2), "\u00A1NAME2 REACHED!"},
        {FR, reached(1), "RM1!"},
        {ID, reached(1), "REACHED NAME1!"},
        {PT, reached(1), "REACHED NAME1!"},
        {IT, reached(1), "R1!"},
        {EN, reached(1), "NAME1 REACHED!"},

        {EN, bonus, "L_OFFICE FLOOR"},
        {ES, bonus, "L_OFFICE FLOOR"},
        {RU, bonus, "FLOOR L_OFFICE"},
        {PT, bonus, "FLOOR L_OFFICE"},

        {RU, leftUntil(5, 1), "FU[5|floor_2|m1]"},
        {ES, leftUntil(5, 1), "FU[5|floor_1|name1|left_1]"},
        {PL, leftUntil(5, 1), "FU[Left_2|5|floor_2|m1]"},
        {FR, leftUntil(1, 1), "FU[1|floor_0|m1]"},
        {ID, leftUntil(5, 1), "FU[5|name1]"},
        {IT, leftUntil(5, 1), "FU[5|floor_1|lu_1|m1]"},
        {PT, leftUntil(5, 1), "FU[5|floor_1|name1]"},
        {EN, leftUntil(1, 1), "FU[1|floor_0|name1]"},

        {RU, upgradeTier(1), "UT[" + icon + "|ЗОЛОТА]"},
        {UK, upgradeTier(1), "UT[" + icon + "|ЗОЛОТА]"},
        {UK, upgradeTier(0), "UT[" + icon + "|WOOD]"},
        {PL, upgradeTier(0), "UT[" + icon + "|WOOD]"},
        {PL, upgradeTier(1), "UT[" + icon + "| ЗОЛОТА]"},
        {EN, upgradeTier(1), "UT[" + icon + "|T_GOLD]"},
        {FR, upgradeTier(3), "UT[" + icon + "|marble 2]"},

        {RU, reach(1), "RH[M1]"},
        {ES, reach(1), "RH[M1]"},
        {ES, reach(2), "RHD[DM2]"},
        {FR, reach(1), "RH[M1]"},
        {FR, reach(5), "RHD[DES M5]"},
        {FR, reach(6), "RHD[DU M6]"},
        {PT, reach(1), "RH[M1]"},
        {PT, reach(5), "RH[OSLES M5]"},
        {PT, reach(6), "RH[EDU M6]"},
        {PL, reach(1), "RH[NAME1]"},
        {EN, reach(2), "RH[NAME2]"},
    };
    // One component per language serves all the cases. They share the fixture's builder, which
    // works because each case copies its text before the next one runs.
    std::map<Lang, std::unique_ptr<Localization>> components;
    for (int i = 0; i <= 8; ++i) {
        components[static_cast<Lang>(i)] = Make(static_cast<Lang>(i));
    }
    for (const PhraseCase& c : cases) {
        SCOPED_TRACE(std::string(Localization::ResourceName(c.language)) + ": " + c.expected);
        EXPECT_EQ(c.phrase(*components[c.language]), c.expected);
    }
}

TEST_F(LocalizationTest, LevelAndCountPhrases) {
    auto loc = Make(Lang::English);
    EXPECT_EQ(loc->GetCharacterLevelPhrase(4).View(), "LEVEL 4");
    EXPECT_EQ(loc->GetCharacterShortLevelPhrase(12).View(), "LVL 12");
    // The arguments are the count first and then the floor type, so 12 becomes the number and 3
    // the icon index.
    EXPECT_EQ(loc->GetBuildFloorTypesCountMissionPhrase(12, 3).View(), "DO_BUILD 12 <sprite=\"floors_icons\" index=3>");
}

// Any record with Name, Description, Floor and Bonus fields feeds the character phrases.
struct TestCharacter {
    std::string Name;
    std::string Description;
    // With -1 the effect has no floor icon. The value also changes the amount: bonus 2 at level 2
    // gives +100% without a floor but +200% for floor 4.
    int Floor;
    // Selects the kind of effect. The cases cover 0 to 4; values with no text of their own, such
    // as 7 or 9, leave nothing after the word EFFECT.
    int Bonus;
};

TEST_F(LocalizationTest, CharacterEffects) {
    struct Case {
        int floor;
        int bonus;
        int level;
        std::string effect;
    };
    const std::string floorIcon = "<sprite=\"floors_icons\" index=";
    // Bonus 1 at level 3 gives +30%. Bonus 3 shows no percentage at level 1 and +10% at level 3,
    // which matches 5 for each level above the first. At level 0 a floor speed bonus shows a
    // question mark, but bonus 2 without a floor shows +0%. Bonus 0 ignores the level and brings
    // its own closing size tag.
    const Case cases[] = {
        {2, 1, 0, "EFFECT ?"},
        {-1, 0, 0, "EFFECT <sprite=9>+1000%, <sprite=10> +100%</size>"},
        {2, 1, 3, "EFFECT " + floorIcon + "2>+30%<sprite=6> SPEED"},
        {-1, 2, 2, "EFFECT +100%<sprite=5>"},
        {-1, 2, 0, "EFFECT +0%<sprite=5>"},
        {4, 2, 2, "EFFECT " + floorIcon + "4>+200%<sprite=5>"},
        {-1, 3, 1, "EFFECT <sprite=8> GEM_DROP_CHANCE"},
        {-1, 3, 3, "EFFECT <sprite=8> GEM_DROP_CHANCE +10%"},
        {-1, 4, 2, "EFFECT <sprite=7> COINS_DROP_CHANCE +5%"},
        {-1, 7, 2, "EFFECT "},
    };
    auto loc = Make(Lang::English);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.effect);
        TestCharacter character{"cat", "CAT_DESC", c.floor, c.bonus};
        EXPECT_EQ(loc->GetCharacterBonusPhrase(character, c.level).View(), c.effect);
    }
}

TEST_F(LocalizationTest, CharacterDescriptions) {
    struct Case {
        TestCharacter character;
        int level;
        std::string text;
    };
    // At level 0 the level line is left out and the effect is a question mark, even for bonus 2,
    // which gives +0% when its phrase is requested alone. Bonus 0 is the exception: its effect
    // follows the opening size tag directly, with no line break, and its closing tag comes from
    // the effect text, so it appears once. From level 1 the coloured level line appears, and bonus
    // 2 gives +50%.
    const Case cases[] = {
        {{"cat", "CAT_DESC", -1, 3}, 2,
         "CAT_DESC\n<size=50><color=#2FB2CC>LEVEL 2</color>\nEFFECT <sprite=8> GEM_DROP_CHANCE +5%</size>"},
        {{"god", "GOD_DESC", -1, 0}, 0, "GOD_DESC\n<size=50>EFFECT <sprite=9>+1000%, <sprite=10> +100%</size>"},
        {{"rich", "RICH_DESC", -1, 2}, 0, "RICH_DESC\n<size=50>\nEFFECT ?"},
        {{"rich", "RICH_DESC", -1, 2}, 1, "RICH_DESC\n<size=50><color=#2FB2CC>LEVEL 1</color>\nEFFECT +50%<sprite=5></size>"},
        {{"cook", "COOK_DESC", 1, 1}, 0, "COOK_DESC\n<size=50>\nEFFECT ?"},
        {{"odd", "ODD_DESC", -1, 9}, 1, "ODD_DESC\n<size=50><color=#2FB2CC>LEVEL 1</color>\nEFFECT </size>"},
    };
    auto loc = Make(Lang::English);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(loc->GetCharacterDescriptionLevelAndBonusPhrase(c.character, c.level).View(), c.text);
    }
}

} // namespace
} // namespace Keldrin
