#pragma once
// The social SDK as the desktop stands it in: an initialisation that completes on the main thread
// after the call, and app activations, written to its JSON-lines file.

#include "services/JsonLinesFile.h"

#include <functional>
#include <memory>
#include <string>

namespace Keldrin {

// Always owned by a shared pointer: a pending initialisation keeps it alive.
class FacebookSdk final : public std::enable_shared_from_this<FacebookSdk> {
public:
    explicit FacebookSdk(std::string path = {}) : _file(std::move(path)) {}

    bool IsInitialized() const { return _initialized; }
    void Init(std::function<void()> onInitComplete);      // Completes in a later frame, never inside the call
    void ActivateApp();
    int Activations() const { return _activations; }
    const JsonLinesFile& File() const { return _file; }

private:
    JsonLinesFile _file;
    bool _initialized = false;
    int _activations = 0;
};

} // namespace Keldrin
