/*
 * Picks the interface language, loads its string table and builds the game's phrases with the word
 * order, plural form and grammatical case that language needs. Init has to run before lookups, and
 * the tier names also depend on the location given to SetLocation. Most phrase methods clear and
 * refill one builder and return a reference to it, so a result must be used or copied before the
 * next phrase is built. Methods that return std::string hand out independent text. Most missing
 * table entries raise an error, while unknown characters give an empty text.
 */
#include "core/Localization.h"

#include "core/CompositeFormat.h"
#include "core/Utf8.h"
#include "engine/Log.h"

#include <array>
#include <charconv>
#include <stdexcept>

namespace Keldrin {
namespace {

// The decimal text of a number as a key, without creating a string.
class Decimal {
public:
    // A long long needs at most 20 characters with its sign, so the buffer cannot overflow.
    // to_chars writes no terminating zero, which is why the end is kept.
    explicit Decimal(long long value) { _end = std::to_chars(_digits, _digits + sizeof _digits, value).ptr; }
    // The view points into this object, so it is valid only while the object lives. Do not copy a
    // Decimal either: the copy's _end would still point into the first one's buffer.
    std::string_view View() const { return {_digits, static_cast<size_t>(_end - _digits)}; }

private:
    char _digits[24];
    char* _end;
};

// Lookups that return a reference use this for a missing entry; a local string would be gone by
// the time the caller read it.
const std::string kEmpty;

// The order has to match the numeric values of Lang, because ResourceName uses the value as the
// index. The spelling of each entry is the resource name that gets loaded, so changing one here
// means renaming the resource too.
constexpr std::array<std::string_view, 9> kResourceNames = {
    "english", "russian", "spanish", "ukrainian", "polish", "french", "indonesian", "italian", "portugese",
};

// The element at index, or past the end the last element, a blank and index − length + 2.
std::string GetSafeFromArray(const std::vector<std::string>& array, int index) {
    if (index < 0 || array.empty()) {
        throw std::out_of_range("Name index " + std::to_string(index) + " outside a list of " + std::to_string(array.size()));
    }
    auto i = static_cast<size_t>(index);
    if (i < array.size()) {
        return array[i];
    }
    // With five names, index 5 gives the last name followed by 2 and index 6 the last name
    // followed by 3, so the plain last name counts as number one.
    return array.back() + " " + std::to_string(i - array.size() + 2);
}

// Only an absent list is an error here; an empty one passes and is refused later by
// GetSafeFromArray.
const std::vector<std::string>& Required(const std::optional<std::vector<std::string>>& list, std::string_view name) {
    if (!list) {
        throw MissingKeyError("Localisation table has no " + std::string(name));
    }
    return *list;
}

std::string Lower(std::string_view text) { return Utf8::ToLower(text); }

} // namespace

// The object's own builder serves until Construct supplies the shared one, so phrases can be built
// before that.
Localization::Localization() : _sb(&_ownBuilder) { _ownBuilder.Reserve(256); }

void Localization::Construct(TextBuilder& sharedBuilder, TierList allTiers) {
    // Only the address is kept, so the shared builder must outlive this object. Anything else that
    // writes to it also overwrites the last phrase returned from here.
    _sb = &sharedBuilder;
    _allTiers = std::move(allTiers);
}

Localization::Lang Localization::ChooseLanguage(Engine::SystemLanguage systemLanguage) {
    using Engine::SystemLanguage;
    switch (systemLanguage) {
    // Belarusian has no table of its own and gets the Russian one; systems in a language not
    // listed here get English.
    case SystemLanguage::Belarusian:
    case SystemLanguage::Russian: return Lang::Russian;
    case SystemLanguage::Spanish: return Lang::Spanish;
    case SystemLanguage::Ukrainian: return Lang::Ukrainian;
    case SystemLanguage::Polish: return Lang::Polish;
    case SystemLanguage::French: return Lang::French;
    case SystemLanguage::Indonesian: return Lang::Indonesian;
    case SystemLanguage::Italian: return Lang::Italian;
    case SystemLanguage::Portuguese: return Lang::Portugese;
    default: return Lang::English;
    }
}

std::string_view Localization::ResourceName(Lang language) {
    auto index = static_cast<int32_t>(language);
    // Values outside 1 to 8 fall back to the first entry, English, so the array is never read out
    // of bounds.
    return index >= 1 && index <= 8 ? kResourceNames[static_cast<size_t>(index)] : kResourceNames[0];
}

// The result is an index into a word's list of forms in Plurals, as for the methods below. Zero
// takes the plural: 0 gives 1, 1 gives 0, 2 gives 1.
int Localization::GetEnglishPluralIndex(int n) { return n == 1 ? 0 : 1; }

// Unlike in English, zero takes the singular: 0 and 1 give 0, 2 gives 1.
int Localization::GetFrenchPluralIndex(int n) { return n <= 1 ? 0 : 1; }

// The last digit decides, except for the teens: 1, 21 and 101 give 0; 2, 24 and 102 give 1; 0, 5,
// 11, 12 and 111 give 2. Ukrainian uses this rule as well.
int Localization::GetRussianPluralIndex(int n) {
    int mod10 = n % 10;
    int mod100 = n % 100;
    if (mod10 == 1 && mod100 != 11) {
        return 0;
    }
    if (mod10 >= 2 && mod10 <= 4 && !(mod100 >= 12 && mod100 <= 14)) {
        return 1;
    }
    return 2;
}

// Only the number 1 itself is singular, which is the difference from Russian: 21 gives 2 here, not
// 0. Then 2, 4 and 22 give 1, while 5, 12 and 112 give 2.
int Localization::GetPolishPluralIndex(int n) {
    if (n == 1) {
        return 0;
    }
    int mod10 = n % 10;
    int mod100 = n % 100;
    if (mod10 >= 2 && mod10 <= 4 && !(mod100 >= 12 && mod100 <= 14)) {
        return 1;
    }
    return 2;
}

void Localization::Awake() { Init(); }

void Localization::SetNamesUpdater(NamesUpdater updater) {
    _updateNames = std::move(updater);
    // If the table is already loaded the updater runs at once; if not, Init runs it at the end.
    // The two can therefore come in either order.
    UpdateMilestonesAndLandmark();
}

void Localization::Init() { Init(Engine::GetSystemLanguage()); }

void Localization::Init(Engine::SystemLanguage systemLanguage) {
    // Only the first successful call counts, so the language stays fixed for the life of the
    // object.
    if (_isInit) {
        return;
    }
    _language = ChooseLanguage(systemLanguage);
    std::string_view systemName = Engine::SystemLanguageName(systemLanguage);
    Engine::Log::Info("[Localization] system language " + std::string(systemName) + ", interface language " +
                      std::string(ResourceName(_language)));
    // Reported before the table is loaded, so the choice is known even if loading throws.
    if (_reportLanguage) {
        _reportLanguage(systemName, _language);
    }
    _map = StringsMap::LoadFromResources(ResourceName(_language));

    const Localization& self = *this;
    // These words are read once and kept, so the phrase builders can use them without a table
    // lookup on each call. A key added here has to exist in every language's table.
    _floor = self["floor"];
    _betterThan = self["better_than"];
    _isNow = self["is_now"];
    _built = self["built"];
    _upgrade = self["upgrade"];
    _evolve = self["evolve"];
    _unlock = self["unlock"];
    _lvl = self["lvl"];
    _level = self["level"];
    _free = self["free"];
    _s = self["s"];
    _blocksPerSec = self["blocks_per_sec"];
    _build = self["build"];
    _min = self["min"];
    _challenge = self["challenge"];
    _tapFaster = self["tap_faster"];
    _youAreHere = self["you_are_here"];
    _comingSoon = self["coming_soon"];
    _play = self["play"];
    _noThanks = self["no_thanks"];
    _ok = self["ok"];
    _loading = self["loading"];
    _sSmall = self["s_small"];
    _mSmall = self["m_small"];
    _watch = self["watch"];
    _whyNot = self["why_not"];
    _later = self["later"];
    _open = self["open"];
    _activate = self["activate"];
    _daysSmall = self["days_small"];
    _hoursSmall = self["hours_small"];
    // Set only after every lookup has succeeded, so an Init that throws can be tried again. It
    // must come before the next call, which does nothing while the flag is false.
    _isInit = true;
    UpdateMilestonesAndLandmark();
}

void Localization::UpdateMilestonesAndLandmark() {
    if (_isInit && _updateNames) {
        _updateNames(*this);
    }
}

void Localization::SetLocation(std::string_view location) {
    // Stored first because BuildTiers looks the names up under _location.
    _location = location;
    BuildTiers();
}

void Localization::BuildTiers() {
    if (!_map.Tiers) {
        throw MissingKeyError("Localisation table has no Tiers");
    }
    auto names = _map.Tiers->find(_location);
    if (names == _map.Tiers->end()) {
        throw MissingKeyError("Localisation key \"" + _location + "\" missing from Tiers");
    }
    // The old list is cleared only once the location has been found, so a failed lookup leaves the
    // previous names in place.
    _tiers.clear();
    if (_allTiers) {
        for (const std::string& tier : _allTiers()) {
            auto it = names->second.find(tier);
            // The names follow the order of the tier list, so a tier's index there is also its
            // index here. A tier without a translation keeps its key as its name; skipping it
            // would shift all later indexes.
            _tiers.push_back(it != names->second.end() ? it->second : tier);
        }
    }
    // Also set when there was no tier list. _tiers is then empty, and GetTierName throws for any
    // index until SetLocation builds it again.
    _hasTiers = true;
}

const std::string& Localization::operator[](std::string_view key) const { return StringsMap::At(_map.Ui, key, "Ui"); }

const std::string& Localization::GetLayout(std::string_view name) const { return StringsMap::At(_map.Layouts, name, "Layouts"); }

// Finds a tier by key in the current location's table, without the list made by BuildTiers, so it
// works before that list exists.
const std::string& Localization::GetTier(std::string_view name) const {
    if (_map.Tiers) {
        if (auto it = _map.Tiers->find(_location); it != _map.Tiers->end()) {
            return StringsMap::At(it->second, name, "Tiers." + _location);
        }
    }
    throw MissingKeyError("Localisation key \"" + _location + "\" missing from Tiers");
}

std::string Localization::GetTypeName(int index, bool isShort) const {
    // Only the list asked for has to be in the table. An index past its end gives a numbered name
    // instead of an error.
    return GetSafeFromArray(isShort ? Required(_map.TypesShort, "TypesShort") : Required(_map.Types, "Types"), index);
}

std::string Localization::GetTierName(int index) {
    // Built on first use if SetLocation has not done it yet.
    if (!_hasTiers) {
        BuildTiers();
    }
    return GetSafeFromArray(_tiers, index);
}

const std::string& Localization::GetDescription(int index) const {
    const auto& list = Required(_map.Descriptions, "Descriptions");
    // Descriptions have no numbered fallback like the names: an index past the end throws.
    if (index < 0 || static_cast<size_t>(index) >= list.size()) {
        throw std::out_of_range("Description index " + std::to_string(index) + " outside " + std::to_string(list.size()));
    }
    return list[static_cast<size_t>(index)];
}

const std::string& Localization::GetMilestoneName(int id) const { return StringsMap::At(_map.MilestoneName, id, "MilestoneName"); }

const std::string& Localization::GetMilestoneDescription(int id) const {
    return StringsMap::At(_map.MilestoneDescription, id, "MilestoneDescription");
}

const std::string& Localization::GetCharacterDisplayedName(std::string_view name) const {
    if (_map.CharactersName) {
        if (auto it = _map.CharactersName->find(name); it != _map.CharactersName->end()) {
            return it->second;
        }
    }
    // An unknown character is not an error, unlike most lookups here; callers have to expect an
    // empty text.
    return kEmpty;
}

const std::string& Localization::GetCharacterDescription(std::string_view name) const {
    if (_map.CharactersDescription) {
        if (auto it = _map.CharactersDescription->find(name); it != _map.CharactersDescription->end()) {
            return it->second;
        }
    }
    return kEmpty;
}

// The index comes from the plural rule of the current language, and the word's list must have as
// many forms as that rule can return: three for Russian, Ukrainian and Polish, two for the others
// that use plurals.
const std::string& Localization::Plural(std::string_view word, int index) const {
    if (_map.Plurals) {
        if (auto it = _map.Plurals->find(word); it != _map.Plurals->end()) {
            if (index < 0 || static_cast<size_t>(index) >= it->second.size()) {
                throw std::out_of_range("Plural form " + std::to_string(index) + " of \"" + std::string(word) + "\" outside " +
                                        std::to_string(it->second.size()) + " forms");
            }
            return it->second[static_cast<size_t>(index)];
        }
    }
    throw MissingKeyError("Localisation key \"" + std::string(word) + "\" missing from Plurals");
}

// Looks up a declined or otherwise adapted form in two steps, first the table and then the key.
// The two errors differ, so the message tells whether the whole table or one entry is absent.
const std::string& Localization::Case(std::string_view table, std::string_view key) const {
    if (_map.Cases) {
        if (auto it = _map.Cases->find(table); it != _map.Cases->end()) {
            if (auto entry = it->second.find(key); entry != it->second.end()) {
                return entry->second;
            }
            throw MissingKeyError("Localisation key \"" + std::string(key) + "\" missing from Cases." + std::string(table));
        }
    }
    throw MissingKeyError("Localisation key \"" + std::string(table) + "\" missing from Cases");
}

// Number keys are stored as decimal text, so 5 is looked up as "5". The temporary Decimal lasts
// until the inner call returns, and the result refers to the table, not to it.
const std::string& Localization::Case(std::string_view table, int key) const { return Case(table, Decimal(key).View()); }

// The milestone name in the form used inside a sentence; GetMilestoneName gives the plain one.
const std::string& Localization::M(int milestoneId) const { return Case("milestones", milestoneId); }

TextBuilder& Localization::GetFloorIsBuiltPhrase(int floors) {
    TextBuilder& sb = _sb->Clear();
    // Languages differ only in word order. For 12 floors the default is floor, 12, built;
    // Indonesian puts 12 first, and Polish puts built first and 12 last.
    switch (_language) {
    case Lang::Spanish:
        sb.Append(_upsideExclamation).Append(_floor).Append(_space).AppendInt(floors).Append(_space).Append(_built).Append(_exclamation);
        break;
    case Lang::Indonesian:
        sb.AppendInt(floors).Append(_space).Append(_floor).Append(_space).Append(_built).Append(_exclamation);
        break;
    case Lang::Polish:
        sb.Append(_built).Append(_space).Append(_floor).Append(_space).AppendInt(floors).Append(_exclamation);
        break;
    default:
        sb.Append(_floor).Append(_space).AppendInt(floors).Append(_space).Append(_built).Append(_exclamation);
        break;
    }
    return sb;
}

TextBuilder& Localization::GetMilestoneFloorsLeftText(int n, int id) {
    TextBuilder& sb = _sb->Clear();
    const Localization& ui = *this;
    // Each branch picks the plural rule of its language, and the milestone is M(id) where it needs
    // the adapted form and GetMilestoneName(id) where the plain name fits. For 22 floors in
    // Polish, both "left" and "floor" take form 1, then come "do" and the milestone.
    switch (_language) {
    case Lang::Russian:
    case Lang::Ukrainian:
        sb.AppendInt(n).Append(_space).Append(Plural("floor", GetRussianPluralIndex(n))).Append(_space);
        sb.Append(ui["left_until"]).Append(_space).Append(M(id));
        break;
    case Lang::Spanish:
        sb.Append(Plural("left", GetEnglishPluralIndex(n))).Append(_space).AppendInt(n).Append(_space);
        sb.Append(Plural("floor", GetEnglishPluralIndex(n))).Append(_space).Append(ui["left_until"]).Append(_space).Append(M(id));
        break;
    case Lang::Polish:
        sb.Append(Plural("left", GetPolishPluralIndex(n))).Append(_space).AppendInt(n).Append(_space);
        sb.Append(Plural("floor", GetPolishPluralIndex(n))).Append(_space).Append(ui["do"]).Append(_space).Append(M(id));
        break;
    case Lang::French:
        sb.AppendInt(n).Append(_space).Append(Plural("floor", GetFrenchPluralIndex(n))).Append(_space);
        sb.Append(ui["left_until"]).Append(_space).Append(M(id));
        break;
    case Lang::Indonesian:
        sb.AppendInt(n).Append(_space).Append(_floor).Append(_space).Append(ui["left_until"]).Append(_space).Append(GetMilestoneName(id));
        break;
    case Lang::Italian:
    case Lang::Portugese:
        sb.AppendInt(n).Append(_space).Append(Plural("floor", GetEnglishPluralIndex(n))).Append(_space);
        // Here the words after the number must agree with it too, so "left_until" is read from
        // Plurals and not from Ui.
        sb.Append(Plural("left_until", GetEnglishPluralIndex(n))).Append(_space).Append(M(id));
        break;
    default:
        sb.AppendInt(n).Append(_space).Append(Plural("floor", GetEnglishPluralIndex(n))).Append(_space);
        sb.Append(ui["left_until"]).Append(_space).Append(GetMilestoneName(id));
        break;
    }
    return sb;
}

TextBuilder& Localization::GetLandmarkFloorsLeftText(int n) {
    TextBuilder& sb = _sb->Clear();
    const Localization& ui = *this;
    switch (_language) {
    case Lang::Russian:
    case Lang::Ukrainian: sb.Append(ui["also"]).Append(_space).AppendInt(n); break;
    case Lang::Polish: sb.Append(ui["left_small"]).Append(_space).AppendInt(n); break;
    case Lang::Spanish: sb.AppendInt(n).Append(_space).Append(ui["also"]); break;
    default: sb.AppendInt(n).Append(_space).Append(ui["left"]); break;
    }
    return sb;
}

TextBuilder& Localization::GetFloorsCountText(int n) {
    TextBuilder& sb = _sb->Clear();
    sb.AppendInt(n).Append(_space);
    switch (_language) {
    case Lang::Russian:
    case Lang::Ukrainian: sb.Append(Plural("floor", GetRussianPluralIndex(n))); break;
    case Lang::Polish: sb.Append(Plural("floor", GetPolishPluralIndex(n))); break;
    case Lang::French: sb.Append(Plural("floor", GetFrenchPluralIndex(n))); break;
    // One word serves for every number, so no plural form is looked up.
    case Lang::Indonesian: sb.Append(_floor); break;
    default: sb.Append(Plural("floor", GetEnglishPluralIndex(n))); break;
    }
    return sb;
}

TextBuilder& Localization::GetFloorTierPhrase(std::string_view tier, std::string_view tierLocation, std::string_view layout) {
    TextBuilder& sb = _sb->Clear();
    const std::string& l = GetLayout(layout);
    // tierLocation is used only by the three languages with declined tiers, as the name of the
    // Cases table. The others take the tier from the location set by SetLocation.
    switch (_language) {
    case Lang::Russian:
    case Lang::Ukrainian:
    case Lang::Polish: sb.Append(l).Append(_space).Append(Case(tierLocation, tier)).Append(_exclamation); break;
    case Lang::Spanish: sb.Append(_upsideExclamation).Append(l).Append(" DE ").Append(GetTier(tier)).Append(_exclamation); break;
    case Lang::French:
        sb.Append(l).Append(_space).Append((*this)["en"]).Append(_space).Append(GetTier(tier)).Append(_exclamation);
        break;
    case Lang::Indonesian: sb.Append(l).Append(_space).Append(GetTier(tier)).Append(_exclamation); break;
    case Lang::Italian: sb.Append(l).Append(_space).Append("IN").Append(_space).Append(GetTier(tier)).Append(_exclamation); break;
    case Lang::Portugese: sb.Append(l).Append(" DE ").Append(GetTier(tier)).Append(_exclamation); break;
    default: sb.Append(GetTier(tier)).Append(_space).Append(l).Append(_exclamation); break;
    }
    return sb;
}

TextBuilder& Localization::GetTypeNameBeforeIsNowPhrase(int typeIndex, std::string_view color) {
    // The name is looked up before the builder is cleared: a failed lookup leaves the builder as it was.
    std::string name = _language == Lang::French ? Case("types", typeIndex) : GetTypeName(typeIndex, false);
    TextBuilder& sb = _sb->Clear();
    // The colour tag is left open, so text appended afterwards keeps the colour until the caller
    // closes it.
    sb.Append("<color=").Append(color).Append(">").Append(name);
    return sb;
}

TextBuilder& Localization::GetTypeTierPhrase(std::string_view tier, std::string_view tierLocation) {
    bool declined = _language == Lang::Russian || _language == Lang::Ukrainian || _language == Lang::Polish;
    // Both lookups return references into the string table, so the text stays valid when the
    // builder is cleared below.
    const std::string& text = declined ? Case(tierLocation, tier) : GetTier(tier);
    TextBuilder& sb = _sb->Clear();
    sb.Append(_isNow).Append(_space).Append(text);
    return sb;
}

TextBuilder& Localization::GetMilestoneReachedPhrase(int id) {
    TextBuilder& sb = _sb->Clear();
    const Localization& ui = *this;
    switch (_language) {
    case Lang::Russian:
    case Lang::Ukrainian:
    case Lang::Polish: sb.Append(ui["reached"]).Append(_space).Append(M(id)).Append(_exclamation); break;
    case Lang::Spanish: {
        // Clouds and the Moon orbit are plural words in Spanish.
        const std::string& word = (id == 1 || id == 5) ? ui["reached_plural"] : ui["reached"];
        sb.Append(_upsideExclamation).Append(GetMilestoneName(id)).Append(_space).Append(word).Append(_exclamation);
        break;
    }
    // French and Italian keep a complete sentence for each milestone, so nothing but the
    // exclamation mark is added.
    case Lang::French: sb.Append(Case("reached_milestones", id)).Append(_exclamation); break;
    case Lang::Indonesian:
    case Lang::Portugese: sb.Append(ui["reached"]).Append(_space).Append(GetMilestoneName(id)).Append(_exclamation); break;
    case Lang::Italian: sb.Append(Case("reached", id)).Append(_exclamation); break;
    default: sb.Append(GetMilestoneName(id)).Append(_space).Append(ui["reached"]).Append(_exclamation); break;
    }
    return sb;
}

// Appends to the caller's builder and does not clear it, unlike the other phrases, so it can
// extend a text already begun.
TextBuilder& Localization::GetBonusFloorPhrase(TextBuilder& sb, std::string_view layout) {
    const std::string& l = GetLayout(layout);
    if (_language == Lang::English || _language == Lang::Spanish) {
        sb.Append(l).Append(_space).Append(_floor);
    } else {
        sb.Append(_floor).Append(_space).Append(l);
    }
    return sb;
}

std::string Localization::GetLeftUntilMilestonePhrase(int n, int id) {
    // The arguments are passed by position, and their order and number differ by language, so each
    // table's "floors_until" must number its placeholders to suit its own branch. In Polish {0} is
    // the "left" word and {1} the number; in Spanish {0} is the number and {3} the "left" word;
    // Indonesian has only two arguments.
    const std::string& format = (*this)["floors_until"];
    // Kept in a named variable because text points into it until the formatting is done.
    Decimal number(n);
    std::string_view text = number.View();
    switch (_language) {
    case Lang::Russian:
    case Lang::Ukrainian:
        return CompositeFormat::Format(format, {text, Lower(Plural("floor", GetRussianPluralIndex(n))), Lower(M(id))});
    case Lang::Spanish:
        return CompositeFormat::Format(format, {text, Lower(Plural("floor", GetEnglishPluralIndex(n))), Lower(GetMilestoneName(id)),
                                                Lower(Plural("left", GetEnglishPluralIndex(n)))});
    case Lang::Polish:
        return CompositeFormat::Format(format, {Utf8::UpperFirst(Plural("left", GetPolishPluralIndex(n))), text,
                                                Lower(Plural("floor", GetPolishPluralIndex(n))), Lower(M(id))});
    case Lang::French:
        return CompositeFormat::Format(format, {text, Lower(Plural("floor", GetFrenchPluralIndex(n))), Lower(M(id))});
    case Lang::Indonesian: return CompositeFormat::Format(format, {text, Lower(GetMilestoneName(id))});
    case Lang::Italian:
        return CompositeFormat::Format(format, {text, Lower(Plural("floor", GetEnglishPluralIndex(n))),
                                                Lower(Plural("left_until", GetEnglishPluralIndex(n))), Lower(M(id))});
    default:
        return CompositeFormat::Format(format, {text, Lower(Plural("floor", GetEnglishPluralIndex(n))), Lower(GetMilestoneName(id))});
    }
}

TextBuilder& Localization::GetCharacterLevelPhrase(int level) {
    return _sb->Clear().Append(_level).Append(_space).AppendInt(level);
}

TextBuilder& Localization::GetCharacterShortLevelPhrase(int level) {
    return _sb->Clear().Append(_lvl).Append(_space).AppendInt(level);
}

void Localization::AppendEffect(TextBuilder& sb, const CharacterView& c, int level, bool forDescription) {
    const Localization& ui = *this;
    sb.Append(ui["effect"]).Append(_space);
    // At level 0 the effect is hidden behind a question mark if the character is tied to a floor
    // type. One with Floor -1 still shows its effect, except for bonus 2 in a description, where
    // the amount would read +0%.
    bool unknown = level == 0 && (c.Floor != -1 || (forDescription && c.Bonus == 2 && c.Floor < 0));
    if (unknown) {
        sb.Append("?");
        return;
    }
    switch (c.Bonus) {
    // This text already ends with the closing size tag, so it returns before the one appended at
    // the end of the method.
    case 0: sb.Append("<sprite=9>+1000%, <sprite=10> +100%</size>"); return;
    case 1:
        // Level 3 gives +30%. The multiplication is done in long long, so a large level cannot
        // overflow int.
        sb.Append("<sprite=\"floors_icons\" index=").AppendInt(c.Floor).Append(">+").AppendInt(10LL * level);
        sb.Append("%<sprite=6> ").Append(ui["speed"]);
        break;
    case 2:
        // A negative floor means the bonus is not bound to one floor type, so no floor icon is
        // shown and the step is halved: level 3 gives +150% here and +300% below.
        if (c.Floor < 0) {
            sb.Append("+").AppendInt(50LL * level).Append("%<sprite=5>");
        } else {
            sb.Append("<sprite=\"floors_icons\" index=").AppendInt(c.Floor).Append(">+").AppendInt(100LL * level).Append("%<sprite=5>");
        }
        break;
    case 3:
    case 4:
        sb.Append(c.Bonus == 3 ? "<sprite=8> " : "<sprite=7> ").Append(ui[c.Bonus == 3 ? "gem_drop_chance" : "coins_drop_chance"]);
        // The amount starts at zero on level 1 and is left out there; level 2 gives +5% and level
        // 4 gives +15%.
        if (level > 1) {
            sb.Append(_space).Append("+").AppendInt(5LL * level - 5).Append("%");
        }
        break;
    default: break;
    }
    if (forDescription) {
        // Closes the <size=50> opened by GetCharacterDescriptionLevelAndBonusPhrase.
        sb.Append("</size>");
    }
}

TextBuilder& Localization::GetCharacterBonusPhrase(const CharacterView& character, int level) {
    TextBuilder& sb = _sb->Clear();
    AppendEffect(sb, character, level, false);
    return sb;
}

TextBuilder& Localization::GetCharacterDescriptionLevelAndBonusPhrase(const CharacterView& character, int level) {
    TextBuilder& sb = _sb->Clear();
    sb.Append(character.Description).Append("\n").Append("<size=50>");
    if (level > 0) {
        sb.Append("<color=#2FB2CC>").Append(_level).Append(_space).AppendInt(level).Append("</color>").Append("\n");
    } else if (character.Name != "god") {
        sb.Append("\n");
    }
    AppendEffect(sb, character, level, true);
    return sb;
}

std::string Localization::GetUpgradeTierMissionPhrase(int typeIndex, int tierIndex, std::string_view tierLocation) {
    std::string icon = CompositeFormat::Format("<sprite=\"floors_icons\" index={0}>", {Decimal(typeIndex).View()});
    std::string tierText;
    if (_language == Lang::Russian || _language == Lang::Polish || _language == Lang::Ukrainian) {
        const std::vector<std::string>* all = _allTiers ? &_allTiers() : nullptr;
        // Checked before the clamp below, because size() - 1 on an empty list would wrap round to
        // a huge index.
        if (!all || all->empty() || tierIndex < 0) {
            throw std::out_of_range("Tier index " + std::to_string(tierIndex) + " without a tier list");
        }
        // An index past the end uses the last tier: with five tiers, index 7 reads entry 4. The
        // other languages go through GetTierName, which adds a number to the last name instead.
        const std::string& name = (*all)[std::min(static_cast<size_t>(tierIndex), all->size() - 1)];
        const std::string& d = Case(tierLocation, name);
        // The declined form begins with its preposition ("из ", "z ", "з "/"зі "), which the mission text replaces.
        size_t drop = _language == Lang::Russian ? 3 : _language == Lang::Polish ? 2 : Utf8::StartsWith(d, "ЗІ") ? 3 : 2;
        tierText = Utf8::DropFirst(d, drop);
    } else {
        tierText = GetTierName(tierIndex);
    }
    return CompositeFormat::Format((*this)["upgrade_tier"], {icon, tierText});
}

TextBuilder& Localization::GetReachHeightMissionPhrase(int id) {
    const Localization& ui = *this;
    // A pointer, because some names need the other sentence, "reach_height_del"; the name is a
    // copy, so it can be changed without touching the table.
    const std::string* format = &ui["reach_height"];
    std::string name;
    switch (_language) {
    case Lang::Russian:
    case Lang::Ukrainian: name = M(id); break;
    case Lang::Spanish:
        name = M(id);
        if (Utf8::StartsWith(name, "D")) {
            format = &ui["reach_height_del"];
        }
        break;
    case Lang::French:
        name = M(id);
        // The plural article merges into the preposition: "LES X" loses its L and gains a D,
        // giving "DES X". A name that begins with "DU" is already merged and only needs the other
        // sentence.
        if (Utf8::StartsWith(name, "LES")) {
            format = &ui["reach_height_del"];
            name = "D" + std::string(Utf8::DropFirst(name, 1));
        } else if (Utf8::StartsWith(name, "DU")) {
            format = &ui["reach_height_del"];
        }
        break;
    case Lang::Portugese:
        name = M(id);
        if (id == 5) {
            // The prefix is joined on without a space, so any space needed must be at the start of
            // the table's text.
            name = "OS" + name;
        } else if (id == 6) {
            name = "E" + name;
        }
        break;
    default: name = GetMilestoneName(id); break;
    }
    // Cleared only after all the lookups, so one that throws leaves the previous phrase intact.
    TextBuilder& sb = _sb->Clear();
    sb.AppendFormat(*format, {name});
    return sb;
}

TextBuilder& Localization::GetBuildFloorTypesCountMissionPhrase(int count, int typeIndex) {
    TextBuilder& sb = _sb->Clear();
    // The floor type is shown as an icon picked by typeIndex, so no plural form has to match the
    // count.
    sb.Append((*this)["do_build"]).Append(_space).AppendInt(count).Append(" <sprite=\"floors_icons\" index=").AppendInt(typeIndex).Append(">");
    return sb;
}

const std::string& Localization::GetTournamentPlaceText(int place) const {
    const Localization& ui = *this;
    // Places count from zero, and every value other than 0 and 1 gives the third-place text.
    return place == 0 ? ui["first_place"] : place == 1 ? ui["second_place"] : ui["third_place"];
}

} // namespace Keldrin
