#include "ui/QuitConfirmPopup.h"

namespace Keldrin {

void QuitConfirmPopup::Construct() {
}

} // namespace Keldrin
