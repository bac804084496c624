#pragma once
// Save records for tests: a rich two-location save and helpers to look at a file's plain bytes.

#include "core/SaveData.h"
#include "core/SaveFormat.h"

#include <fstream>
#include <string>
#include <vector>

namespace TestSupport {

// Undoes (or applies) the position-keyed scrambling of the save files.
inline std::vector<uint8_t> Descramble(std::vector<uint8_t> bytes) {
    auto key = Keldrin::SaveFormat::Key();
    for (size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] ^= key[i % key.size()];
    }
    return bytes;
}

inline Keldrin::LocationSettings SampleLocation(int index, int floors, int seed) {
    using namespace Keldrin;
    LocationSettings l;
    l.Index = index;
    l.Points = 12345.5 + seed;
    for (int i = 0; i < 8; ++i) {
        l.ResourceAmounts.emplace_back(i * 1.25 + seed);
        l.FloorTypes.push_back({ManagedInt(i + seed), ManagedInt((i * 3) % 10), i % 2 == 0});
    }
    const char* layouts[] = {"hall", "flat_a", "flat_b", "imposter", "bonus_chest"};
    const char* palettes[] = {"tier1", "tier2", "tier3"};
    for (int f = 0; f < floors; ++f) {
        FloorSettings s(layouts[(f + seed) % 5], palettes[(f * 7 + seed) % 3], 90 * (f % 4), f % 3 == 0, f % 5 == 0,
            (f % 32) - 15, ((f * 7) % 32) - 15, f % 2 == 0);
        l.FloorsHistory.push_back(s);
    }
    l.LastFloorCount = 321 + seed;
    l.NextFloors = {3, -1, -2, 0, 7};
    l.LastTimestamp = 638000000000000000LL + seed;
    l.Milestones = {1, 2, 3};
    l.Characters = {{"duck_girl", 3}, {"cat", 1}, {"Ärger ёж", 2}};
    for (int t = 0; t < 3; ++t) {
        TaskSettings task;
        task.Type = static_cast<TaskType>(t * 4 + 1);
        task.IntStart = t;
        task.IntCurrent = t * 10;
        task.IntGoal = 100 + t;
        task.Extra = -t;
        task.DoubleStart = 0.5 * t;
        task.DoubleCurrent = 1e30 * t;
        task.DoubleGoal = -2.25;
        task.IsCompleted = t == 1;
        task.IsClaimed = t == 2;
        l.Tasks.push_back(task);
    }
    l.DisplayedTasksCount = 17 + seed;
    return l;
}

inline Keldrin::SaveData SampleSave(int floorsPerLocation = 40) {
    Keldrin::SaveData d;
    d.Hard = 4711;
    d.TutorialSteps = 12;
    d.Boosters = std::vector<Keldrin::BoosterSettings>{{Keldrin::BoosterSettings::DoubleSpeed, 57}};
    d.Locations.push_back(SampleLocation(0, floorsPerLocation, 0));
    d.Locations.push_back(SampleLocation(1, floorsPerLocation / 2, 1));
    d.Purchases = {"no_ads", "gems_small", "starter"};
    d.LastLocation = 1;
    return d;
}

// Writes a save as the game would have stored it.
inline void WriteSaveFile(const std::string& path, const Keldrin::SaveData& save) {
    int32_t progress = 0;
    auto bytes = Keldrin::SaveFormat::Write(save, progress);
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A tournament record of 20 entries: opponents 0 to 18 named "rival0".. with no floors, the player last.
inline Keldrin::TournamentFeature::Tournament SampleTournament(int64_t start, int32_t playerFloors = 0, bool viewed = false,
    float duration = 172800.0f) {
    std::vector<Keldrin::TournamentFeature::Player> players;
    for (int32_t i = 0; i < 19; ++i) {
        players.emplace_back(i, 0, "rival" + std::to_string(i), false);
    }
    players.emplace_back(19, playerFloors, "player", true);
    return Keldrin::TournamentFeature::Tournament(start, duration, 300.0f, 7.0f, std::move(players), viewed);
}

inline void WriteTournamentFile(const std::string& path, const Keldrin::TournamentFeature::Tournament& tournament) {
    auto bytes = Keldrin::SaveFormat::WriteTournament(tournament);
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

} // namespace TestSupport
