/*
 * Runs one timed tournament against scripted opponents and turns the time left into texts. Create
 * starts a new record, while Continue adopts a saved one that SetOnline then resumes; Create and
 * SetOnline arm the countdown that Update lowers frame by frame until End runs. Opponents' floors
 * are not accumulated: UpdatePlayers works them out afresh from the record's seed and the time
 * left. The table, the texts and the end go out through events.
 */
#include "features/TournamentFeature.h"

#include "core/Localization.h"
#include "core/TowerState.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "features/GameClock.h"
#include "services/Analytics.h"
#include "services/Leaderboards.h"
#include "ui/UIController.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace Keldrin {

namespace {
const std::vector<TournamentFeature::Player> NoPlayers;

double Seconds(int64_t ticks) { return static_cast<double>(ticks) / GameClock::TicksPerSecond; }

void AppendTwoDigits(TextBuilder& builder, int value) {
    if (value < 10) {
        builder.Append('0');
    }
    builder.AppendInt(value);
}
} // namespace

TournamentFeature::TournamentFeature(Localization& localization, UIController& ui, TowerState& state)
    : _localization(&localization), _ui(&ui), _state(&state) {
    _lastTimeString.reserve(128);
    _lastShortTimeString.reserve(32);
}

const std::vector<std::string>& TournamentFeature::Names() {
    if (!_namesLoaded) {
        // Set before the load, so a failed load is not tried again. Failure leaves the text empty,
        // which the loop below turns into one empty name; the list is thus never empty and Create
        // can draw from it.
        _namesLoaded = true;
        std::string text;
        try {
            text = Engine::Resources::LoadText("names");
        } catch (const std::exception& e) {
            Engine::Log::Warning(std::string("[TournamentFeature] No opponent names: ") + e.what());
        }
        // Every line feed splits, so empty lines stay parts of their own.
        size_t from = 0;
        for (;;) {
            size_t at = text.find('\n', from);
            if (at == std::string::npos) {
                _names.push_back(text.substr(from));
                break;
            }
            _names.push_back(text.substr(from, at - from));
            from = at + 1;
        }
    }
    return _names;
}

// Names are drawn independently, so two opponents may share one. All entries start at 0 floors
// with the player last, and opponents get their first counts at the next UpdatePlayers.
void TournamentFeature::Create(int64_t now) {
    std::vector<Player> players;
    players.reserve(PlayersCount);
    const float seed = static_cast<float>(Engine::Random::Range(1, 2001));
    const float resultScale = static_cast<float>(Engine::Random::Range(280, 350));
    const auto& names = Names();
    for (int i = 0; i < PlayerNumber; ++i) {
        const std::string& name = names[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(names.size())))];
        players.emplace_back(i, 0, name, false);
    }
    players.emplace_back(PlayerNumber, 0, Leaderboards::GetUserName((*_localization)["you"]), true);
    Current.emplace(now, TournamentDuration, resultScale, seed, std::move(players), false);
    Analytics::SendCreateTournament(_state->LevelsCount);
    IsEnabled = true;
    // No countdown value is negative, so -1 makes the next UpdateTexts write its texts.
    _lastSeconds = -1;
    RunAfterDelay(TournamentDuration, [this] { End(); });
    _ui->ShowTournamentButton();
}

bool TournamentFeature::Continue(const Tournament& record) {
    // The file is outside input: the table and its rows rely on 20 entries with one of them the player's.
    auto players = std::count_if(record.Players.begin(), record.Players.end(), [](const Player& p) { return p.IsPlayer; });
    if (record.Players.size() != static_cast<size_t>(PlayersCount) || players != 1) {
        Engine::Log::Warning("[TournamentFeature] Saved tournament refused: " + std::to_string(record.Players.size()) +
            " entries, " + std::to_string(players) + " of them the player's");
        return false;
    }
    Current = record;
    return true;
}

void TournamentFeature::SetOnline(int64_t now) {
    if (!Current) {
        return;
    }
    if (IsOffline) {
        IsOffline = false;
        _ui->SetTournamentOffline(false);
    }
    // The ticks are subtracted as integers, so only the difference is converted. A start 3600 s
    // ago with a duration of 172800 s leaves 169200 s.
    const double left = Seconds(Current->StartTimestamp - now) + static_cast<double>(Current->Duration);
    if (left > 0.0) {
        IsEnabled = true;
        _lastSeconds = -1;
        // Armed before UpdatePlayers, because the opponents' floors are worked out from _time.
        RunAfterDelay(left, [this] { End(); });
        UpdatePlayers();
        _ui->ShowTournamentButton();
    } else {
        if (!Current->ViewedResults) {
            _ui->ShowTournamentButton();
        }
        End();
    }
}

