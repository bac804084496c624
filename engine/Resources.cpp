/*
 * Maps extensionless paths to files under a configurable root and reads them whole. Each loader
 * asks FindFile for the first existing candidate from its own extension list, then passes it to
 * ReadWhole. Nothing is cached, so every load reads the disk again and a changed root applies from
 * the next lookup. A lookup without a match is an empty optional in FindFile but a ResourceError
 * in the loaders.
 */
#include "engine/Resources.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace Engine {
namespace {

std::string& RootPath() {
    static std::string root = "Resources";
    return root;
}

std::string ReadWhole(const std::string& file, std::string_view path) {
    // Binary mode keeps the bytes as stored, without newline translation, which LoadBytes depends
    // on.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw ResourceError("Resource \"" + std::string(path) + "\" could not be opened: " + file);
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

} // namespace

void Resources::SetRoot(std::string root) { RootPath() = std::move(root); }

const std::string& Resources::Root() { return RootPath(); }

std::optional<std::string> Resources::FindFile(std::string_view path, std::initializer_list<std::string_view> extensions) {
    namespace fs = std::filesystem;
    std::string base = RootPath() + "/" + std::string(path);
    for (std::string_view ext : extensions) {
        // The extension is appended, not substituted, so "a.b" with ".json" becomes "a.b.json".
        std::string candidate = base + std::string(ext);
        std::error_code ec;
        // The error_code overload reports a file system error as false instead of throwing, and
        // the search goes on.
        if (fs::is_regular_file(candidate, ec)) {
            return candidate;
        }
    }
    return std::nullopt;
}

bool Resources::Exists(std::string_view path, std::initializer_list<std::string_view> extensions) {
    return FindFile(path, extensions).has_value();
}

std::string Resources::LoadText(std::string_view path) {
    auto file = FindFile(path, {".json", ".txt", ".csv", ".bytes"});
    if (!file) {
        throw ResourceError("Resource \"" + std::string(path) + "\" not found in " + RootPath());
    }
    return ReadWhole(*file, path);
}

std::vector<uint8_t> Resources::LoadBytes(std::string_view path) {
    auto file = FindFile(path, {".bytes", ".bin"});
    if (!file) {
        throw ResourceError("Resource \"" + std::string(path) + "\" not found in " + RootPath());
    }
    std::string text = ReadWhole(*file, path);
    return std::vector<uint8_t>(text.begin(), text.end());
}

Json Resources::ParseJson(std::string_view text, std::string_view path) {
    try {
        return Json::parse(text);
    } catch (const Json::parse_error& e) {
        throw ResourceError("Resource \"" + std::string(path) + "\" is not valid JSON: " + e.what());
    }
}

Json Resources::LoadJson(std::string_view path) {
    // A shorter list than LoadText's, so a .csv or .bytes file of the same name is not taken for
    // JSON.
    auto file = FindFile(path, {".json", ".txt"});
    if (!file) {
        throw ResourceError("Resource \"" + std::string(path) + "\" not found in " + RootPath());
    }
    return ParseJson(ReadWhole(*file, path), path);
}

} // namespace Engine
