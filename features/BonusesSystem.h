#pragma once
// Bonus floors, the odd-floor offer and their scenes. Here: the hand-over of a bonus floor's objects
// when they land, and the odd-floor offer's state.

#include "engine/Event.h"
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

    Engine::Event<> OddFloorQueued;                  // An accepted odd floor was queued
    bool IsOddShow() const { return _oddShown; }     // Whether the odd floor is on offer now
    void Reset() { _oddShown = false; }              // Location clear

    // Starts the scene that belongs to the block name with its object.
    virtual void ShowBonus(Engine::GameObject& object, std::string_view name) { (void)object, (void)name; }
    // The multi-part scene with the collected objects; the scene empties the list.
    virtual void ShowBonus(std::vector<Engine::GameObject*>& objects, const BlockInfo& info, Engine::GameObject& anchor) {
        (void)info, (void)anchor;
        objects.clear();
    }

private:
    bool _oddShown = false;
};

} // namespace Keldrin
