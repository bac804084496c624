/*
 * Prices and sells the shop's packs of coins, floors and boosters, and gives gems for a watched
 * ad. Each purchase checks the pack index, takes the gems through the game controller and delivers
 * only after that succeeds. CalculateInstantCoins must run before BuyInstantCoins, which pays the
 * amount stored by the last calculation. Coins and gems are credited in the callback of their
 * flight animation, not at the moment of purchase.
 */
#include "features/ShopSystem.h"

#include "core/Economy.h"
#include "core/GameController.h"
#include "core/LevelsController.h"
#include "core/SoundController.h"
#include "core/TowerState.h"
#include "features/DoubleSpeedFeature.h"
#include "services/AdPlacement.h"
#include "services/Ads.h"
#include "services/Analytics.h"
#include "tower/FloorBuildingSystem.h"
#include "ui/Shop.h"
#include "ui/UIController.h"

namespace Keldrin {

namespace {

// Packs and boosters come in threes; the check precedes the casts to size_t, where a negative
// index would become a huge one.
bool ValidPack(int32_t index) { return index >= 0 && index < 3; }

} // namespace

ShopSystem::ShopSystem(DoubleSpeedFeature& doubleSpeed, TowerState& state, Economy& economy, LevelsController& levels,
    FloorBuildingSystem& building, UIController& ui, GameController& game, SoundController& sound, Localization& localization)
    : _doubleSpeed(&doubleSpeed), _state(&state), _economy(&economy), _levels(&levels), _building(&building), _ui(&ui),
      _game(&game), _sound(&sound), _localization(&localization) {}

void ShopSystem::Initialize() {
    // The buy popup a refused payment asks for is the shop at its gems.
    _notEnoughHandle = _game->NotEnoughGems.Add([this](int) {
        // A shop that is already open is left where the player scrolled it.
        if (!_ui->IsShopOpen()) _ui->OpenShop(Shop::ScrollToPlace::Gems);
    });
}

const std::array<double, 3>& ShopSystem::CalculateInstantCoins() {
    const double first = Economy::FloorMultiplier(_levels->LevelsCount()) * _state->GetBonusBlockMoney() * 10000.0;
    for (size_t i = 0; i < _instantCoins.size(); ++i) {
        const auto n = static_cast<double>(i + 1);
        // Packs grow with the square of their number: if the first is worth 100, the others are
        // worth 400 and 900.
        _instantCoins[i] = first * n * n;
    }
    return _instantCoins;
}

const std::array<double, 3>& ShopSystem::CalculateInstantFloorsCoins() {
    const int32_t floors = _levels->LevelsCount();
    const double perBlock = _state->GetBonusBlockMoney() * 1220.0;
    double sum = 0.0;
    int32_t k = 0;
    for (size_t j = 0; j < _instantFloorsCoins.size(); ++j) {
        // Neither k nor sum is reset between packs, so each total includes the smaller packs
        // before it. If the counts were 2 and 5, the second pack would add floors 2, 3 and 4 to
        // the first pack's sum. This relies on the counts rising.
        for (; k < InstantFloorsCount[j]; ++k) sum += Economy::FloorMultiplier(floors + k) * perBlock;
        _instantFloorsCoins[j] = sum;
    }
    return _instantFloorsCoins;
}

bool ShopSystem::BuyInstantCoins(int32_t packIndex) {
    if (!ValidPack(packIndex)) return false;
    // Copied now, so that a later recalculation cannot change what was bought while the coins are
    // in flight.
    const double amount = _instantCoins[static_cast<size_t>(packIndex)];
    // Coins worth nothing (no open floor type) would take the gems for nothing.
    if (amount <= 0.0) return false;
    if (!_game->MinusGems(InstantCoinsPrice[static_cast<size_t>(packIndex)], false)) return false;
    Economy* economy = _economy;
    // The callback holds the economy pointer instead of this, so it does not depend on the shop
    // system when the coins land.
    _ui->PullCoins(_ui->GetLastShopClickedItemPosition(), [economy, amount] { economy->AddReward(amount); }, PullCoinType::Coin);
    Analytics::SendUserBoughtCoins(packIndex);
    return true;
}

bool ShopSystem::BuyInstantFloors(int32_t packIndex) {
    if (!ValidPack(packIndex)) return false;
    // Gems go first: a refused payment returns with no floors added and the shop still open.
    if (!_game->MinusGems(InstantFloorsPrice[static_cast<size_t>(packIndex)], false)) return false;
    _building->AddFloors(InstantFloorsCount[static_cast<size_t>(packIndex)]);
    _ui->CloseShop();
    Analytics::SendUserBoughtInstantFloors(packIndex);
    return true;
}

bool ShopSystem::BuyBooster(int32_t index) {
    if (!ValidPack(index)) return false;
    if (!_game->MinusGems(BoosterPrice[static_cast<size_t>(index)], false)) return false;
    _ui->CloseShop();
    _ui->ShowBoostActivated();
    // The table is in minutes and AppendTime is given seconds, so 30 minutes would be passed as
    // 1800.
    _doubleSpeed->AppendTime(BoosterMinutes[static_cast<size_t>(index)] * 60);
    _sound->PlayBigUnlock();
    Analytics::SendUserBoughtBooster(index);
    return true;
}

void ShopSystem::PlayFreeGems() {
    Ads::PlayReward(AdPlacement::FreeGems, [this](bool watched) {
        // An ad that was not watched gives nothing.
        if (watched) AddGems(FreeGemsForAd);
    });
}

void ShopSystem::AddGems(int32_t count) {
    GameController* game = _game;
    // The balance is read when the gems land, not when they set off, so gems spent or earned
    // during the flight are not overwritten.
    _ui->PullCoins(_ui->GetLastShopClickedItemPosition(), [game, count] { game->SetHard(game->Hard() + count); }, PullCoinType::Hard);
}

} // namespace Keldrin
