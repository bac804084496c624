/*
 * Plays back scripted answers within the GetAppId call itself, choosing the entry by a running
 * call count, and parses such entries from text.
 */
#include "services/identity/ScriptedIdentityProvider.h"

#include <algorithm>

namespace Keldrin::Identity {

void ScriptedIdentityProvider::GetAppId(SuccessCallback onSuccess, ErrorCallback onError) {
    ++_calls;
    if (_script.empty()) {
        return;
    }
    // With two entries, calls 1, 2 and 3 use indices 0, 1 and 1. The empty check above keeps
    // size() - 1 from wrapping.
    const Attempt& attempt = _script[std::min(static_cast<size_t>(_calls - 1), _script.size() - 1)];
    switch (attempt.Kind) {
    case Answer::Success:
    case Answer::InvalidId:
        onSuccess(attempt.Text);
        break;
    case Answer::Error:
        onError(attempt.Text);
        break;
    case Answer::NoAnswer:
        break;
    }
}

std::optional<ScriptedIdentityProvider::Attempt> ScriptedIdentityProvider::Parse(std::string_view text) {
    std::string_view kind = text.substr(0, text.find(':'));
    // Only the first colon splits, so "error:a:b" gives the message "a:b".
    std::string rest = kind.size() < text.size() ? std::string(text.substr(kind.size() + 1)) : std::string();
    if (kind == "success" && !rest.empty()) {
        return Attempt{Answer::Success, rest};
    }
    if (kind == "invalid") {
        return Attempt{Answer::InvalidId, rest.empty() ? "00000000-0000-0000-0000-000000000000" : rest};
    }
    if (kind == "error") {
        return Attempt{Answer::Error, rest};
    }
    // "none:x" is refused, just as "success" without an id is.
    if (kind == "none" && rest.empty()) {
        return Attempt{Answer::NoAnswer, {}};
    }
    return std::nullopt;
}

} // namespace Keldrin::Identity
