#pragma once
// A location's scenery and progress flow, made when the location is loaded.

#include <cstdint>

namespace Keldrin {

class ILocationFlow {
public:
    virtual ~ILocationFlow() = default;
    virtual void Init() {}                          // Once, when the location is loaded
    virtual void FloorFinished(int32_t level) { (void)level; }
    virtual void AddBlock(int32_t level) { (void)level; }
};

} // namespace Keldrin
