#pragma once
// The block catalogue: every resolved block kind by name, in the order the kinds were made. The
// records never move, so blocks may point at their kind for the whole scene.

#include "tower/MeshBlock.h"
#include "tower/OrderedMap.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace Keldrin {

class BlockCatalogue {
public:
    // Stores a kind under a name; a name met again replaces the earlier record in place.
    MeshBlock& Set(std::string_view name, const MeshBlock& block);
    MeshBlock* Find(std::string_view name);
    const MeshBlock* Find(std::string_view name) const;
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }
    // The kind of that name; a name without an entry throws, naming it.
    MeshBlock& At(std::string_view name);
    const MeshBlock& At(std::string_view name) const;
    size_t Count() const { return _entries.size(); }
    void Clear();

    // (name, kind) in the order the kinds were made.
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    std::deque<std::pair<std::string, MeshBlock>> _entries;
    std::unordered_map<std::string, size_t, StringHash, std::equal_to<>> _index;
};

} // namespace Keldrin
