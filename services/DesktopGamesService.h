#pragma once
// The games platform on desktop. Sign-in answers as set; the cloud is a folder inside the data
// folder ("<name>.cloud" with a "<name>.cloud.json" of its played minutes; a second copy
// "<name>.conflict.cloud" is a conflict); scores and review requests are JSON lines. Every answer
// comes later, on the main thread.

#include "engine/Files.h"
#include "services/IGamesPlatform.h"
#include "services/JsonLinesFile.h"

#include <map>
#include <memory>
#include <string>

namespace Keldrin {

struct DesktopGamesSettings {
    bool SignInSucceeds = true;
    bool SignInHangs = false;                          // The sign-in never answers
    double SignInDelay = 0.0;                          // Real seconds
    std::string UserName = "Player";
    SavedGameStatus Open = SavedGameStatus::Success;
    SavedGameStatus Read = SavedGameStatus::Success;
    SavedGameStatus Commit = SavedGameStatus::Success;
    double SavedGamesDelay = 0.0;                      // Real seconds before each saved-game answer
};

class DesktopGamesService final : public IGamesPlatform {
public:
    DesktopGamesService(Engine::FileSystem& files, std::string cloudFolder, DesktopGamesSettings settings = {});
    ~DesktopGamesService() override;

    void Authenticate(std::function<void(bool signedIn)> done) override;
    std::string UserName() const override { return _signedIn ? _settings.UserName : std::string(); }
    void ReportScore(const std::string& leaderboardId, int64_t score, std::function<void(bool)> done) override;
    void ShowLeaderboard(const std::string& leaderboardId) override;
    void OpenSavedGame(const std::string& name, std::function<void(SavedGameStatus)> done) override;
    void ReadSavedGame(const std::string& name, std::function<void(SavedGameStatus, std::vector<uint8_t>)> done) override;
    void CommitSavedGame(const std::string& name, std::vector<uint8_t> data, int64_t playedMinutes,
                         std::function<void(SavedGameStatus)> done) override;
    void RequestReviewFlow(std::function<void(std::optional<ReviewInfo>)> done) override;
    void LaunchReviewFlow(const ReviewInfo& info, std::function<void()> done) override;

    const std::string& CloudFolder() const { return _folder; }
    int SignInAttempts() const { return _attempts; }
    bool IsSignedIn() const { return _signedIn; }
    std::optional<int64_t> BestScore(const std::string& leaderboardId) const;  // Best reported in this run
    int LeaderboardShows() const { return _shows; }

private:
    std::string PathOf(const std::string& name) const { return _folder + "/" + name + ".cloud"; }
    std::string ConflictOf(const std::string& name) const { return _folder + "/" + name + ".conflict.cloud"; }
    int64_t PlayedMinutes(const std::string& path);
    SavedGameStatus ResolveConflict(const std::string& name);
    void Later(double delay, std::function<void()> action);

    Engine::FileSystem* _files;
    std::string _folder;
    DesktopGamesSettings _settings;
    bool _signedIn = false;
    int _attempts = 0;
    int _shows = 0;
    int _reviews = 0;
    std::map<std::string, int64_t> _best;
    JsonLinesFile _scores;
    JsonLinesFile _review;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Keldrin
