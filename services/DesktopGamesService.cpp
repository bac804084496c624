#include "services/DesktopGamesService.h"

#include "engine/Log.h"
#include "engine/Resources.h"

namespace Keldrin {

DesktopGamesService::DesktopGamesService(Engine::FileSystem& files, std::string cloudFolder, bool signInSucceeds)
    : _files(&files), _folder(std::move(cloudFolder)), _signInSucceeds(signInSucceeds),
      _scores(_folder.empty() ? std::string() : _folder + "/scores.jsonl") {}

void DesktopGamesService::Authenticate(std::function<void(bool signedIn)> done) {
    ++_attempts;
    _signedIn = _signInSucceeds;
    if (_signedIn && !_folder.empty()) {
        try {
            _files->CreateDirectories(_folder);
        } catch (const Engine::FileError& e) {
            // Without its folder the cloud can't hold anything: a sign-in that can't save is a failed one.
            Engine::Log::Warning(std::string("[DesktopGamesService] ") + e.what());
            _signedIn = false;
        }
    }
    if (done) {
        done(_signedIn);
    }
}

void DesktopGamesService::ReportScore(const std::string& leaderboardId, int64_t score, std::function<void(bool)> done) {
    if (_signedIn) {
        _scores.Append({{"leaderboard", leaderboardId}, {"score", score}});
    }
    if (done) {
        done(_signedIn);
    }
}

std::optional<std::vector<uint8_t>> DesktopGamesService::ReadSavedGame(const std::string& name) {
    if (!_signedIn || _folder.empty()) {
        return std::nullopt;
    }
    try {
        if (!_files->Exists(PathOf(name))) {
            return std::nullopt;
        }
        return _files->ReadAll(PathOf(name));
    } catch (const Engine::FileError& e) {
        Engine::Log::Warning(std::string("[DesktopGamesService] ") + e.what());
        return std::nullopt;
    }
}

bool DesktopGamesService::WriteSavedGame(const std::string& name, const std::vector<uint8_t>& data, int64_t playedMinutes) {
    if (!_signedIn || _folder.empty()) {
        return false;
    }
    try {
        // Written beside and renamed over, so a cut write never replaces the cloud copy with half a file.
        std::string path = PathOf(name);
        _files->Write(path + ".tmp", data);
        _files->SyncFile(path + ".tmp");
        _files->Rename(path + ".tmp", path);
        std::string meta = Engine::Json{{"played_minutes", playedMinutes}}.dump();
        _files->Write(path + ".json", std::span(reinterpret_cast<const uint8_t*>(meta.data()), meta.size()));
        return true;
    } catch (const Engine::FileError& e) {
        Engine::Log::Warning(std::string("[DesktopGamesService] ") + e.what());
        return false;
    }
}

} // namespace Keldrin
