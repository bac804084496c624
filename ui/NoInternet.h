#pragma once
// The no-internet notice.

#include "engine/Container.h"

namespace Keldrin {

class NoInternet : public Engine::Injectable<NoInternet> {
public:
    void Construct();
};

} // namespace Keldrin
