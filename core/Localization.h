#pragma once
// The interface language: the chosen language's table, cached words, name lookups and the composite phrases.

#include "core/StringsMap.h"
#include "core/TextBuilder.h"
#include "engine/Object.h"
#include "engine/SystemLanguage.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Keldrin {

// A scene component of the game scene; its owner hands it the shared builder.
class Localization : public Engine::Component {
public:
    // The value is also the language index used everywhere.
    enum class Lang : int32_t { English = 0, Russian, Spanish, Ukrainian, Polish, French, Indonesian, Italian, Portugese };

    // The tier names in tier order (the resources controller's tier list).
    using TierList = std::function<const std::vector<std::string>&()>;
    // Told once at Init: the system language's engine name and the chosen language.
    using LanguageReporter = std::function<void(std::string_view systemLanguage, Lang chosen)>;
    // Called at the end of Init, when milestone and landmark names can be written; set after Init, at once.
    using NamesUpdater = std::function<void(const Localization&)>;

    // What the character phrases read of a character; any record with these fields converts.
    struct CharacterView {
        std::string_view Name;
        std::string_view Description;
        int Floor = -1;  // floor-type index, -1 for any type
        int Bonus = 0;   // CharacterBoost: GlobalSpeedBoost 0, SpeedBoost 1, MoneyBoost 2, HardCurrency 3, SoftCurrency 4
    };

    Localization();
    Localization(const Localization&) = delete;
    Localization& operator=(const Localization&) = delete;

    // The interface controller owns the shared builder and passes it in; until then phrases go to a builder of our own.
    void Construct(TextBuilder& sharedBuilder, TierList allTiers);
    void SetLanguageReporter(LanguageReporter reporter) { _reportLanguage = std::move(reporter); }
    void SetNamesUpdater(NamesUpdater updater);

    void Init();                                           // Once: language from the system language, table, cached words
    void Init(Engine::SystemLanguage systemLanguage);      // The same for a given system language
    bool IsInit() const { return _isInit; }
    void UpdateMilestonesAndLandmark();                    // Hands the loaded table to the names updater
    void SetLocation(std::string_view location);           // "earth" or "moon"; rebuilds the tier names
    const std::string& Location() const { return _location; }

    static Lang ChooseLanguage(Engine::SystemLanguage systemLanguage);
    static std::string_view ResourceName(Lang language);   // "english" … "portugese"; outside 1..8 "english"
    static int GetEnglishPluralIndex(int n);
    static int GetFrenchPluralIndex(int n);
    static int GetRussianPluralIndex(int n);
    static int GetPolishPluralIndex(int n);

    // Lookups; a missing key throws MissingKeyError.
    const std::string& operator[](std::string_view key) const;   // Ui[key]
    const std::string& GetLayout(std::string_view name) const;
    const std::string& GetTier(std::string_view name) const;     // Tiers[location][name]
    std::string GetTypeName(int index, bool isShort) const;      // past the end: the last name, a blank and index − length + 2
    std::string GetTierName(int index);                          // same rule over the location's tier names
    const std::string& GetDescription(int index) const;
    const std::string& GetMilestoneName(int id) const;
    const std::string& GetMilestoneDescription(int id) const;
    const std::string& GetCharacterDisplayedName(std::string_view name) const;  // empty when absent
    const std::string& GetCharacterDescription(std::string_view name) const;    // empty when absent
    const StringsMap& Map() const { return _map; }
    const auto& Plurals() const { return _map.Plurals; }
    const auto& Cases() const { return _map.Cases; }
    TextBuilder& Sb() { return *_sb; }
    Lang Language() const { return _language; }

    std::string_view Space() const { return _space; }
    std::string_view Exclamation() const { return _exclamation; }
    std::string_view UpsideExclamation() const { return _upsideExclamation; }

