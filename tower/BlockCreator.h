#pragma once
// A scene component that marks the object blocks are created on; it has no state or behaviour.

#include "engine/Object.h"

namespace Keldrin {

class BlockCreator : public Engine::Component {};

} // namespace Keldrin
