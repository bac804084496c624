#pragma once
// Reads a whole file from disk (resource loaders that go by full path).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

std::optional<std::vector<uint8_t>> ReadFileBytes(const std::string& file); // None when it cannot be opened or read

} // namespace Engine
