#pragma once
// Opening a web link in the system browser. Only "https:" links are opened; anything else is refused
// with a warning. With a window the platform's opener is installed; without one (headless runs, tests)
// the link is logged and recorded instead.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

bool OpenUrl(std::string_view url);                         // False when refused or the opener failed

using UrlOpener = std::function<bool(const std::string& url)>;
void SetUrlOpener(UrlOpener opener);                        // None: log and record
const std::vector<std::string>& OpenedUrls();               // Every link handed on, in order
void ClearOpenedUrls();

} // namespace Engine
