#pragma once
// The HUD's tournament button.

#include "engine/Container.h"

namespace Keldrin {

class TournamentFeature;

class TournamentButton : public Engine::Injectable<TournamentButton> {
public:
    void Construct(TournamentFeature& tournamentFeature);

private:
    TournamentFeature* _tournamentFeature = nullptr;
};

} // namespace Keldrin
