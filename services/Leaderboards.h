#pragma once
// The leaderboards facade over the games platform: the one sign-in, score reports, the leaderboard
// screen and the current location's leaderboard.

#include "services/IGamesPlatform.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

namespace Keldrin {

class Leaderboards {
public:
    enum class AuthStatus { Authenticated = 0, NotAuthenticated = 1, InProcess = 2 };
    // The Earth's and the Moon's leaderboards, from the build settings; these when they cannot be read.
    static constexpr std::array<const char*, 2> FallbackIds = {"leaderboard_earth", "leaderboard_moon"};
    static std::array<std::string, 2> Ids();

    static void SetPlatform(std::shared_ptr<IGamesPlatform> platform);  // None: every sign-in fails
    static IGamesPlatform* Platform();
    // Signs in once, only from NotAuthenticated; failed (may be empty) runs when it fails.
    static void Login(std::function<void()> failed = {});
    static void Authenticated(bool success);
    static void Show(std::function<void()> failed = {});               // Signed out: a sign-in instead
    static void Report(int floor);                                     // When signed in; the result is ignored
    static void SwitchLeaderboard(int index);                          // 0 the Earth, 1 the Moon
    static std::string GetUserName(const std::string& fallback);
    static AuthStatus GetStatus();
    static const std::string& CurrentId();
    static void Reset();                                               // Back to not signed in (tests)
};

} // namespace Keldrin
