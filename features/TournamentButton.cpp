#include "features/TournamentButton.h"

#include "features/TournamentFeature.h"

namespace Keldrin {

void TournamentButton::Construct(TournamentFeature& tournamentFeature) {
    _tournamentFeature = &tournamentFeature;
}

} // namespace Keldrin
