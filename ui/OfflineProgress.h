#pragma once
// The offer popup of the earnings while the game was closed.

#include "engine/Container.h"

namespace Keldrin {

class OfflineProgressSystem;

class OfflineProgress : public Engine::Injectable<OfflineProgress> {
public:
    void Construct(OfflineProgressSystem& offlineProgressSystem);

private:
    OfflineProgressSystem* _offlineProgressSystem = nullptr;
};

} // namespace Keldrin
