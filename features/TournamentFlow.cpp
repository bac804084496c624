/*
 * Decides what the player sees and earns once a tournament is over. A click on the button and the
 * JustEnded event both lead to the player's rank: ranks 0 to 2 get the win popup, whose claim pays
 * the prize, while lower ranks are marked as viewed at once. ViewedResults ties this together,
 * since it keeps a prize from being paid twice and lets the next tournament start.
 */
#include "features/TournamentFlow.h"

#include "core/Character.h"
#include "core/Economy.h"
#include "core/GameController.h"
#include "core/SoundController.h"
#include "core/TowerState.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Task.h"
#include "services/Analytics.h"
#include "tower/CharacterInfo.h"
#include "tower/ResourcesController.h"
#include "tower/TypeFloor.h"
#include "ui/TutorialController.h"
#include "ui/UIController.h"

namespace Keldrin {

TournamentFlow::TournamentFlow(TournamentFeature& tournament, TowerState& state, Economy& economy, UIController& ui,
    Engine::Lazy<TutorialController> tutor, SoundController& sound, ResourcesController& resources, GameController& game)
    : _tournament(&tournament), _state(&state), _economy(&economy), _ui(&ui), _tutor(std::move(tutor)), _sound(&sound),
      _resources(&resources), _game(&game) {}

// A second call would add both handlers again, and one click would then be handled twice.
void TournamentFlow::Initialize() {
    _ui->TournamentButtonClicked.Add([this] { OnTournamentButtonClicked(); });
    _tournament->JustEnded.Add([this] { OnTournamentJustEnded(); });
    _initialized = true;
}

// Place counts from 0, and places without a prize yield 0. A bonus reward of 10 gives place 1 a
// prize of 10 * 100 = 1000 coins.
double TournamentFlow::GetPlaceCoinsReward(int place) const {
    if (place < 0 || place >= static_cast<int>(CoinsReward.size())) {
        return 0.0;
    }
    return _state->GetBonusReward() * CoinsReward[static_cast<size_t>(place)];
}

int TournamentFlow::GetPlaceGemsReward(int place) const {
    if (place < 0 || place >= static_cast<int>(GemsReward.size())) {
        return 0;
    }
    return GemsReward[static_cast<size_t>(place)];
}

void TournamentFlow::OnTournamentButtonClicked() {
    if (_tournament->IsEnabled || _tournament->IsOffline) {
        _ui->ShowTournament();
        _sound->PlayOpenMenu();
        Analytics::SendTournamentClicked(false);
        return;
    }
    if (!_tournament->Current) {
        return;
    }
    const int rank = _tournament->GetPlayerRank();
    const auto& players = _tournament->Players();
    if (rank <= 2) {
        // The result stays unviewed here: a winner who has not claimed gets the same popup at the
        // next click.
        ShowWinResult(rank);
    } else {
        _tournament->Current->ViewedResults = true;
        _ui->ShowTournament();
        _ui->HideTournamentButton();
        _tournament->ShouldSave = true;
    }
    const int floors = rank < static_cast<int>(players.size()) ? players[static_cast<size_t>(rank)].Floors : 0;
    Analytics::SendEndTournament(rank + 1, floors);
    Analytics::SendTournamentClicked(true);
}

void TournamentFlow::OnTournamentJustEnded() {
    // With the popup closed nothing happens yet; the unviewed result waits for a click on the
    // button.
    if (!_ui->IsTournamentPopupShow() || !_tournament->Current) {
        return;
    }
    const int rank = _tournament->GetPlayerRank();
    if (rank <= 2) {
        _ui->HideTournament();
        ShowWinResult(rank);
        return;
    }
    // The popup stays open with the final table.
    _ui->HideTournamentButton();
    _tournament->Current->ViewedResults = true;
    _tournament->ShouldSave = true;
    const auto& players = _tournament->Players();
    const int floors = rank < static_cast<int>(players.size()) ? players[static_cast<size_t>(rank)].Floors : 0;
    Analytics::SendEndTournament(rank + 1, floors);
}

void TournamentFlow::ShowWinResult(int rank) {
    _ui->ShowTournamentWinPopup(rank, [this, rank](float x, float y) { Claim(rank, x, y); });
}

void TournamentFlow::Claim(int rank, float x, float y) {
    _ui->HideTournamentWinPopup();
    // A prize is paid once, whatever calls the claim again.
    if (!_tournament->Current || _tournament->Current->ViewedResults) {
        return;
    }
    // The amounts are worked out inside the callbacks, so the bonus and the gem balance are those
    // of the moment they run.
    _ui->PullCoins(x, y, {}, [this, rank] { _economy->AddReward(GetPlaceCoinsReward(rank)); }, PullCoinType::Coin);
    _ui->PullCoins(x, y, {}, [this, rank] { _game->SetHard(_game->Hard() + GetPlaceGemsReward(rank)); }, PullCoinType::Hard);
    if (rank != 0) {
        _ui->ShowTournament();
    } else if (auto reward = GetRewardCharacter()) {
        // Upgrades at once and delays only the reveal. The level in reward was read before the
        // upgrade, so a character not owned until now is revealed with level 0.
        _economy->UpgradeCharacter(reward->Info);
        // The flow may be gone before the delay ends. It alone owns _alive, so the weak pointer
        // expires with it, and the test must come before members are used.
        std::weak_ptr<bool> alive = _alive;
        Engine::Tasks::Delay(RevealDelay).OnCompleted([this, alive, reward = *reward] {
            if (alive.expired()) {
                return;
            }
            _tutor->ShowNewCharacter(reward.Info, reward.Level, [this] { _ui->ShowTournament(); });
        });
    } else {
        Engine::Log::Warning("[TournamentFlow] No character qualifies for the first place; coins and gems only");
        _ui->ShowTournament();
    }
    // Reached on each path that pays; it sets the flag that the guard above tests.
    MarkViewed();
}

void TournamentFlow::MarkViewed() {
    _tournament->Current->ViewedResults = true;
    _ui->HideTournamentButton();
    _tournament->ShouldSave = true;
}

// Picks with equal chance among the qualifying entries from index 1 on. A Floor of -1 needs no
// open type; other values must point to an open one in Types. Owned characters stay eligible and
// carry their current level.
std::optional<TournamentFlow::CharacterLevel> TournamentFlow::GetRewardCharacter() const {
    std::vector<CharacterLevel> candidates;
    const auto& table = _resources->GetAllCharacters();
    for (size_t i = 1; i < table.size(); ++i) {
        const auto& info = table[i];
        if (info->Floor != -1) {
            const bool open = info->Floor >= 0 && static_cast<size_t>(info->Floor) < _state->Types.size() &&
                _state->Types[static_cast<size_t>(info->Floor)]->IsOpen;
            if (!open) {
                continue;
            }
        }
        if (info->Mesh == "imposter" || info->Mesh == "cat") {
            continue;
        }
        int level = 0;
        for (const auto& owned : _state->Characters) {
            if (owned->Info && owned->Info->Name == info->Name) {
                level = owned->Level;
                break;
            }
        }
        candidates.push_back({info, level});
    }
    if (candidates.empty()) {
        return std::nullopt;
    }
    return candidates[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

} // namespace Keldrin
