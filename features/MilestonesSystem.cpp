/*
 * Follows the climb through one location's milestones and landmarks, keeps the progress bar up to
 * date and queues a reward popup for what was reached. Load rebuilds the state from a floor count,
 * after SetReached has supplied the paid ids; FloorFinished then advances it. An id waits in
 * _awaiting from the queuing of its popup until its gems arrive, when Paid moves it to _reached.
 * Checking both lists keeps a reward from being queued twice.
 */
#include "features/MilestonesSystem.h"

#include "core/GameController.h"
#include "features/Map.h"
#include "tower/MeshController.h"
#include "ui/UIController.h"

#include <algorithm>

namespace Keldrin {

MilestonesSystem::MilestonesSystem(UIController& ui, GameController& game, Engine::Lazy<MeshController> mesh)
    : _ui(&ui), _game(&game), _mesh(std::move(mesh)) {}

// The game controller decides the list when there is one; _location matters just without it, and
// any value but 0 means the Moon.
const std::vector<Milestones::Milestone*>& MilestonesSystem::Items() const {
    return _game ? _game->CurrentMilestones() : Milestones::Items[_location == 0 ? 0 : 1];
}

const std::vector<Landmark>& MilestonesSystem::Landmarks() const {
    return _game ? _game->Landmarks() : Landmark::All[_location == 0 ? 0 : 1];
}

void MilestonesSystem::SetReached(const OrderedSet<int32_t>& reached) {
    _reached = reached;
    // Popups of the location left behind are offered again by the next Load of theirs.
    _awaiting.clear();
}

bool MilestonesSystem::IsAwaitingClaim(int32_t id) const {
    return std::find(_awaiting.begin(), _awaiting.end(), id) != _awaiting.end();
}

void MilestonesSystem::Load(int finishedLevels) {
    const int n = finishedLevels;
    _current = nullptr;
    // Keeps the last milestone whose start is not above n, which relies on climbing order. On the
    // Earth, 300 floors already select Space, because its start equals the end of Clouds.
    for (Milestones::Milestone* m : Items()) {
        if (m->Start > n) {
            break;
        }
        _current = m;
    }
    if (_ui && _current) {
        _ui->SetNextGlobalProgressIcon(_current->Id);
    }
    _nextLandmark = nullptr;
    if (_current) {
        for (const Landmark& l : Landmarks()) {
            // Both bounds are strict: a landmark at the current floor counts as passed, and one at
            // the milestone's end is not announced. The first match is the nearest if the table is
            // sorted by height.
            if (l.Height > n && l.Height < _current->End) {
                _nextLandmark = &l;
                if (_ui) {
                    _ui->ShowNextLandmark(l.Id - 200, l.MilestoneHeight(*_current));
                }
                UpdateLandmarkText(n);
                break;
            }
        }
    }
    if (!_nextLandmark && _ui) {
        _ui->HideLandmarkIcon();
    }
    UpdateLandmarks();
    UpdateProgress(n);

    // What was reached but never paid (the run ended while its popup waited) is offered again, lowest first.
    if (!_ui) {
        return;
    }
    const std::vector<Landmark>& landmarks = Landmarks();
    // The index is kept between calls of the lambda, so landmarks and milestones merge in one
    // pass. On the Earth with 650 floors the order is landmarks up to 300, Clouds, landmarks up to
    // 600, Space, then landmarks up to 650.
    size_t next = 0;
    auto offerLandmarksUpTo = [&](int height) {
        for (; next < landmarks.size() && landmarks[next].Height <= height; ++next) {
            if (!IsPaidOrWaiting(landmarks[next].Id)) {
                QueueLandmark(landmarks[next]);
            }
        }
    };
    for (Milestones::Milestone* m : Items()) {
        if (m->End > n) {
            break;
        }
        offerLandmarksUpTo(m->End);
        if (!IsPaidOrWaiting(m->Id)) {
            // The builder was not stopped for it, so its claim leaves the builder alone.
            QueueMilestone(*m, false);
        }
    }
    offerLandmarksUpTo(n);
}

void MilestonesSystem::UpdateLandmarks() {
    if (!_current) {
        return;
    }
    _heights.clear();
    for (const Landmark& l : Landmarks()) {
        if (l.Height > _current->Start && l.Height < _current->End) {
            _heights.push_back(l.MilestoneHeight(*_current));
        }
    }
    if (_ui) {
        _ui->UpdateLandmarks(_heights);
    }
}

// In Space at floor 450 the bar gets (450 - 300) / (600 - 300) = 0.5 with 150 floors left. At the
// end of the stretch nothing is left and the bar is hidden.
void MilestonesSystem::UpdateProgress(int floors) {
    if (_current && _current->End - floors > 0) {
        if (_ui) {
            _ui->SetGlobalProgress(static_cast<float>(floors - _current->Start) / static_cast<float>(_current->End - _current->Start),
                _current->End - floors, _current->Id);
        }
        UpdateLandmarkText(floors);
    } else if (_ui) {
        _ui->HideGlobalProgress();
    }
}

void MilestonesSystem::UpdateLandmarkText(int floors) {
    if (_nextLandmark && _ui) {
        _ui->ShowNextLandmarkText(_nextLandmark->Height - floors);
    }
}

void MilestonesSystem::ChooseNextLandmark(int floors) {
    _nextLandmark = nullptr;
    if (_current) {
        for (const Landmark& l : Landmarks()) {
            if (l.Height > floors && l.Height < _current->End) {
                _nextLandmark = &l;
                if (_ui) {
                    _ui->ShowNextLandmark(l.Id - 200, l.MilestoneHeight(*_current));
                }
                UpdateLandmarkText(floors);
                return;
            }
        }
    }
    if (_ui) {
        _ui->HideLandmarkIcon();
    }
}

// Milestone ends and landmarks are matched by equality, so this expects a call for every finished
// floor in turn.
void MilestonesSystem::FloorFinished(int finishedLevel) {
    const int n = finishedLevel;
    bool landmark = false;
    if (_current && n == _current->End) {
        if (!IsPaidOrWaiting(_current->Id)) {
            if (_ui && _ui->_map) {
                _ui->_map->Unlock(_current->Id);
            }
            QueueMilestone(*_current, true);
            Reached.Raise();
        } else {
            // No claim of this floor is coming to restart the builder stopped at it.
            ResumeBuilder();
        }
        const Milestones::Milestone* following = nullptr;
        for (Milestones::Milestone* m : Items()) {
            if (m->Start == _current->End) {
                following = m;
                break;
            }
        }
        // After the last milestone _current stays as it is, and UpdateProgress hides the bar
        // because no floors are left.
        if (!following) {
            UpdateLandmarks();
            UpdateProgress(n);
            if (!_nextLandmark || n != _nextLandmark->Height) {
                return;
            }
            landmark = true;
        } else {
            // Must change before the updates below, which read _current. At floor 300 Space shows
            // 0 progress and 300 floors left, while Clouds would hide the bar.
            _current = following;
            if (_ui) {
                _ui->SetNextGlobalProgressIcon(_current->Id);
            }
            UpdateLandmarks();
            UpdateProgress(n);
            if (!_nextLandmark) {
                ChooseNextLandmark(n);
                return;
            }
            // A landmark jumped over is handled here without comparing its height.
            landmark = true;
        }
    } else {
        UpdateProgress(n);
        landmark = _nextLandmark && n == _nextLandmark->Height;
    }
    if (!landmark) {
        return;
    }
    if (!IsPaidOrWaiting(_nextLandmark->Id)) {
        QueueLandmark(*_nextLandmark);
        Reached.Raise();
    }
    // Comes after the queuing, because it replaces _nextLandmark.
    ChooseNextLandmark(n);
}

void MilestonesSystem::QueueMilestone(const Milestones::Milestone& m, bool resumesBuilder) {
    if (!_ui) {
        _reached.Add(m.Id);
        return;
    }
    // The claim runs later, so id and reward are copied instead of capturing the reference.
    // Without a UI the id was marked as reached above, with no gems paid.
    const int32_t id = m.Id;
    const int32_t reward = m.Reward;
    _awaiting.push_back(id);
    _ui->ShowMilestoneLandmarkPopup(m, [this, id, reward, resumesBuilder](glm::vec2 from) {
        _ui->PullCoins(from, [this, id, reward] { Paid(id, reward); }, PullCoinType::Hard);
        // The builder restarts on the claim itself and does not wait for the gems to land.
        if (resumesBuilder) {
            ResumeBuilder();
        }
    });
}

void MilestonesSystem::QueueLandmark(const Landmark& l) {
    if (!_ui) {
        _reached.Add(l.Id);
        return;
    }
    const int32_t id = l.Id;
    const int32_t reward = l.Reward;
    _awaiting.push_back(id);
    _ui->ShowMilestoneLandmarkPopup(l, [this, id, reward](glm::vec2 from) {
        _ui->PullCoins(from, [this, id, reward] { Paid(id, reward); }, PullCoinType::Hard);
    });
}

void MilestonesSystem::Paid(int32_t id, int32_t reward) {
    auto it = std::find(_awaiting.begin(), _awaiting.end(), id);
    if (it == _awaiting.end()) {
        // Another location was loaded while the gems flew; they were not this one's.
        return;
    }
    // The id changes lists before the balance changes, so whatever SetHard sets off already sees
    // the reward as paid.
    _awaiting.erase(it);
    _reached.Add(id);
    if (_game) {
        _game->SetHard(_game->Hard() + reward);
    }
}

void MilestonesSystem::ResumeBuilder() {
    if (_mesh.IsSet()) {
        _mesh->Resume();
    }
}

} // namespace Keldrin
