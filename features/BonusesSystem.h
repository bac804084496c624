#pragma once
// Bonus floors, the odd-floor offer and their scenes: which character the next bonus floor is built
// for (a cycle gives each eligible character one floor, least levelled first, then the golden chest),
// the hand-over of a bonus floor's objects when they land, and the odd-floor offer's state. Until the
// scenes exist, a bonus floor's scene ends at once and building goes on.

#include "engine/Container.h"
#include "engine/Event.h"
#include "features/BonusFloorCharacter.h"
#include "features/OddFloor.h"
#include "tower/BlockInfo.h"

#include <glm/glm.hpp>

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Keldrin {

class Character;
class MeshController;
class ResourcesController;
class TowerState;

class BonusesSystem {
public:
    BonusesSystem() = default;                                   // Unlinked: a stand-in for tests and tools
    explicit BonusesSystem(Engine::Lazy<MeshController> mesh) : _mesh(std::move(mesh)), _linked(true) {}
    BonusesSystem(TowerState& state, ResourcesController& resources, Engine::Lazy<MeshController> mesh)
        : _state(&state), _resources(&resources), _mesh(std::move(mesh)), _linked(true) {}
    virtual ~BonusesSystem() = default;

    Engine::Event<> OddFloorQueued;                  // An accepted odd floor was queued
    bool IsOddShow() const { return _oddShown; }     // Whether the odd floor is on offer now
    void SetOddShown(bool shown) { _oddShown = shown; }
    void Reset();                                    // Location clear: empties the cycle, forgets the character
    int Resets() const { return _resets; }

    // The character whose own bonus floor comes next; none gives the golden-chest floor.
    virtual std::optional<BonusFloorCharacter> PickBonusFloorCharacter();
    // The least levelled eligible character (of that layout when given); ties go to the later entry.
    std::optional<BonusFloorCharacter> GetNextCharacter(const std::string* layout = nullptr);
    void ClearPreviousBonusCharacters() { _previousBonusCharacters.clear(); }
    void ForgetBonusFloorCharacter() { _lastBonusFloorCharacter.reset(); }
    const std::shared_ptr<const CharacterInfo>& LastBonusFloorCharacter() const { return _lastBonusFloorCharacter; }
    const std::set<std::string>& PreviousBonusCharacters() const { return _previousBonusCharacters; }
    // Inspection: every character already had its floor in this run, so the next bonus floor is the chest.
    void SpendBonusCycle();
    static void SetCycleSpentAtStart(bool spent) { s_cycleSpentAtStart = spent; } // --spent-bonus-cycle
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
    int OwnedLevel(const CharacterInfo& info) const;

    TowerState* _state = nullptr;
    ResourcesController* _resources = nullptr;
    Engine::Lazy<MeshController> _mesh;
    std::shared_ptr<const CharacterInfo> _lastBonusFloorCharacter;
    std::set<std::string> _previousBonusCharacters;
    std::vector<const BonusFloorCharacter*> _charactersForRandom;
    bool _isPreviousImposter = false;
    bool _startCycleApplied = false;
    static inline bool s_cycleSpentAtStart = false;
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