// Freezes the display, not the tournament: an armed countdown still runs down to End, while Update
// skips the texts and the periodic recomputation until SetOnline.
void TournamentFeature::SetOffline() {
    if (!Current) {
        return;
    }
    IsOffline = true;
    _lastSeconds = -1;
    _timeBuilder.Clear().Append((*_localization)["ends_in"]).Append(" --");
    SetTexts(_timeBuilder.View(), {});
    _ui->ShowTournamentButton();
    _ui->SetTournamentOffline(true);
}

void TournamentFeature::Update() {
    const float dt = Engine::Time::UnscaledDeltaTime();
    // Real time: the countdown goes on while an ad holds the time scale at 0.
    if (_time > 0.0f && !_isPaused) {
        _left -= static_cast<double>(dt);
        _time = static_cast<float>(_left);
        if (_time <= 0.0f && _action) {
            // Runs a copy, so an action that arms a new countdown and replaces _action does not
            // destroy the function being executed. Once _time is at or below 0, the block stays
            // closed until the next RunAfterDelay.
            auto action = _action;
            action();
        }
    }
    // Tested after the action: End clears IsEnabled, so its closing text is not overwritten in the
    // same frame.
    if (IsEnabled && !IsOffline) {
        UpdateTexts();
        _timeToNextPlayersUpdate -= dt;
        if (_timeToNextPlayersUpdate <= 0.0f) {
            UpdatePlayers();
            _timeToNextPlayersUpdate = PlayersUpdatePeriod;
        }
    }
}

void TournamentFeature::RunAfterDelay(double seconds, std::function<void()> action) {
    TimeFeature::RunAfterDelay(static_cast<float>(seconds), std::move(action));
    _left = seconds;
}

// Rebuilds the texts once per whole second. With 93784 s left, the long text shows 1 day, 2 hours,
// 3 minutes and 4 seconds, and the short one 26:03:04.
void TournamentFeature::UpdateTexts() {
    const int seconds = static_cast<int>(std::floor(std::max(_time, 0.0f)));
    if (seconds == _lastSeconds) {
        return;
    }
    _lastSeconds = seconds;
    const int days = seconds / 86400;
    const int hours = seconds / 3600 % 24;
    const int minutes = seconds / 60 % 60;
    const int secs = seconds % 60;

    TextBuilder& text = _timeBuilder.Clear();
    text.Append((*_localization)["ends_in"]);
    if (days > 0) {
        text.Append(' ').AppendInt(days).Append(_localization->DaysSmall());
    }
    if (hours > 0) {
        text.Append(' ').AppendInt(hours).Append(_localization->HoursSmall());
    }
    if (minutes >= 1) {
        text.Append(' ').AppendInt(minutes).Append(_localization->MSmall());
    }
    if (secs > 0 || minutes == 0) {
        text.Append(' ').AppendInt(secs).Append(_localization->SSmall());
    }

    TextBuilder& shortText = _shortTimeBuilder.Clear();
    if (seconds >= 3600) {
        shortText.AppendInt(seconds / 3600).Append(':');
    }
    if (minutes == 0) {
        shortText.Append("00:");
    } else {
        AppendTwoDigits(shortText, minutes);
        shortText.Append(':');
    }
    AppendTwoDigits(shortText, secs);
    SetTexts(text.View(), shortText.View());
}

// Stores both texts before raising either event, so a listener that reads the stored strings gets
// a matching pair.
void TournamentFeature::SetTexts(std::string_view longText, std::string_view shortText) {
    _lastTimeString.assign(longText);
    _lastShortTimeString.assign(shortText);
    OnTime.Raise(_lastTimeString);
    OnShortTime.Raise(_lastShortTimeString);
}

void TournamentFeature::AddLevel() {
    if (!IsEnabled || !Current) {
        return;
    }
    for (Player& p : Current->Players) {
        if (p.IsPlayer) {
            ++p.Floors;
            break;
        }
    }
    Sort();
}

