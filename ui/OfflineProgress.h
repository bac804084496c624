#pragma once
// The offer popup of the earnings while the game was closed.

#include "engine/Container.h"

#include <cstdint>

namespace Keldrin {

class OfflineProgressSystem;

class OfflineProgress : public Engine::Injectable<OfflineProgress> {
public:
    // How the earnings were collected; reported to analytics.
    enum class ClickAction : int32_t { Ad = 0, Gems = 1, Nothing = 2 };

    void Construct(OfflineProgressSystem& offlineProgressSystem);

private:
    OfflineProgressSystem* _offlineProgressSystem = nullptr;
};

} // namespace Keldrin
