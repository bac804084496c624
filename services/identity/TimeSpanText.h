#pragma once
// Seconds written the way the identity log lines show time spans: [d.]hh:mm:ss[.fffffff].

#include <string>

namespace Keldrin::Identity {

std::string TimeSpanText(double seconds);

} // namespace Keldrin::Identity
