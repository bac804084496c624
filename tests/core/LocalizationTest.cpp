#include "core/Localization.h"

#include "engine/Log.h"
#include "engine/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace Keldrin {
namespace {

namespace fs = std::filesystem;
using Engine::Json;
using Engine::SystemLanguage;
using Lang = Localization::Lang;

constexpr const char* kCachedKeys[] = {
    "floor", "better_than", "is_now", "built", "upgrade", "evolve", "unlock", "lvl", "level", "free", "s",
    "blocks_per_sec", "build", "min", "challenge", "tap_faster", "you_are_here", "coming_soon", "play", "no_thanks", "ok",
    "loading", "s_small", "m_small", "watch", "why_not", "later", "open", "activate", "days_small", "hours_small",
};

constexpr const char* kPhraseKeys[] = {
    "left_until", "do", "also", "left_small", "left", "en", "reached", "reached_plural", "effect", "speed",
    "gem_drop_chance", "coins_drop_chance", "do_build", "first_place", "second_place", "third_place",
};

// Every text is a marker naming its key, so word order and blanks show in the results.
Json MarkerTable(Lang language) {
    Json ui = Json::object();
    for (const char* key : kCachedKeys) {
        std::string marker = key;
        for (char& c : marker) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        ui[key] = marker;
    }
    for (const char* key : kPhraseKeys) {
        std::string marker = key;
        for (char& c : marker) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        ui[key] = marker;
    }
    ui["floors_until"] = language == Lang::Indonesian                               ? "FU[{0}|{1}]"
                         : language == Lang::Spanish || language == Lang::Polish ||
                                   language == Lang::Italian                       ? "FU[{0}|{1}|{2}|{3}]"
                                                                                   : "FU[{0}|{1}|{2}]";
    ui["upgrade_tier"] = "UT[{0}|{1}]";
    ui["reach_height"] = "RH[{0}]";
    ui["reach_height_del"] = "RHD[{0}]";
    ui["disk_full"] = "Disk full";

    Json table = Json::object();
    table["Layouts"] = {{"office", "L_OFFICE"}};
    table["Tiers"] = {{"earth", {{"wood", "T_WOOD"}, {"gold", "T_GOLD"}}}, {"moon", {{"wood", "TM_WOOD"}}}};
    table["Descriptions"] = {"DESC0", "DESC1"};
    table["Types"] = {"TYPE0", "TYPE1", "TYPE2", "TYPE3", "TYPE4", "TYPE5", "TYPE6", "TYPE7"};
    table["TypesShort"] = {"SHORT0", "SHORT1"};
    table["MilestoneName"] = {{"1", "NAME1"}, {"2", "NAME2"}, {"5", "NAME5"}, {"6", "NAME6"}, {"200", "PISA"}};
    table["MilestoneDescription"] = {{"200", "LEANING"}};
    table["CharactersName"] = {{"cat", "CAT"}};
    table["CharactersDescription"] = {{"cat", "CAT_DESC"}};
    table["Ui"] = ui;
    table["Plurals"] = {{"floor", {"FLOOR_0", "FLOOR_1", "FLOOR_2"}},
                        {"left", {"LEFT_0", "LEFT_1", "LEFT_2"}},
                        {"left_until", {"LU_0", "LU_1", "LU_2"}}};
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
        _savedRoot = Engine::Resources::Root();
        _root = fs::temp_directory_path() / ("keldrin_loc_" + std::to_string(::getpid()) + "_" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(_root / "Localizations");
        Engine::Resources::SetRoot(_root.string());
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
        std::ofstream(_root / "Localizations" / (name + ".json")) << text;
    }
    void Remove(const std::string& name) { fs::remove(_root / "Localizations" / (name + ".json")); }

    // A component for the system language that selects the language.
    std::unique_ptr<Localization> Make(Lang language) {
        static constexpr SystemLanguage kSystem[] = {
            SystemLanguage::English, SystemLanguage::Russian, SystemLanguage::Spanish,
            SystemLanguage::Ukrainian, SystemLanguage::Polish, SystemLanguage::French,
            SystemLanguage::Indonesian, SystemLanguage::Italian, SystemLanguage::Portuguese,
        };
        auto loc = std::make_unique<Localization>();
        loc->Construct(_builder, [this]() -> const std::vector<std::string>& { return _tiers; });
        loc->Init(kSystem[static_cast<int>(language)]);
        return loc;
    }

    std::string _savedRoot;
    fs::path _root;
    TextBuilder _builder;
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
    EXPECT_EQ(Localization::ResourceName(static_cast<Lang>(9)), "english");
    EXPECT_EQ(Localization::ResourceName(static_cast<Lang>(-1)), "english");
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
    EXPECT_THROW(german.Init(SystemLanguage::German), Engine::ResourceError);
    EXPECT_EQ(reported, "German/english");
}

TEST_F(LocalizationTest, InitRunsOnce) {
    Localization loc;
    int updates = 0;
    loc.SetNamesUpdater([&](const Localization& l) {
        ++updates;
        EXPECT_EQ(l.GetMilestoneName(200), "PISA");
        EXPECT_EQ(l.GetMilestoneDescription(200), "LEANING");
    });
    loc.Init(SystemLanguage::English);
    Remove("english");
    loc.Init(SystemLanguage::Russian);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(loc.Language(), Lang::English);
}

TEST_F(LocalizationTest, BrokenTableStopsInit) {
    Write("english", "{ \"Ui\": { \"floor\": ");
    Localization loc;
    EXPECT_THROW(loc.Init(SystemLanguage::English), Engine::ResourceError);
    EXPECT_FALSE(loc.IsInit());

    Json table = MarkerTable(Lang::English);
    table["Ui"].erase("later");
    Write("english", table.dump());
    Localization missing;
    EXPECT_THROW(missing.Init(SystemLanguage::English), MissingKeyError);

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
    EXPECT_EQ(loc->GetTypeName(8, false), "TYPE7 2");
    EXPECT_EQ(loc->GetTypeName(9, false), "TYPE7 3");
    EXPECT_EQ(loc->GetTypeName(1, true), "SHORT1");
    EXPECT_EQ(loc->GetTypeName(2, true), "SHORT1 2");
    EXPECT_THROW(loc->GetTypeName(-1, false), std::out_of_range);
    EXPECT_THROW(loc->GetDescription(2), std::out_of_range);
}

TEST_F(LocalizationTest, TierNamesKeepUntranslatedNamesAndFollowTheLocation) {
    auto loc = Make(Lang::English);
    EXPECT_EQ(loc->GetTierName(0), "T_WOOD");
    EXPECT_EQ(loc->GetTierName(2), "marble");
    EXPECT_EQ(loc->GetTierName(3), "marble 2");
    EXPECT_EQ(loc->GetTier("gold"), "T_GOLD");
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
    EXPECT_EQ(loc->GetCharacterDisplayedName("dog"), "");
    EXPECT_EQ(loc->GetCharacterDescription("dog"), "");
}

TEST_F(LocalizationTest, TournamentPlaces) {
    auto loc = Make(Lang::English);
    EXPECT_EQ(loc->GetTournamentPlaceText(0), "FIRST_PLACE");
    EXPECT_EQ(loc->GetTournamentPlaceText(1), "SECOND_PLACE");
    EXPECT_EQ(loc->GetTournamentPlaceText(2), "THIRD_PLACE");
    EXPECT_EQ(loc->GetTournamentPlaceText(5), "THIRD_PLACE");
}

TEST_F(LocalizationTest, PhrasesWriteIntoTheSharedBuilder) {
    auto loc = Make(Lang::English);
    _builder.Append("old");
    TextBuilder& sb = loc->GetFloorIsBuiltPhrase(3);
    EXPECT_EQ(&sb, &_builder);
    EXPECT_EQ(&loc->Sb(), &_builder);
    EXPECT_EQ(_builder.View(), "FLOOR 3 BUILT!");

    TextBuilder own;
    own.Append("[");
    EXPECT_EQ(&loc->GetBonusFloorPhrase(own, "office"), &own);
    EXPECT_EQ(own.View(), "[L_OFFICE FLOOR");
}

} // namespace
} // namespace Keldrin
