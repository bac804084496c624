/*
 * Builds the paths of six save files from one folder and keeps them in a single shared object that
 * the static methods read. Setting the folder rebuilds the paths in place, so it has to happen
 * before other threads use them, as nothing here locks. Imports get a time-stamped file of their
 * own, which deletion leaves alone.
 */
#include "core/SaveFiles.h"

#include "engine/Log.h"

#include <ctime>

namespace Keldrin {
namespace {

struct Paths {
    std::string folder = ".";
    std::string main, temp, backup, cloud, tournament, tempTournament;
    void Make() {
        main = folder + "/saving";
        temp = folder + "/temp_saving";
        backup = folder + "/saving_backup";
        cloud = folder + "/cloud_saving";
        tournament = folder + "/tsaving";
        tempTournament = folder + "/temp_tsaving";
    }
};

// Built on first use with the folder ".", so the paths are usable even before SetFolder is called.
Paths& State() {
    static Paths paths = [] {
        Paths p;
        p.Make();
        return p;
    }();
    return paths;
}

} // namespace

void SaveFiles::SetFolder(const std::string& folder) {
    State().folder = folder.empty() ? "." : folder;
    // The paths are stored rather than computed on request, so a folder change must rebuild them.
    State().Make();
}

const std::string& SaveFiles::Folder() { return State().folder; }
const std::string& SaveFiles::Main() { return State().main; }
const std::string& SaveFiles::Temp() { return State().temp; }
const std::string& SaveFiles::Backup() { return State().backup; }
const std::string& SaveFiles::Cloud() { return State().cloud; }
const std::string& SaveFiles::Tournament() { return State().tournament; }
const std::string& SaveFiles::TempTournament() { return State().tempTournament; }

bool SaveFiles::HasMain(Engine::FileSystem& files) { return files.Exists(Main()); }

std::string SaveFiles::WriteImported(std::span<const uint8_t> data, Engine::FileSystem& files) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // A stamp such as _05_03_2024_14-07-09 takes 20 characters and a terminator, which fits in 32.
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "_%d_%m_%Y_%H-%M-%S", &local);
    std::string path = Folder() + "/saving" + stamp;
    files.Write(path, data);
    return path;
}

void SaveFiles::DeleteAll(Engine::FileSystem& files) {
    for (const std::string* path : {&Main(), &Temp(), &Backup(), &Cloud(), &Tournament(), &TempTournament()}) {
        if (files.Delete(*path)) {
            Engine::Log::Info("[SaveFiles] Deleted: " + *path);
        } else {
            Engine::Log::Info("[SaveFiles] Skipped (not found): " + *path);
        }
    }
}

} // namespace Keldrin
