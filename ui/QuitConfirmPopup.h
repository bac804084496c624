#pragma once
// The quit confirmation popup.

#include "engine/Container.h"

namespace Keldrin {

class QuitConfirmPopup : public Engine::Injectable<QuitConfirmPopup> {
public:
    void Construct();
};

} // namespace Keldrin
