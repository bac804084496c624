#include "engine/ObjectHandle.h"

#include "engine/Object.h"

#include <vector>

namespace Engine {

namespace {

// Slot 0 stays unused so that an empty handle never matches. A slot is tied to one object while
// the object lives; its generation only grows, so a reused slot never revives an old handle.
struct Slot {
    GameObject* object = nullptr;
    uint32_t generation = 0;
};

struct HandleTable {
    std::vector<Slot> slots{1};
    std::vector<uint32_t> free;
};

// Never destroyed: objects held by other statics may be freed after it at exit.
HandleTable& Table() {
    static HandleTable* table = new HandleTable;
    return *table;
}

} // namespace

ObjectHandle ObjectHandle::Of(GameObject& object) {
    if (object.IsDestroyed()) {
        return {};
    }
    HandleTable& t = Table();
    if (object._handleSlot == 0) {
        uint32_t slot;
        if (!t.free.empty()) {
            slot = t.free.back();
            t.free.pop_back();
        } else {
            slot = static_cast<uint32_t>(t.slots.size());
            t.slots.emplace_back();
        }
        t.slots[slot].object = &object;
        object._handleSlot = slot;
    }
    return {object._handleSlot, t.slots[object._handleSlot].generation};
}

void ObjectHandle::Reissue(GameObject& object) {
    if (object._handleSlot != 0) {
        ++Table().slots[object._handleSlot].generation;
    }
}

void ObjectHandle::Retire(GameObject& object) {
    if (object._handleSlot == 0) {
        return;
    }
    HandleTable& t = Table();
    Slot& slot = t.slots[object._handleSlot];
    ++slot.generation;
    slot.object = nullptr;
    t.free.push_back(object._handleSlot);
    object._handleSlot = 0;
}

GameObject* ObjectHandle::Get() const {
    const HandleTable& t = Table();
    if (_slot == 0 || _slot >= t.slots.size()) {
        return nullptr;
    }
    const Slot& slot = t.slots[_slot];
    return slot.generation == _generation ? slot.object : nullptr;
}

} // namespace Engine
