#pragma once
// Whether the device is online, as the platform reports it. The desktop is reachable unless a run
// turns it off, for the whole run or in spans of unscaled seconds since the loop started.

#include <utility>
#include <vector>

namespace Engine::Network {

bool IsReachable();                                         // Off, or inside an offline span: false
void SetReachable(bool reachable);                          // Turns the whole run on or off
void SetOfflineSpans(std::vector<std::pair<double, double>> spans); // [from, to) in unscaled seconds
void Reset();                                               // Reachable, no spans (tests)

} // namespace Engine::Network
