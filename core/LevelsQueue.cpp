/*
 * Implements a first-in, first-out list of floor orders over a deque, with a capacity that binds
 * only appends at the back.
 */
#include "core/LevelsQueue.h"

#include <stdexcept>

namespace Keldrin {

bool LevelsQueue::Put(int32_t level) {
    if (Count() >= _count) {
        return false;
    }
    _levels.push_back(level);
    return true;
}

int32_t LevelsQueue::Get() const {
    if (_levels.empty()) {
        throw std::logic_error("LevelsQueue::Get on an empty queue");
    }
    return _levels.front();
}

int32_t LevelsQueue::Dequeue() {
    if (_levels.empty()) {
        throw std::logic_error("LevelsQueue::Dequeue on an empty queue");
    }
    int32_t front = _levels.front();
    _levels.pop_front();
    return front;
}

// Skips the capacity check: on a full queue of 5 this makes 6 entries, and Put then refuses until
// two are removed.
void LevelsQueue::AddFirst(int32_t elem) { _levels.push_front(elem); }

std::vector<int32_t> LevelsQueue::ToArray() const { return {_levels.begin(), _levels.end()}; }

void LevelsQueue::Clear() { _levels.clear(); }

} // namespace Keldrin
