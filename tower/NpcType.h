#pragma once
// The kinds of walking figure; a figure's kind picks its pool, its skin folder and its speed.

#include <cstdint>

namespace Keldrin {

enum class NpcType : int32_t { Human = 0, Cat = 1, Cow = 2, Imposter = 3 };

} // namespace Keldrin
