/*
 * Hands out five boosters from one object, so a class that needs several can take a single
 * dependency. It owns none of them.
 */
#pragma once
// The five timed boosters, bundled for injection.

namespace Keldrin {

class DoubleMoneyFeature;
class DoubleSpeedFeature;
class DroneFeature;
class HoldManagerFeature;
class SpeedFeature;

class BoosterFeatures {
public:
    BoosterFeatures(HoldManagerFeature& holdManager, SpeedFeature& speed, DroneFeature& drone, DoubleMoneyFeature& doubleMoney,
        DoubleSpeedFeature& doubleSpeed)
        : _holdManager(&holdManager), _speed(&speed), _drone(&drone), _doubleMoney(&doubleMoney), _doubleSpeed(&doubleSpeed) {}

    HoldManagerFeature& HoldManager() const { return *_holdManager; }
    SpeedFeature& Speed() const { return *_speed; }
    DroneFeature& Drone() const { return *_drone; }
    DoubleMoneyFeature& DoubleMoney() const { return *_doubleMoney; }
    DoubleSpeedFeature& DoubleSpeed() const { return *_doubleSpeed; }

private:
    // Set from references in the constructor, so the getters dereference without a null check; the
    // boosters must outlive this object.
    HoldManagerFeature* _holdManager;
    SpeedFeature* _speed;
    DroneFeature* _drone;
    DoubleMoneyFeature* _doubleMoney;
    DoubleSpeedFeature* _doubleSpeed;
};

} // namespace Keldrin
