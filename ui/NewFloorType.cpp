#include "ui/NewFloorType.h"

namespace Keldrin {

void NewFloorType::Construct() {
}

} // namespace Keldrin
