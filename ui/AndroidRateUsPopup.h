#pragma once
// The rate-us popup.

#include "engine/Container.h"

namespace Keldrin {

class AndroidRateUsPopup : public Engine::Injectable<AndroidRateUsPopup> {
public:
    void Construct();
};

} // namespace Keldrin
