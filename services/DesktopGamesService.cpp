#include "services/DesktopGamesService.h"

#include "engine/Dispatcher.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "services/LeaderboardScreen.h"

namespace Keldrin {

namespace {
constexpr const char* StatusNames[] = {"Success", "InternalError", "TimeoutError", "AuthenticationError", "BadInputError"};

void Warn(const Engine::FileError& e) { Engine::Log::Warning(std::string("[DesktopGamesService] ") + e.what()); }
} // namespace

const char* SavedGameStatusName(SavedGameStatus status) { return StatusNames[static_cast<size_t>(status)]; }

std::optional<SavedGameStatus> SavedGameStatusFromName(const std::string& name) {
    for (size_t i = 0; i < std::size(StatusNames); ++i) {
        if (name == StatusNames[i]) {
            return static_cast<SavedGameStatus>(i);
        }
    }
    return std::nullopt;
}

DesktopGamesService::DesktopGamesService(Engine::FileSystem& files, std::string cloudFolder, DesktopGamesSettings settings)
    : _files(&files), _folder(std::move(cloudFolder)), _settings(std::move(settings)),
      _scores(_folder.empty() ? std::string() : _folder + "/scores.jsonl"),
      _review(_folder.empty() ? std::string() : _folder + "/review.jsonl") {}

DesktopGamesService::~DesktopGamesService() { *_alive = false; }

void DesktopGamesService::Later(double delay, std::function<void()> action) {
    // Re-queued each drain until due, so the answer never comes inside the call that asked.
    struct Pending {
        static void Queue(std::weak_ptr<bool> alive, double due, std::function<void()> action) {
            Engine::Dispatcher::Post([alive, due, action = std::move(action)]() mutable {
                auto living = alive.lock();
                if (!living || !*living) {
                    return;
                }
                if (Engine::Time::RealtimeSinceStartup() < due) {
                    Queue(alive, due, std::move(action));
                    return;
                }
                action();
            });
        }
    };
    Pending::Queue(_alive, Engine::Time::RealtimeSinceStartup() + delay, std::move(action));
}

void DesktopGamesService::Authenticate(std::function<void(bool signedIn)> done) {
    ++_attempts;
    if (_settings.SignInHangs) {
        return;
    }
    Later(_settings.SignInDelay, [this, done = std::move(done)] {
        _signedIn = _settings.SignInSucceeds;
        if (_signedIn && !_folder.empty()) {
            try {
                _files->CreateDirectories(_folder);
            } catch (const Engine::FileError& e) {
                // Without its folder the cloud can't hold anything: a sign-in that can't save is a failed one.
                Warn(e);
                _signedIn = false;
            }
        }
        if (done) {
            done(_signedIn);
        }
    });
}

void DesktopGamesService::ReportScore(const std::string& leaderboardId, int64_t score, std::function<void(bool)> done) {
    if (_signedIn) {
        _scores.Append({{"leaderboard", leaderboardId}, {"score", score}});
        auto [best, added] = _best.try_emplace(leaderboardId, score);
        if (!added && score > best->second) {
            best->second = score;
        }
    }
    bool signedIn = _signedIn;
    Later(0.0, [done = std::move(done), signedIn] {
        if (done) {
            done(signedIn);
        }
    });
}

std::optional<int64_t> DesktopGamesService::BestScore(const std::string& leaderboardId) const {
    auto found = _best.find(leaderboardId);
    return found == _best.end() ? std::nullopt : std::optional<int64_t>(found->second);
}

void DesktopGamesService::ShowLeaderboard(const std::string& leaderboardId) {
    if (!_signedIn) {
        return;
    }
    ++_shows;
    Engine::Log::Info("[DesktopGamesService] Leaderboard shown: " + leaderboardId);
    try {
        LeaderboardScreen::Open(leaderboardId, _settings.UserName, BestScore(leaderboardId));
    } catch (const std::exception& e) {
        // A screen that can't be built is the platform's failure, never the game's.
        Engine::Log::Warning(std::string("[DesktopGamesService] Leaderboard screen not shown: ") + e.what());
    }
}

int64_t DesktopGamesService::PlayedMinutes(const std::string& path) {
    try {
        if (!_files->Exists(path + ".json")) {
            return 0;
        }
        std::vector<uint8_t> bytes = _files->ReadAll(path + ".json");
        Engine::Json meta = Engine::Json::parse(bytes.begin(), bytes.end(), nullptr, false);
        if (meta.is_object() && meta.contains("played_minutes") && meta["played_minutes"].is_number_integer()) {
            return meta["played_minutes"].get<int64_t>();
        }
    } catch (const Engine::FileError& e) {
        Warn(e);
    }
    return 0;
}

SavedGameStatus DesktopGamesService::ResolveConflict(const std::string& name) {
    std::string base = PathOf(name);
    std::string conflict = ConflictOf(name);
    try {
        if (!_files->Exists(conflict)) {
            return SavedGameStatus::Success;
        }
        // The longer played copy wins; a tie keeps the base.
        bool conflictWins = !_files->Exists(base) || PlayedMinutes(conflict) > PlayedMinutes(base);
        if (conflictWins) {
            _files->Rename(conflict, base);
            if (_files->Exists(conflict + ".json")) {
                _files->Rename(conflict + ".json", base + ".json");
            } else {
                _files->Delete(base + ".json");
            }
        } else {
            _files->Delete(conflict);
            _files->Delete(conflict + ".json");
        }
        return SavedGameStatus::Success;
    } catch (const Engine::FileError& e) {
        Warn(e);
        return SavedGameStatus::InternalError;
    }
}

void DesktopGamesService::OpenSavedGame(const std::string& name, std::function<void(SavedGameStatus)> done) {
    Later(_settings.SavedGamesDelay, [this, name, done = std::move(done)] {
        SavedGameStatus status = SavedGameStatus::AuthenticationError;
        if (_signedIn && !_folder.empty()) {
            status = _settings.Open != SavedGameStatus::Success ? _settings.Open : ResolveConflict(name);
        }
        done(status);
    });
}

void DesktopGamesService::ReadSavedGame(const std::string& name, std::function<void(SavedGameStatus, std::vector<uint8_t>)> done) {
    Later(_settings.SavedGamesDelay, [this, name, done = std::move(done)] {
        if (!_signedIn || _folder.empty()) {
            done(SavedGameStatus::AuthenticationError, {});
            return;
        }
        if (_settings.Read != SavedGameStatus::Success) {
            done(_settings.Read, {});
            return;
        }
        std::vector<uint8_t> data;
        try {
            if (_files->Exists(PathOf(name))) {
                data = _files->ReadAll(PathOf(name));
            }
        } catch (const Engine::FileError& e) {
            Warn(e);
            done(SavedGameStatus::InternalError, {});
            return;
        }
        done(SavedGameStatus::Success, std::move(data));
    });
}

void DesktopGamesService::CommitSavedGame(const std::string& name, std::vector<uint8_t> data, int64_t playedMinutes,
                                          std::function<void(SavedGameStatus)> done) {
    Later(_settings.SavedGamesDelay, [this, name, data = std::move(data), playedMinutes, done = std::move(done)] {
        SavedGameStatus status = SavedGameStatus::AuthenticationError;
        if (_signedIn && !_folder.empty()) {
            status = _settings.Commit;
        }
        if (status == SavedGameStatus::Success) {
            try {
                // Written beside and renamed over, so a cut write never replaces the cloud copy with half a file.
                std::string path = PathOf(name);
                _files->Write(path + ".tmp", data);
                _files->SyncFile(path + ".tmp");
                _files->Rename(path + ".tmp", path);
                std::string meta = Engine::Json{{"played_minutes", playedMinutes}}.dump();
                _files->Write(path + ".json", std::span(reinterpret_cast<const uint8_t*>(meta.data()), meta.size()));
            } catch (const Engine::FileError& e) {
                Warn(e);
                status = SavedGameStatus::InternalError;
            }
        }
        if (done) {
            done(status);
        }
    });
}

void DesktopGamesService::RequestReviewFlow(std::function<void(std::optional<ReviewInfo>)> done) {
    ReviewInfo info{"review-" + std::to_string(++_reviews)};
    _review.Append({{"event", "request"}, {"info", info.Id}});
    Later(0.0, [done = std::move(done), info] { done(info); });
}

void DesktopGamesService::LaunchReviewFlow(const ReviewInfo& info, std::function<void()> done) {
    _review.Append({{"event", "launch"}, {"info", info.Id}});
    Later(0.0, [done = std::move(done)] {
        if (done) {
            done();
        }
    });
}

} // namespace Keldrin
