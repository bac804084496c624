#pragma once
// The location map with its Earth and Moon entries.

#include "engine/Container.h"

#include <string>
#include <vector>

namespace Keldrin {

class Map : public Engine::Injectable<Map> {
public:
    void Construct();
    enum class ButtonSprite { Blue = 0, Green = 1 };       // Index 2 of an entry's sprites is the disabled look
    struct Entry {
        bool ButtonShown = false;
        std::string Text;
        bool CanClick = false;
        int Sprite = 0;
        bool ShowsFloors = false;
    };
    void HideEarthButton();                                 // "you_are_here" in place of the button
    void HideMoonButton();
    void ShowEarthButton();                                 // "play" on the green button
    void ShowMoonButton(std::string text, bool canClick, ButtonSprite sprite);
    void ShowMoonFloors() { _moon.ButtonShown = false; _moon.ShowsFloors = true; }
    void HideImmediately() { _open = false; }
    void Unlock(int milestoneId) { _unlocked.push_back(milestoneId); }   // Least form: remembered in order
    const std::vector<int>& Unlocked() const { return _unlocked; }
    const Entry& Earth() const { return _earth; }
    const Entry& Moon() const { return _moon; }

private:
    Entry _earth;
    Entry _moon;
    bool _open = false;
    std::vector<int> _unlocked;
};

} // namespace Keldrin
