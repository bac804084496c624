#include "ui/SettingsPopup.h"

#include "ui/MessagePopup.h"

namespace Keldrin {

void SettingsPopup::Construct(Engine::Lazy<MessagePopup> messagePopup) {
    _messagePopup = std::move(messagePopup);
}

} // namespace Keldrin
