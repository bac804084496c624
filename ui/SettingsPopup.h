#pragma once
// The settings popup.

#include "engine/Container.h"

namespace Keldrin {

class MessagePopup;

class SettingsPopup : public Engine::Injectable<SettingsPopup> {
public:
    void Construct(Engine::Lazy<MessagePopup> messagePopup);

private:
    Engine::Lazy<MessagePopup> _messagePopup;
};

} // namespace Keldrin
