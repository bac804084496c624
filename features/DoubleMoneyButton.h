/*
 * Refers to the double-money feature without owning it; the pointer stays null until Construct has
 * run.
 */
#pragma once
// The HUD's double-money button.

#include "engine/Container.h"

namespace Keldrin {

class DoubleMoneyFeature;

class DoubleMoneyButton : public Engine::Injectable<DoubleMoneyButton> {
public:
    void Construct(DoubleMoneyFeature& doubleMoneyFeature);

private:
    DoubleMoneyFeature* _doubleMoneyFeature = nullptr;
};

} // namespace Keldrin
