#pragma once
// A weak reference to a scene object that is kept by value (in block records, in tables): it
// resolves to the object until the object is destroyed or handed out again from a pool, and to
// none after that, even once the object's memory is gone.

#include <cstdint>
#include <type_traits>

namespace Engine {

class GameObject;

class ObjectHandle {
public:
    ObjectHandle() = default;                                   // Refers to nothing

    static ObjectHandle Of(GameObject& object);                 // The object in its current generation; none when destroyed
    static void Reissue(GameObject& object);                    // Makes every handle taken so far stale (a pool hands it out again)
    static void Retire(GameObject& object);                     // The same, for good: the object is destroyed or freed

    GameObject* Get() const;                                    // The object, or none when stale or empty
    bool IsAlive() const { return Get() != nullptr; }
    bool IsEmpty() const { return _slot == 0; }
    uint32_t Generation() const { return _generation; }

    friend bool operator==(const ObjectHandle&, const ObjectHandle&) = default;

private:
    ObjectHandle(uint32_t slot, uint32_t generation) : _slot(slot), _generation(generation) {}

    uint32_t _slot = 0;                                         // 0 is no object
    uint32_t _generation = 0;
};

static_assert(std::is_trivially_copyable_v<ObjectHandle>);

} // namespace Engine
