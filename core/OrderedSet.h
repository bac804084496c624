#pragma once
// A small set that enumerates in insertion order, so that saving the same data gives the same bytes.

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace Keldrin {

template <typename T>
class OrderedSet {
public:
    OrderedSet() = default;
    OrderedSet(std::initializer_list<T> items) {
        for (const T& item : items) {
            Add(item);
        }
    }

    bool Add(const T& item) {                 // False when already present
        if (Contains(item)) {
            return false;
        }
        _items.push_back(item);
        return true;
    }
    bool Remove(const T& item) {
        auto it = std::find(_items.begin(), _items.end(), item);
        if (it == _items.end()) {
            return false;
        }
        _items.erase(it);
        return true;
    }
    bool Contains(const T& item) const { return std::find(_items.begin(), _items.end(), item) != _items.end(); }
    size_t size() const { return _items.size(); }
    bool empty() const { return _items.empty(); }
    void clear() { _items.clear(); }
    void reserve(size_t n) { _items.reserve(n); }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }
    friend bool operator==(const OrderedSet&, const OrderedSet&) = default;

private:
    std::vector<T> _items;
};

} // namespace Keldrin
