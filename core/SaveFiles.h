#pragma once
// Paths of the save files in the persistent data folder.

#include "engine/Files.h"

#include <span>
#include <string>

namespace Keldrin {

class SaveFiles {
public:
    static constexpr const char* CloudKey = "saving";   // Name of the cloud saved game

    static void SetFolder(const std::string& folder);   // The persistent data folder; set once at start-up
    static const std::string& Folder();
    static const std::string& Main();                   // "saving"
    static const std::string& Temp();                   // "temp_saving"
    static const std::string& Backup();                 // "saving_backup"
    static const std::string& Cloud();                  // "cloud_saving"
    static const std::string& Tournament();             // "tsaving"
    static const std::string& TempTournament();         // "temp_tsaving"

    static bool HasMain(Engine::FileSystem& files = Engine::LocalFileSystem::Shared());
    // Writes data beside the saves as "saving_dd_MM_yyyy_HH-mm-ss" (local time); returns the path.
    static std::string WriteImported(std::span<const uint8_t> data, Engine::FileSystem& files = Engine::LocalFileSystem::Shared());
    static void DeleteAll(Engine::FileSystem& files = Engine::LocalFileSystem::Shared()); // Deletes the six files, logging each
};

} // namespace Keldrin
