#pragma once
// Files checked in under tests/, found through the source folder the test run names.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace TestSupport {

// tests/<relative> in the source tree.
inline std::filesystem::path FixturePath(const std::string& relative) {
    const char* source = std::getenv("KELDRIN_SOURCE_DIR");
    if (!source) {
        throw std::runtime_error("KELDRIN_SOURCE_DIR is not set; run the tests through ctest");
    }
    return std::filesystem::path(source) / "tests" / relative;
}

inline std::vector<uint8_t> ReadFixture(const std::string& relative) {
    std::filesystem::path path = FixturePath(relative);
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("Fixture not found: " + path.string());
    }
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace TestSupport
