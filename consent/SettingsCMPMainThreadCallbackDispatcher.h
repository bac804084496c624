#pragma once
// Hands a result to a callback after the frame in which it became ready, then removes its object.

#include "engine/Object.h"

#include <functional>

namespace Vantor {

class SettingsCMPMainThreadCallbackDispatcher : public Engine::Component {
public:
    void SetCallback(std::function<void(bool)> callback) { _wasShownSuccessfullyCallback = std::move(callback); }
    void SetReadyToCallback(bool result) {
        _callbackResult = result;
        _readyToCallback = true;
    }

protected:
    void LateUpdate() override;

private:
    bool _readyToCallback = false;
    bool _callbackResult = false;
    std::function<void(bool)> _wasShownSuccessfullyCallback;
};

} // namespace Vantor
