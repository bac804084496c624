#pragma once
// The gem shop's logic: offers gems when the player runs short.

#include "engine/Event.h"

namespace Keldrin {

class GameController;

class ShopSystem {
public:
    explicit ShopSystem(GameController& game) : _game(&game) {}

    void Initialize();                               // Once: listens for a lack of gems
    int NotEnoughGemsSeen() const { return _notEnoughGems; }

private:
    GameController* _game;
    Engine::EventHandle _notEnoughHandle{};
    int _notEnoughGems = 0;
};

} // namespace Keldrin
