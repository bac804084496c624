/*
 * Holds the sign-in status, the platform and the current leaderboard id in one static state that
 * all the static methods share. Login moves the status to InProcess, and the platform's answer
 * goes through Authenticated, which settles it. Scores, the leaderboard screen and the user name
 * reach the platform only once the status is Authenticated.
 */
#include "services/Leaderboards.h"

#include "engine/Log.h"
#include "services/PlatformSettings.h"
#include "services/PlatformsFeatures.h"

#include <stdexcept>

namespace Keldrin {

namespace {
struct LeaderboardState {
    std::shared_ptr<IGamesPlatform> platform;
    Leaderboards::AuthStatus status = Leaderboards::AuthStatus::NotAuthenticated;
    // Read from the build settings when the state is first used; Ids itself must not call S(),
    // which would re-enter this initialization.
    std::string currentId = Leaderboards::Ids()[0];
};
LeaderboardState& S() {
    static LeaderboardState state;
    return state;
}
} // namespace

std::array<std::string, 2> Leaderboards::Ids() {
    try {
        return PlatformSettings::Get().LeaderboardIds;
    } catch (const PlatformSettingsError& e) {
        Engine::Log::Exception(e, "[Leaderboards] No leaderboard ids in the build settings:");
        return {FallbackIds[0], FallbackIds[1]};
    }
}

void Leaderboards::SetPlatform(std::shared_ptr<IGamesPlatform> platform) { S().platform = std::move(platform); }

IGamesPlatform* Leaderboards::Platform() { return S().platform.get(); }

void Leaderboards::Login(std::function<void()> failed) {
    // A call during a running or completed sign-in returns silently, and its failed callback is
    // dropped.
    if (S().status != AuthStatus::NotAuthenticated) {
        return;
    }
    if (!S().platform) {
        Engine::Log::Warning("[Leaderboards] No games service");
        if (failed) {
            failed();
        }
        return;
    }
    // Set before the call, so that an answer given at once isn't overwritten and a second Login
    // can't start another sign-in.
    S().status = AuthStatus::InProcess;
    Engine::Log::Info("[Leaderboards] Signing in");
    S().platform->Authenticate([failed = std::move(failed)](bool signedIn) {
        Engine::Log::Info(std::string("[Leaderboards] Sign-in ") + (signedIn ? "succeeded" : "failed"));
        Authenticated(signedIn);
        if (!signedIn && failed) {
            failed();
        }
    });
}

void Leaderboards::Authenticated(bool success) {
    S().status = success ? AuthStatus::Authenticated : AuthStatus::NotAuthenticated;
    if (success) {
        PlatformsFeatures::PlayGamesLogged();
    }
}

void Leaderboards::Show(std::function<void()> failed) {
    if (S().status == AuthStatus::Authenticated && S().platform) {
        S().platform->ShowLeaderboard(S().currentId);
        return;
    }
    // Signing in doesn't open the leaderboard afterwards; Show has to be called again.
    Login(std::move(failed));
}

// A floor reported while signed out is dropped, not kept for later.
void Leaderboards::Report(int floor) {
    if (S().status == AuthStatus::Authenticated && S().platform) {
        S().platform->ReportScore(S().currentId, floor, {});
    }
}

void Leaderboards::SwitchLeaderboard(int index) {
    const auto ids = Ids();
    if (index < 0 || index >= static_cast<int>(ids.size())) {
        // Thrown before the state changes, so a bad index keeps the current leaderboard.
        throw std::out_of_range("leaderboard index " + std::to_string(index));
    }
    S().currentId = ids[static_cast<size_t>(index)];
}

// The fallback covers only the signed-out case; an empty name from the platform is returned as it
// is.
std::string Leaderboards::GetUserName(const std::string& fallback) {
    if (S().status != AuthStatus::Authenticated || !S().platform) {
        return fallback;
    }
    return S().platform->UserName();
}

Leaderboards::AuthStatus Leaderboards::GetStatus() { return S().status; }
const std::string& Leaderboards::CurrentId() { return S().currentId; }

// The platform stays set, so a new Login can follow at once.
void Leaderboards::Reset() {
    S().status = AuthStatus::NotAuthenticated;
    S().currentId = Ids()[0];
    PlatformsFeatures::Reset();
}

} // namespace Keldrin
