#pragma once
// A small set of integers in a reserved array: refilling it allocates nothing once it has been
// as large before. Lookups are linear, for the few stairs cells and wall indices of a floor.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Keldrin {

class IntSet {
public:
    explicit IntSet(size_t capacity = 0) { _items.reserve(capacity); }

    bool contains(int32_t value) const { return std::find(_items.begin(), _items.end(), value) != _items.end(); }
    // False when the value was there already.
    bool insert(int32_t value) {
        if (contains(value)) {
            return false;
        }
        _items.push_back(value);
        return true;
    }
    void clear() { _items.clear(); }
    size_t size() const { return _items.size(); }
    bool empty() const { return _items.empty(); }
    auto begin() const { return _items.begin(); }   // In insertion order
    auto end() const { return _items.end(); }

private:
    std::vector<int32_t> _items;
};

} // namespace Keldrin
