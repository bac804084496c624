#pragma once
// Bonus floors, the odd-floor offer and their scenes. Here: the hand-over of a bonus floor's objects
// when they land, the odd-floor offer's state and the character of the next bonus floor. Until the
// scenes exist, a bonus floor's scene ends at once and building goes on.

#include "engine/Container.h"
#include "engine/Event.h"
#include "features/BonusFloorCharacter.h"
#include "features/OddFloor.h"
#include "tower/BlockInfo.h"

#include <glm/glm.hpp>

#include <optional>
#include <string_view>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Keldrin {

class Character;
class MeshController;

class BonusesSystem {
public:
    BonusesSystem() = default;                                   // Unlinked: a stand-in for tests and tools
    explicit BonusesSystem(Engine::Lazy<MeshController> mesh) : _mesh(std::move(mesh)), _linked(true) {}
    virtual ~BonusesSystem() = default;

    Engine::Event<> OddFloorQueued;                  // An accepted odd floor was queued
    bool IsOddShow() const { return _oddShown; }     // Whether the odd floor is on offer now
    void SetOddShown(bool shown) { _oddShown = shown; }
    void Reset() { _oddShown = false; ++_resets; }   // Location clear
    int Resets() const { return _resets; }

    // The character whose own bonus floor comes next; none gives the golden-chest floor.
    virtual std::optional<BonusFloorCharacter> PickBonusFloorCharacter() { return std::nullopt; }
    // The odd floor on offer (its kind decides the layout).
    const OddFloor& NextOddFloor() const { return _nextOddFloor; }
    void SetNextOddFloor(OddFloor floor) { _nextOddFloor = std::move(floor); }
    // Opens the odd-floor offer.
    virtual void ShowOddFloorPopup() { ++_oddPopups; }
    int OddPopups() const { return _oddPopups; }

    // Starts the scene that belongs to the block name with its object.
    virtual void ShowBonus(Engine::GameObject& object, std::string_view name);
    // The multi-part scene with the collected objects; the scene empties the list.
    virtual void ShowBonus(std::vector<Engine::GameObject*>& objects, const BlockInfo& info, Engine::GameObject& anchor);
    int BonusesShown() const { return _bonusesShown; }
    // The drone reward after a tap on the ready drone.
    virtual void ShowDrone(Engine::GameObject& drone, std::string_view name) { (void)drone, (void)name; ++_dronesShown; }
    int DronesShown() const { return _dronesShown; }
    // An owned character just landed at position (its landing reward).
    virtual void FalledCharacter(const Character& character, glm::vec3 position) { (void)character, (void)position; ++_falledCharacters; }
    int FalledCharacters() const { return _falledCharacters; }

private:
    void EndScene();

    Engine::Lazy<MeshController> _mesh;
    bool _linked = false;
    OddFloor _nextOddFloor{NextFloorType::Cake, "cake", {}, {}, {}};
    bool _oddShown = false;
    int _resets = 0;
    int _oddPopups = 0;
    int _bonusesShown = 0;
    int _dronesShown = 0;
    int _falledCharacters = 0;
};

} // namespace Keldrin
