#pragma once
// The consent settings popup.

#include "engine/Container.h"

namespace Keldrin {

class ConsentPopup : public Engine::Injectable<ConsentPopup> {
public:
    void Construct();
};

} // namespace Keldrin
