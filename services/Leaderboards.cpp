#include "services/Leaderboards.h"

#include "engine/Log.h"

#include <stdexcept>

namespace Keldrin {

namespace {
struct LeaderboardState {
    std::shared_ptr<IGamesService> service;
    Leaderboards::State state = Leaderboards::State::NotSignedIn;
    std::string currentId = Leaderboards::Ids[0];
    int rank = 0;
};
LeaderboardState& S() {
    static LeaderboardState state;
    return state;
}
} // namespace

void Leaderboards::SetService(std::shared_ptr<IGamesService> service) { S().service = std::move(service); }

IGamesService* Leaderboards::Service() { return S().service.get(); }

void Leaderboards::Login(std::function<void()> onFailure) {
    if (S().state != State::NotSignedIn) {
        return;
    }
    if (!S().service) {
        Engine::Log::Warning("[Leaderboards] No games service");
        if (onFailure) {
            onFailure();
        }
        return;
    }
    S().state = State::SigningIn;
    S().service->Authenticate([onFailure](bool signedIn) {
        S().state = signedIn ? State::SignedIn : State::NotSignedIn;
        Engine::Log::Info(std::string("[Leaderboards] Sign-in ") + (signedIn ? "succeeded" : "failed"));
        if (!signedIn && onFailure) {
            onFailure();
        }
    });
}

void Leaderboards::Report(int floor) {
    if (S().state == State::SignedIn && S().service) {
        S().service->ReportScore(S().currentId, floor, {});
    }
}

void Leaderboards::SwitchLeaderboard(int index) {
    if (index < 0 || index >= static_cast<int>(Ids.size())) {
        throw std::out_of_range("leaderboard index " + std::to_string(index));
    }
    S().currentId = Ids[static_cast<size_t>(index)];
    S().rank = 0;
}

Leaderboards::State Leaderboards::GetState() { return S().state; }

std::string Leaderboards::GetUserName(const std::string& fallback) {
    std::string name;
    if (S().state == State::SignedIn && Service()) {
        name = Service()->UserName();
    }
    return name.empty() ? fallback : name;
}
const std::string& Leaderboards::CurrentId() { return S().currentId; }
int Leaderboards::UserRank() { return S().rank; }

void Leaderboards::Reset() {
    S().state = State::NotSignedIn;
    S().currentId = Ids[0];
    S().rank = 0;
}

} // namespace Keldrin
