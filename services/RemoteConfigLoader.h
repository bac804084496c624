#pragma once
// Fetches the remote values of the interstitial policy once, when the game scope starts.

#include "engine/Resources.h"

namespace Keldrin {

class InterstitialPolicy;

class RemoteConfigLoader {
public:
    explicit RemoteConfigLoader(InterstitialPolicy& policy) : _policy(&policy) {}

    void Start();                                    // Reads "inter_cooldown" and "first_inter_level"
    bool HasFetched() const { return _fetched; }

    // The remote values on desktop (from the services file); keys that are missing keep the defaults.
    static void SetValues(Engine::Json values);

private:
    InterstitialPolicy* _policy;
    bool _fetched = false;
};

} // namespace Keldrin
