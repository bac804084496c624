#pragma once
// Where an ad is shown; only reported to analytics.

namespace Keldrin {

enum class AdPlacement : int {
    OfflineProgress = 0,
    SpeedX4 = 1,
    Drone = 2,
    BonusLevel = 3,
    HoldManager = 4,
    OddFloor = 5,
    TapChallenge = 6,
    DoubleMoney = 7,
    Everywhere = 8,
    FreeGems = 9,
    FastUpgrade = 10,
    Before10Floor = 11,
};

} // namespace Keldrin
