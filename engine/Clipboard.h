#pragma once
// The system clipboard's text. With a window the platform's clipboard is installed; without one
// (headless runs, tests) the text is kept in memory.

#include <functional>
#include <string>
#include <string_view>

namespace Engine::Clipboard {

bool SetText(std::string_view text);                        // False when the platform refused it
std::string GetText();                                      // Empty when there is none

struct Backend {
    std::function<bool(const std::string&)> set;
    std::function<std::string()> get;
};
void SetBackend(Backend backend);                           // An empty backend: back to memory

} // namespace Engine::Clipboard
