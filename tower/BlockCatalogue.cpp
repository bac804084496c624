/*
 * Maps a name through a hash index to a slot in a deque that keeps the order of first insertion;
 * Set and Clear change both containers together, since a slot number is right only while no single
 * entry is removed.
 */
#include "tower/BlockCatalogue.h"

#include "engine/Resources.h"

namespace Keldrin {

MeshBlock& BlockCatalogue::Set(std::string_view name, const MeshBlock& block) {
    auto it = _index.find(name);
    if (it != _index.end()) {
        _entries[it->second].second = block;
        return _entries[it->second].second;
    }
    // The size is read before the append, so it is the slot the new record gets: with three
    // entries stored, slot 3.
    _index.emplace(std::string(name), _entries.size());
    _entries.emplace_back(std::string(name), block);
    return _entries.back().second;
}

MeshBlock* BlockCatalogue::Find(std::string_view name) {
    auto it = _index.find(name);
    return it == _index.end() ? nullptr : &_entries[it->second].second;
}

const MeshBlock* BlockCatalogue::Find(std::string_view name) const {
    auto it = _index.find(name);
    return it == _index.end() ? nullptr : &_entries[it->second].second;
}

MeshBlock& BlockCatalogue::At(std::string_view name) {
    if (MeshBlock* b = Find(name)) {
        return *b;
    }
    throw Engine::ResourceError("Block \"" + std::string(name) + "\" is not in the block catalogue");
}

const MeshBlock& BlockCatalogue::At(std::string_view name) const {
    return const_cast<BlockCatalogue*>(this)->At(name);
}

// Every pointer or reference handed out earlier dangles after this.
void BlockCatalogue::Clear() {
    _entries.clear();
    _index.clear();
}

} // namespace Keldrin
