/*
 * Reads a file in 64 KB chunks until fread returns nothing, closing it on every return path.
 */
#include "engine/platform/FileBytes.h"

#include <cstdio>
#include <memory>

namespace Engine {

std::optional<std::vector<uint8_t>> ReadFileBytes(const std::string& file) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(file.c_str(), "rb"), &std::fclose);
    if (!f) {
        return std::nullopt;
    }
    std::vector<uint8_t> bytes;
    uint8_t chunk[65536];
    size_t n = 0;
    while ((n = std::fread(chunk, 1, sizeof(chunk), f.get())) > 0) {
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
    // fread returns 0 at the end and on failure alike; ferror tells them apart. An empty file
    // gives an empty vector, not nullopt.
    if (std::ferror(f.get())) {
        return std::nullopt;
    }
    return bytes;
}

} // namespace Engine
