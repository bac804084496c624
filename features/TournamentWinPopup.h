#pragma once
// The tournament results popup.

#include "engine/Container.h"

namespace Keldrin {

class TournamentFeature;

class TournamentWinPopup : public Engine::Injectable<TournamentWinPopup> {
public:
    void Construct(TournamentFeature& tournamentFeature);

private:
    TournamentFeature* _tournamentFeature = nullptr;
};

} // namespace Keldrin
