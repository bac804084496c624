/*
 * Tracks the drone's state with flags that Show and FlyAway switch together, so it is ready
 * exactly while it flies.
 */
#pragma once
// The flying drone: tapped when ready for its reward.

#include "engine/Container.h"

namespace Keldrin {

class TowerState;

class Drone : public Engine::Injectable<Drone> {
public:
    void Construct(TowerState& towerState);
    bool IsReady() const { return _isReady; }
    bool IsFlying() const { return _isFlying; }
    // Each call counts, even if the drone is already flying; FlyAway doesn't lower the count.
    void Show(bool atCentre) { _isFlying = true; _isReady = true; _shownAtCentre = atCentre; ++_shows; }
    void FlyAway() { _isFlying = false; _isReady = false; }
    int Shows() const { return _shows; }

private:
    TowerState* _towerState = nullptr;
    bool _isReady = false;
    bool _isFlying = false;
    bool _shownAtCentre = false;
    int _shows = 0;
};

} // namespace Keldrin
