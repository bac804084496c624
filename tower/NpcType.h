#pragma once
// The kinds of walking characters; their skins come from different folders.

#include <cstdint>

namespace Keldrin {

enum class NpcType : int32_t { Human = 0, Cat = 1, Cow = 2, Imposter = 3 };

} // namespace Keldrin
