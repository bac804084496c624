/*
 * Turns a JSON localisation table into a StringsMap and looks up texts in it. FromJson hands each
 * known field to a reader for its shape, and the readers check types as they go, passing down a
 * dotted field path for error messages. A field that is absent or null is left unset, while one of
 * the wrong shape stops the whole load with a ResourceError. Gaps therefore show up only at
 * lookup, where the At overloads throw MissingKeyError.
 */
#include "core/StringsMap.h"

#include <charconv>

namespace Keldrin {
namespace {

// Builds messages such as: Localisation table "Localizations/x": field Ui.ok holds a value that is
// not a string. Being noreturn, it lets the readers carry on after a check without an else branch.
[[noreturn]] void Bad(std::string_view source, std::string_view field, std::string_view what) {
    throw Engine::ResourceError("Localisation table \"" + std::string(source) + "\": field " + std::string(field) + " " +
                                std::string(what));
}

std::string ReadString(const Engine::Json& value, std::string_view source, std::string_view field) {
    if (!value.is_string()) {
        Bad(source, field, "holds a value that is not a string");
    }
    return value.get<std::string>();
}

TextTable ReadTextTable(const Engine::Json& json, std::string_view source, std::string_view field) {
    if (!json.is_object()) {
        Bad(source, field, "is not an object");
    }
    TextTable table;
    for (const auto& [key, value] : json.items()) {
        table.emplace(key, ReadString(value, source, std::string(field) + "." + key));
    }
    return table;
}

std::vector<std::string> ReadStrings(const Engine::Json& json, std::string_view source, std::string_view field) {
    if (!json.is_array()) {
        Bad(source, field, "is not an array");
    }
    std::vector<std::string> list;
    list.reserve(json.size());
    for (const auto& value : json) {
        // Order is kept, so a text's index in the list equals its index in the JSON array. An
        // error names the field but not the index.
        list.push_back(ReadString(value, source, field));
    }
    return list;
}

std::map<int, std::string> ReadIntTable(const Engine::Json& json, std::string_view source, std::string_view field) {
    if (!json.is_object()) {
        Bad(source, field, "is not an object");
    }
    std::map<int, std::string> table;
    for (const auto& [key, value] : json.items()) {
        int id = 0;
        auto [ptr, ec] = std::from_chars(key.data(), key.data() + key.size(), id);
        // The whole key must be a number in int range: "12a" stops before the end, while an empty
        // or too large key sets ec. A minus sign is accepted, a plus sign or leading space isn't.
        if (ec != std::errc() || ptr != key.data() + key.size()) {
            Bad(source, field, "has a key that is not an integer: \"" + key + "\"");
        }
        // Keys such as "7" and "07" both become 7; emplace keeps whichever is visited first.
        table.emplace(id, ReadString(value, source, std::string(field) + "." + key));
    }
    return table;
}

// Reads an object whose values are tables or lists themselves, using read for each value. The path
// grows by one key per level, so a bad text inside Cases is reported as Cases.outer.inner.
template <typename T, typename Read>
std::map<std::string, T, std::less<>> ReadNested(const Engine::Json& json, std::string_view source, std::string_view field, Read read) {
    if (!json.is_object()) {
        Bad(source, field, "is not an object");
    }
    std::map<std::string, T, std::less<>> table;
    for (const auto& [key, value] : json.items()) {
        table.emplace(key, read(value, source, std::string(field) + "." + key));
    }
    return table;
}

} // namespace

StringsMap StringsMap::FromJson(const Engine::Json& json, std::string_view source) {
    if (!json.is_object()) {
        throw Engine::ResourceError("Localisation table \"" + std::string(source) + "\" is not a JSON object");
    }
    StringsMap map;
    // Returns a pointer into json, valid only while json lives, or null for both an absent field
    // and an explicit null. It uses find because operator[] on a const object requires the key to
    // exist.
    auto field = [&](const char* name) -> const Engine::Json* {
        auto it = json.find(name);
        return it == json.end() || it->is_null() ? nullptr : &*it;
    };
    if (auto* v = field("Layouts")) map.Layouts = ReadTextTable(*v, source, "Layouts");
    if (auto* v = field("Tiers")) map.Tiers = ReadNested<TextTable>(*v, source, "Tiers", ReadTextTable);
    if (auto* v = field("Descriptions")) map.Descriptions = ReadStrings(*v, source, "Descriptions");
    if (auto* v = field("Types")) map.Types = ReadStrings(*v, source, "Types");
    if (auto* v = field("TypesShort")) map.TypesShort = ReadStrings(*v, source, "TypesShort");
    if (auto* v = field("MilestoneName")) map.MilestoneName = ReadIntTable(*v, source, "MilestoneName");
    if (auto* v = field("MilestoneDescription")) map.MilestoneDescription = ReadIntTable(*v, source, "MilestoneDescription");
    if (auto* v = field("Ranks")) map.Ranks = ReadStrings(*v, source, "Ranks");
    if (auto* v = field("CharactersName")) map.CharactersName = ReadTextTable(*v, source, "CharactersName");
    if (auto* v = field("CharactersDescription")) map.CharactersDescription = ReadTextTable(*v, source, "CharactersDescription");
    if (auto* v = field("Ui")) map.Ui = ReadTextTable(*v, source, "Ui");
    if (auto* v = field("Plurals")) map.Plurals = ReadNested<std::vector<std::string>>(*v, source, "Plurals", ReadStrings);
    if (auto* v = field("Cases")) map.Cases = ReadNested<TextTable>(*v, source, "Cases", ReadTextTable);
    return map;
}

StringsMap StringsMap::LoadFromResources(std::string_view name) {
    std::string path = "Localizations/" + std::string(name);
    // The path doubles as the source name, so errors point to the resource. The loaded JSON is a
    // temporary that lives until FromJson returns, by which time the texts have been copied out.
    return FromJson(Engine::Resources::LoadJson(path), path);
}

// The result refers to the string inside the table, so it must not be kept beyond the table's
// life.
const std::string& StringsMap::At(const TextTable& table, std::string_view key, std::string_view tableName) {
    if (auto it = table.find(key); it != table.end()) {
        return it->second;
    }
    throw MissingKeyError("Localisation key \"" + std::string(key) + "\" missing from " + std::string(tableName));
}

const std::string& StringsMap::At(const std::optional<TextTable>& table, std::string_view key, std::string_view tableName) {
    if (table) {
        return At(*table, key, tableName);
    }
    // An unset table gives the same error as a missing key, so callers handle one kind of failure.
    throw MissingKeyError("Localisation key \"" + std::string(key) + "\" missing from " + std::string(tableName));
}

const std::string& StringsMap::At(const std::optional<std::map<int, std::string>>& table, int key, std::string_view tableName) {
    if (table) {
        // An unset table and an unknown id both fall through to the throw below.
        if (auto it = table->find(key); it != table->end()) {
            return it->second;
        }
    }
    throw MissingKeyError("Localisation key " + std::to_string(key) + " missing from " + std::string(tableName));
}

} // namespace Keldrin
