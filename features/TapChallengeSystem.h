#pragma once
// The tap challenge: a floor built by taps instead of holding.

#include "core/TowerState.h"
#include "engine/Container.h"

namespace Keldrin {

class MeshController;
class TowerState;

class TapChallengeSystem {
public:
    TapChallengeSystem(TowerState& state, Engine::Lazy<MeshController> mesh) : _state(&state), _mesh(std::move(mesh)) {}

    void CheckForStart() {}                          // At every floor start; may start a challenge
    void Reset() {}                                  // Forgets the characters already offered
    void Tap();                                      // Every touch that begins; counts only during a challenge
    // Aborts a running challenge without a result: the tower builds on its own again.
    void Hide() { _state->Mode = GameMode::Auto; ++_hides; }
    int Hides() const { return _hides; }
    int Taps() const { return _taps; }

private:
    TowerState* _state;
    Engine::Lazy<MeshController> _mesh;
    int _taps = 0;
    int _hides = 0;
};

} // namespace Keldrin
