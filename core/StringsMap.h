#pragma once
// The texts of one language, as read from its JSON table under "Localizations/".

#include "engine/Resources.h"

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Keldrin {

// A key that a language table lacks; the message names the table and the key.
class MissingKeyError : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

// A string-keyed table whose lookups by view create no strings.
using TextTable = std::map<std::string, std::string, std::less<>>;

// Absent JSON keys leave their table none; every lookup in a none table fails.
struct StringsMap {
    std::optional<TextTable> Layouts;
    std::optional<std::map<std::string, TextTable, std::less<>>> Tiers;
    std::optional<std::vector<std::string>> Descriptions;
    std::optional<std::vector<std::string>> Types;
    std::optional<std::vector<std::string>> TypesShort;
    std::optional<std::map<int, std::string>> MilestoneName;
    std::optional<std::map<int, std::string>> MilestoneDescription;
    std::optional<std::vector<std::string>> Ranks;
    std::optional<TextTable> CharactersName;
    std::optional<TextTable> CharactersDescription;
    std::optional<TextTable> Ui;
    std::optional<std::map<std::string, std::vector<std::string>, std::less<>>> Plurals;
    std::optional<std::map<std::string, TextTable, std::less<>>> Cases;

    // Reads a table; keys other than the fields are ignored, a field of the wrong shape throws naming source and field.
    static StringsMap FromJson(const Engine::Json& json, std::string_view source);
    // Loads and reads "Localizations/" + name; a missing or malformed resource throws Engine::ResourceError.
    static StringsMap LoadFromResources(std::string_view name);

    // Lookups that throw MissingKeyError naming the table and key.
    static const std::string& At(const TextTable& table, std::string_view key, std::string_view tableName);
    static const std::string& At(const std::optional<TextTable>& table, std::string_view key, std::string_view tableName);
    static const std::string& At(const std::optional<std::map<int, std::string>>& table, int key, std::string_view tableName);
};

} // namespace Keldrin
