/*
 * Points at the double-money feature without owning it; Construct must run before the pointer is
 * used.
 */
#pragma once
// The double-money popup.

#include "engine/Container.h"

namespace Keldrin {

class DoubleMoneyFeature;

class DoubleMoneyPopup : public Engine::Injectable<DoubleMoneyPopup> {
public:
    void Construct(DoubleMoneyFeature& doubleMoneyFeature);

private:
    DoubleMoneyFeature* _doubleMoneyFeature = nullptr;
};

} // namespace Keldrin
