#pragma once
// Milestones and landmarks reached on the way up: the bar's state, the reward popups and their gems.

#include "core/OrderedSet.h"
#include "engine/Container.h"
#include "engine/Event.h"
#include "features/Landmark.h"
#include "features/Milestones.h"

#include <cstdint>
#include <vector>

namespace Keldrin {

class GameController;
class MeshController;
class UIController;

class MilestonesSystem {
public:
    // Without collaborators (tools and tests of other parts) the tables come from SetLocation and
    // nothing is shown or paid.
    MilestonesSystem() = default;
    MilestonesSystem(UIController& ui, GameController& game, Engine::Lazy<MeshController> mesh);

    Engine::Event<> Reached;                          // After a milestone or landmark was first reached

    void SetLocation(int location) { _location = location; }
    void SetReached(const OrderedSet<int32_t>& reached);
    void Load(int finishedLevels);
    void FloorFinished(int finishedLevel);

    const Milestones::Milestone* Current() const { return _current; }
    void SetCurrent(const Milestones::Milestone* milestone) { _current = milestone; }   // Places the climb directly
    const Landmark* NextLandmark() const { return _nextLandmark; }
    // Ids whose gems were paid in this location; saved with it.
    const OrderedSet<int32_t>& ReachedIds() const { return _reached; }
    bool IsAwaitingClaim(int32_t id) const;          // Its popup is queued and its gems not yet paid

private:
    const std::vector<Milestones::Milestone*>& Items() const;
    const std::vector<Landmark>& Landmarks() const;
    void UpdateLandmarks();
    void UpdateProgress(int floors);
    void UpdateLandmarkText(int floors);
    void ChooseNextLandmark(int floors);
    bool IsPaidOrWaiting(int32_t id) const { return _reached.Contains(id) || IsAwaitingClaim(id); }
    // Queues the reward popup; its claim flies the gems, which mark the id paid on arrival.
    void QueueMilestone(const Milestones::Milestone& m, bool resumesBuilder);
    void QueueLandmark(const Landmark& l);
    void Paid(int32_t id, int32_t reward);
    void ResumeBuilder();

    UIController* _ui = nullptr;
    GameController* _game = nullptr;
    Engine::Lazy<MeshController> _mesh;
    int _location = 0;
    const Milestones::Milestone* _current = nullptr;
    const Landmark* _nextLandmark = nullptr;
    OrderedSet<int32_t> _reached;
    std::vector<int32_t> _awaiting;                  // Ids with a popup queued, gems not yet arrived
    std::vector<float> _heights;                     // Scratch list for the bar's dashes
};

} // namespace Keldrin
