#pragma once
// The gem shop's goods: prices them, takes the gems and delivers. Instant coins, instant floors and
// double-speed time in three packs each, and gems for a watched video.

#include "engine/Event.h"

#include <array>
#include <cstdint>

namespace Keldrin {

class DoubleSpeedFeature;
class Economy;
class FloorBuildingSystem;
class GameController;
class LevelsController;
class Localization;
class SoundController;
class TowerState;
class UIController;

class ShopSystem {
public:
    static constexpr std::array<int32_t, 3> InstantCoinsPrice{10, 20, 30};
    static constexpr std::array<int32_t, 3> InstantFloorsCount{10, 50, 100};
    static constexpr std::array<int32_t, 3> InstantFloorsPrice{30, 125, 200};
    static constexpr std::array<int32_t, 3> BoosterMinutes{5, 15, 30};
    static constexpr std::array<int32_t, 3> BoosterPrice{10, 20, 30};
    static constexpr int32_t FreeGemsForAd = 5;

    ShopSystem(DoubleSpeedFeature& doubleSpeed, TowerState& state, Economy& economy, LevelsController& levels,
        FloorBuildingSystem& building, UIController& ui, GameController& game, SoundController& sound,
        Localization& localization);
    ShopSystem(const ShopSystem&) = delete;
    ShopSystem& operator=(const ShopSystem&) = delete;

    void Initialize();                               // Once: a lack of gems opens the shop at its gems

    const std::array<double, 3>& CalculateInstantCoins();        // Kept as the amounts the packs pay
    const std::array<double, 3>& CalculateInstantFloorsCoins();  // Shown only
    const std::array<double, 3>& InstantCoins() const { return _instantCoins; }
    const std::array<double, 3>& InstantFloorsCoins() const { return _instantFloorsCoins; }

    // Each returns whether it was bought: a pack the balance cannot pay, or coins worth nothing, is refused.
    bool BuyInstantCoins(int32_t packIndex);
    bool BuyInstantFloors(int32_t packIndex);
    bool BuyBooster(int32_t index);
    void PlayFreeGems();
    void AddGems(int32_t count);

private:
    DoubleSpeedFeature* _doubleSpeed;
    TowerState* _state;
    Economy* _economy;
    LevelsController* _levels;
    FloorBuildingSystem* _building;
    UIController* _ui;
    GameController* _game;
    SoundController* _sound;
    Localization* _localization;
    std::array<double, 3> _instantCoins{};
    std::array<double, 3> _instantFloorsCoins{};
    Engine::EventHandle _notEnoughHandle{};
};

} // namespace Keldrin
