#include "ui/NoInternet.h"

namespace Keldrin {

void NoInternet::Construct() {
}

} // namespace Keldrin
