/*
 * Links to the double-speed feature without owning it; the pointer is null until Construct is
 * called.
 */
#pragma once
// The HUD's double-speed countdown.

#include "engine/Container.h"

namespace Keldrin {

class DoubleSpeedFeature;

class DoubleSpeedTimer : public Engine::Injectable<DoubleSpeedTimer> {
public:
    void Construct(DoubleSpeedFeature& doubleSpeedFeature);

private:
    DoubleSpeedFeature* _doubleSpeedFeature = nullptr;
};

} // namespace Keldrin
