#pragma once
// The player's main choice: which floor to build next. Chooses the five quick-build slots, queues a
// tapped type after paying its resources (or unlocks a locked one), and reacts to holding the screen
// with nothing left to build.

#include "engine/Container.h"
#include "engine/Event.h"
#include "tower/AddToQueueSource.h"

#include <array>
#include <cstdint>

namespace Engine::UI {
class Image;
}

namespace Keldrin {

class BonusesSystem;
class FloorTypesSystem;
class HoldManagerFeature;
class MeshController;
class Sequence;
class SoundController;
class TasksSystem;
class TowerState;
class TypeFloor;
class UIController;

class BuildQueueSystem {
public:
    static constexpr int32_t Slots = 5;
    using Row = std::array<TypeFloor*, Slots>;

    BuildQueueSystem(TowerState& state, FloorTypesSystem& floorTypes, BonusesSystem& bonuses, UIController& ui,
        SoundController& sound, Engine::Lazy<MeshController> mesh, TasksSystem& tasks, HoldManagerFeature& holdManager,
        Engine::Lazy<Sequence> sequence);
    ~BuildQueueSystem();
    BuildQueueSystem(const BuildQueueSystem&) = delete;
    BuildQueueSystem& operator=(const BuildQueueSystem&) = delete;

    void Initialize();                        // Once, after the floor types
    bool IsInitialized() const { return _initialized; }

    void UpdateFastBuildButtons();
    void Click(TypeFloor& type, Engine::UI::Image* icon, AddToQueueSource source);
    void AddOrUnlock(TypeFloor& type, Engine::UI::Image* icon, AddToQueueSource source);
    void HoldWithNothingToBuild();
    bool HasTwoOrMore() const;
    const Row& LastFastBuild() const { return _lastFastBuild; }

private:
    static constexpr int32_t MaxTypes = 9;    // Eight types and the odd floor

    TowerState* _state;
    FloorTypesSystem* _floorTypes;
    BonusesSystem* _bonuses;
    UIController* _ui;
    SoundController* _sound;
    Engine::Lazy<MeshController> _mesh;
    TasksSystem* _tasks;
    HoldManagerFeature* _holdManager;
    Engine::Lazy<Sequence> _sequence;
    // Working lists, fixed so that a refresh allocates nothing.
    std::array<TypeFloor*, MaxTypes> _enabled{};
    int32_t _enabledCount = 0;
    std::array<TypeFloor*, MaxTypes> _disabled{};
    int32_t _disabledCount = 0;
    Row _visible{};
    Row _lastFastBuild{};
    std::array<int32_t, Slots> _forIsHold{};
    bool _initialized = false;
    Engine::EventHandle _typeOpened{};
    Engine::EventHandle _oddQueued{};
};

} // namespace Keldrin
