#pragma once
// The skins of the blocks and the characters.

#include "engine/Container.h"

namespace Keldrin {

class SkinsController : public Engine::Injectable<SkinsController> {
public:
    void Construct();
};

} // namespace Keldrin
