#pragma once
// The platform's games layer: sign-in, leaderboards, the saved games in the cloud and the in-app
// review. Every answer comes later, on the main thread.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Keldrin {

// How a saved-game call ended.
enum class SavedGameStatus { Success, InternalError, TimeoutError, AuthenticationError, BadInputError };
const char* SavedGameStatusName(SavedGameStatus status);
std::optional<SavedGameStatus> SavedGameStatusFromName(const std::string& name);

struct ReviewInfo {
    std::string Id;
};

class IGamesPlatform {
public:
    virtual ~IGamesPlatform() = default;
    virtual void Authenticate(std::function<void(bool signedIn)> done) = 0;
    virtual std::string UserName() const = 0;                                         // Empty when not signed in
    virtual void ReportScore(const std::string& leaderboardId, int64_t score, std::function<void(bool)> done) = 0;
    virtual void ShowLeaderboard(const std::string& leaderboardId) = 0;
    // Opens the saved game; a conflict keeps the copy with the longest played time.
    virtual void OpenSavedGame(const std::string& name, std::function<void(SavedGameStatus)> done) = 0;
    // An opened saved game's bytes; none saved yet reads as Success with no bytes.
    virtual void ReadSavedGame(const std::string& name, std::function<void(SavedGameStatus, std::vector<uint8_t>)> done) = 0;
    virtual void CommitSavedGame(const std::string& name, std::vector<uint8_t> data, int64_t playedMinutes,
                                 std::function<void(SavedGameStatus)> done) = 0;
    virtual void RequestReviewFlow(std::function<void(std::optional<ReviewInfo>)> done) = 0;  // None on an error
    virtual void LaunchReviewFlow(const ReviewInfo& info, std::function<void()> done) = 0;
};

} // namespace Keldrin
