#pragma once
// The root scope of the start-up scene: survives scene loads and owns the loading screen, the
// app-wide services and the loading flow.

#include "engine/Container.h"

namespace Keldrin {

class LoadingScreen;

class ProjectLifetimeScope : public Engine::LifetimeScope {
public:
    void SetLoadingScreen(LoadingScreen& screen) { _loadingScreen = &screen; }   // Set when the scene is built
    void OnSceneBuilt(Engine::Scene& scene) override;

protected:
    void Configure(Engine::ContainerBuilder& builder) override;

private:
    LoadingScreen* _loadingScreen = nullptr;
};

} // namespace Keldrin
