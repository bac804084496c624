#pragma once
// The leaderboards facade over the games service: the one sign-in, score reports and the current
// location's leaderboard.

#include "services/IGamesService.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

namespace Keldrin {

class Leaderboards {
public:
    enum class State { NotSignedIn, SigningIn, SignedIn };
    static constexpr std::array<const char*, 2> Ids = {"leaderboard_earth", "leaderboard_moon"};

    static void SetService(std::shared_ptr<IGamesService> service);    // None: every sign-in fails
    static IGamesService* Service();
    // Signs in once, only from NotSignedIn; onFailure (may be empty) runs when it fails.
    static void Login(std::function<void()> onFailure = {});
    static void Report(int floor);                                     // When signed in; the result is ignored
    static void SwitchLeaderboard(int index);                          // 0 the Earth, 1 the Moon; resets the rank
    static State GetState();
    static std::string GetUserName(const std::string& fallback);      // The signed-in player's name, else fallback
    static const std::string& CurrentId();
    static int UserRank();
    static void Reset();                                               // Back to not signed in (tests)
};

} // namespace Keldrin
