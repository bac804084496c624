#pragma once
// Floors the player has ordered and that wait to be built: type index 0-7, -1 bonus floor, -2 odd floor.

#include <cstdint>
#include <deque>
#include <vector>

namespace Keldrin {

class LevelsQueue {
public:
    bool Empty() const { return _levels.empty(); }           // Nothing queued
    int32_t Count() const { return static_cast<int32_t>(_levels.size()); }
    bool Put(int32_t level);                                 // Appends when fewer than 5 are queued
    int32_t Get() const;                                     // The front entry; the queue must not be empty
    int32_t Dequeue();                                       // Removes the front entry; the queue must not be empty
    void AddFirst(int32_t elem);                             // Puts an entry in front, beyond the capacity if need be
    std::vector<int32_t> ToArray() const;                    // Entries from front to back
    void Clear();                                            // Removes every entry

private:
    std::deque<int32_t> _levels;
    int32_t _count = 5;
};

} // namespace Keldrin
