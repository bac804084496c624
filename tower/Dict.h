#pragma once
// Blocks keyed by grid cell. Two key schemes share the class: (x, y, z) as x << 10 | y << 5 | z and
// (x, z) as x << 5 | z; each coordinate is below 32.
//
// Iteration runs in insertion order, and a key added after a removal takes the most recently freed
// slot, so walking the map visits blocks in the same order as the game always has.

#include "tower/BlockInfo.h"

#include <cstdint>
#include <vector>

namespace Keldrin {

class Dict {
public:
    explicit Dict(int capacity = 0);

    static int32_t Key(int x, int y, int z) { return (x << 10) | (y << 5) | z; }
    static int32_t Key(int x, int z) { return (x << 5) | z; }

    BlockInfo Get(int x, int y, int z) const { return GetByKey(Key(x, y, z)); }
    void Set(int x, int y, int z, const BlockInfo& block) { SetByKey(Key(x, y, z), block); }
    BlockInfo Get(int x, int z) const { return GetByKey(Key(x, z)); }
    // A block without a kind removes the key instead.
    void Set(int x, int z, const BlockInfo& block);
    void Remove(int x, int z) { RemoveKey(Key(x, z)); }

    BlockInfo GetByKey(int32_t key) const;         // The stored block, or an empty one
    void SetByKey(int32_t key, const BlockInfo& block);
    bool RemoveKey(int32_t key);
    bool ContainsKey(int32_t key) const { return Find(key) >= 0; }
    int Count() const { return _count; }
    void Clear();

    // Visits (key, block) in the map's order.
    template <typename F> void ForEach(F&& visit) const {
        for (const Entry& e : _entries) {
            if (e.used) {
                visit(e.key, e.value);
            }
        }
    }

private:
    struct Entry {
        int32_t key = 0;
        int32_t next = -1;  // Next entry of the same bucket, or of the free list
        bool used = false;
        BlockInfo value;
    };

    int Find(int32_t key) const;
    int Bucket(int32_t key) const { return static_cast<int>(static_cast<uint32_t>(key) % static_cast<uint32_t>(_buckets.size())); }
    void Grow();

    std::vector<int32_t> _buckets;
    std::vector<Entry> _entries;
    int _freeList = -1;
    int _freeCount = 0;
    int _count = 0;
};

} // namespace Keldrin
