#pragma once
// The tournament popup.

#include "engine/Container.h"

namespace Keldrin {

class TournamentFeature;

class TournamentPopup : public Engine::Injectable<TournamentPopup> {
public:
    void Construct(TournamentFeature& tournamentFeature);

private:
    TournamentFeature* _tournamentFeature = nullptr;
};

} // namespace Keldrin
