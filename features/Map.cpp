#include "features/Map.h"

namespace Keldrin {

void Map::Construct() {
}

void Map::HideEarthButton() {
    _earth.ButtonShown = false;
    _earth.Text = "you_are_here";
}

void Map::HideMoonButton() {
    _moon.ButtonShown = false;
    _moon.Text = "you_are_here";
}

void Map::ShowEarthButton() {
    _earth.ButtonShown = true;
    _earth.Text = "play";
    _earth.CanClick = true;
    _earth.Sprite = static_cast<int>(ButtonSprite::Green);
}

void Map::ShowMoonButton(std::string text, bool canClick, ButtonSprite sprite) {
    _moon.ButtonShown = true;
    _moon.ShowsFloors = false;
    _moon.Text = std::move(text);
    _moon.CanClick = canClick;
    _moon.Sprite = canClick ? static_cast<int>(sprite) : 2;
}

} // namespace Keldrin
