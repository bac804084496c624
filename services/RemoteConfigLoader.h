#pragma once
// Fetches the interstitial policy's two remote values once the game scope is built: the cool-down
// between ads and the first floor that may show an interstitial. Until the fetch completes, and for
// the run when it fails, the built-in defaults hold.

#include "services/IRemoteConfig.h"

#include <memory>

namespace Keldrin {

class InterstitialPolicy;

class RemoteConfigLoader {
public:
    static constexpr const char* InterstitialCooldown = "inter_cooldown";
    static constexpr const char* FirstInterstitialLevel = "first_inter_level";

    explicit RemoteConfigLoader(InterstitialPolicy& policy) : _policy(&policy) {}
    ~RemoteConfigLoader() { *_alive = false; }
    RemoteConfigLoader(const RemoteConfigLoader&) = delete;
    RemoteConfigLoader& operator=(const RemoteConfigLoader&) = delete;

    void Start();                                    // The entry point: defaults, then fetch and activate (not awaited)
    bool HasStarted() const { return _started; }
    bool HasApplied() const { return _applied; }     // Fetched values were read into the policy

    // The service every loader uses; none: a server without values.
    static void SetConfig(std::shared_ptr<IRemoteConfig> config);
    static std::shared_ptr<IRemoteConfig> Config();

private:
    Engine::Task<void> FetchAndActivate(std::shared_ptr<IRemoteConfig> config);
    void Apply(const IRemoteConfig& config);

    InterstitialPolicy* _policy;
    bool _started = false;
    bool _applied = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Keldrin
