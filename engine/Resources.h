#pragma once
// Resources by path without extension, from the resources folder ("Floors/Palettes/tier1").

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// A resource that is missing or does not parse; the message names the path.
class ResourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using Json = nlohmann::ordered_json;

class Resources {
public:
    static void SetRoot(std::string root);                            // Sets the resources folder
    static const std::string& Root();                                 // The resources folder
    static std::optional<std::string> FindFile(std::string_view path, std::initializer_list<std::string_view> extensions); // The file for a path, trying the extensions in order
    static bool Exists(std::string_view path, std::initializer_list<std::string_view> extensions = {".json", ".txt", ".bytes"});
    static std::string LoadText(std::string_view path);                // A text resource (.json, .txt, .csv, .bytes tried in order)
    static std::vector<uint8_t> LoadBytes(std::string_view path);      // A binary resource (.bytes, .bin tried in order)
    static Json LoadJson(std::string_view path);                       // A JSON resource with key order kept
    static Json ParseJson(std::string_view text, std::string_view path); // Parses JSON text, naming the path on error
};

} // namespace Engine
