/*
 * Makes the start-up scope's object persistent, then registers the loading screen, the shared
 * services, the scope itself and the loading flow.
 */
#include "core/ProjectLifetimeScope.h"

#include "core/AppIdentity.h"
#include "core/LoadingFlow.h"
#include "core/LoadingScreen.h"
#include "core/ProjectServices.h"

namespace Keldrin {

void ProjectLifetimeScope::OnSceneBuilt(Engine::Scene& scene) {
    Engine::GameObject::DontDestroyOnLoad(GetGameObject());
    LifetimeScope::OnSceneBuilt(scene);
}

void ProjectLifetimeScope::Configure(Engine::ContainerBuilder& builder) {
    // SetLoadingScreen must run before this, because the pointer is dereferenced for the
    // registration below.
    if (!_loadingScreen) {
        throw Engine::ResolveError("[ProjectLifetimeScope] no loading screen set");
    }
    builder.RegisterInstance(*_loadingScreen);
    ProjectServices::Register(builder);
    builder.RegisterInstance(*this);
    builder.RegisterAsyncEntryPoint<LoadingFlow>();
}

} // namespace Keldrin
