#pragma once
// Bonus floors and their scenes. Here: the hand-over of a bonus floor's objects when they land.

#include "tower/BlockInfo.h"

#include <string_view>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Keldrin {

class BonusesSystem {
public:
    virtual ~BonusesSystem() = default;

    // Starts the scene that belongs to the block name with its object.
    virtual void ShowBonus(Engine::GameObject& object, std::string_view name) { (void)object, (void)name; }
    // The multi-part scene with the collected objects; the scene empties the list.
    virtual void ShowBonus(std::vector<Engine::GameObject*>& objects, const BlockInfo& info, Engine::GameObject& anchor) {
        (void)info, (void)anchor;
        objects.clear();
    }
};

} // namespace Keldrin
