#pragma once
// The app-wide services, registered by the root scope (or by a game scope started on its own).

#include "engine/Container.h"

namespace Keldrin {

class ProjectServices {
public:
    static void Register(Engine::ContainerBuilder& builder);   // AppIdentity and ServerTimeClient, one each
};

} // namespace Keldrin
