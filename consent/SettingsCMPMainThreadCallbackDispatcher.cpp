/*
 * Polls a flag in LateUpdate, so the callback runs from the engine's update and not from whoever
 * set the result.
 */
#include "consent/SettingsCMPMainThreadCallbackDispatcher.h"

namespace Vantor {

void SettingsCMPMainThreadCallbackDispatcher::LateUpdate() {
    if (!_readyToCallback) {
        return;
    }
    _readyToCallback = false;
    if (_wasShownSuccessfullyCallback) {
        _wasShownSuccessfullyCallback(_callbackResult);
    }
    Engine::GameObject::Destroy(GetGameObject());
}

} // namespace Vantor
