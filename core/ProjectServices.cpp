/*
 * Keeps the app-wide registrations in one place, so scopes calling it register the same services.
 */
#include "core/ProjectServices.h"

#include "core/AppIdentity.h"
#include "features/ServerTimeClient.h"

namespace Keldrin {

void ProjectServices::Register(Engine::ContainerBuilder& builder) {
    builder.Register<AppIdentity>();
    builder.Register<ServerTimeClient>();
}

} // namespace Keldrin
