/*
 * Routes clipboard text to the installed backend's functions, or to a string in memory where the
 * matching function is unset, with one mutex guarding both.
 */
#include "engine/Clipboard.h"

#include "engine/Log.h"

#include <mutex>

namespace Engine::Clipboard {

namespace {

struct State {
    std::mutex mutex;
    Backend backend;
    std::string memory;
};

State& Current() {
    static State state;
    return state;
}

} // namespace

bool SetText(std::string_view text) {
    State& s = Current();
    std::lock_guard lock(s.mutex);
    std::string copy(text);
    if (!s.backend.set) {
        s.memory = std::move(copy);
        return true;
    }
    if (!s.backend.set(copy)) {
        Log::Warning("[Clipboard] The system clipboard refused the text");
        return false;
    }
    return true;
}

std::string GetText() {
    State& s = Current();
    std::lock_guard lock(s.mutex);
    // The backend runs with the mutex held, as in SetText, so it must not call back into this
    // namespace.
    return s.backend.get ? s.backend.get() : s.memory;
}

void SetBackend(Backend backend) {
    State& s = Current();
    std::lock_guard lock(s.mutex);
    s.backend = std::move(backend);
}

} // namespace Engine::Clipboard
