#include "features/TournamentPopup.h"

#include "features/TournamentFeature.h"

namespace Keldrin {

void TournamentPopup::Construct(TournamentFeature& tournamentFeature) {
    _tournamentFeature = &tournamentFeature;
}

} // namespace Keldrin
