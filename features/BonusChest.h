#pragma once
// A tappable chest that fell on the tower: its glow box and the coin marker above it stay until the
// chest is tapped or the floor's ceiling covers it. Paying its coins is the tap's business.

#include "engine/Object.h"
#include "engine/Tween.h"

namespace Keldrin {

class BlockGrid;

class BonusChest : public Engine::Component {
public:
    Engine::GameObject* Glow = nullptr;   // Shown around the chest while it can be tapped
    Engine::GameObject* Coin = nullptr;   // Where its coins come from, 2 units above the chest
    int CeilY = 0;                        // Grid height of the ceiling of the chest's floor
    const BlockGrid* Cubes = nullptr;     // The tower's landed blocks

    bool IsOpened() const { return _opened; }
    bool IsGlowAndCoinShow() const { return _isGlowAndCoinShow; }
    void OpenChest();                     // A tap: the lid flies open
    void HideGlowAndCoin();

protected:
    void Update() override;
    void OnDisable() override;

private:
    bool _opened = false;
    bool _isGlowAndCoinShow = true;
    Engine::Tween _glowTween;
    Engine::Tween _coinTween;
};

} // namespace Keldrin
