#include "ui/ConsentPopup.h"

namespace Keldrin {

void ConsentPopup::Construct() {
}

} // namespace Keldrin
