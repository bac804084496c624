/*
 * Binds a good's button and label by their layout names, and writes the label if there is one.
 */
#include "ui/ShopItem.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Keldrin {

void ShopItem::Fields(Engine::UI::Binder<ShopItem>& b) {
    b.Field("button", &ShopItem::_button);
    b.Field("topText", &ShopItem::_topText);
}

void ShopItem::SetTopText(std::string_view text) {
    if (_topText) _topText->SetText(text);
}

} // namespace Keldrin
