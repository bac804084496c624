/*
 * Implements a hash map whose entries live in one array, with chains made of indices instead of
 * pointers. A bucket holds the index of its first entry or -1, and next leads on through the
 * chain. Removed entries stay in the array and are linked through the same next field into a free
 * list, which SetByKey empties before it appends.
 */
#include "tower/Dict.h"

#include <algorithm>

namespace Keldrin {

// At least three buckets, as Bucket divides by their number.
Dict::Dict(int capacity) {
    _buckets.assign(static_cast<size_t>(std::max(capacity, 3)), -1);
    _entries.reserve(static_cast<size_t>(std::max(capacity, 3)));
}

int Dict::Find(int32_t key) const {
    for (int i = _buckets[static_cast<size_t>(Bucket(key))]; i >= 0; i = _entries[static_cast<size_t>(i)].next) {
        if (_entries[static_cast<size_t>(i)].key == key) {
            return i;
        }
    }
    return -1;
}

BlockInfo Dict::GetByKey(int32_t key) const {
    int i = Find(key);
    return i >= 0 ? _entries[static_cast<size_t>(i)].value : BlockInfo();
}

void Dict::Set(int x, int z, const BlockInfo& block) {
    if (block.Block == nullptr) {
        RemoveKey(Key(x, z));
    } else {
        SetByKey(Key(x, z), block);
    }
}

// Stores a block without a kind as it is; only the two-coordinate Set turns that into a removal.
void Dict::SetByKey(int32_t key, const BlockInfo& block) {
    int found = Find(key);
    if (found >= 0) {
        _entries[static_cast<size_t>(found)].value = block;
        return;
    }
    int slot;
    if (_freeCount > 0) {
        slot = _freeList;
        _freeList = _entries[static_cast<size_t>(slot)].next;
        --_freeCount;
    } else {
        if (_entries.size() >= _buckets.size()) {
            Grow();
        }
        slot = static_cast<int>(_entries.size());
        _entries.emplace_back();
    }
    // Entry reference and bucket are taken only now: appending can move the array, and Grow
    // changes the bucket of a key. Key 67 is in bucket 1 of 3 but in bucket 4 of 7.
    Entry& e = _entries[static_cast<size_t>(slot)];
    e.key = key;
    e.value = block;
    e.used = true;
    int b = Bucket(key);
    e.next = _buckets[static_cast<size_t>(b)];
    _buckets[static_cast<size_t>(b)] = slot;
    ++_count;
}

bool Dict::RemoveKey(int32_t key) {
    int b = Bucket(key);
    int prev = -1;
    for (int i = _buckets[static_cast<size_t>(b)]; i >= 0; prev = i, i = _entries[static_cast<size_t>(i)].next) {
        Entry& e = _entries[static_cast<size_t>(i)];
        if (e.key != key) {
            continue;
        }
        if (prev < 0) {
            _buckets[static_cast<size_t>(b)] = e.next;
        } else {
            _entries[static_cast<size_t>(prev)].next = e.next;
        }
        e.used = false;
        e.value = BlockInfo();
        // The free list is a stack: after slots 2 and 5 are freed in that order, the next new key
        // gets 5.
        e.next = _freeList;
        _freeList = i;
        ++_freeCount;
        --_count;
        return true;
    }
    return false;
}

void Dict::Clear() {
    std::fill(_buckets.begin(), _buckets.end(), -1);
    _entries.clear();
    _freeList = -1;
    _freeCount = 0;
    _count = 0;
}

// Called only when no slot is free, so relinking next cannot break the free list. Entries keep
// their index, and with it the visiting order.
void Dict::Grow() {
    size_t size = _buckets.size() * 2 + 1;
    _buckets.assign(size, -1);
    _entries.reserve(size);
    for (size_t i = 0; i < _entries.size(); ++i) {
        Entry& e = _entries[i];
        if (e.used) {
            int b = Bucket(e.key);
            e.next = _buckets[static_cast<size_t>(b)];
            _buckets[static_cast<size_t>(b)] = static_cast<int>(i);
        }
    }
}

} // namespace Keldrin