    const std::string& Floor() const { return _floor; }
    const std::string& BetterThan() const { return _betterThan; }
    const std::string& IsNow() const { return _isNow; }
    const std::string& Built() const { return _built; }
    const std::string& Upgrade() const { return _upgrade; }
    const std::string& Evolve() const { return _evolve; }
    const std::string& Unlock() const { return _unlock; }
    const std::string& LVL() const { return _lvl; }
    const std::string& Level() const { return _level; }
    const std::string& Free() const { return _free; }
    const std::string& S() const { return _s; }
    const std::string& BlocksPerSec() const { return _blocksPerSec; }
    const std::string& Build() const { return _build; }
    const std::string& MIN() const { return _min; }
    const std::string& Challenge() const { return _challenge; }
    const std::string& TapFaster() const { return _tapFaster; }
    const std::string& YouAreHere() const { return _youAreHere; }
    const std::string& ComingSoon() const { return _comingSoon; }
    const std::string& Play() const { return _play; }
    const std::string& NoThanks() const { return _noThanks; }
    const std::string& OK() const { return _ok; }
    const std::string& Loading() const { return _loading; }
    const std::string& SSmall() const { return _sSmall; }
    const std::string& MSmall() const { return _mSmall; }
    const std::string& Watch() const { return _watch; }
    const std::string& WhyNot() const { return _whyNot; }
    const std::string& Later() const { return _later; }
    const std::string& Open() const { return _open; }
    const std::string& Activate() const { return _activate; }
    const std::string& DaysSmall() const { return _daysSmall; }
    const std::string& HoursSmall() const { return _hoursSmall; }

    // Phrases. Those returning a builder clear the shared builder, fill it and return it: valid until it is used again.
    TextBuilder& GetFloorIsBuiltPhrase(int floors);
    TextBuilder& GetMilestoneFloorsLeftText(int floorsLeft, int milestoneId);
    TextBuilder& GetLandmarkFloorsLeftText(int floorsLeft);
    TextBuilder& GetFloorsCountText(int floors);
    TextBuilder& GetFloorTierPhrase(std::string_view tier, std::string_view tierLocation, std::string_view layout);
    TextBuilder& GetTypeNameBeforeIsNowPhrase(int typeIndex, std::string_view color);
    TextBuilder& GetTypeTierPhrase(std::string_view tier, std::string_view tierLocation);
    TextBuilder& GetMilestoneReachedPhrase(int milestoneId);
    TextBuilder& GetBonusFloorPhrase(TextBuilder& sb, std::string_view layout);  // appends, without clearing
    std::string GetLeftUntilMilestonePhrase(int floorsLeft, int milestoneId);
    TextBuilder& GetCharacterLevelPhrase(int level);
    TextBuilder& GetCharacterShortLevelPhrase(int level);
    TextBuilder& GetCharacterBonusPhrase(const CharacterView& character, int level);
    TextBuilder& GetCharacterDescriptionLevelAndBonusPhrase(const CharacterView& character, int level);
    std::string GetUpgradeTierMissionPhrase(int typeIndex, int tierIndex, std::string_view tierLocation);
    TextBuilder& GetReachHeightMissionPhrase(int milestoneId);
    TextBuilder& GetBuildFloorTypesCountMissionPhrase(int count, int typeIndex);
    const std::string& GetTournamentPlaceText(int place) const;

    template <typename Character>
    TextBuilder& GetCharacterBonusPhrase(const Character& c, int level) {
        return GetCharacterBonusPhrase(View(c), level);
    }
    template <typename Character>
    TextBuilder& GetCharacterDescriptionLevelAndBonusPhrase(const Character& c, int level) {
        return GetCharacterDescriptionLevelAndBonusPhrase(View(c), level);
    }

protected:
    void Awake() override;                                 // Init as soon as the component is created

private:
    template <typename Character>
    static CharacterView View(const Character& c) {
        return CharacterView{c.Name, c.Description, static_cast<int>(c.Floor), static_cast<int>(c.Bonus)};
    }

    const std::string& Plural(std::string_view word, int index) const;
    const std::string& Case(std::string_view table, std::string_view key) const;
    const std::string& Case(std::string_view table, int key) const;
    const std::string& M(int milestoneId) const;
    void BuildTiers();
    void AppendEffect(TextBuilder& sb, const CharacterView& character, int level, bool forDescription);

    TextBuilder _ownBuilder;
    TextBuilder* _sb;
    TierList _allTiers;
    LanguageReporter _reportLanguage;
    NamesUpdater _updateNames;
    StringsMap _map;
    std::vector<std::string> _tiers;
    bool _hasTiers = false;
    std::string _location = "earth";
    bool _isInit = false;
    std::string_view _space = " ";
    std::string_view _exclamation = "!";
    std::string_view _upsideExclamation = "\u00A1";
    std::string _floor, _betterThan, _isNow, _built, _upgrade, _evolve, _unlock, _lvl, _level, _free, _s, _blocksPerSec,
        _build, _min, _challenge, _tapFaster, _youAreHere, _comingSoon, _play, _noThanks, _ok, _loading, _sSmall, _mSmall,
        _watch, _whyNot, _later, _open, _activate, _daysSmall, _hoursSmall;
    Lang _language = Lang::English;
};

} // namespace Keldrin
