#include "tower/MeshController.h"

#include "features/DoubleSpeedFeature.h"
#include "features/SpeedFeature.h"
#include "tower/Sequence.h"

namespace Keldrin {

void MeshController::Construct(Engine::Lazy<SpeedFeature> speedFeature, Engine::Lazy<DoubleSpeedFeature> doubleSpeedFeature, Engine::Lazy<Sequence> sequence) {
    _speedFeature = std::move(speedFeature);
    _doubleSpeedFeature = std::move(doubleSpeedFeature);
    _sequence = std::move(sequence);
}

void MeshController::UpdateSpeed() {
    int shift = (_doubleSpeedFeature->IsEnabled ? 1 : 0) + (_speedFeature->IsEnabled ? 2 : 0);
    _blocksPerClick = PermanentBlocksPerClick << shift;
}

} // namespace Keldrin
