#include "core/GameController.h"

#include "consent/UserConsentManager.h"
#include "core/Economy.h"
#include "core/LevelsController.h"
#include "core/SaveStorage.h"
#include "core/TowerState.h"
#include "features/ShopSystem.h"
#include "ui/UIController.h"

namespace Keldrin {

void GameController::Construct(LevelsController& levelsController, UIController& uiController, SaveStorage& saveStorage, TowerState& towerState, Economy& economy, ShopSystem& shopSystem) {
    _levelsController = &levelsController;
    _uiController = &uiController;
    _saveStorage = &saveStorage;
    _towerState = &towerState;
    _economy = &economy;
    _shopSystem = &shopSystem;
}

bool GameController::ShouldShowConsentSettings() const { return Vantor::UserConsentManager::Instance().NeedShowCmpButton; }

void GameController::OpenPrivacySettings() { Vantor::UserConsentManager::Instance().ShowGdprPopup(true, std::nullopt).Forget(); }

void GameController::OpenConsentSettings() { Vantor::UserConsentManager::Instance().ShowCmpFromSettings().Forget(); }

void GameController::SetHard(int gems) { _hard = gems; }

bool GameController::MinusGems(int gems) {
    if (gems > _hard) {
        NotEnoughGems.Raise();
        return false;
    }
    _hard -= gems;
    return true;
}

} // namespace Keldrin
