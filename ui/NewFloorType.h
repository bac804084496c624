#pragma once
// The new floor-type reveal.

#include "engine/Container.h"

namespace Keldrin {

class NewFloorType : public Engine::Injectable<NewFloorType> {
public:
    void Construct();
};

} // namespace Keldrin
