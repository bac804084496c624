#pragma once
// A tappable chest that fell on the tower: its glow box, the coin marker above it and the height
// of the floor's ceiling. Opening it is the tap's business.

#include "engine/Object.h"

namespace Keldrin {

class BonusChest : public Engine::Component {
public:
    Engine::GameObject* Glow = nullptr;   // Shown around the chest while it can be tapped
    Engine::GameObject* Coin = nullptr;   // Where its coins come from
    float CeilY = 0.0f;                   // Height of the ceiling of the chest's floor
    bool IsOpened() const { return _opened; }
    void OpenChest() {
        _opened = true;
        if (Glow) {
            Glow->SetActive(false);
        }
    }

private:
    bool _opened = false;
};

} // namespace Keldrin
