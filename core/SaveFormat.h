#pragma once
// Reader and writer of the main and tournament save files: little-endian, scrambled by position,
// the main file ending in a dictionary of layout and palette names and its length.

#include "core/SaveData.h"
#include "engine/Files.h"
#include "features/TournamentFeature.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace Keldrin {

class SaveFormat {
public:
    static constexpr uint8_t FormatVersion = 6;
    // The name count is one byte, so at most 255 names can be counted.
    static constexpr int32_t MaxDictionarySize = 255;
    static constexpr double InfinitePointsReplacement = 1.5e5;

    static std::vector<uint8_t> Write(const SaveData& settings, int32_t& progress);  // Whole scrambled file; progress = floors over all locations
    static SaveData Read(const std::string& path, Engine::FileSystem& files = Engine::LocalFileSystem::Shared());
    static SaveData ReadBytes(std::vector<uint8_t> fileBytes);                        // A whole scrambled file from memory

    static std::vector<uint8_t> WriteTournament(const TournamentFeature::Tournament& tournament);
    static TournamentFeature::Tournament ReadTournament(const std::string& path,
        Engine::FileSystem& files = Engine::LocalFileSystem::Shared());               // A missing file fails with a NotFound FileError
    static TournamentFeature::Tournament ReadTournamentBytes(std::vector<uint8_t> fileBytes);

    // The writer's dictionary: the index of a name, numbering new names in order of first use.
    static int32_t GetStringIndex(const std::string& value, std::unordered_map<std::string, int32_t>& stringToIndex,
        std::vector<std::string>& indexToString);

    static std::span<const uint8_t> Key();                                            // The 8-byte scrambling key
};

} // namespace Keldrin