void TournamentFeature::UpdatePlayers() {
    if (!Current) {
        return;
    }
    for (Player& p : Current->Players) {
        if (!p.IsPlayer) {
            p.Floors = static_cast<int32_t>(GetPlayerResults(p.Number));
        }
    }
    Sort();
}

void TournamentFeature::Sort() {
    // Insertion sort: stable, so equal counts keep their order and two recomputations agree; and it
    // needs no buffer, unlike std::stable_sort.
    auto& players = Current->Players;
    for (size_t i = 1; i < players.size(); ++i) {
        size_t j = i;
        while (j > 0 && players[j - 1].Floors < players[j].Floors) {
            std::swap(players[j - 1], players[j]);
            --j;
        }
    }
    OnPlayers.Raise(players);
}

// IsEnabled falls first, so AddLevel stops counting. The final floors are computed and sorted
// before JustEnded, whose handler reads the player's rank. Results already viewed raise nothing.
void TournamentFeature::End() {
    IsEnabled = false;
    _lastSeconds = -1;
    SetTexts((*_localization)["ended"], {});
    if (!Current || Current->ViewedResults) {
        return;
    }
    UpdatePlayers();
    JustEnded.Raise();
}

// An unviewed result blocks the next tournament. Once it is viewed, the gap counts from the
// scheduled end: a start at 1000 s allows the next after 173920 s.
bool TournamentFeature::IsItTimeForNextTournament(int64_t now) const {
    if (!Current) {
        return true;
    }
    if (!Current->ViewedResults) {
        return false;
    }
    return Seconds(Current->StartTimestamp) + static_cast<double>(Current->Duration) + Cooldown < Seconds(now);
}

int TournamentFeature::GetPlayerRank() const {
    const auto& players = Players();
    for (size_t i = 0; i < players.size(); ++i) {
        if (players[i].IsPlayer) {
            return static_cast<int>(i);
        }
    }
    return static_cast<int>(players.size());
}

const std::vector<TournamentFeature::Player>& TournamentFeature::Players() const {
    return Current ? Current->Players : NoPlayers;
}

// Needs a record in Current, which UpdatePlayers checks. With 86400 s left, percent is 50.
float TournamentFeature::GetPlayerResults(int number) const {
    const float percent = (TournamentDuration - _time) * 100.0f / TournamentDuration;
    const float weight = Results(static_cast<float>(number), PlayerNumber);
    return Current->ResultScale * (Figure(static_cast<float>(number), Current->Seed, percent) * weight);
}

// An opponent's progress from 0 to 1, rising in bursts. The sine of number plus seed fixes c, a
// pause of about 5 to 6 percent, and d, a burst of about 0.26 to 0.36 percent. With c = 5.5 and d
// = 0.3, a cycle takes 5.8 percent and adds 1.4 * 580 / 10000 = 0.0812, so the cap of 1 is reached
// near 70 percent of the tournament.
float TournamentFeature::Figure(float n, float seed, float percent) {
    const float x = sinf(n + seed);
    const float c = (fabsf(fmodf(1000.0f * x, 100.0f)) + 500.0f) * 0.01f;
    const float d = (fmodf(fabsf(300.0f * x), 10.0f) + 26.0f) * 0.01f;
    const float e = std::max(c - (fmodf(1000.0f * x, 2.0f) + 2.0f) * 0.01f + percent, 0.0f);
    const float f = c + d + 0.0001f;
    const float h = (c + d) * 100.0f;
    const float k = h / d;
    const float q = truncf(e / f);
    const float m = h * q;
    const float g = fmodf(10000.0f * e, 10000.0f * f);
    // Within a cycle the max term stays 0 until the position g / 10000 passes c, then climbs to
    // about 1.3 * h; the next whole cycle lifts that to 1.4 * h.
    const float r1 = 1.4f * m + 1.3f * std::max(k * g / 10000.0f - c * k, 0.0f);
    const float r2 = 1.4f * (h + m);
    return std::min(std::min(r1, r2) / 10000.0f, 1.0f);
}

// Geometric spread of final strength: with 19 opponents, n = 18 gives 1, n = 17 about 0.766, and n
// = 0 or 1 falls below zero and is clamped.
float TournamentFeature::Results(float n, int players) {
    return std::max(powf(1.3f, n - static_cast<float>(players) + 1.0f) * 1.015f - 0.015f, 0.0f);
}

} // namespace Keldrin
