#pragma once
// A location's scenery and progress flow, made when the location is loaded.

namespace Keldrin {

class ILocationFlow {
public:
    virtual ~ILocationFlow() = default;
};

} // namespace Keldrin
