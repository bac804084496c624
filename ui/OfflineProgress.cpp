#include "ui/OfflineProgress.h"

#include "features/OfflineProgressSystem.h"

namespace Keldrin {

void OfflineProgress::Construct(OfflineProgressSystem& offlineProgressSystem) {
    _offlineProgressSystem = &offlineProgressSystem;
}

} // namespace Keldrin
