#include "features/TournamentWinPopup.h"

#include "features/TournamentFeature.h"

namespace Keldrin {

void TournamentWinPopup::Construct(TournamentFeature& tournamentFeature) {
    _tournamentFeature = &tournamentFeature;
}

} // namespace Keldrin
