#pragma once
// A map from names to values that keeps the order in which keys were first added (the order of a
// data table's file). Setting a key again replaces its value in place.

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Keldrin {

// Lets string-keyed maps be searched with a string_view, without making a string.
struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

template <typename T>
class OrderedMap {
public:
    using Entry = std::pair<std::string, T>;

    T& Set(std::string_view key, T value) {
        auto it = _index.find(key);
        if (it != _index.end()) {
            _entries[it->second].second = std::move(value);
            return _entries[it->second].second;
        }
        _index.emplace(std::string(key), _entries.size());
        _entries.emplace_back(std::string(key), std::move(value));
        return _entries.back().second;
    }

    const T* Find(std::string_view key) const {
        auto it = _index.find(key);
        return it == _index.end() ? nullptr : &_entries[it->second].second;
    }
    T* Find(std::string_view key) {
        auto it = _index.find(key);
        return it == _index.end() ? nullptr : &_entries[it->second].second;
    }
    // The value of a key; a key without an entry throws std::out_of_range naming it.
    const T& At(std::string_view key) const {
        if (const T* v = Find(key)) {
            return *v;
        }
        throw std::out_of_range("No entry \"" + std::string(key) + "\"");
    }
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    // Position of a key in file order, or -1.
    int IndexOf(std::string_view key) const {
        auto it = _index.find(key);
        return it == _index.end() ? -1 : static_cast<int>(it->second);
    }

    size_t Count() const { return _entries.size(); }
    bool Empty() const { return _entries.empty(); }
    void Clear() {
        _entries.clear();
        _index.clear();
    }
    const Entry& operator[](size_t i) const { return _entries[i]; }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }

private:
    std::vector<Entry> _entries;
    std::unordered_map<std::string, size_t, StringHash, std::equal_to<>> _index;
};

} // namespace Keldrin
