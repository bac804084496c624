#pragma once
// The desktop games platform's leaderboard screen: a canvas over everything with the board, the
// player's name and best reported score, and a close button. The back key closes it and never
// reaches what is below.

#include "engine/Object.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Keldrin {

class LeaderboardScreen : public Engine::Component {
public:
    static constexpr int SortingOrder = 29000;          // Under a placeholder ad, over every game canvas
    static constexpr const char* LayoutPath = "Services/Leaderboard";

    // Builds the screen; one already open is replaced.
    static LeaderboardScreen& Open(const std::string& board, const std::string& player, std::optional<int64_t> best);
    static LeaderboardScreen* Current();
    // The game's texts by key ("leaderboard", "earth", "moon", "best_floor"); without them the keys show.
    using Texts = std::function<std::string(const std::string& key)>;
    static void SetTexts(Texts texts);
    void Close();

    const std::string& BoardText() const { return _board; }
    const std::string& PlayerText() const { return _player; }
    const std::string& BestText() const { return _best; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    std::string _board;
    std::string _player;
    std::string _best;
    bool _closed = false;
};

} // namespace Keldrin
