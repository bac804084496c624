#pragma once
// The platform's games service: sign-in, leaderboard scores and saved games in the cloud.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Keldrin {

class IGamesService {
public:
    virtual ~IGamesService() = default;
    virtual void Authenticate(std::function<void(bool signedIn)> done) = 0;       // May answer later
    virtual bool IsAuthenticated() const = 0;
    virtual void ReportScore(const std::string& leaderboardId, int64_t score, std::function<void(bool)> done) = 0;
    // The saved game of that name: its bytes, or none when there is none or it can't be read.
    virtual std::optional<std::vector<uint8_t>> ReadSavedGame(const std::string& name) = 0;
    // Replaces the saved game; false when it could not be written.
    virtual bool WriteSavedGame(const std::string& name, const std::vector<uint8_t>& data, int64_t playedMinutes) = 0;
    virtual std::string UserName() const { return {}; }                           // Of the signed-in player
};

} // namespace Keldrin
