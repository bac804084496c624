#pragma once
// The Moon's scenery and progress flow; here the calls the loaded location makes.

#include "tower/ILocationFlow.h"

namespace Keldrin {

class MoonLocationFlow : public ILocationFlow {
public:
    void Init() override { ++InitCount; }
    void FloorFinished(int32_t level) override { LastFinished = level; }
    int InitCount = 0;
    int32_t LastFinished = -1;
};

} // namespace Keldrin
