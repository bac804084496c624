#pragma once
// The root of the running game: the save, the location, the gems and the tutorial step.

#include "engine/Container.h"
#include "engine/Event.h"

namespace Keldrin {

class Economy;
class LevelsController;
class SaveStorage;
class ShopSystem;
class TowerState;
class UIController;

class GameController : public Engine::Injectable<GameController> {
public:
    void Construct(LevelsController& levelsController, UIController& uiController, SaveStorage& saveStorage, TowerState& towerState, Economy& economy, ShopSystem& shopSystem);
    // Whether the settings popup shows its consent button.
    bool ShouldShowConsentSettings() const;
    void OpenPrivacySettings();
    void OpenConsentSettings();
    int Hard() const { return _hard; }                       // The gem balance
    void SetHard(int gems);
    bool MinusGems(int gems);                                // Spends when affordable; else raises NotEnoughGems
    bool IsMoonUnlocked() const { return _isMoonUnlocked; }
    Engine::Event<> NotEnoughGems;

private:
    LevelsController* _levelsController = nullptr;
    UIController* _uiController = nullptr;
    SaveStorage* _saveStorage = nullptr;
    TowerState* _towerState = nullptr;
    Economy* _economy = nullptr;
    ShopSystem* _shopSystem = nullptr;
    int _hard = 0;
    bool _isMoonUnlocked = false;
};

} // namespace Keldrin
